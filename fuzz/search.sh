#!/usr/bin/env bash
# The open-ended search of make fuzz: the fuzzer on every core for SECONDS, from the seeds and
# what earlier searches found. New inputs stay in FOUND for the next search; an input that fails
# is kept in CRASHES, and the search names it and the command that replays it.
# usage: search.sh FUZZER SEEDS SECONDS FOUND CRASHES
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
"$fuzzer" -fork="$(nproc)" -max_total_time="$seconds" -max_len=2048 -print_final_stats=1 \
  -artifact_prefix="$crashes/" "$found" "$seeds" || status=$?
if [ "$status" -ne 0 ]; then
  find "$crashes" -type f -newer "$mark" | while read -r input; do
    echo "The failing input is kept in $input; replay it with: $fuzzer $input"
    echo "Once mended, keep it as a seed: cp $input $seeds/NAME-OF-WHAT-IT-FOUND"
  done
fi
exit "$status"
