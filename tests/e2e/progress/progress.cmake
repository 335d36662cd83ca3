# The player's progress end to end: level-up rewards, missions, achievements and the helps, each
# script on a brand-new profile in a data folder of its own (screenshots in progress-shots/).
#
#   include(${CMAKE_CURRENT_SOURCE_DIR}/progress/progress.cmake)   # from tests/e2e/CMakeLists.txt
set(PROGRESS_E2E_DATA ${E2E_DATA}/progress)
set(PROGRESS_E2E_RUN --headless --scene main --dev --seed 1 --now 2026-12-23T08:00:00Z)

add_test(NAME e2e.progress.fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROGRESS_E2E_DATA})
set_tests_properties(e2e.progress.fresh_data PROPERTIES FIXTURES_SETUP progress_fresh_data LABELS e2e)

# missions: level 2 unlocks the missions with their help; a reached stage is collected for its
#          diamond and the next stage begins.
# achievements: level 3 unlocks the achievements with their help; level 5 completes a tier, which
#          pays only after a watched advertisement.
# levelup: the first merge's level 2 opens the level-up popup once the turbo's help is over; it
#          pays, holds its close button until the step is granted, and closes to the board.
foreach(script levelup missions achievements)
  e2e_test(e2e.progress.${script} FIXTURES_REQUIRED progress_fresh_data
    ARGS ${PROGRESS_E2E_RUN} --data-dir ${PROGRESS_E2E_DATA}/${script} --script ${CMAKE_CURRENT_LIST_DIR}/${script}.script)
endforeach()
