#!/usr/bin/env bash
# Builds the fuzz targets with clang; each replays its stored corpus, then fuzzes for
# FUZZ_SECONDS (default 8) from it. A finding stops with the whole report and exit 1.
set -euo pipefail
[ -d tests/fuzz ] || exit 0
seconds=${FUZZ_SECONDS:-8}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DGH_FUZZ=ON -DGH_TESTS=OFF -DGH_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target fuzz_targets
status=0
for f in build-fuzz/bin/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="tests/fuzz/corpus/$name"
  found="build-fuzz/new-corpus/$name"
  log="build-fuzz/$name.log"
  mkdir -p "$corpus" "$found"
  # New inputs go to build-fuzz; the stored corpus only seeds them.
  if "$f" -runs=0 "$corpus" >"$log" 2>&1 &&
    "$f" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/"$name"- \
      "$found" "$corpus" >>"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "fuzz: $name: corpus of $(ls "$corpus" | wc -l) replayed, $runs runs in ${seconds}s, no finding"
  else
    echo "fuzz: $name found a fault; the whole report ($log):"
    cat "$log"
    status=1
  fi
done
exit $status
