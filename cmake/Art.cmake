# The art is SVG under content/art/; the game draws PNGs rasterized from it at twice the SVG's own size.
# Each SVG is copied next to its PNG too: the sprite loader reads the hints on its root element
# (data-slice, data-pivot) and the SVG's size from there.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(CHIPMERGE_ART_SOURCE ${PROJECT_SOURCE_DIR}/content/art)
set(CHIPMERGE_ART_OUTPUT ${PROJECT_BINARY_DIR}/art)

file(GLOB_RECURSE CHIPMERGE_ART_SVGS CONFIGURE_DEPENDS ${CHIPMERGE_ART_SOURCE}/*.svg)
set(CHIPMERGE_ART_FILES)
foreach(svg IN LISTS CHIPMERGE_ART_SVGS)
  file(RELATIVE_PATH rel ${CHIPMERGE_ART_SOURCE} ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
  set(png ${CHIPMERGE_ART_OUTPUT}/${rel_png})
  set(copy ${CHIPMERGE_ART_OUTPUT}/${rel})
  get_filename_component(dir ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png} ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --zoom=2 --format=png --output=${png} ${svg}
    COMMAND ${CMAKE_COMMAND} -E copy ${svg} ${copy}
    DEPENDS ${svg}
    COMMENT "Rasterizing art/${rel}"
    VERBATIM)
  list(APPEND CHIPMERGE_ART_FILES ${png} ${copy})
endforeach()

add_custom_target(art ALL DEPENDS ${CHIPMERGE_ART_FILES})

# Everything that links the engine may load sprites, so the engine waits for the art. The engine
# target does not exist yet when this file is read; wire it once the whole project is known.
function(chipmerge_wire_art)
  if(TARGET engine)
    add_dependencies(engine art)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL chipmerge_wire_art)
