# The game core end to end, each script on a brand-new profile of its own.
#
#   include(${CMAKE_CURRENT_SOURCE_DIR}/core/core.cmake)   # from tests/e2e/CMakeLists.txt
#
# console: the developer console through its own buttons: its values, an action that pays, locked
#          again (screenshots in console-shots/ of the build's e2e folder).
# pool:    the flying reward icons taken from the object pool and given back, the first ready
#          instance used again.
set(CORE_E2E_DATA ${E2E_DATA}/core)
add_test(NAME e2e.core.fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${CORE_E2E_DATA})
set_tests_properties(e2e.core.fresh_data PROPERTIES FIXTURES_SETUP core_fresh_data LABELS e2e)
e2e_test(e2e.core.console FIXTURES_REQUIRED core_fresh_data
  ARGS --headless --scene main --dev --seed 1 --now 2026-12-23T08:00:00Z --data-dir ${CORE_E2E_DATA}/console
       --script ${CMAKE_CURRENT_LIST_DIR}/console.script)
e2e_test(e2e.core.pool FIXTURES_REQUIRED core_fresh_data
  ARGS --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z --data-dir ${CORE_E2E_DATA}/pool
       --script ${CMAKE_CURRENT_LIST_DIR}/pool.script)
