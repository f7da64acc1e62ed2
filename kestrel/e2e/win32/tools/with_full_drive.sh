#!/usr/bin/env bash
# Runs a Windows test program with a small file system of its own as a drive of the Wine
# prefix: a tmpfs of 1 MiB mounted at <mount point>, linked as a free drive letter in the
# prefix's dosdevices, that letter ("R:\") in KESTREL_FULL_DRIVE. The test fills it up itself.
# Mounting needs root with CAP_SYS_ADMIN; where this machine does not allow it, the test is
# skipped (exit 77, which CTest reports as skipped) and the reason printed. What is mounted
# here is unmounted again and the drive link removed, however the run ends; a mount left by a
# run that was killed is taken away first.
#   with_full_drive.sh <mount point> <command>...
set -euo pipefail

mnt=${1:?usage: with_full_drive.sh <mount point> <command>...}
shift
source "$(dirname "$0")/../../../../scripts/wine-env.sh"

skip() {
  echo "SKIPPED: a full disk needs a file system mounted for the test: $*"
  exit 77
}

link=
unmount() {
  mountpoint -q "$mnt" 2>/dev/null || return 0
  # Wine's server may still hold a handle for a moment after the program ended.
  local tries
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    umount "$mnt" 2>/dev/null && return 0
    sleep 0.5
  done
  umount -l "$mnt"  # detached now, freed when the last handle closes
}
cleanup() {
  [ -n "$link" ] && rm -f "$link"
  unmount
  rmdir "$mnt" 2>/dev/null || true
}

command -v mount >/dev/null && command -v mountpoint >/dev/null ||
  skip "the mount and mountpoint commands are missing (Debian package util-linux)"
[ "$(id -u)" -eq 0 ] || skip "mounting needs root, and this runs as user $(id -un)"

wine_prefix_ready
dosdevices="$WINEPREFIX/dosdevices"
# Drive links of an earlier run into this mount point go first, then its mount.
for old in "$dosdevices"/?:; do
  [ -L "$old" ] && [ "$(readlink "$old")" = "$mnt" ] && rm -f "$old"
done
unmount
mkdir -p "$mnt"
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
if ! error=$(mount -t tmpfs -o size=1m,mode=0755 kestrel-full-disk "$mnt" 2>&1); then
  skip "mount -t tmpfs was refused here (a container without CAP_SYS_ADMIN?): $error"
fi

for letter in r s t u v w x y; do
  if [ ! -e "$dosdevices/$letter:" ] && [ ! -L "$dosdevices/$letter:" ]; then
    link="$dosdevices/$letter:"
    break
  fi
done
[ -n "$link" ] || { echo "with_full_drive: no free drive letter in $dosdevices" >&2; exit 1; }
ln -s "$mnt" "$link"
letter=${link##*/}
export KESTREL_FULL_DRIVE="${letter^^}\\"
echo "with_full_drive: tmpfs of $(df -h --output=size "$mnt" | tail -1 | tr -d ' ') at $mnt as drive $KESTREL_FULL_DRIVE"

status=0
"$@" || status=$?
exit "$status"
