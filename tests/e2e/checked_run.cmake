# One run of a command, judged by how it ended AND by what it said: ctest's own PASS_REGULAR_EXPRESSION
# ignores the exit code, so a run that printed the right line but failed (a save refused at quit, a
# crash after the last line) would pass.
#
#   cmake [-DEXIT=0|failure] [-DPASS=regex] [-DFAIL=regex] -P checked_run.cmake -- COMMAND [ARGS...]
#
# EXIT: 0 (the default) or "failure" (an exit code other than 0; a crash or a signal never counts as
# one). PASS must match the output (stdout and stderr together), FAIL must not. An argument written
# <empty> is passed as an empty one (CMake lists drop empty elements on the way here).
#
# Other e2e scripts include this file for checked_run(EXIT … PASS … FAIL … COMMAND …), which also
# leaves the output in checked_run_output.

function(checked_run)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "EXIT;PASS;FAIL;WHAT" "COMMAND")
  if(NOT arg_COMMAND)
    message(FATAL_ERROR "checked_run: no command")
  endif()
  if(NOT DEFINED arg_EXIT OR arg_EXIT STREQUAL "")
    set(arg_EXIT 0)
  endif()
  if(NOT arg_WHAT)
    list(JOIN arg_COMMAND " " arg_WHAT)
  endif()
  set(quoted "")
  foreach(part IN LISTS arg_COMMAND)
    if(part STREQUAL "<empty>")
      set(part "")
    endif()
    string(APPEND quoted " [==[${part}]==]")
  endforeach()
  cmake_language(EVAL CODE "execute_process(COMMAND ${quoted} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)")
  set(output "${out}")
  set(problems "")
  if(arg_EXIT STREQUAL "failure")
    if(NOT code MATCHES "^[0-9]+$" OR code EQUAL 0)
      string(APPEND problems "\n  it should have failed with an exit code, and ended with: ${code}")
    endif()
  elseif(NOT code STREQUAL arg_EXIT)
    string(APPEND problems "\n  it should have ended with exit ${arg_EXIT}, and ended with: ${code}")
  endif()
  if(DEFINED arg_PASS AND NOT arg_PASS STREQUAL "" AND NOT output MATCHES "${arg_PASS}")
    string(APPEND problems "\n  its output lacks: ${arg_PASS}")
  endif()
  if(DEFINED arg_FAIL AND NOT arg_FAIL STREQUAL "" AND output MATCHES "${arg_FAIL}")
    string(APPEND problems "\n  its output has: ${CMAKE_MATCH_0}")
  endif()
  if(problems)
    message(FATAL_ERROR "${output}\n${arg_WHAT}:${problems}")
  endif()
  set(checked_run_output "${output}" PARENT_SCOPE)
endfunction()

# The arguments given to `cmake -P` after its "--", in VAR.
function(arguments_after_separator var)
  set(command "")
  set(after_separator FALSE)
  math(EXPR last "${CMAKE_ARGC} - 1")
  foreach(i RANGE 1 ${last})
    if(after_separator)
      list(APPEND command "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
      set(after_separator TRUE)
    endif()
  endforeach()
  set(${var} "${command}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  arguments_after_separator(command)
  checked_run(EXIT "${EXIT}" PASS "${PASS}" FAIL "${FAIL}" COMMAND ${command})
  message("${checked_run_output}")
endif()
