# The binary finds its content, art and sounds wherever it goes: copied with its asset folders into
# another folder, and installed with `cmake --install` (bin/ and share/chipmerge/). Each copy runs
# headless from a folder of its own and must draw the board with every asset found.
#
#   cmake -DCHIPMERGE=<binary> -DBUILD=<build tree> -DWORK=<scratch folder> -P relocated.cmake
foreach(var CHIPMERGE BUILD WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "relocated.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/copy)

function(run_copy what binary)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CHIPMERGE_CONTENT_DIR --unset=CHIPMERGE_ART_DIR --unset=CHIPMERGE_SOUND_DIR
            ${binary} --headless --scene main --frames 120 --seed 1 --ads-check off --version-url ""
            --data-dir ${WORK}/data-${what} --screenshot ${WORK}/${what}.png
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${what} binary failed (exit ${rc}):\n${out}\n${err}")
  endif()
  # What a missing asset folder says: the art, the clips, a sprite or a sound not found.
  if("${out}${err}" MATCHES "no art folder|folder does not exist|no sprite named|not in the library|no sound")
    message(FATAL_ERROR "the ${what} binary misses assets:\n${out}\n${err}")
  endif()
  if(NOT EXISTS ${WORK}/${what}.png)
    message(FATAL_ERROR "the ${what} binary drew no screenshot")
  endif()
endfunction()

# A copy: the binary and its asset folders (the build links them beside it; the copy holds the files).
get_filename_component(bindir ${CHIPMERGE} DIRECTORY)
execute_process(COMMAND cp -L ${CHIPMERGE} ${WORK}/copy/ RESULT_VARIABLE rc)
foreach(asset content art sounds)
  execute_process(COMMAND cp -rL ${bindir}/${asset} ${WORK}/copy/${asset} RESULT_VARIABLE rc2)
  if(NOT rc2 EQUAL 0)
    message(FATAL_ERROR "cannot copy ${bindir}/${asset}")
  endif()
endforeach()
run_copy(copy ${WORK}/copy/chipmerge)

# An install.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/install
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
run_copy(installed ${WORK}/install/bin/chipmerge)
file(REMOVE_RECURSE ${WORK})
