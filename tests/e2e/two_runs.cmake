# Two runs of the same profile, one after the other, on a data folder emptied first: the first
# plays FIRST.script (in SCRIPTS) from FIRST_AT and quits (saving as leaving does), the second
# plays SECOND.script from SECOND_AT, with the options in SECOND_ARGS if given (e.g. "--ads skip").
foreach(var CHIPMERGE DATA SCRIPTS FIRST FIRST_AT SECOND SECOND_AT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "two_runs.cmake needs ${var}")
  endif()
endforeach()
separate_arguments(second_args UNIX_COMMAND "${SECOND_ARGS}")
file(REMOVE_RECURSE ${DATA})
function(run script now)
  execute_process(
    COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --now ${now} --ads-check off --data-dir ${DATA}
            ${ARGN} --script ${SCRIPTS}/${script}.script
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the run of ${script} failed (${result})")
  endif()
endfunction()
run(${FIRST} ${FIRST_AT})
run(${SECOND} ${SECOND_AT} ${second_args})
