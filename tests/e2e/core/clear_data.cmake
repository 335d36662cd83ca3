# Clear Data end to end: a first run stores a profile with diamonds, a second run clears it through
# the developer console, and the stored preferences then hold a brand-new profile.
#
#   cmake -DCHIPMERGE=<binary> -DDATA=<fresh folder> -DSCRIPTS=<this folder> [-DEXTRA_ARGS=--dev] -P clear_data.cmake
foreach(var CHIPMERGE DATA SCRIPTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "clear_data.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../checked_run.cmake)
separate_arguments(extra UNIX_COMMAND "${EXTRA_ARGS}")

function(run_game what)
  checked_run(WHAT "${what}" COMMAND ${CHIPMERGE} ${ARGN})
  set(output "${checked_run_output}" PARENT_SCOPE)
endfunction()

function(stored_profile out_var)
  run_game("--dump-prefs" --data-dir ${DATA} --dump-prefs)
  string(JSON user ERROR_VARIABLE missing GET "${output}" currentUser)
  if(missing)
    message(FATAL_ERROR "the preferences hold no \"currentUser\": ${output}")
  endif()
  set(${out_var} "${user}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${DATA})
run_game("the run adding diamonds" --headless ${extra} --seed 1 --data-dir ${DATA} --script ${SCRIPTS}/add_diamond.script)
stored_profile(before)
string(FIND "${before}" "<item item=\"1\" count=\"1000\"/>" diamonds)
if(diamonds EQUAL -1)
  message(FATAL_ERROR "after \"Add Diamond\" the stored profile has no 1000 diamonds:\n${before}")
endif()

run_game("the run clearing the data" --headless ${extra} --seed 1 --data-dir ${DATA} --script ${SCRIPTS}/clear_data.script)
stored_profile(after)
string(FIND "${after}" "<item item=\"power\" count=\"20000\"/>" power)
string(FIND "${after}" "<item item=\"1\" count=\"1000\"/>" diamonds)
if(power EQUAL -1 OR NOT diamonds EQUAL -1)
  message(FATAL_ERROR "after \"Clear Data\" the stored profile is not a new one:\n${after}")
endif()
message(STATUS "Clear Data left a new profile with power 20000")
