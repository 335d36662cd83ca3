# Offline earnings over two runs: the first plays a new profile from T and quits a few seconds
# later; the second starts from a copy of its data at RETURN_AT with the given script and ads mode.
foreach(var CHIPMERGE DATA SCRIPTS RETURN_AT SCRIPT ADS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "offline.cmake needs ${var}")
  endif()
endforeach()
file(REMOVE_RECURSE ${DATA})
execute_process(
  COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --now 2026-12-23T08:00:00Z --ads-check off --data-dir ${DATA}
          --script ${SCRIPTS}/leave.script
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first run failed (${result})")
endif()
execute_process(
  COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --now ${RETURN_AT} --ads ${ADS} --ads-check off --data-dir ${DATA}
          --script ${SCRIPTS}/${SCRIPT}.script
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the return run (${SCRIPT}) failed (${result})")
endif()
