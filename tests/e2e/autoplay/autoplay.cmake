# What the autoplay uses: a player at level 10 (services/level_10.xml) with a thousand diamonds, left
# on the other games' page, played for five minutes of game time; its record (--record) must show
# each feature of the table used at least once.
set(AUTOPLAY_FEATURES
  "merge" "quick buy" "chip store free chip" "box opened" "lock bought" "building bought" "permanent booster level"
  "advertisement booster" "time warp" "diamonds for power" "daily reward" "wheel spin" "level-up reward"
  "mission collected" "achievement collected" "rating question" "other games popup"
  "rewarded advertisement" "turbo burst" "minigame game" "minigame throw")
add_test(NAME e2e.autoplay.features
  COMMAND ${CMAKE_COMMAND} -DCHIPMERGE=$<TARGET_FILE:chipmerge> -DDATA=${E2E_DATA}/autoplay_features
          -DPROFILE=${CMAKE_CURRENT_SOURCE_DIR}/services/level_10.xml -DRECORD=${E2E_DATA}/autoplay_features.json
          "-DFEATURES=${AUTOPLAY_FEATURES}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/autoplay/features.cmake --
          --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z ${E2E_OFFLINE} --dev --autoplay --seconds 300
          --record ${E2E_DATA}/autoplay_features.json --script ${CMAKE_CURRENT_SOURCE_DIR}/autoplay/features.script
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(e2e.autoplay.features PROPERTIES LABELS e2e)
