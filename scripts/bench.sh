#!/usr/bin/env bash
# make bench: the plugin's event-path benchmark (when built) and Kestrel's start-up time
# against a bare Win32 window, both started alternately under the same Wine prefix
# (build/windows/bench-prefix, this script's own). Two figures, each as a ratio to the bare
# window: until the window is visible, and until the program has gone idle after its first
# paint. Goal: visible at most 2.4 times the bare window.
# Also the config editor: its line parser natively, and loading and saving a config of 10 000
# and 100 000 lines under Wine; and the chosen account's launch options in a localconfig.vdf of
# 5 MB, read and written back under Wine (goal: under 100 ms each); which copy of autoexec.cfg
# and scout.cfg the game reads with 30 packs in tf\custom (goal: under 50 ms).
# Then DeleteFilesByMask against Wine's own "cmd /c del /a /q" on the same folder of 20 000
# files, half of them matching. Goal: at most 1.2 times del.
# Every benchmark is a program of bench/, built natively (build/native/bench/) or for Windows
# (build/windows/bench/).
#   BENCH_REPS=<n>  repetitions per program (default 9)
#   BENCH_DELETE_REPS=<n>  runs of each deletion (default 5)
set -euo pipefail
trap 'echo "bench: failed: $BASH_COMMAND (line $LINENO)" >&2' ERR
cd "$(dirname "$0")/.."
repo=$(pwd)
build="$repo/build/windows"
reps="${BENCH_REPS:-9}"
delete_reps="${BENCH_DELETE_REPS:-5}"

plugin_bench="$repo/build/native/bench/plugin_event_path_bench"
if [ -x "$plugin_bench" ]; then
  echo "== plugin: $plugin_bench"
  "$plugin_bench"
else
  echo "== plugin: $plugin_bench is not built; skipped"
fi

parser_bench="$repo/build/native/bench/config_line_parser_bench"
if [ -x "$parser_bench" ]; then
  echo "== config editor: the line parser alone, natively (goal: at least 200 MB/s)"
  "$parser_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
else
  echo "== config editor: $parser_bench is not built; skipped"
fi

echo "== Kestrel start-up under Wine (window visible; idle after the first paint), $reps starts each"
kestrel_exe=$(find "$build" -name kestrel.exe -path '*shell*' -print -quit 2>/dev/null || true)
[ -n "$kestrel_exe" ] || kestrel_exe=$(find "$build" -name kestrel.exe -not -path '*prefix*' -print -quit)
timer="$build/bench/startup_timer.exe"
bare="$build/bench/startup_bare_window.exe"
delete_bench="$build/bench/delete_by_mask_bench.exe"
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

# A state in which Kestrel asks nothing on the way to its window: today's layout (accounts,
# libraries and the game folder to find) in C:\Steam, a folder that passes every path check.
demo_steam_install today 'Steam'

wine "$timer" "$reps" "$(winepath -w "$kestrel_exe")" MWindow "$(winepath -w "$bare")" BareWindow |
  tee "$build/bench-startup.txt"
ratio=$(sed -n 's/^ratio visible .*: \([0-9.]*\).*/\1/p' "$build/bench-startup.txt" | tr -d '\r')
if [ -n "$ratio" ] && awk "BEGIN { exit !($ratio <= 2.4) }"; then
  echo "goal (visible ratio <= 2.4): met"
else
  echo "goal (visible ratio <= 2.4): NOT met"
fi

io_bench="$build/bench/config_editor_load_save_bench.exe"
if [ -f "$io_bench" ]; then
  echo "== config editor: loading a config into the grid and saving it back under Wine"
  wine "$io_bench" 5
else
  echo "== config editor: $io_bench is not built; skipped"
fi

options_bench="$build/bench/launch_options_bench.exe"
if [ -f "$options_bench" ]; then
  echo "== launch options: a localconfig.vdf of 5 MB read and written back under Wine"
  wine "$options_bench" 9 | tr -d '\r' | tee "$build/bench-launch-options.txt"
else
  echo "== launch options: $options_bench is not built; skipped"
fi

packs_bench="$build/bench/config_source_bench.exe"
if [ -f "$packs_bench" ]; then
  echo "== config packs: which copy of autoexec.cfg and scout.cfg the game reads, 30 packs in tf\\custom under Wine"
  wine "$packs_bench" 9 | tr -d '\r' | tee "$build/bench-config-source.txt"
else
  echo "== config packs: $packs_bench is not built; skipped"
fi

echo "== Deleting by mask under Wine: 20000 files, 10000 of them *.bsp, $delete_reps runs each"
# The folder is filled from this side between the runs (creating files through Wine is far
# slower than deleting them); each timed run starts on the same 10000 .nav and 10000 .bsp files.
bench_root="$WINEPREFIX/drive_c/KestrelBench"
bench_dir="$bench_root/maps"
bench_dir_windows='C:\KestrelBench\maps\'
rm -rf "$bench_root"
mkdir -p "$bench_dir"
touch_all() { (cd "$bench_dir" && seq -f "map%05g.$1" 0 9999 | xargs touch); }
touch_all nav
: >"$build/bench-delete-runs.txt"
for rep in $(seq "$delete_reps"); do
  # Who goes first alternates, so drift in the machine's load falls on both.
  if [ $((rep % 2)) -eq 1 ]; then order="kestrel del"; else order="del kestrel"; fi
  for who in $order; do
    touch_all bsp
    ms=$(wine "$delete_bench" "$who" "$bench_dir_windows" | tr -d '\r')
    left=$(find "$bench_dir" -name '*.bsp' | wc -l)
    kept=$(find "$bench_dir" -name '*.nav' | wc -l)
    if [ "$left" -ne 0 ] || [ "$kept" -ne 10000 ]; then
      echo "bench: $who left $left .bsp and $kept .nav files (want 0 and 10000)" >&2
      exit 1
    fi
    echo "$who $ms" >>"$build/bench-delete-runs.txt"
  done
  echo "cmd $(wine "$delete_bench" cmd "$bench_dir_windows" | tr -d '\r')" >>"$build/bench-delete-runs.txt"
done
rm -rf "$bench_root"
median_of() {
  awk -v who="$1" '$1 == who { print $2 }' "$build/bench-delete-runs.txt" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
kestrel_ms=$(median_of kestrel)
del_ms=$(median_of del)
cmd_ms=$(median_of cmd)
ratio=$(awk "BEGIN { printf \"%.3f\", $kestrel_ms / $del_ms }")
{
  echo "DeleteFilesByMask median: $kestrel_ms ms (runs: $(awk '$1 == "kestrel" { printf "%s ", $2 }' "$build/bench-delete-runs.txt"))"
  echo "cmd /c del /a /q median: $del_ms ms (runs: $(awk '$1 == "del" { printf "%s ", $2 }' "$build/bench-delete-runs.txt"))"
  echo "of which starting cmd (cmd /c rem) median: $cmd_ms ms"
  echo "ratio DeleteFilesByMask / del: $ratio"
} | tee "$build/bench-delete.txt"
if awk "BEGIN { exit !($ratio <= 1.2) }"; then
  echo "goal (ratio <= 1.2): met"
else
  echo "goal (ratio <= 1.2): NOT met"
fi
