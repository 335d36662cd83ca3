# The board end to end through the real input path: each script plays a brand-new profile in a
# data folder of its own, emptied once before the board tests run.
#
#   include(${CMAKE_CURRENT_SOURCE_DIR}/board/board.cmake)   # from tests/e2e/CMakeLists.txt
set(BOARD_E2E_DATA ${E2E_DATA}/board)
set(BOARD_E2E_RUN --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z)

add_test(NAME e2e.board.fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${BOARD_E2E_DATA})
set_tests_properties(e2e.board.fresh_data PROPERTIES FIXTURES_SETUP board_fresh_data LABELS e2e)

# first_merge: the guided merge on slots 5 and 6, its saved records, the new-chip window, and
#              screenshots mid-drag and after the merge (in board-shots/ of the build's e2e folder).
# income:      payouts in portions at the characters' cycle ends, the balance label counting up.
# moves:       a move, a release over nothing, a swap with a boxed chip, a boxed chip opened by a
#              touch and not picked up, the trash.
# back_key:    the back key closes the store and the settings, asks to quit on the board, and quits.
# store_purchase: the chip store opened from the button row, a chip bought for power: the balance
#              drops, the price rises and the chip arrives boxed (screenshots in store-shots/).
# volume:      the settings' volume sliders store what a finger sets, and follow the music switch.
foreach(script first_merge moves income store_purchase back_key volume)
  e2e_test(e2e.board.${script} FIXTURES_REQUIRED board_fresh_data
    ARGS ${BOARD_E2E_RUN} --data-dir ${BOARD_E2E_DATA}/${script} --script ${CMAKE_CURRENT_LIST_DIR}/${script}.script)
endforeach()

# A slot the board does not have is refused before any input, naming its line, with a failing exit.
e2e_test(e2e.board.unknown_slot EXIT failure PASS "script line 3: the board has no slot 42"
  FIXTURES_REQUIRED board_fresh_data
  ARGS ${BOARD_E2E_RUN} --data-dir ${BOARD_E2E_DATA}/unknown_slot --script ${CMAKE_CURRENT_LIST_DIR}/unknown_slot.script)

# Across a quit, over two runs of the same profile: the timed drops catching up after an absence
# (the second run starts 10 minutes after the first began, more than 5 after its quit, and its first
# tick fills the 20 free slots), and the board coming back as it was left.
# e2e_two_runs(TEST DATA FIRST FIRST_AT SECOND SECOND_AT): the two scripts from the calling file's folder.
function(e2e_two_runs test data first first_at second second_at)
  add_test(NAME ${test}
    COMMAND ${CMAKE_COMMAND} -DCHIPMERGE=$<TARGET_FILE:chipmerge> -DDATA=${data}
            -DSCRIPTS=${CMAKE_CURRENT_LIST_DIR} -DFIRST=${first} -DFIRST_AT=${first_at}
            -DSECOND=${second} -DSECOND_AT=${second_at} -P ${CMAKE_CURRENT_LIST_DIR}/../two_runs.cmake
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED board_fresh_data LABELS e2e)
endfunction()
function(board_two_runs name first first_at second second_at)
  e2e_two_runs(e2e.board.${name} ${BOARD_E2E_DATA}/${name} ${first} ${first_at} ${second} ${second_at})
endfunction()
board_two_runs(drops_after_absence drops_leave 2026-12-23T08:00:00Z drops_return 2026-12-23T08:10:00Z)
board_two_runs(restart_keeps_board restart_leave 2026-12-23T08:00:00Z restart_return 2026-12-23T08:00:20Z)

# buy_slot: slot 25 bought through its lock (refused without diamonds, bought after the console's
#           "Add Diamond"); buy_slot_restart: the next run over the same data finds it open.
e2e_test(e2e.board.buy_slot FIXTURES_REQUIRED board_fresh_data FIXTURES_SETUP board_slot_bought
  ARGS ${BOARD_E2E_RUN} --dev --data-dir ${BOARD_E2E_DATA}/buy_slot --script ${CMAKE_CURRENT_LIST_DIR}/buy_slot.script)
e2e_test(e2e.board.buy_slot_restart FIXTURES_REQUIRED board_slot_bought
  ARGS ${BOARD_E2E_RUN} --data-dir ${BOARD_E2E_DATA}/buy_slot --script ${CMAKE_CURRENT_LIST_DIR}/buy_slot_restart.script)

# quick_buy: the chip of the button under the board bought for power and placed unboxed, its price
#            shown short ("800", "1.040 K", at the top level "745.058 Ad").
# scenery:   level 2's scenery replacing level 1's once the new-chip window closes.
foreach(script quick_buy scenery)
  e2e_test(e2e.board.${script} FIXTURES_REQUIRED board_fresh_data
    ARGS ${BOARD_E2E_RUN} --dev --data-dir ${BOARD_E2E_DATA}/${script} --script ${CMAKE_CURRENT_LIST_DIR}/${script}.script)
endforeach()
# close_until: the back key pressed on what shows over the board until the board shows, never on the board.
e2e_test(e2e.board.close_until EXIT failure FIXTURES_REQUIRED board_fresh_data
  PASS "script line 10: still after 1 s: the page shown is \"Field\", expected \"Quit\""
  ARGS ${BOARD_E2E_RUN} --data-dir ${BOARD_E2E_DATA}/close_until --script ${CMAKE_CURRENT_LIST_DIR}/close_until.script)
