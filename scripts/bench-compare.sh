#!/usr/bin/env bash
# Times builds of Kestrel against each other and the bare window, started alternately under
# the same load (the benchmark's prefix and demo Steam installation), to tell what one change
# gained where the machine is too busy for figures of separate runs to compare.
#   scripts/bench-compare.sh <kestrel.exe> [<kestrel.exe> ...]    BENCH_REPS=<n> (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build="$repo/build/windows"
reps="${BENCH_REPS:-15}"
[ $# -ge 1 ] || { echo "usage: scripts/bench-compare.sh <kestrel.exe> [<kestrel.exe> ...]" >&2; exit 2; }
timer="$build/bench/startup_timer.exe"
bare="$build/bench/startup_bare_window.exe"
for f in "$timer" "$bare" "$@"; do
  [ -f "$f" ] || { echo "bench-compare: $f is not built" >&2; exit 1; }
done

export KESTREL_WINEPREFIX="$build/bench-prefix"
source scripts/wine-env.sh
source scripts/xvfb.sh
source scripts/demo-steam.sh
xvfb_start
trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_stop' EXIT
wine_prefix_ready
wineserver -p 60 2>/dev/null || true
demo_steam_install today 'Steam'  # C:\Steam, laid out as today

args=()
for exe in "$@"; do args+=("$(winepath -w "$exe")" MWindow); done
wine "$timer" "$reps" "${args[@]}" "$(winepath -w "$bare")" BareWindow
