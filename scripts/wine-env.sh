# Sourced by the scripts that run Windows programs: a private Wine prefix inside the build
# folder, no Mono/Gecko prompts, quiet logs. Never touches the user's own prefix.
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${KESTREL_WINEPREFIX:-$repo_root/build/windows/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

# Creates the prefix once (serialised: tests may start in parallel). Wine draws window
# frames itself (Managed=N): without a window manager every hide would otherwise stall.
wine_prefix_ready() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.kestrel-ready" ]; then
      wineboot -i >/dev/null 2>&1 || { echo "wineboot failed for $WINEPREFIX" >&2; exit 1; }
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.kestrel-ready"
    fi
    # Debian's Wine does not read its own font folder: without Tahoma the texts fall back to
    # another face, and without Marlett the title-bar buttons show letters. The prefix's
    # Fonts folder is always read.
    local font
    for font in /usr/share/wine/fonts/*.ttf; do
      [ -e "$font" ] || continue
      [ -e "$WINEPREFIX/drive_c/windows/Fonts/${font##*/}" ] ||
        cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    done
  ) 9>"$WINEPREFIX.lock"
}
