#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for SECONDS
# (default 60) on its seed corpus. Usage: scripts/fuzz.sh [SECONDS] [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DDOTWISE_FUZZ=ON -DDOTWISE_TESTS=OFF -DDOTWISE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do n=$(basename "$f" _fuzz.cpp); names+=("$n"); done
fi
status=0
for n in "${names[@]}"; do
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$n/." "$work/" 2>/dev/null || true
  echo "== fuzz_$n for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" "$build/fuzz/fuzz_$n" -max_total_time="$seconds" -timeout=1 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-$n-" "$work" \
        2> "$build/fuzz-$n.log"; then
    status=1
    echo "fuzz_$n FAILED: see $build/fuzz-$n.log"
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|cov: " "$build/fuzz-$n.log" | tail -3 || true
  rm -rf "$work"
done
exit $status
