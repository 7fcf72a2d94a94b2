#!/usr/bin/env bash
# Every C++ file of the project's own is as clang-format writes it under the repository's
# .clang-format: clang-format names each file and line that differ.
set -euo pipefail
source_dir=$1
cd "$source_dir"
mapfile -t files < <(find src tests fuzz bench -name '*.cpp' -o -name '*.h' | sort)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files under $source_dir" >&2; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "FAIL: the files above differ from clang-format's layout; clang-format -i FILE mends one" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files as clang-format writes them"
