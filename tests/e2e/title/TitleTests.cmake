# The title scene end to end: the real binary, headless, against a version file served on 127.0.0.1
# by version_server.py (which also empties the data folder first, so a run is a first launch). The
# runs name no scene: the game starts with the title scene.
# Included by tests/e2e/CMakeLists.txt, which defines E2E_DATA.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(TITLE_E2E ${CMAKE_CURRENT_LIST_DIR})

# title_e2e(NAME SCRIPT DATA [server options...]): runs SCRIPT.script on a fresh data folder DATA.
# A version file that does not come within 1 s is given up.
function(title_e2e name script data)
  add_test(NAME e2e.title.${name}
    COMMAND ${Python3_EXECUTABLE} ${TITLE_E2E}/version_server.py ${ARGN} --fresh-data ${E2E_DATA}/title/${data}
            -- $<TARGET_FILE:chipmerge> --headless --data-dir ${E2E_DATA}/title/${data}
               ${E2E_OFFLINE} --version-url {url} --version-wait 1 --script ${TITLE_E2E}/${script}.script
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(e2e.title.${name} PROPERTIES LABELS e2e)
endfunction()

# First launch: the terms wait; accepting them loads the main scene. The next launch skips them.
title_e2e(first_launch first_launch launch --body "ver~0")
add_test(NAME e2e.title.second_launch
  COMMAND ${Python3_EXECUTABLE} ${TITLE_E2E}/version_server.py --body "ver~0"
          -- $<TARGET_FILE:chipmerge> --headless --data-dir ${E2E_DATA}/title/launch
             ${E2E_OFFLINE} --version-url {url} --version-wait 1 --script ${TITLE_E2E}/second_launch.script)
set_tests_properties(e2e.title.first_launch PROPERTIES FIXTURES_SETUP title_accepted)
set_tests_properties(e2e.title.second_launch PROPERTIES FIXTURES_REQUIRED title_accepted LABELS e2e)

# The back key on the terms quits.
title_e2e(back_key back_key back --body "ver~0")

# A newer version asks; "Later" goes on, unless the update is mandatory: then either answer quits.
title_e2e(update_later update_later later --body "ver~99 must~false")
title_e2e(update_must update_must must --body "ver~99 must~True")
# The back key on the question answers as "Later" does.
title_e2e(update_back update_back back_later --body "ver~99 must~false")

# Version files that must ask nothing: not found, empty, garbage, oversized, no answer in time
# (1 s here: --version-wait).
string(REPEAT "pad~x " 800 _title_padding)  # 4800 bytes: more than a version file may be
title_e2e(version_not_found no_update not_found --status 404 --body "ver~99")
title_e2e(version_empty no_update empty)  # the server's body is empty by default
title_e2e(version_garbage no_update garbage --body "\\xff\\xfever~~\\x00 must~true ver~9e99 Ver~99")
title_e2e(version_oversized no_update oversized --body "ver~99 ${_title_padding}")
title_e2e(version_no_answer no_update no_answer --silent)
