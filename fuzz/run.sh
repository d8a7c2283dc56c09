#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (default 60), all at once, and reports what each did.
#   fuzz/run.sh 600
# Builds the fuzz tree first (clang, libFuzzer, ASan, UBSan) in $MOSSARIA_FUZZ_BUILD (build/fuzz). Seeds come
# from fuzz/corpus/<target>/ and are never changed; what a run learns goes to <build>/corpus-run/<target>/,
# crashes to <build>/artifacts/<target>/. Exit status 1 when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${MOSSARIA_FUZZ_BUILD:-build/fuzz}
jobs=$(nproc)
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DMOSSARIA_FUZZ=ON -DMOSSARIA_TESTS=OFF -DMOSSARIA_BENCHMARKS=OFF >/dev/null || exit 2
fi
build_failed=0
cmake --build "$build" -j"$jobs" --target fuzzers -- -k >"$build/fuzz-build.log" 2>&1 || build_failed=1

targets=()
for dir in fuzz/corpus/*/; do
  t=$(basename "$dir")
  if [[ -x "$build/fuzzers/$t" ]]; then
    targets+=("$t")
  else
    echo "$t: not built (see $build/fuzz-build.log)"
  fi
done
[[ $build_failed -eq 0 ]] || echo "some fuzz targets did not build (see $build/fuzz-build.log); the others run"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus-run/$t" "$build/artifacts/$t"
  "$build/fuzzers/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -dict=fuzz/json.dict -artifact_prefix="$build/artifacts/$t/" \
      "$build/corpus-run/$t" "fuzz/corpus/$t" >"$build/artifacts/$t.log" 2>&1 &
  pids+=($!)
done
found=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}"
  status=$?
  t=${targets[$i]}
  log="$build/artifacts/$t.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  took=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  crashes=$(find "$build/artifacts/$t" -type f | wc -l)
  if [[ $status -ne 0 || $crashes -ne 0 ]]; then
    found=1
    printf '%-18s FOUND SOMETHING (exit %d) after %s runs: see %s and %s\n' "$t" "$status" "${runs:-?}" "$log" \
      "$build/artifacts/$t/"
  else
    printf '%-18s ok: %s runs in %s s, coverage %s edges, corpus %s files\n' "$t" "${runs:-?}" "${took:-$seconds}" \
      "${cov:-?}" "$(ls "$build/corpus-run/$t" | wc -l)"
  fi
done
[[ $build_failed -eq 0 ]] || exit 2
exit $found
