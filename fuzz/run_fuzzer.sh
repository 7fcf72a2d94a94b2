#!/usr/bin/env bash
# The fuzz test of make test: a fixed number of inputs from a fixed seed, after every seed of the
# corpus in the source tree, so that one commit passes or fails the same way on every machine,
# however fast or busy. Nothing here depends on time: the corpus is not re-read on a timer, and
# the comparisons' operands, which carry addresses that change from run to run, are not mutated
# into the inputs. What the run adds goes to SCRATCH, emptied first, so no earlier run changes
# this one. An input that fails is kept in CRASHES, and the run names it and the command that
# replays it.
# usage: run_fuzzer.sh FUZZER SEEDS RUNS SEED SCRATCH CRASHES
set -euo pipefail
fuzzer=$1
seeds=$2
runs=$3
seed=$4
scratch=$5
crashes=$6
rm -rf "$scratch"
mkdir -p "$scratch" "$crashes"
mark=$(mktemp)
trap 'rm -f "$mark"' EXIT
status=0
"$fuzzer" -runs="$runs" -seed="$seed" -reload=0 -use_cmp=0 -max_len=2048 \
  -print_final_stats=1 -artifact_prefix="$crashes/" "$scratch" "$seeds" || status=$?
if [ "$status" -ne 0 ]; then
  find "$crashes" -type f -newer "$mark" | while read -r input; do
    echo "The failing input is kept in $input; replay it with: $fuzzer $input"
    echo "Once mended, keep it as a seed: cp $input $seeds/NAME-OF-WHAT-IT-FOUND"
  done
fi
exit "$status"
