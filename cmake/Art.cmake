# Art is SVG; what is drawn are PNGs rasterized from it at the SVG's own size, the size it is drawn at
# (one SVG unit is one pixel of the 720 x 1280 frame), so no picture is decoded larger than it is shown.
# Each SVG is copied next to its PNG too: the sprite loader reads the hints on its root element
# (data-slice, data-pivot) and the SVG's size from there.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Rasterizes every SVG below SOURCE into OUTPUT, as the target TARGET (built by default).
function(chipmerge_rasterize_art target source output)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${source}/*.svg)
  set(files)
  foreach(svg IN LISTS svgs)
    file(RELATIVE_PATH rel ${source} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${output}/${rel_png})
    set(copy ${output}/${rel})
    get_filename_component(dir ${png} DIRECTORY)
    add_custom_command(
      OUTPUT ${png} ${copy}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} --zoom=1 --format=png --output=${png} ${svg}
      COMMAND ${CMAKE_COMMAND} -E copy ${svg} ${copy}
      DEPENDS ${svg}
      COMMENT "Rasterizing ${rel}"
      VERBATIM)
    list(APPEND files ${png} ${copy})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${files})
endfunction()

# The game's art, into build/art (the game's binary finds it beside itself: app/CMakeLists.txt).
chipmerge_rasterize_art(art ${PROJECT_SOURCE_DIR}/content/art ${PROJECT_BINARY_DIR}/art)
