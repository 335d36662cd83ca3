# The boosters end to end: each run plays a brand-new profile in a data folder of its own.
#
#   include(${CMAKE_CURRENT_SOURCE_DIR}/boosters/boosters.cmake)   # from tests/e2e/CMakeLists.txt
#
# permanent: the power booster bought on its page for three level-4 chips, then for three of five
#            level-6 chips, and its last row ("Max") that sells nothing.
# timed:     booster time granted twice in one go and once more later adds up.
# buildings, turbo, shots: see below.
# money_*:   the earnings boost after an advertisement watched (fill), skipped (skip) or failed
#            (fail); watched, it runs on after a restart inside its time and is over after one past it.
set(BOOSTERS_E2E_DATA ${E2E_DATA}/boosters)
set(BOOSTERS_E2E_RUN --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z)

add_test(NAME e2e.boosters.fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${BOOSTERS_E2E_DATA})
set_tests_properties(e2e.boosters.fresh_data PROPERTIES FIXTURES_SETUP boosters_fresh_data LABELS e2e)

e2e_test(e2e.boosters.permanent FIXTURES_REQUIRED boosters_fresh_data
  ARGS ${BOOSTERS_E2E_RUN} --dev --data-dir ${BOOSTERS_E2E_DATA}/permanent
       --script ${CMAKE_CURRENT_LIST_DIR}/permanent.script)
e2e_test(e2e.boosters.timed FIXTURES_REQUIRED boosters_fresh_data
  ARGS ${BOOSTERS_E2E_RUN} --data-dir ${BOOSTERS_E2E_DATA}/timed --script ${CMAKE_CURRENT_LIST_DIR}/timed.script)

# The money booster's runs share their start: money_start.script, which each includes first.
foreach(case "skip;skipped" "fail;failed")
  list(GET case 0 mode)
  list(GET case 1 ending)
  e2e_test(e2e.boosters.money_${mode} FIXTURES_REQUIRED boosters_fresh_data
    ARGS ${BOOSTERS_E2E_RUN} --ads ${mode} --data-dir ${BOOSTERS_E2E_DATA}/money_${mode}
         --script ${CMAKE_CURRENT_LIST_DIR}/money_${ending}.script)
endforeach()
foreach(case "later;2026-12-23T08:20:00Z" "over;2026-12-23T09:00:00Z")
  list(GET case 0 next)
  list(GET case 1 at)
  add_test(NAME e2e.boosters.money_${next}
    COMMAND ${CMAKE_COMMAND} -DCHIPMERGE=$<TARGET_FILE:chipmerge> -DDATA=${BOOSTERS_E2E_DATA}/money_${next}
            -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR} -DFIRST=money_watched -DFIRST_AT=2026-12-23T08:00:00Z
            -DSECOND=money_${next} -DSECOND_AT=${at} -P ${CMAKE_CURRENT_LIST_DIR}/../two_runs.cmake
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(e2e.boosters.money_${next} PROPERTIES FIXTURES_REQUIRED boosters_fresh_data LABELS e2e)
endforeach()

# buildings: the first building bought for power raises the rate; buildings_restart: the next run
# over the same data finds it bought.
e2e_test(e2e.boosters.buildings FIXTURES_REQUIRED boosters_fresh_data FIXTURES_SETUP boosters_building_bought
  ARGS ${BOOSTERS_E2E_RUN} --dev --data-dir ${BOOSTERS_E2E_DATA}/buildings --script ${CMAKE_CURRENT_LIST_DIR}/buildings.script)
e2e_test(e2e.boosters.buildings_restart FIXTURES_REQUIRED boosters_building_bought
  ARGS ${BOOSTERS_E2E_RUN} --data-dir ${BOOSTERS_E2E_DATA}/buildings --script ${CMAKE_CURRENT_LIST_DIR}/buildings_restart.script)

# turbo: the tutorial's taps, the made turbo for 60 s with faster workers, the item shop.
e2e_test(e2e.boosters.turbo FIXTURES_REQUIRED boosters_fresh_data
  ARGS ${BOOSTERS_E2E_RUN} --dev --data-dir ${BOOSTERS_E2E_DATA}/turbo --script ${CMAKE_CURRENT_LIST_DIR}/turbo.script)

# Screenshots of the Boosts place, the buildings window, the turbo gauge, shop and tutorial, in
# English (in boosters-shots/ of the build's e2e folder) and in Korean (in ko/boosters-shots/).
e2e_test(e2e.boosters.shots FIXTURES_REQUIRED boosters_fresh_data
  ARGS ${BOOSTERS_E2E_RUN} --dev --data-dir ${BOOSTERS_E2E_DATA}/shots --script ${CMAKE_CURRENT_LIST_DIR}/shots.script)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/ko)
add_test(NAME e2e.boosters.shots_korean
  COMMAND ${CMAKE_COMMAND} -DCHIPMERGE=$<TARGET_FILE:chipmerge> -DDATA=${BOOSTERS_E2E_DATA}/shots_korean
          -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR} -DFIRST=korean -DFIRST_AT=2026-12-23T08:00:00Z
          -DSECOND=shots -DSECOND_AT=2026-12-23T08:00:10Z -DSECOND_ARGS=--dev -P ${CMAKE_CURRENT_LIST_DIR}/../two_runs.cmake
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/ko)
set_tests_properties(e2e.boosters.shots_korean PROPERTIES FIXTURES_REQUIRED boosters_fresh_data LABELS e2e)
