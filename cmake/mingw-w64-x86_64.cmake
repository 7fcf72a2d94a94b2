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
# The C and C++ runtimes go into each program, so Wine needs no path to MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(ZIFFERLO_WINE NAMES wine64 wine)
if(ZIFFERLO_WINE)
  # Wine would offer to install Mono and Gecko into a new prefix; nothing here needs them.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wine
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${ZIFFERLO_WINE})
endif()
