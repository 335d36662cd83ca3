# A short autoplay run from a stored profile and a scripted start, and the features its record
# says it used: every feature of FEATURES at least once.
#
#   cmake -DCHIPMERGE=… -DDATA=… -DPROFILE=… -DRECORD=… "-DFEATURES=merge;quick buy" -P features.cmake -- ARGS…
foreach(var CHIPMERGE DATA PROFILE RECORD FEATURES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "features.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE ${RECORD})
set(EXIT 0)
set(FAIL "\\[error\\]")
include(${CMAKE_CURRENT_LIST_DIR}/../stored_profile.cmake)

file(READ ${RECORD} record)
set(missing "")
foreach(feature IN LISTS FEATURES)
  string(JSON times ERROR_VARIABLE error GET "${record}" features "${feature}")
  if(error OR times LESS 1)
    string(APPEND missing "\n  ${feature}: ${times}")
  endif()
endforeach()
if(missing)
  string(JSON features GET "${record}" features)
  message(FATAL_ERROR "the run did not use:${missing}\nits record: ${features}")
endif()
