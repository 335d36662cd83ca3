# Timed drops across a quit: the first run plays a new profile until the drops leave 6 slots free
# and quits; the second starts 10 minutes after the first began (more than 5 minutes after its
# quit) and sees the first tick fill all 6.
if(NOT DEFINED CHIPMERGE OR NOT DEFINED DATA OR NOT DEFINED SCRIPTS)
  message(FATAL_ERROR "drops.cmake needs CHIPMERGE, DATA and SCRIPTS")
endif()
file(REMOVE_RECURSE ${DATA})
foreach(step "leave;2026-12-23T08:00:00Z" "return;2026-12-23T08:10:00Z")
  list(GET step 0 script)
  list(GET step 1 now)
  execute_process(
    COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --now ${now} --ads-check off --data-dir ${DATA}
            --script ${SCRIPTS}/drops_${script}.script
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${script} run failed (${result})")
  endif()
endforeach()
