#!/usr/bin/env bash
# Runs the fuzzer for a bounded time from the seed corpus and the inputs earlier runs found. New
# inputs go to FOUND, so the seeds in the source tree stay as they are; an input that fails is
# kept in CRASHES, and the run ends by naming it and the command that replays it.
# usage: run_fuzzer.sh FUZZER SEEDS SECONDS FOUND CRASHES
set -euo pipefail
fuzzer=$1
seeds=$2
seconds=$3
found=$4
crashes=$5
mkdir -p "$found" "$crashes"
mark=$(mktemp)
trap 'rm -f "$mark"' EXIT
status=0
"$fuzzer" -max_total_time="$seconds" -max_len=2048 -print_final_stats=1 \
  -artifact_prefix="$crashes/" "$found" "$seeds" || status=$?
if [ "$status" -ne 0 ]; then
  find "$crashes" -type f -newer "$mark" | while read -r input; do
    echo "The failing input is kept in $input; replay it with: $fuzzer $input"
  done
fi
exit "$status"
