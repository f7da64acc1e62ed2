#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Runs as root directly, or through sudo; says what it needs when it can do neither.
set -euo pipefail

packages=(
  cmake make g++ pkg-config            # host build
  libgtest-dev googletest libbenchmark-dev  # tests and benchmarks
  mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix  # kestrel.exe
  wine wine64 fonts-wine               # running it
  xvfb xauth xdotool imagemagick x11-utils  # a display without a screen, screenshots
  faketime                             # fixed clocks for the plugin's tests
  zip unzip                            # the release packages (make dist) and their tests
)

# `make fuzz` (setup.sh fuzz): clang with its sanitizer and libFuzzer runtimes.
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

# The release plugin's Debian 11 build root is made only as root: wanted only then.
if [ "$(id -u)" -eq 0 ]; then
  packages+=(debootstrap)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "setup: these Debian packages are missing: ${missing[*]}" >&2
  echo "setup: installing them needs root. Run 'sudo make ...', or install them with" >&2
  echo "       apt-get install ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
