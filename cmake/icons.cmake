# The launcher icons are rendered from the one scalable icon at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ZIFFERLO_ICON_SVG ${PROJECT_SOURCE_DIR}/data/${ZIFFERLO_ID}.svg)
set(ZIFFERLO_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(ZIFFERLO_ICON_SIZES 16 32 48 64 128 256)
# Qt hands an X11 window no image of its icon above 128 pixels, and a Wayland compositor none.
set(ZIFFERLO_WINDOW_ICON_SIZES 48 64 128)

# Renders zifferlo-SIZE.png into ZIFFERLO_ICON_DIR for every size, built by the target
# zifferlo_icons, and sets OUT to the files of the window icon's sizes. The commands belong to
# the directory that calls this, so a target there that uses the files can depend on them.
function(zifferlo_render_icons out)
  set(files)
  set(large)
  foreach(size IN LISTS ZIFFERLO_ICON_SIZES)
    set(png ${ZIFFERLO_ICON_DIR}/zifferlo-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZIFFERLO_ICON_DIR}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${ZIFFERLO_ICON_SVG}
      DEPENDS ${ZIFFERLO_ICON_SVG}
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    list(APPEND files ${png})
    if(size IN_LIST ZIFFERLO_WINDOW_ICON_SIZES)
      list(APPEND large ${png})
    endif()
  endforeach()
  add_custom_target(zifferlo_icons ALL DEPENDS ${files})
  set(${out} ${large} PARENT_SCOPE)
endfunction()
