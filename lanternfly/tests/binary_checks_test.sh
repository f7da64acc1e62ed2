#!/usr/bin/env bash
# The two binary checks (release_floor.sh, engine_imports.sh) on small libraries
# that each hold or break one rule: each case gives the exit status and the
# fault lines it must print, word for word.
#   binary_checks_test.sh <folder of the fixture libraries>
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
dir=${1:?usage: binary_checks_test.sh <fixture folder>}
floor=$here/release_floor.sh
imports=$here/engine_imports.sh
failed=0

# check <name> <expected status> <expected fault lines, one per line, any order> -- <command>...
check() {
  local name=$1 status=$2 expected=$3
  shift 4
  local errors actual
  errors=$("$@" 2>&1 >/dev/null)
  actual=$?
  if [ "$actual" -ne "$status" ]; then
    echo "FAIL $name: exit status $actual, expected $status; it printed:"
    echo "$errors"
    failed=1
  elif [ "$(sort <<<"$errors")" != "$(sort <<<"$expected")" ]; then
    echo "FAIL $name: fault lines differ"
    echo "expected:"
    echo "$expected"
    echo "printed:"
    echo "$errors"
    failed=1
  else
    echo "ok   $name"
  fi
}

check "floor: GLIBC_2.29 and 2.3.4 hold" 0 "" -- \
  "$floor" "$dir/libat_floor.so"
check "floor: GLIBC_2.30 is too new" 1 \
  "release_floor: $dir/libnewer_glibc.so needs GLIBC_2.30 (newer than GLIBC_2.29) of libc.so.6" -- \
  "$floor" "$dir/libnewer_glibc.so"
check "floor: a library beyond tier0, vstdlib, libc and the loader" 1 \
  "release_floor: $dir/libextra_library.so needs the library libm.so.6" -- \
  "$floor" "$dir/libextra_library.so"
check "floor: an export too many, one missing" 1 \
  "release_floor: $dir/libwrong_exports.so exports Helper
release_floor: $dir/libwrong_exports.so does not export g_pCVar" -- \
  "$floor" "$dir/libwrong_exports.so"
check "floor: not a library" 2 \
  "release_floor: cannot read $dir/missing.so: objdump: '$dir/missing.so': No such file" -- \
  "$floor" "$dir/missing.so"
check "imports: Msg passes, a hook of the stand-in's own does not" 1 \
  "engine_imports: $dir/libold_hook.so imports SetConsoleOutputHandler, which the engine's tier0 and vstdlib do not export" -- \
  "$imports" imports "$dir/libold_hook.so"
check "imports: the C library's versioned imports are not tier0's" 0 "" -- \
  "$imports" imports "$dir/libnewer_glibc.so"
check "exports: a stand-in offering more than the engine's library" 1 \
  "engine_imports: $dir/libold_hook.so exports Hello, which the engine's tier0 does not" -- \
  "$imports" exports tier0 "$dir/libold_hook.so"

exit $failed
