#!/usr/bin/env bash
# make run: Kestrel under Wine on a demo Steam installation, in a private prefix of its own
# (build/windows/demo-prefix; the test prefix is left alone). DEMO=today (the default) lays
# Steam out as today's client does, DEMO=legacy as it was before 2013 (scripts/demo-steam.sh).
#
# With a working display Kestrel opens there and the script ends when Kestrel is closed.
# Without one it runs on a private Xvfb, waits until the main window is shown and writes a
# screenshot (build/kestrel-run.png, path printed). Then, on a terminal, Kestrel keeps running
# until Ctrl+C; without a terminal (CI, pipes) it is ended right after the screenshot.
set -euo pipefail
trap 'echo "run: failed: $BASH_COMMAND (line $LINENO)" >&2' ERR
cd "$(dirname "$0")/.."
repo=$(pwd)
build="$repo/build/windows"
export KESTREL_WINEPREFIX="$build/demo-prefix"
source scripts/wine-env.sh
source scripts/xvfb.sh
source scripts/demo-steam.sh

kestrel_exe=$(find "$build" -name kestrel.exe -path '*shell*' -print -quit 2>/dev/null || true)
[ -n "$kestrel_exe" ] || kestrel_exe=$(find "$build" -name kestrel.exe -not -path '*prefix*' -print -quit)
wait_tool="$build/kestrel/e2e/wait_for_window.exe"
[ -f "$kestrel_exe" ] || { echo "run: kestrel.exe is not built (make windows)" >&2; exit 1; }
[ -f "$wait_tool" ] || { echo "run: $wait_tool is not built (make windows)" >&2; exit 1; }

headless=no
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  unset DISPLAY
  headless=yes
  xvfb_start
fi

kestrel_pid=""
cleanup() {
  if [ -n "$kestrel_pid" ] && kill -0 "$kestrel_pid" 2>/dev/null; then kill "$kestrel_pid" 2>/dev/null || true; fi
  # The demo prefix is this script's own: ending its server ends whatever Kestrel left.
  wineserver -k >/dev/null 2>&1 || true
  xvfb_stop
}
trap cleanup EXIT
trap 'exit 130' INT TERM

wine_prefix_ready
wineserver -p 60 2>/dev/null || true  # a server already up serves as well

demo="${DEMO:-today}"
demo_steam_install "$demo"
case "$demo" in
  legacy) where='C:\Steam, laid out as before 2013' ;;
  *) where='C:\Program Files (x86)\Steam, laid out as today, the game in D:\SteamLibrary' ;;
esac

echo "run: Kestrel on the demo Steam installation $where (prefix $WINEPREFIX)"
if [ "$headless" = no ]; then
  wine "$kestrel_exe"
  exit 0
fi

wine "$kestrel_exe" &
kestrel_pid=$!
if ! wine "$wait_tool" MWindow 60; then
  echo "run: the main window did not show within 60 s" >&2
  exit 1
fi
screenshot="$repo/build/kestrel-run.png"
import -window root "$screenshot"
echo "run: screenshot of the main window: $screenshot"

if [ -t 0 ]; then
  echo "run: Kestrel runs on the virtual display $DISPLAY; press Ctrl+C to end it."
  wait "$kestrel_pid" || true
else
  echo "run: no terminal to wait on; Kestrel is ended after the screenshot."
fi
