#!/usr/bin/env bash
# Runs a window test under Wine on Qt's windows platform, where the program's window paints its
# text with GDI's font engine, rather than on the offscreen platform with FreeType: on an Xvfb
# and in a Wine prefix of its own, whose interface faces are DejaVu Sans (support/wine_prefix.sh).
# The test's status is the script's.
#   wine_windows_platform.sh WINE BUILD_PREFIX DLL_DIR TEST_EXE [ARGUMENTS...]
set -euo pipefail
wine=$1
build_prefix=$2
dll_dir=$3
shift 3

# shellcheck source=tests/support/wine_session.sh
source "$(dirname "$0")/../support/wine_session.sh"

start_xvfb 1024x768
start_wine_prefix "$build_prefix"
status=0
WINEPATH="Z:${dll_dir//\//\\}" WINEQT_QPA_PLATFORM=windows WINEQT_FORCE_STDERR_LOGGING=1 \
  "$wine" "$@" || status=$?
exit "$status"
