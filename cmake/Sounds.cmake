# The game's sounds, synthesized at build time into ${CMAKE_BINARY_DIR}/sounds (target `sounds`).
# The game's binary finds that folder beside itself (app/CMakeLists.txt links it there).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(CHIPMERGE_SOUND_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/make_sounds.py)
set(CHIPMERGE_SOUND_DIR ${CMAKE_BINARY_DIR}/sounds)

# The script knows its own file names; asking it keeps one list.
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${CHIPMERGE_SOUND_SCRIPT} --list
  OUTPUT_VARIABLE _sound_files
  RESULT_VARIABLE _sound_list_result
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _sound_list_result EQUAL 0)
  message(FATAL_ERROR "scripts/make_sounds.py --list failed (${_sound_list_result})")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CHIPMERGE_SOUND_SCRIPT})
string(REPLACE "\n" ";" _sound_files "${_sound_files}")

set(CHIPMERGE_SOUND_OUTPUTS "")
foreach(_file IN LISTS _sound_files)
  list(APPEND CHIPMERGE_SOUND_OUTPUTS "${CHIPMERGE_SOUND_DIR}/${_file}")
endforeach()

add_custom_command(
  OUTPUT ${CHIPMERGE_SOUND_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${CHIPMERGE_SOUND_SCRIPT} ${CHIPMERGE_SOUND_DIR}
  DEPENDS ${CHIPMERGE_SOUND_SCRIPT}
  COMMENT "Synthesizing sounds into ${CHIPMERGE_SOUND_DIR}"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${CHIPMERGE_SOUND_OUTPUTS})
