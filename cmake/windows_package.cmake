include_guard()
# cpack on Windows: the installed folder as a portable ZIP, and a 64-bit installer made by NSIS
# from cmake/nsis/NSIS.template.in, for the current user or for all users.
include(${PROJECT_SOURCE_DIR}/cmake/identity.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/windows_licenses.cmake)

set(CPACK_GENERATOR "ZIP;NSIS64")
set(CPACK_PACKAGE_NAME zifferlo)
set(CPACK_PACKAGE_VENDOR "${ZIFFERLO_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zifferlo, a small calculator with a one-line display")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zifferlo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zifferlo)
set(CPACK_PACKAGE_FILE_NAME zifferlo-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_DISPLAY_NAME Zifferlo)
set(CPACK_NSIS_PACKAGE_NAME Zifferlo)
set(CPACK_NSIS_INSTALLED_ICON_NAME zifferlo.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/zifferlo.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/zifferlo.ico)
set(CPACK_NSIS_UNINSTALL_NAME uninstall)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The installer's licence page: the notes that ship beside the program, where the build writes
# them; Zifferlo's own licence elsewhere.
if(ZIFFERLO_WINDOWS_LICENSES)
  set(CPACK_NSIS_ZIFFERLO_LICENSE ${ZIFFERLO_WINDOWS_LICENSES})
else()
  set(CPACK_NSIS_ZIFFERLO_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
endif()
# What the installer's own version information says, beside the version and vendor.
set(CPACK_NSIS_ZIFFERLO_SETUP_DESCRIPTION "Zifferlo installieren und entfernen")
set(CPACK_NSIS_ZIFFERLO_COPYRIGHT "${ZIFFERLO_COPYRIGHT_NOTICE}")
# The mutex a running Zifferlo holds (src/app/windows_running.cpp).
set(CPACK_NSIS_ZIFFERLO_RUNNING_MUTEX "${ZIFFERLO_RUNNING_MUTEX}")
# The installer is zifferlo-VERSION-setup.exe.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/nsis/package_names.cmake)
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
include(CPack)
