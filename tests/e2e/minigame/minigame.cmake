# Piggy Rescue end to end, each script on a brand-new profile of its own (after board.cmake, whose
# fresh data folder it shares).
#
# play: the level menu, an aim dragged from the launcher, a start for energy after a watched
#       advertisement, three throws that fly, bounce and rescue a pig, the result paid and the
#       board's scenery back afterwards (screenshots in minigame-shots/).
foreach(script play korean)
  e2e_test(e2e.minigame.${script} FIXTURES_REQUIRED board_fresh_data
    ARGS ${BOARD_E2E_RUN} --data-dir ${BOARD_E2E_DATA}/minigame_${script} --script ${CMAKE_CURRENT_LIST_DIR}/${script}.script)
endforeach()
