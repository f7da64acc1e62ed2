#!/usr/bin/env bash
# make bench: the plugin's event-path benchmark (when built) and Kestrel's start-up time
# against a bare Win32 window, both started alternately under the same Wine prefix
# (build/windows/bench-prefix, this script's own). Two figures, each as a ratio to the bare
# window: until the window is visible, and until the program has gone idle after its first
# paint. Goal: visible at most 2.4 times the bare window.
# Also the config editor: its line parser natively, and loading and saving a config of 10 000
# and 100 000 lines under Wine.
#   BENCH_REPS=<n>  repetitions per program (default 9)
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

parser_bench="$repo/build/native/kestrel/configeditor/bench/configeditor_parser_bench"
if [ -x "$parser_bench" ]; then
  echo "== config editor: the line parser alone, natively (goal: at least 200 MB/s)"
  "$parser_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
else
  echo "== config editor: $parser_bench is not built; skipped"
fi

echo "== Kestrel start-up under Wine (window visible; idle after the first paint), $reps starts each"
kestrel_exe=$(find "$build" -name kestrel.exe -path '*shell*' -print -quit 2>/dev/null || true)
[ -n "$kestrel_exe" ] || kestrel_exe=$(find "$build" -name kestrel.exe -not -path '*prefix*' -print -quit)
timer="$build/kestrel/e2e/bench/startup_timer.exe"
bare="$build/kestrel/e2e/bench/bench_bare_window.exe"
for f in "$kestrel_exe" "$timer" "$bare"; do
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
ratio=$(sed -n 's/^ratio visible .*: \([0-9.]*\).*/\1/p' "$build/bench-startup.txt" | tr -d '\r')
if [ -n "$ratio" ] && awk "BEGIN { exit !($ratio <= 2.4) }"; then
  echo "goal (visible ratio <= 2.4): met"
else
  echo "goal (visible ratio <= 2.4): NOT met"
fi

io_bench="$build/kestrel/configeditor/bench/configeditor_io_bench.exe"
if [ -f "$io_bench" ]; then
  echo "== config editor: loading a config into the grid and saving it back under Wine"
  wine "$io_bench" 5
else
  echo "== config editor: $io_bench is not built; skipped"
fi
