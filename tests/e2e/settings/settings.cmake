# The settings page end to end, each script on a brand-new profile of its own (screenshots in
# settings-shots/ of the build's e2e folder).
#
#   include(${CMAKE_CURRENT_SOURCE_DIR}/settings/settings.cmake)   # from tests/e2e/CMakeLists.txt
#
# sound:    the music and effect switches off and on again, each kept in the preferences.
# language: Korean chosen, the page's texts follow at once and the choice is kept; back to English.
set(SETTINGS_E2E_DATA ${E2E_DATA}/settings)
add_test(NAME e2e.settings.fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${SETTINGS_E2E_DATA})
set_tests_properties(e2e.settings.fresh_data PROPERTIES FIXTURES_SETUP settings_fresh_data LABELS e2e)
foreach(script sound language)
  e2e_test(e2e.settings.${script} FIXTURES_REQUIRED settings_fresh_data
    ARGS --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z --data-dir ${SETTINGS_E2E_DATA}/${script}
         --script ${CMAKE_CURRENT_LIST_DIR}/${script}.script)
endforeach()
