# Runs of the same profile one after the other, on a data folder emptied first: each entry of RUNS
# is SCRIPT@TIME[@OPTION...] (options joined with @), played from that UTC time and quit. OFFLINE
# holds the options every e2e run takes (no connection check, nothing outside this machine).
#
#   cmake -DCHIPMERGE=… -DDATA=… -DSCRIPTS=… "-DOFFLINE=--ads-check;off"
#         "-DRUNS=first@2026-12-23T23:59:00Z;later@2026-12-28T09:00:00Z@--dev"
#         -P runs.cmake
foreach(var CHIPMERGE DATA SCRIPTS RUNS OFFLINE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "runs.cmake needs ${var}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../checked_run.cmake)
file(REMOVE_RECURSE ${DATA})
foreach(run IN LISTS RUNS)
  string(REPLACE "@" ";" parts "${run}")
  list(POP_FRONT parts script now)
  checked_run(WHAT "the run of ${script}"
    COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --now ${now} ${OFFLINE} --data-dir ${DATA}
            ${parts} --script ${SCRIPTS}/${script}.script)
  message("${checked_run_output}")
endforeach()
