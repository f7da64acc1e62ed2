#!/usr/bin/env bash
# Holds a plugin library to what every server system offers:
#  - C library symbol versions no newer than GLIBC_2.29 (what the engine's own
#    libraries need, so a server runs on glibc 2.29 or newer);
#  - no library beyond the engine's tier0 and vstdlib, the C library and the loader;
#  - exactly the exports a server looks for: CreateInterface, cvar, g_pCVar.
#
#   release_floor.sh <library.so>
# Prints what it found; exit status 0 when the library holds, 1 when it does not
# (each fault on a line of its own), 2 when it cannot be read.
set -euo pipefail

library=${1:?usage: release_floor.sh <library.so>}
floor=2.29
allowed_libraries=" libtier0.so libvstdlib.so libc.so.6 ld-linux-x86-64.so.2 "
expected_exports="CreateInterface cvar g_pCVar"

if ! headers=$(objdump -p "$library" 2>&1) || ! symbols=$(readelf --dyn-syms -W "$library" 2>&1); then
  echo "release_floor: cannot read $library: $headers" >&2
  exit 2
fi

faults=()

# Libraries the loader must find.
while read -r needed; do
  [ -n "$needed" ] || continue
  case "$allowed_libraries" in
    *" $needed "*) ;;
    *) faults+=("needs the library $needed") ;;
  esac
done < <(awk '$1 == "NEEDED" { print $2 }' <<<"$headers")

# Symbol versions the loader must find: "required from <library>:" then one
# line per version, the name last.
highest=none
while read -r from version; do
  if [[ ! $version =~ ^GLIBC_([0-9]+(\.[0-9]+)*)$ ]]; then
    faults+=("needs the version $version of $from")
    continue
  fi
  number=${BASH_REMATCH[1]}
  # Numbers compared part by part: 2.3.4 is older than 2.29, 2.30 newer.
  if [ "$(printf '%s\n%s\n' "$floor" "$number" | sort -V | tail -n 1)" != "$floor" ]; then
    faults+=("needs GLIBC_$number (newer than GLIBC_$floor) of $from")
  fi
  if [ "$highest" = none ] || [ "$(printf '%s\n%s\n' "$highest" "$number" | sort -V | tail -n 1)" = "$number" ]; then
    highest=$number
  fi
done < <(awk '
  /^Version References:/ { inside = 1; next }
  inside && /^[^ \t]/ { inside = 0 }
  inside && /required from/ { from = $3; sub(/:$/, "", from); next }
  inside && NF == 4 && $1 ~ /^0x/ { print from, $4 }' <<<"$headers")

# Exported symbols: defined global or weak entries of the dynamic symbol table.
exports=$(awk '$7 != "UND" && ($5 == "GLOBAL" || $5 == "WEAK") { name = $8; sub(/@.*/, "", name); print name }' \
  <<<"$symbols" | sort -u)
for name in $exports; do
  case " $expected_exports " in
    *" $name "*) ;;
    *) faults+=("exports $name") ;;
  esac
done
for name in $expected_exports; do
  grep -qx "$name" <<<"$exports" || faults+=("does not export $name")
done

echo "release_floor: $library needs C library versions up to GLIBC_$highest," \
  "libraries $(awk '$1 == "NEEDED" { printf "%s%s", sep, $2; sep = ", " }' <<<"$headers")"
if [ ${#faults[@]} -gt 0 ]; then
  for fault in "${faults[@]}"; do
    echo "release_floor: $library $fault" >&2
  done
  exit 1
fi
echo "release_floor: $library holds the floor (GLIBC_$floor)"
