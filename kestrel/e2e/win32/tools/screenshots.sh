#!/usr/bin/env bash
# Screenshots of Kestrel in the states a person should look at, on a private Xvfb and a
# prefix of their own (build/windows/screenshot-prefix): build/screenshots/<scene>.png.
#   kestrel/e2e/win32/tools/screenshots.sh [scene ...]   (default: every scene)
set -euo pipefail
cd "$(dirname "$0")/../../../.."
repo=$(pwd)
build="$repo/build/windows"
export KESTREL_WINEPREFIX="$build/screenshot-prefix"
source scripts/wine-env.sh
source scripts/xvfb.sh
scene_tool="$build/kestrel/e2e/kestrel_scene.exe"
[ -f "$scene_tool" ] || { echo "screenshots: build the target kestrel_scene first" >&2; exit 1; }

unset DISPLAY
xvfb_start
trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_stop' EXIT
wine_prefix_ready
wineserver -p 60 2>/dev/null || true  # a server already up serves as well
mkdir -p "$repo/build/screenshots"

scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(troubleshooting about empty-settings cyrillic-path config-editor
                                   config-editor-large config-editor-save fps-configs
                                   fps-configs-shadowed backups repair-registry
                                   repair-incomplete)
for scene in "${scenes[@]}"; do
  if wine "$scene_tool" "$scene"; then
    import -window root "$repo/build/screenshots/$scene.png"
    echo "screenshots: $repo/build/screenshots/$scene.png"
  else
    echo "screenshots: scene $scene did not come up" >&2
  fi
  # Ends this scene's Kestrel: the prefix is this script's own.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -p 60 2>/dev/null || true
done
