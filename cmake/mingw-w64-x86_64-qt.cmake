# The cross build for 64-bit Windows of cmake/mingw-w64-x86_64.cmake, with the Qt for Windows that
# scripts/build-windows-qt builds into its cache (ZIFFERLO_WINDOWS_QT names another), through
# Qt's own toolchain file, which finds Qt's host tools in the host's Qt.
set(ZIFFERLO_MINGW_SHARED_RUNTIME ON)
if(NOT ZIFFERLO_WINDOWS_QT)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-windows-qt --print-prefix
    OUTPUT_VARIABLE ZIFFERLO_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(ZIFFERLO_WINDOWS_QT ${ZIFFERLO_WINDOWS_QT} CACHE PATH "The Qt for Windows to build with")
endif()
if(NOT EXISTS ${ZIFFERLO_WINDOWS_QT}/.complete)
  message(FATAL_ERROR "No Qt for Windows in ${ZIFFERLO_WINDOWS_QT}: scripts/build-windows-qt builds it")
endif()
# Its bin folder holds MinGW's runtime DLLs too, so the tests run under Wine with Qt as it stands.
set(ZIFFERLO_WINE_DLL_DIR ${ZIFFERLO_WINDOWS_QT}/bin)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZIFFERLO_WINDOWS_QT ZIFFERLO_MINGW_SHARED_RUNTIME)
set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${ZIFFERLO_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake)
