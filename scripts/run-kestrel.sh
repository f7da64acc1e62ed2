#!/usr/bin/env bash
# make run: Kestrel under Wine on a demo Steam installation, in a private prefix of its own
# (build/windows/demo-prefix; the test prefix is left alone).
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

# The demo installation: C:\Steam passes Kestrel's path check (letters, colon, backslash).
steam="$WINEPREFIX/drive_c/Steam"
rm -rf "$steam"
for account in alice_demo bob_demo; do
  cfg="$steam/steamapps/$account/team fortress 2/tf/cfg"
  mkdir -p "$cfg"
  printf 'name "%s"\r\nsensitivity "3"\r\ncl_showfps "1"\r\n' "$account" >"$cfg/config.cfg"
  printf 'fps_max "121"\r\nmat_queue_mode "2"\r\n' >"$cfg/autoexec.cfg"
  printf 'bind "F1" "say demo"\r\n' >"$cfg/game.cfg"
done
mkdir -p "$steam/steamapps/common" "$steam/steamapps/media"

# The Steam key lives in the 32-bit view, where a 32-bit program (as Kestrel was) sees it.
demo_reg="$build/demo-registry.reg"
cat >"$demo_reg" <<'REG'
REGEDIT4

[-HKEY_LOCAL_MACHINE\Software\Wow6432Node\Valve]
[-HKEY_CURRENT_USER\Software\Valve]

[HKEY_LOCAL_MACHINE\Software\Wow6432Node\Valve\Steam]
"InstallPath"="C:\\Steam"

[HKEY_CURRENT_USER\Software\Valve\Steam\Apps\440]
"LaunchOptions"="-novid -console"

[HKEY_CURRENT_USER\Software\Valve\Source\tf\Settings]
"ScreenWidth"=dword:00000500
"ScreenHeight"=dword:00000400
"ScreenWindowed"=dword:00000001
"r_rootlod"=dword:00000000
"mat_picmip"=dword:00000001
"mat_reducefillrate"=dword:00000000
"r_waterforceexpensive"=dword:00000001
"r_waterforcereflectentities"=dword:00000000
"r_shadowrendertotexture"=dword:00000001
"mat_colorcorrection"=dword:00000001
"mat_antialias"=dword:00000004
"mat_aaquality"=dword:00000002
"mat_forceaniso"=dword:00000008
"mat_trilinear"=dword:00000000
"mat_vsync"=dword:00000000
"MotionBlur"=dword:00000000
"DXLevel_V1"=dword:0000005f
"mat_hdr_level"=dword:00000002
REG
wine regedit /S "$(winepath -w "$demo_reg")" >/dev/null 2>&1

echo "run: Kestrel on the demo Steam installation C:\\Steam (prefix $WINEPREFIX)"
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
