# A new player's first ten minutes end to end, in English and in Korean: every hint of the first
# session at its moment, and the interstitials after the tenth minute (screenshots in
# guide-shots/ of the build's e2e folder, and in ko/guide-shots/). A coarse step keeps ten
# minutes of game time short.
#
#   include(${CMAKE_CURRENT_SOURCE_DIR}/guide/guide.cmake)   # from tests/e2e/CMakeLists.txt
set(GUIDE_E2E_DATA ${E2E_DATA}/guide)
add_test(NAME e2e.guide.fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${GUIDE_E2E_DATA})
set_tests_properties(e2e.guide.fresh_data PROPERTIES FIXTURES_SETUP guide_fresh_data LABELS e2e)

e2e_test(e2e.guide.first_session FIXTURES_REQUIRED guide_fresh_data
  ARGS --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z --sim-step 0.05
       --data-dir ${GUIDE_E2E_DATA}/english --script ${CMAKE_CURRENT_LIST_DIR}/first_session.script)
# A phone set to Korean: a new profile starts in Korean.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/ko)
e2e_test(e2e.guide.first_session_korean FIXTURES_REQUIRED guide_fresh_data
  ARGS --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z --sim-step 0.05
       --data-dir ${GUIDE_E2E_DATA}/korean --script ${CMAKE_CURRENT_LIST_DIR}/first_session.script)
set_tests_properties(e2e.guide.first_session_korean PROPERTIES ENVIRONMENT "LC_ALL=ko_KR.UTF-8;LANG=ko_KR.UTF-8"
                     WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/ko)
