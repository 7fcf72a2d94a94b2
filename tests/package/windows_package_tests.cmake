# The installed folder holds every file the program needs, runs with no other DLL, and holds one
# C++ runtime; the installer installs for one user and for all, starts the program from there,
# and its uninstaller leaves nothing behind; the ZIP holds the same folder.
add_test(NAME windows_folder_test
  COMMAND ${ZIFFERLO_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/windows_folder_test.sh
          ${PROJECT_BINARY_DIR} ${CMAKE_OBJDUMP}
          ${ZIFFERLO_WINE} ${PROJECT_BINARY_DIR}/wine)
add_test(NAME windows_installer_test
  COMMAND ${ZIFFERLO_ISOLATED} ${CMAKE_CURRENT_SOURCE_DIR}/windows_installer_test.sh
          ${PROJECT_BINARY_DIR}
          ${ZIFFERLO_WINE} ${PROJECT_BINARY_DIR}/wine ${PROJECT_SOURCE_DIR})
set_tests_properties(windows_folder_test windows_installer_test PROPERTIES
  RESOURCE_LOCK install_manifest TIMEOUT 300)
set_tests_properties(windows_installer_test PROPERTIES LABELS "x11;slow;timed")
