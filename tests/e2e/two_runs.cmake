# Two runs of the same profile, one after the other, on a data folder emptied first: the first
# plays FIRST.script (in SCRIPTS) from FIRST_AT and quits (saving as leaving does), the second
# plays SECOND.script from SECOND_AT, with the options in SECOND_ARGS if given (e.g. "--ads skip").
foreach(var CHIPMERGE DATA SCRIPTS FIRST FIRST_AT SECOND SECOND_AT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "two_runs.cmake needs ${var}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
separate_arguments(second_args UNIX_COMMAND "${SECOND_ARGS}")
file(REMOVE_RECURSE ${DATA})
function(run script now)
  checked_run(WHAT "the run of ${script}"
    COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --now ${now} --ads-check off --sign-in cancel --data-dir ${DATA}
            ${ARGN} --script ${SCRIPTS}/${script}.script)
  message("${checked_run_output}")
endfunction()
run(${FIRST} ${FIRST_AT})
run(${SECOND} ${SECOND_AT} ${second_args})
