# One run on a data folder that holds nothing but the given profile: a player far into the game
# without playing the way there. The folder is emptied first; the run is judged as checked_run
# judges it (EXIT, PASS, FAIL).
#
#   cmake -DCHIPMERGE=<binary> -DDATA=<folder> -DPROFILE=<profile.xml> [-DPASS=regex] [-DFAIL=regex]
#         -P stored_profile.cmake -- <chipmerge arguments...>
#
# PROFILE holds the profile's XML as the game stores it under "currentUser" (line breaks are dropped).
foreach(var CHIPMERGE DATA PROFILE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "stored_profile.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/checked_run.cmake)

file(READ ${PROFILE} profile)
string(REGEX REPLACE "[\r\n]+ *" "" profile "${profile}")
string(REPLACE "\\" "\\\\" profile "${profile}")
string(REPLACE "\"" "\\\"" profile "${profile}")
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(WRITE ${DATA}/prefs.json "{\"format\": 1, \"values\": {\"currentUser\": {\"string\": \"${profile}\"}}}\n")

arguments_after_separator(args)
checked_run(EXIT "${EXIT}" PASS "${PASS}" FAIL "${FAIL}" COMMAND ${CHIPMERGE} --data-dir ${DATA} ${args})
message("${checked_run_output}")
