# Two runs of the same profile, one after the other, on a data folder emptied first: the first
# plays FIRST.script from FIRST_AT and quits (saving as leaving does), the second plays
# SECOND.script from SECOND_AT.
foreach(var CHIPMERGE DATA SCRIPTS FIRST FIRST_AT SECOND SECOND_AT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "two_runs.cmake needs ${var}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DATA})
foreach(step "${FIRST};${FIRST_AT}" "${SECOND};${SECOND_AT}")
  list(GET step 0 script)
  list(GET step 1 now)
  execute_process(
    COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --now ${now} --ads-check off --data-dir ${DATA}
            --script ${SCRIPTS}/${script}.script
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the run of ${script} failed (${result})")
  endif()
endforeach()
