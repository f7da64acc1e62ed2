#!/usr/bin/env bash
# Uses the release packages as people get them (run by `make test` after `make dist`): each one
# unpacked into a fresh folder and used from there.
#   - SHA256SUMS matches both packages;
#   - the zip holds kestrel.exe and the shipped data files and nothing else; kestrel.exe
#     started under Wine from the unpacked folder starts, offers the FPS configs, shows a hint
#     from the shipped hint file and the version the package is named after
#     (kestrel_package_tests);
#   - the tarball holds addons/ as the server reads it; the test host loads the plugin from the
#     unpacked addons/ through its .vdf, as a server does at start-up, and plays a match.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
failures=0
fail() { echo "test-dist: FAILED: $*" >&2; failures=$((failures + 1)); }
pass() { echo "test-dist: ok: $*"; }

shopt -s nullglob
zips=(dist/kestrel-*-win64.zip)
tars=(dist/lanternfly_tf2-*-linux-x86_64.tar.gz)
# Where the release plugin could not be built here, dist/ holds Kestrel's zip alone.
with_plugin=true
if [ ${#tars[@]} -eq 0 ] && [ -f build/release/skipped ] && [ ! -f build/release/lanternfly_tf2.so ]; then
  with_plugin=false
  echo "test-dist: SKIPPED the server package's checks, the release plugin could not be built here: $(cat build/release/skipped)"
fi
[ ${#zips[@]} -eq 1 ] && { ! $with_plugin || [ ${#tars[@]} -eq 1 ]; } && [ -f dist/SHA256SUMS ] ||
  { echo "test-dist: dist/ must hold one zip, one tarball and SHA256SUMS (make dist)" >&2; exit 1; }
zip=${zips[0]}
tar=${tars[0]:-}
kestrel_version=${zip#dist/kestrel-}
kestrel_version=${kestrel_version%-win64.zip}
plugin_version=${tar#dist/lanternfly_tf2-}
plugin_version=${plugin_version%-linux-x86_64.tar.gz}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- The checksums ---------------------------------------------------------------------------
if (cd dist && sha256sum --quiet -c SHA256SUMS) &&
   [ "$(cut -d' ' -f3 dist/SHA256SUMS | LC_ALL=C sort | tr '\n' ' ')" = "${zip#dist/} ${tar:+${tar#dist/} }" ]; then
  pass "SHA256SUMS lists and matches the packages"
else
  fail "SHA256SUMS does not match the packages"
fi

# --- Kestrel's zip ---------------------------------------------------------------------------
expected_files="brackenhall.cfg brackenhall.txt console_names.txt druskhighfps.cfg druskhighfps.txt game_cfg_files.txt \
kestrel.exe pellmarfps.cfg pellmarfps.txt pellmarhighfps.cfg pellmarhighfps.txt varlist.cv"
listed=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
if [ "$listed" = "$expected_files" ]; then
  pass "$zip holds kestrel.exe and the eleven data files, side by side"
else
  fail "$zip holds: $listed"
fi
# A folder with a blank in its name, as a player's downloads folder may well be.
player="$work/Program Files/Kestrel $kestrel_version"
mkdir -p "$player"
unzip -q "$zip" -d "$player"
for data in data/*; do
  cmp -s "$data" "$player/${data#data/}" || fail "${data#data/} in the zip differs from $data"
done

package_tests=build/windows/kestrel/e2e/kestrel_package_tests.exe
if [ -f "$package_tests" ]; then
  source scripts/wine-env.sh
  source scripts/xvfb.sh
  xvfb_start
  trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_stop; rm -rf "$work"' EXIT
  wine_prefix_ready
  wineserver -p 30 </dev/null >/dev/null 2>&1
  if KESTREL_PACKAGE_DIR="$player" KESTREL_PACKAGE_VERSION="$kestrel_version" \
     wine "$package_tests"; then
    pass "kestrel.exe runs from the unpacked zip"
  else
    fail "kestrel.exe from the unpacked zip (kestrel_package_tests above)"
  fi
else
  fail "$package_tests is missing (make windows builds it)"
fi

# --- The plugin's tarball --------------------------------------------------------------------
if $with_plugin; then
  listed=$(tar -tzf "$tar" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$listed" = "addons/ addons/lanternfly_tf2.so addons/lanternfly_tf2.vdf addons/lanternfly_tf2_readme.txt" ]; then
    pass "$tar holds addons/ with the plugin, its descriptor and the instructions"
  else
    fail "$tar holds: $listed"
  fi
  game="$work/server/tf"
  mkdir -p "$game"
  tar -xzf "$tar" -C "$game"
  # As the server does: the "file" of each descriptor in addons/, relative to the game folder,
  # with the library's extension.
  plugin_file=$(sed -n 's/^[[:space:]]*"file"[[:space:]]*"\([^"]*\)".*$/\1/p' "$game/addons/lanternfly_tf2.vdf")
  plugin="$game/$plugin_file.so"
  if [ -n "$plugin_file" ] && [ -f "$plugin" ]; then
    pass "lanternfly_tf2.vdf points at $plugin_file, found in the unpacked folder"
  else
    fail "lanternfly_tf2.vdf points at '$plugin_file', which the unpacked folder lacks"
  fi
  if grep -q "tar -xzf lanternfly_tf2-" "$game/addons/lanternfly_tf2_readme.txt"; then
    pass "the instructions say how to install the package"
  else
    fail "the instructions in the tarball do not say how to unpack it"
  fi

  host=build/native/lanternfly/lanternfly_host
  # The shipped example match, then the version the package is named after.
  scenario="$work/match.txt"
  {
    cat lanternfly/scenarios/tournament_match.txt
    echo "load"
    echo "run tv_recorder_about"
    echo "expect msg Version: $plugin_version"
    echo "unload"
  } > "$scenario"
  if [ -f "$plugin" ] && output=$("$host" "$plugin" "$scenario" 2>&1); then
    pass "the test host loads the unpacked plugin, records a match, shows version $plugin_version"
  else
    fail "the test host could not play a match with the unpacked plugin"; echo "${output:-}" >&2
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "test-dist: $failures failure(s)" >&2
  exit 1
fi
echo "test-dist: all package checks passed"
