#!/usr/bin/env bash
# Builds the plugin servers get, build/release/lanternfly_tf2.so, from the same
# sources with the same flags as the host build, but inside a Debian 11 build
# root: a library linked against an older C library loads on every system the
# server itself runs on.
#
#   scripts/plugin-release.sh            fails when the build root cannot be made
#   scripts/plugin-release.sh --or-skip  then says why, leaves no release plugin
#                                        and writes the reason to build/release/skipped
#
# A build or floor failure fails either way.
set -euo pipefail
cd "$(dirname "$0")/.."

or_skip=false
[ "${1:-}" = "--or-skip" ] && or_skip=true

root=build/release-root
out=build/release
plugin=$out/lanternfly_tf2.so
jobs=${JOBS:-$(nproc)}
mkdir -p "$out"
rm -f "$out/skipped"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
scripts/bullseye-root.sh "$root" 2>"$errors" || status=$?
cat "$errors" >&2
if [ "$status" -eq 77 ]; then
  reason=$(sed -n 's/^bullseye-root: cannot make the build root: //p' "$errors" | tail -n 1)
  if ! $or_skip; then
    echo "plugin-release: the release plugin needs the Debian 11 build root: $reason" >&2
    exit 1
  fi
  # A release plugin left from an earlier build may no longer match the sources.
  rm -f "$plugin"
  echo "$reason" >"$out/skipped"
  echo "plugin-release: SKIPPED, the release plugin is not built and its tests will be skipped: $reason"
  exit 0
fi
[ "$status" -eq 0 ] || exit "$status"

# The sources go in as a copy (times kept, so the build inside stays incremental):
# nothing of this tree is mounted into the root, so removing build/ removes only
# the root.
rm -rf "$root/src"
mkdir -p "$root/src"
cp -a lanternfly "$root/src/"

# A failed build leaves no release plugin behind to be tested or shipped.
rm -f "$plugin"
echo "plugin-release: building lanternfly_tf2.so in the Debian 11 build root"
env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C JOBS="$jobs" \
  chroot "$root" /bin/sh -ec '
    cmake -S /src/lanternfly -B /obj -DCMAKE_BUILD_TYPE=RelWithDebInfo >/obj-configure.log 2>&1 \
      || { cat /obj-configure.log; exit 1; }
    cmake --build /obj --target lanternfly_tf2 -j "$JOBS"'

cp "$root/obj/lanternfly_tf2.so" "$plugin.new"
mv "$plugin.new" "$plugin"
lanternfly/tests/release_floor.sh "$plugin"
echo "plugin-release: $plugin"
