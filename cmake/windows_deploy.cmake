include_guard()
# Windows has no Qt of its own: the program's folder gets Qt's DLLs, the two plug-ins the window
# needs (the windows platform and the Windows Vista style) and a qt.conf that says where they are
# (Qt's German strings are built into the program), and with MinGW its shared C and C++ runtime, the one Qt's DLLs use, so that
# a process holds one. Qt 6.4's deploy script needs windeployqt, which a build on Linux lacks, so
# CMake installs them itself from the imported targets.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/windows_licenses.cmake)

# MinGW's runtime DLLs as imported targets, where the compiler finds them: for the install below
# and for the folder Wine runs the tests with (ZIFFERLO_MINGW_RUNTIME lists them).
set(ZIFFERLO_MINGW_RUNTIME "")
if(MINGW)
  # libssp is the stack protector's, which the hardened build brings in.
  foreach(dll libstdc++-6 libgcc_s_seh-1 libwinpthread-1 libssp-0)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}.dll
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${path}")
      get_filename_component(path "${path}" REALPATH)
      add_library(mingw::${dll} SHARED IMPORTED)
      set_target_properties(mingw::${dll} PROPERTIES IMPORTED_LOCATION ${path}
        IMPORTED_IMPLIB ${path})
      list(APPEND ZIFFERLO_MINGW_RUNTIME mingw::${dll})
    endif()
  endforeach()
endif()

function(zifferlo_deploy_windows)
  set(dir ${CMAKE_INSTALL_BINDIR})
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets ${ZIFFERLO_MINGW_RUNTIME}
    RUNTIME DESTINATION ${dir} LIBRARY DESTINATION ${dir})
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin
    RUNTIME DESTINATION ${dir}/platforms LIBRARY DESTINATION ${dir}/platforms)
  # Qt 6.7 renamed the style.
  foreach(style Qt6::QWindowsVistaStylePlugin Qt6::QModernWindowsStylePlugin)
    if(TARGET ${style})
      install(IMPORTED_RUNTIME_ARTIFACTS ${style}
        RUNTIME DESTINATION ${dir}/styles LIBRARY DESTINATION ${dir}/styles)
    endif()
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/data/qt.conf DESTINATION ${dir})
  zifferlo_windows_licenses(${dir})
  # Installed stripped, the DLLs others built lose their symbols too: MinGW's libstdc++ is a
  # tenth of its size without them.
  if(CMAKE_STRIP)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}/*.dll\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endfunction()
