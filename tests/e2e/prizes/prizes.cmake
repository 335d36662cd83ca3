# The daily reward, the lucky wheel and the shop end to end, each over runs of one profile in a data
# folder of its own (screenshots in prizes-shots/ of the build's e2e folder).
#
#   include(${CMAKE_CURRENT_SOURCE_DIR}/prizes/prizes.cmake)   # from tests/e2e/CMakeLists.txt
set(PRIZES_E2E_DATA ${E2E_DATA}/prizes)

function(prizes_runs name)
  add_test(NAME e2e.prizes.${name}
    COMMAND ${CMAKE_COMMAND} -DCHIPMERGE=$<TARGET_FILE:chipmerge> -DDATA=${PRIZES_E2E_DATA}/${name}
            -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR} "-DRUNS=${ARGN}" "-DOFFLINE=${E2E_OFFLINE}"
            -P ${CMAKE_CURRENT_LIST_DIR}/runs.cmake
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(e2e.prizes.${name} PROPERTIES LABELS e2e)
endfunction()

# Day 1 on a first start a minute before midnight, day 2 (doubled) just after it; the clock set
# back a day offers nothing; three days later day 3 is offered, in Korean.
prizes_runs(daily daily_first@2026-12-23T23:59:00Z daily_clock_back@2026-12-23T12:00:00Z
            daily_later@2026-12-28T09:00:00Z)
# Spins: with a token after an advertisement (mid-spin and stopped screenshots), a diamond spin
# refused without diamonds, the tokens back to 5 two hours after the first spin, over a restart.
prizes_runs(wheel wheel_spin@2026-12-23T08:00:00Z wheel_refill@2026-12-23T10:01:00Z)
# The shop and its purchase sheet: a real-money offer paid once, and in Korean cancelled and declined.
prizes_runs(shop shop_buy@2026-12-23T08:00:00Z shop_cancel@2026-12-23T09:00:00Z@--billing@cancel
            shop_fail@2026-12-23T09:10:00Z@--billing@fail)
# The bot on a new profile: it claims the daily reward, spins while it has tokens, and never pays
# real money (the next run looks at the profile it left).
prizes_runs(autoplay autoplay_run@2026-12-23T08:00:00Z@--autoplay@--seconds@150
            autoplay_check@2026-12-23T08:03:00Z)
