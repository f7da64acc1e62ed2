#!/usr/bin/env bash
# make bench: the plugin's event-path benchmark (when built) and Kestrel's start-up time
# against a bare Win32 window, both started alternately under the same Wine prefix
# (build/windows/bench-prefix, this script's own). Goal: Kestrel at most 1.5 times the bare window.
# Then DeleteFilesByMask against Wine's own "cmd /c del /a /q" on the same folder of 20 000
# files, half of them matching. Goal: at most 1.2 times del.
#   BENCH_REPS=<n>  repetitions per program (default 9)
#   BENCH_DELETE_REPS=<n>  repetitions of each deletion (default 5)
set -euo pipefail
trap 'echo "bench: failed: $BASH_COMMAND (line $LINENO)" >&2' ERR
cd "$(dirname "$0")/.."
repo=$(pwd)
build="$repo/build/windows"
reps="${BENCH_REPS:-9}"

plugin_bench="$repo/build/native/lanternfly/lanternfly_bench"
if [ -x "$plugin_bench" ]; then
  echo "== plugin: $plugin_bench"
  "$plugin_bench"
else
  echo "== plugin: $plugin_bench is not built; skipped"
fi

echo "== Kestrel start-up under Wine (window shown), $reps starts each"
kestrel_exe=$(find "$build" -name kestrel.exe -path '*shell*' -print -quit 2>/dev/null || true)
[ -n "$kestrel_exe" ] || kestrel_exe=$(find "$build" -name kestrel.exe -not -path '*prefix*' -print -quit)
timer="$build/kestrel/e2e/bench/startup_timer.exe"
bare="$build/kestrel/e2e/bench/bench_bare_window.exe"
delete_bench="$build/kestrel/e2e/bench/delete_bench.exe"
for f in "$kestrel_exe" "$timer" "$bare" "$delete_bench"; do
  [ -f "$f" ] || { echo "bench: ${f:-kestrel.exe} is not built (make windows)" >&2; exit 1; }
done

export KESTREL_WINEPREFIX="$build/bench-prefix"
source scripts/wine-env.sh
source scripts/xvfb.sh
source scripts/demo-steam.sh
xvfb_start
trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_stop' EXIT
wine_prefix_ready
wineserver -p 60 2>/dev/null || true  # a server already up serves as well

# A state in which Kestrel asks nothing on the way to its window.
demo_steam_install

wine "$timer" "$reps" "$(winepath -w "$kestrel_exe")" MWindow "$(winepath -w "$bare")" BareWindow |
  tee "$build/bench-startup.txt"
ratio=$(sed -n 's/^ratio .*: //p' "$build/bench-startup.txt" | tr -d '\r')
if [ -n "$ratio" ] && awk "BEGIN { exit !($ratio <= 1.5) }"; then
  echo "goal (ratio <= 1.5): met"
else
  echo "goal (ratio <= 1.5): NOT met"
fi

echo "== Deleting by mask under Wine: 20000 files, half matching, ${BENCH_DELETE_REPS:-5} runs each"
wine "$delete_bench" "${BENCH_DELETE_REPS:-5}" 20000 | tee "$build/bench-delete.txt"
ratio=$(sed -n 's/^ratio .*: //p' "$build/bench-delete.txt" | tr -d '\r')
if [ -n "$ratio" ] && awk "BEGIN { exit !($ratio <= 1.2) }"; then
  echo "goal (ratio <= 1.2): met"
else
  echo "goal (ratio <= 1.2): NOT met"
fi
