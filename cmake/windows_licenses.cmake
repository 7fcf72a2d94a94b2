include_guard()
# The licence notes of the Windows packages, LICENSE.txt beside the program and on the installer's
# licence page, written at build time from Debian's copyright files and common licences
# (cmake/windows_license_text.cmake). They name the Qt for Windows of scripts/build-windows-qt, so
# they are made where the build uses it (ZIFFERLO_WINDOWS_QT, from the cross toolchain file).
set(ZIFFERLO_WINDOWS_LICENSES "")
if(ZIFFERLO_WINDOWS_QT)
  set(ZIFFERLO_WINDOWS_LICENSES ${PROJECT_BINARY_DIR}/LICENSE.txt)
endif()

function(zifferlo_windows_licenses dir)
  if(NOT ZIFFERLO_WINDOWS_LICENSES)
    return()
  endif()
  set(qt_options ${PROJECT_BINARY_DIR}/qt_options.txt)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-windows-qt --print-options
    OUTPUT_FILE ${qt_options} COMMAND_ERROR_IS_FATAL ANY)
  set(script ${PROJECT_SOURCE_DIR}/cmake/windows_license_text.cmake)
  add_custom_command(OUTPUT ${ZIFFERLO_WINDOWS_LICENSES}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${ZIFFERLO_WINDOWS_LICENSES}
            -DZIFFERLO_LICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DQT_OPTIONS=${qt_options} -P ${script}
    DEPENDS ${script} ${PROJECT_SOURCE_DIR}/LICENSE ${qt_options}
            /usr/share/doc/libqt6core6/copyright /usr/share/common-licenses/LGPL-3
            /usr/share/common-licenses/GPL-3 /usr/share/doc/gcc-mingw-w64-base/copyright
            /usr/share/doc/mingw-w64-x86-64-dev/copyright
    COMMENT "Writing the licence notes of the Windows packages"
    VERBATIM)
  add_custom_target(windows_licenses ALL DEPENDS ${ZIFFERLO_WINDOWS_LICENSES})
  install(FILES ${ZIFFERLO_WINDOWS_LICENSES} DESTINATION ${dir})
endfunction()
