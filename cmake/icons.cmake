include_guard()
# The launcher icons are rendered from the one scalable icon at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ZIFFERLO_ICON_SVG ${PROJECT_SOURCE_DIR}/data/${ZIFFERLO_ID}.svg)
set(ZIFFERLO_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(ZIFFERLO_ICON_SIZES 16 32 48 64 128 256)
# Qt hands an X11 window no image of its icon above 128 pixels, and a Wayland compositor none.
set(ZIFFERLO_WINDOW_ICON_SIZES 48 64 128)

# Renders zifferlo-SIZE.png into ZIFFERLO_ICON_DIR for every size and sets OUT to the files of
# the window icon's sizes. The commands belong to the directory that calls this; the target that
# builds the window's resources there renders its sizes, the target zifferlo_icons the others.
# Each file has one target only: a file that two targets of a Makefile build both depend on is
# made by both, and its second making sets every later build to run rcc and link again.
function(zifferlo_render_icons out)
  set(launcher_only)
  set(window)
  foreach(size IN LISTS ZIFFERLO_ICON_SIZES)
    set(png ${ZIFFERLO_ICON_DIR}/zifferlo-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZIFFERLO_ICON_DIR}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${ZIFFERLO_ICON_SVG}
      DEPENDS ${ZIFFERLO_ICON_SVG}
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    if(size IN_LIST ZIFFERLO_WINDOW_ICON_SIZES)
      list(APPEND window ${png})
    else()
      list(APPEND launcher_only ${png})
    endif()
  endforeach()
  add_custom_target(zifferlo_icons ALL DEPENDS ${launcher_only})
  set(${out} ${window} PARENT_SCOPE)
endfunction()
