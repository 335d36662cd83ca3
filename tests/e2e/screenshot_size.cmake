# A run that writes a screenshot, judged by the picture's size: the PNG at SHOT must be WIDTH x
# HEIGHT pixels (read from its header) once the run has ended well.
#
#   cmake -DSHOT=<png> -DWIDTH=<n> -DHEIGHT=<n> -P screenshot_size.cmake -- <command...>
foreach(var SHOT WIDTH HEIGHT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "screenshot_size.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)
file(REMOVE ${SHOT})
arguments_after_separator(command)
checked_run(COMMAND ${command})
if(NOT EXISTS ${SHOT})
  message(FATAL_ERROR "the run wrote no ${SHOT}:\n${checked_run_output}")
endif()
# The IHDR chunk: width and height as 4-byte big-endian numbers from byte 16 on.
file(READ ${SHOT} header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${header}" 0 8 width_hex)
string(SUBSTRING "${header}" 8 8 height_hex)
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
  message(FATAL_ERROR "${SHOT} is ${width} x ${height} pixels, expected ${WIDTH} x ${HEIGHT}")
endif()
message("${SHOT}: ${width} x ${height}")
