#!/usr/bin/env bash
# Makes the Debian 11 (bullseye) build root the release plugin is built in, or
# reuses it while it exists. The packages come from the Debian archive apt on
# this machine already uses, nothing else.
#
#   scripts/bullseye-root.sh <dir>
#
# Exit status: 0 the root is ready; 77 this machine cannot make or use it (not
# root, no debootstrap, no Debian archive reachable), the reason on standard
# error; anything else a real failure.
set -euo pipefail

root=${1:?usage: bullseye-root.sh <dir>}
suite=bullseye
# A compiler, make and cmake: enough to build the plugin from its sources.
include=g++,make,cmake
done_mark=$root/.lanternfly-root-complete

cannot() {
  echo "bullseye-root: cannot make the build root: $*" >&2
  exit 77
}

# Building inside the root (chroot) needs root as much as making it.
[ "$(id -u)" -eq 0 ] || cannot "debootstrap and chroot need root (running as $(id -un 2>/dev/null || id -u))"

if [ -f "$done_mark" ]; then
  exit 0
fi
command -v debootstrap >/dev/null 2>&1 || cannot "debootstrap is not installed (apt-get install debootstrap)"

# The main Debian archive among apt's sources: the one whose Release file says
# Label "Debian" (the security archive says "Debian-Security"); before the first
# apt-get update there are no labels yet, so then the first source that is not
# a security suite.
mirror=$(apt-get indextargets --format '$(LABEL) $(REPO_URI)' 2>/dev/null \
  | awk '$1 == "Debian" { print $2; exit }')
if [ -z "$mirror" ]; then
  mirror=$(apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 2>/dev/null \
    | awk '$1 !~ /security/ { print $2; exit }')
fi
[ -n "$mirror" ] || cannot "apt has no Debian archive among its sources"
mirror=${mirror%/}

release_url=$mirror/dists/$suite/Release
if ! wget -q -T 30 -t 2 -O /dev/null "$release_url"; then
  cannot "the Debian archive apt uses does not answer for $suite ($release_url)"
fi

# A root left half made by an interrupted run is made again from scratch.
rm -rf "$root"
mkdir -p "$(dirname "$root")"
log=$root.log
echo "bullseye-root: making the $suite build root in $root from $mirror (log: $log)"
start=$(date +%s)
if ! debootstrap --variant=minbase --include="$include" "$suite" "$root" "$mirror" >"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "bullseye-root: debootstrap failed although $mirror answered; see $log" >&2
  exit 1
fi
# The root only compiles: no package caches needed.
rm -rf "$root"/var/cache/apt/archives/*.deb
touch "$done_mark"
echo "bullseye-root: ready in $(( $(date +%s) - start )) s, $(du -sh "$root" | cut -f1)"
