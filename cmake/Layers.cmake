# The layers of cmake/layers.txt. Reading it sets CHIPMERGE_LAYERS (every folder, lowest first) and
# CHIPMERGE_LAYER_<folder> (the folders it builds on).
set(CHIPMERGE_LAYER_TABLE ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CHIPMERGE_LAYER_TABLE})
file(STRINGS ${CHIPMERGE_LAYER_TABLE} _layer_lines REGEX "^[a-z]+:")
set(CHIPMERGE_LAYERS "")
foreach(_line IN LISTS _layer_lines)
  string(REGEX MATCH "^([a-z]+):(.*)$" _ "${_line}")
  set(_folder ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" _deps)
  separate_arguments(_deps)
  list(APPEND CHIPMERGE_LAYERS ${_folder})
  set(CHIPMERGE_LAYER_${_folder} ${_deps})
endforeach()

# The target's public include root: a folder in the build tree that holds only a link named
# `folder` to `dir`, so `#include "folder/..."` finds the files of dir and nothing beside them.
function(include_root target folder dir)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The library target of a folder of the table.
function(chipmerge_layer_target folder out)
  if(folder STREQUAL "engine" OR folder STREQUAL "scenes")
    set(${out} ${folder} PARENT_SCOPE)
  elseif(folder STREQUAL "app")
    set(${out} chipmerge_app PARENT_SCOPE)
  else()
    set(${out} game_${folder} PARENT_SCOPE)
  endif()
endfunction()

# Links the folder's library to the libraries of the folders it builds on, and to nothing else.
function(chipmerge_link_layer folder)
  chipmerge_layer_target(${folder} target)
  set(libraries "")
  foreach(dep IN LISTS CHIPMERGE_LAYER_${folder})
    chipmerge_layer_target(${dep} library)
    list(APPEND libraries ${library})
  endforeach()
  target_link_libraries(${target} PUBLIC ${libraries})
endfunction()
