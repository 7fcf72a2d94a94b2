# Cross-builds for 64-bit Windows with MinGW-w64's GCC (the POSIX thread model, whose standard
# library has all of std::thread), and runs what it builds under Wine, in a Wine prefix of the
# build's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Without Qt the C and C++ runtimes go into each program, so Wine needs no path to MinGW's DLLs.
# With Qt's DLLs, which use MinGW's shared runtime, every program uses that one too
# (ZIFFERLO_MINGW_SHARED_RUNTIME), and Wine finds the DLLs in ZIFFERLO_WINE_DLL_DIR.
if(NOT ZIFFERLO_MINGW_SHARED_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

find_program(ZIFFERLO_WINE NAMES wine64 wine)
if(ZIFFERLO_WINE)
  set(wine_path "")
  if(ZIFFERLO_WINE_DLL_DIR)
    string(REPLACE "/" "\\" wine_path "WINEPATH=Z:${ZIFFERLO_WINE_DLL_DIR}")
  endif()
  # Wine would offer to install Mono and Gecko into a new prefix, and its menu builder would add
  # the desktop's menu entries for what is installed there; nothing here needs either. Each
  # program runs with a home of its own and no session bus (tests/support/isolated.sh), so that
  # nothing Wine writes for the user reaches the user's own home. Wine finds the server of a
  # prefix in the temporary folder: the prefix's programs share one, in the prefix.
  set(wine_temp ${CMAKE_BINARY_DIR}/wine/tmp)
  if(NOT CMAKE_IN_TRY_COMPILE)
    file(MAKE_DIRECTORY ${wine_temp})
  endif()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/support/isolated.sh --no-bus
    ${CMAKE_BINARY_DIR}/scratch ${CMAKE_COMMAND} -E env TMPDIR=${wine_temp}
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe= ${wine_path} ${ZIFFERLO_WINE})
endif()
