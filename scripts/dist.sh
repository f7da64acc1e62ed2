#!/usr/bin/env bash
# Writes the release packages into dist/ from the builds `make dist` has made:
#   kestrel-<version>-win64.zip                 kestrel.exe with the data files it reads from
#                                               its own folder, beside it
#   lanternfly_tf2-<version>-linux-x86_64.tar.gz addons/ as the server reads it, unpacked into
#                                               the game folder (tf/), with the instructions
#   SHA256SUMS                                  of both
# Each version is the one its program shows, read from the one place the build takes it from.
#
#   scripts/dist.sh                  both packages; fails without the release plugin
#   scripts/dist.sh --or-skip-plugin (make test) where this machine could not build the release
#                                    plugin (build/release/skipped says why), Kestrel's zip alone
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

or_skip_plugin=false
[ "${1:-}" = "--or-skip-plugin" ] && or_skip_plugin=true

define_value() {  # define_value <header> <name>: the text of a #define NAME "text"
  sed -n "s/^#define $2 \"\(.*\)\"\$/\1/p" "$1"
}
kestrel_version=$(define_value kestrel/shell/version.h KESTREL_VERSION)
plugin_version=$(define_value lanternfly/plugin/console_objects.h LANTERNFLY_VERSION)
[ -n "$kestrel_version" ] || { echo "dist: no KESTREL_VERSION in kestrel/shell/version.h" >&2; exit 1; }
[ -n "$plugin_version" ] || { echo "dist: no LANTERNFLY_VERSION in lanternfly/plugin/console_objects.h" >&2; exit 1; }

exe=build/windows/kestrel/shell/kestrel.exe
plugin=build/release/lanternfly_tf2.so
with_plugin=true
if $or_skip_plugin && [ ! -f "$plugin" ] && [ -f build/release/skipped ]; then
  with_plugin=false
  echo "dist: SKIPPED the server package, the release plugin could not be built here: $(cat build/release/skipped)"
fi
needed=("$exe")
if $with_plugin; then needed+=("$plugin"); fi
for built in "${needed[@]}"; do
  [ -f "$built" ] || { echo "dist: $built is missing (make dist builds it)" >&2; exit 1; }
done

# Same inputs, same packages: every file dated at the last commit, in a fixed order, with no
# owner names.
stamp=$(git log -1 --format=%ct 2>/dev/null || date +%s)
stage=build/dist-stage
rm -rf "$stage" dist
mkdir -p "$stage/kestrel" "$stage/lanternfly/addons" dist

# Kestrel: the program and every file of data/, all in one folder (the program looks for its
# data beside itself). The symbols are left out; the code is the tested build's.
x86_64-w64-mingw32-strip -o "$stage/kestrel/kestrel.exe" "$exe"
cp data/* "$stage/kestrel/"
# The server plugin: the library and its descriptor in addons/, with the instructions.
if $with_plugin; then
  cp "$plugin" "$stage/lanternfly/addons/lanternfly_tf2.so"
  cp lanternfly/addons/lanternfly_tf2.vdf "$stage/lanternfly/addons/"
  cp packaging/lanternfly_tf2_readme.txt "$stage/lanternfly/addons/"
fi
find "$stage" -exec touch -h -d "@$stamp" {} +

kestrel_zip="kestrel-$kestrel_version-win64.zip"
plugin_tar="lanternfly_tf2-$plugin_version-linux-x86_64.tar.gz"
(cd "$stage/kestrel" && LC_ALL=C ls | zip -X -q -9 "$repo/dist/$kestrel_zip" -@)
packages=("$kestrel_zip")
if $with_plugin; then
  tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$stamp" -C "$stage/lanternfly" \
      -cf - addons | gzip -9 -n > "dist/$plugin_tar"
  packages+=("$plugin_tar")
fi
(cd dist && sha256sum "${packages[@]}" > SHA256SUMS)

for file in "${packages[@]}" SHA256SUMS; do
  echo "dist: dist/$file ($(stat -c %s "dist/$file") bytes)"
done
