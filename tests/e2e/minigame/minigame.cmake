# Piggy Rescue end to end, each script on a brand-new profile of its own (after board.cmake, whose
# fresh data folder it shares).
#
# play: the level menu, an aim dragged from the launcher, a start for energy after a watched
#       advertisement, three throws that fly, bounce and rescue a pig, the result paid and the
#       board's scenery back afterwards (screenshots in minigame-shots/).
# korean: the same in Korean on the windmill level, paid with diamonds, with the pause page.
foreach(script play korean)
  e2e_test(e2e.minigame.${script} FIXTURES_REQUIRED board_fresh_data
    ARGS ${BOARD_E2E_RUN} --data-dir ${BOARD_E2E_DATA}/minigame_${script} --script ${CMAKE_CURRENT_LIST_DIR}/${script}.script)
endforeach()
# ad_skipped: an advertisement left early starts nothing and spends nothing.
e2e_test(e2e.minigame.ad_skipped FIXTURES_REQUIRED board_fresh_data
  ARGS ${BOARD_E2E_RUN} --ads skip --data-dir ${BOARD_E2E_DATA}/minigame_ad_skipped
       --script ${CMAKE_CURRENT_LIST_DIR}/ad_skipped.script)

# The refill over runs of one profile: a game started (the refill due two hours later), the game
# back an hour later (still pending, counting down), and back three hours after the start (paid).
function(minigame_two_runs name first first_at second second_at)
  e2e_two_runs(e2e.minigame.${name} ${BOARD_E2E_DATA}/minigame_${name} ${first} ${first_at} ${second} ${second_at})
endfunction()
minigame_two_runs(refill_pending refill_leave 2026-12-23T08:00:00Z refill_wait 2026-12-23T09:00:00Z)
minigame_two_runs(refill_paid refill_leave 2026-12-23T08:00:00Z refill_return 2026-12-23T11:00:00Z)
