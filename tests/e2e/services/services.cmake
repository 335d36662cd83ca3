# The platform services end to end: the game services' sign-in over two starts of one data folder,
# a cancelled sign-in, the reminders and the analytics switch. Screenshots in services-shots/.
set(SERVICES_E2E_DATA ${E2E_DATA}/services)
set(SERVICES_E2E_RUN --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z)
set(SERVICES_SHOTS ${CMAKE_CURRENT_BINARY_DIR}/services-shots)

add_test(NAME e2e.services.fresh_data
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SERVICES_E2E_DATA} ${SERVICES_SHOTS})
set_tests_properties(e2e.services.fresh_data PROPERTIES FIXTURES_SETUP services_fresh_data LABELS e2e)
add_test(NAME e2e.services.shots_folder COMMAND ${CMAKE_COMMAND} -E make_directory ${SERVICES_SHOTS})
set_tests_properties(e2e.services.shots_folder PROPERTIES
  FIXTURES_SETUP services_shots FIXTURES_REQUIRED services_fresh_data LABELS e2e)

e2e_test(e2e.services.sign_in_first FIXTURES_REQUIRED services_shots
  FIXTURES_SETUP services_signed_in PASS "SignInNoSilent SignIn Succeeded"
  ARGS ${SERVICES_E2E_RUN} --verbose --sign-in ask --data-dir ${SERVICES_E2E_DATA}/sign_in
       --script ${CMAKE_CURRENT_LIST_DIR}/sign_in_first.script --screenshot ${SERVICES_SHOTS}/last.png)
e2e_test(e2e.services.sign_in_again FIXTURES_REQUIRED services_signed_in PASS "SilentSignIn Succeeded"
  FAIL "SignInNoSilent"
  ARGS ${SERVICES_E2E_RUN} --verbose --sign-in ask --data-dir ${SERVICES_E2E_DATA}/sign_in
       --script ${CMAKE_CURRENT_LIST_DIR}/sign_in_again.script)
e2e_test(e2e.services.sign_in_cancelled FIXTURES_REQUIRED services_fresh_data
  PASS "SignInNoSilent Sign In StatusCode: CANCELED"
  ARGS ${SERVICES_E2E_RUN} --verbose --sign-in ask --data-dir ${SERVICES_E2E_DATA}/cancelled
       --script ${CMAKE_CURRENT_LIST_DIR}/sign_in_cancelled.script)
e2e_test(e2e.services.reminders FIXTURES_REQUIRED services_fresh_data
  PASS "notification \"DailyReward\" delivered"
  ARGS ${SERVICES_E2E_RUN} --verbose --dev --data-dir ${SERVICES_E2E_DATA}/reminders
       --script ${CMAKE_CURRENT_LIST_DIR}/reminders.script)
e2e_test(e2e.services.analytics FIXTURES_REQUIRED services_fresh_data
  ARGS ${SERVICES_E2E_RUN} --data-dir ${SERVICES_E2E_DATA}/analytics
       --script ${CMAKE_CURRENT_LIST_DIR}/analytics.script)
# The studio's other games from the settings: a game's "Get" asks for its store page (the address
# before the id is the studio's configuration's, not the test's).
e2e_test(e2e.services.more_games FIXTURES_REQUIRED services_shots
  PASS "not opening [^ ]*[?]id=com.velmora.pocketfarm"
  ARGS ${SERVICES_E2E_RUN} --verbose --data-dir ${SERVICES_E2E_DATA}/more_games
       --script ${CMAKE_CURRENT_LIST_DIR}/more_games.script)
# The rating question of a player at level 10 (level_10.xml: a profile there with its level-up
# rewards taken): "Rate Now" asks for this game's store page and ends the asking.
add_test(NAME e2e.services.rating
  COMMAND ${CMAKE_COMMAND} -DCHIPMERGE=$<TARGET_FILE:chipmerge> -DDATA=${SERVICES_E2E_DATA}/rating
          -DPROFILE=${CMAKE_CURRENT_LIST_DIR}/level_10.xml
          "-DPASS=not opening [^ ]*[?]id=com.velmora.chipmerge"
          -P ${CMAKE_CURRENT_LIST_DIR}/../stored_profile.cmake --
          ${SERVICES_E2E_RUN} ${E2E_OFFLINE} --verbose --script ${CMAKE_CURRENT_LIST_DIR}/rating.script
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(e2e.services.rating PROPERTIES FIXTURES_REQUIRED services_shots LABELS e2e)
