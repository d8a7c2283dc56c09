#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${MOSSARIA_TEST_BUILD:-build/asan}
jobs=$(nproc)
# Line tables are all a sanitizer report needs (file:line in every frame); full debug info would make the
# build about a tenth slower and its objects half as large again. A tree for the debugger: plain -g by hand.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DMOSSARIA_SANITIZE=ON \
      -DMOSSARIA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" -j"$jobs" --output-on-failure
# Every data file must pass the asset check.
"$build/mossaria" --check-assets
# A short monkey over every scene, under the same sanitizers with leak checking: two seeds side by side, a
# fresh profile each (the long run is in the README).
monkey_events=${MOSSARIA_MONKEY_EVENTS:-10000}
monkey_dir=$(mktemp -d)
monkey_pids=()
for seed in 1 2; do
  LP_NUM_THREADS=1 "$build/mossaria" --headless --profile "$monkey_dir/profile-$seed" --cloud "$monkey_dir/cloud-$seed" \
    --gallery "$monkey_dir/gallery-$seed" \
    --seed "$seed" --monkey "$monkey_events" >"$monkey_dir/monkey-$seed.log" 2>&1 &
  monkey_pids+=($!)
done
monkey_failed=0
for i in 0 1; do
  wait "${monkey_pids[$i]}" || monkey_failed=1
  grep '^monkey:' "$monkey_dir/monkey-$((i + 1)).log" | cut -c1-160
done
if [[ $monkey_failed -ne 0 ]]; then
  tail -n 60 "$monkey_dir"/monkey-*.log
  exit 1
fi
rm -rf "$monkey_dir"
