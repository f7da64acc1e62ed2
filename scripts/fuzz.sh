#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for FUZZ_SECONDS seconds each (60 unless set), one after
# another. Each starts from the committed seeds and regression inputs and grows its own corpus
# in build/fuzz/corpus/<target> (kept between runs, never in the repository); a crash, a leak
# or a broken property leaves its input in build/fuzz/crashes/<target>/. Prints per target the
# executions per second and the corpus size; fails when any target found something.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
seconds=${FUZZ_SECONDS:-60}
# libFuzzer's own C++ runtime is linked ahead of the shared sanitizer runtime.
export ASAN_OPTIONS=${ASAN_OPTIONS:-verify_asan_link_order=0}

failed=()
printf '%-16s %10s %8s  %s\n' target exec/s corpus result
for binary in "$build"/fuzz/fuzz_*; do
  [ -x "$binary" ] || continue
  target=${binary##*/fuzz_}
  corpus=$build/corpus/$target
  crashes=$build/crashes/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus" "$crashes" "$build/logs"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
    "$corpus" "$root/fuzz/corpus/$target" "$root/fuzz/regressions/$target" >"$log" 2>&1
  status=$?
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  files=$(find "$corpus" -type f | wc -l)
  if [ $status -eq 0 ]; then
    result=ok
  else
    result="FOUND SOMETHING: $(grep -m1 -E 'ERROR|property broken|SUMMARY' "$log") (see $log; input in $crashes)"
    failed+=("$target")
  fi
  printf '%-16s %10s %8s  %s\n' "$target" "${rate:-?}" "$files" "$result"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${failed[*]} found faults; put each input into fuzz/regressions/<target>/ once fixed" >&2
  exit 1
fi
