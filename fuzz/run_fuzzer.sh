#!/usr/bin/env bash
# Runs the fuzzer for a bounded time from the seed corpus; new inputs go to a scratch folder so
# the seeds in the source tree stay as they are.
set -euo pipefail
fuzzer=$1
seeds=$2
seconds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$fuzzer" -max_total_time="$seconds" -max_len=2048 -print_final_stats=1 \
  -artifact_prefix="$scratch/" "$scratch" "$seeds"
