#!/usr/bin/env bash
# Screenshots of Kestrel in the states a person should look at, on a private Xvfb and a
# prefix of their own (build/windows/screenshot-prefix).
#   kestrel/e2e/win32/tools/screenshots.sh [--dpi N] [scene ...]   (default: every scene)
#       build/screenshots/<scene>.png at 96 DPI, build/screenshots/dpi<N>/<scene>.png at N
#       (the display's scale, set with the prefix's LogPixels: 120 is 125 %, 144 is 150 %)
#   kestrel/e2e/win32/tools/screenshots.sh --readme
#       the five tabs at 96 DPI, cut to the window, into docs/screenshots/ (the README shows them)
set -euo pipefail
cd "$(dirname "$0")/../../../.."
repo=$(pwd)
build="$repo/build/windows"
dpi=96
out="$repo/build/screenshots"
trim=false
scenes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --dpi) dpi=$2; shift 2 ;;
    --readme) out="$repo/docs/screenshots"; trim=true
              scenes=(graphics config-editor troubleshooting fps-configs backups); shift ;;
    *) scenes+=("$1"); shift ;;
  esac
done
[ "$dpi" = 96 ] || out="$out/dpi$dpi"
export KESTREL_WINEPREFIX="$build/screenshot-prefix"
source scripts/wine-env.sh
source scripts/xvfb.sh
scene_tool="$build/kestrel/e2e/kestrel_scene.exe"
[ -f "$scene_tool" ] || { echo "screenshots: build the target kestrel_scene first" >&2; exit 1; }

unset DISPLAY
# Room for the window at 200 %.
export KESTREL_XVFB_SCREEN="${KESTREL_XVFB_SCREEN:-1600x1200x24}"
xvfb_start
trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_stop' EXIT
wine_prefix_ready
wineserver -p 60 2>/dev/null || true  # a server already up serves as well
# Read by each program as it starts.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
mkdir -p "$out"

[ ${#scenes[@]} -gt 0 ] || scenes=(graphics troubleshooting about close-question empty-settings
                                   cyrillic-path config-editor config-editor-large
                                   config-editor-save config-editor-cp1251 config-editor-cp1251-save
                                   config-editor-pack config-editor-pack-shadowed
                                   fps-configs fps-configs-shadowed backups
                                   backups-removal-refused repair-registry repair-incomplete
                                   cache-unlisted cache-steam-not-found game-not-found backup-other-login)
# A scene comes up in a few seconds; on a busy machine the first program after a fresh server
# may miss the scene's waits, so a scene gets three tries.
shoot() {
  local try
  for try in 1 2 3; do
    wine "$scene_tool" "$1" && return 0
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p 60 2>/dev/null || true
  done
  return 1
}
for scene in "${scenes[@]}"; do
  if shoot "$scene"; then
    import -window root "$out/$scene.png"
    # The black screen around the window cut away.
    if $trim; then convert "$out/$scene.png" -trim +repage "$out/$scene.png"; fi
    echo "screenshots: $out/$scene.png"
  else
    echo "screenshots: scene $scene did not come up" >&2
  fi
  # Ends this scene's Kestrel: the prefix is this script's own.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -p 60 2>/dev/null || true
done
