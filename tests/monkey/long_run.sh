#!/usr/bin/env bash
# A long monkey run split into shards that run side by side, each with its own seed and fresh profile.
#   tests/monkey/long_run.sh MOSSARIA EVENTS [SHARDS] [FIRST_SEED]
# e.g. tests/monkey/long_run.sh build/asan/mossaria 1000000 16 100
# Prints each shard's summary and the totals; exit status 1 when any shard failed (its log is kept).
set -uo pipefail
binary=$1
events=$2
shards=${3:-$(nproc)}
first_seed=${4:-1}
work=$(mktemp -d)
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# Mesa's software renderer starts a thread per core in every shard; side by side they only fight.
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
per=$(((events + shards - 1) / shards))
start=$(date +%s)
pids=()
for ((i = 0; i < shards; i++)); do
  seed=$((first_seed + i))
  "$binary" --headless --profile "$work/profile-$seed" --cloud "$work/cloud-$seed" --gallery "$work/gallery-$seed" \
    --seed "$seed" --monkey "$per" \
    >"$work/shard-$seed.log" 2>&1 &
  pids+=($!)
done
failed=0
total=0
for ((i = 0; i < shards; i++)); do
  seed=$((first_seed + i))
  if ! wait "${pids[$i]}"; then failed=1; fi
  line=$(grep '^monkey: [0-9]* events' "$work/shard-$seed.log" | tail -1)
  echo "seed $seed: ${line:0:110}"
  grep '^monkey: FAILED' "$work/shard-$seed.log" && failed=1
  n=$(echo "$line" | grep -o '^monkey: [0-9]*' | grep -o '[0-9]*$')
  total=$((total + ${n:-0}))
done
scenes=$(grep -h '^monkey: [0-9]* events' "$work"/shard-*.log | sed 's/.*visited: //' | tr ' ' '\n' | sort -u | grep -c .)
echo "monkey: $total events in $(($(date +%s) - start)) s over $shards shards, $scenes scenes visited in all"
if [[ $failed -ne 0 ]]; then
  echo "monkey: FAILED; logs kept in $work"
  exit 1
fi
rm -rf "$work"
