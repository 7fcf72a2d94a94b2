#!/usr/bin/env bash
# Runs the fuzzer in one of two ways; an input that fails is kept in CRASHES, and the run ends by
# naming it and the command that replays it.
#
# test: the fuzz test of make test. A fixed number of inputs (RUNS) from a fixed seed (SEED),
# after every seed of the corpus in the source tree, so that one commit passes or fails the same
# way on every machine, however fast or busy. Nothing in it depends on time: the corpus is not
# re-read on a timer, and the comparisons' operands, which carry addresses that change from run
# to run, are not mutated into the inputs. What it adds goes to WORK, emptied first, so that no
# earlier run changes this one.
#   run_fuzzer.sh test FUZZER SEEDS RUNS SEED WORK CRASHES
#
# search: the open-ended search of make fuzz, on every core for SECONDS, from the seeds and what
# earlier searches found; new inputs stay in WORK for the next search.
#   run_fuzzer.sh search FUZZER SEEDS SECONDS WORK CRASHES
set -euo pipefail
mode=$1
fuzzer=$2
seeds=$3
case "$mode" in
  test)
    runs=$4
    seed=$5
    work=$6
    crashes=$7
    rm -rf "$work"
    how=(-runs="$runs" -seed="$seed" -reload=0 -use_cmp=0)
    ;;
  search)
    seconds=$4
    work=$5
    crashes=$6
    how=(-fork="$(nproc)" -max_total_time="$seconds")
    ;;
  *)
    echo "run_fuzzer.sh: no mode \"$mode\"; the modes are test and search" >&2
    exit 2
    ;;
esac
mkdir -p "$work" "$crashes"
mark=$(mktemp)
trap 'rm -f "$mark"' EXIT
status=0
"$fuzzer" "${how[@]}" -max_len=2048 -print_final_stats=1 -artifact_prefix="$crashes/" \
  "$work" "$seeds" || status=$?
if [ "$status" -ne 0 ]; then
  find "$crashes" -type f -newer "$mark" | while read -r input; do
    echo "The failing input is kept in $input; replay it with: $fuzzer $input"
    echo "Once mended, keep it as a seed: cp $input $seeds/NAME-OF-WHAT-IT-FOUND"
  done
fi
exit "$status"
