#!/usr/bin/env bash
# Keeps the host and the plugin runnable on the engine's own tier0 and vstdlib:
# they may take from those libraries only entry points the engine's libraries
# export, and our stand-ins may offer nothing more.
#
#   engine_imports.sh imports <program or library>...
#       Every import without a symbol version (the C library and the C++
#       runtime version all of theirs; tier0 and vstdlib do not) must be one of
#       the engine's entry points below.
#   engine_imports.sh exports <tier0|vstdlib> <stand-in library>
#       The stand-in exports only entry points of the engine's library of that name.
#
# Exit status 0 when all hold, 1 with a line per fault, 2 when a file cannot be read.
set -euo pipefail

# The entry points of the engine's 64-bit libtier0.so and libvstdlib.so that the
# host or the plugin may use.
tier0_entry_points="Msg Log g_pMemAlloc _AssertValidWritePtr AssertValidStringPtr SpewOutputFunc GetSpewOutputFunc"
vstdlib_entry_points="KeyValuesSystem"

dynamic_symbols() {
  if ! readelf --dyn-syms -W "$1" 2>/dev/null; then
    echo "engine_imports: cannot read $1" >&2
    exit 2
  fi
}

contains() { case " $1 " in *" $2 "*) return 0 ;; esac; return 1; }

faults=0
fault() {
  echo "engine_imports: $*" >&2
  faults=$((faults + 1))
}

case "${1:-}" in
  imports)
    shift
    [ $# -gt 0 ] || { echo "usage: engine_imports.sh imports <file>..." >&2; exit 2; }
    for file in "$@"; do
      symbols=$(dynamic_symbols "$file")
      # Undefined, bound strongly (weak ones may stay unresolved), no @version.
      imports=$(awk '$7 == "UND" && $5 == "GLOBAL" && $8 !~ /@/ { print $8 }' <<<"$symbols" | sort -u)
      for name in $imports; do
        contains "$tier0_entry_points $vstdlib_entry_points" "$name" \
          || fault "$file imports $name, which the engine's tier0 and vstdlib do not export"
      done
      echo "engine_imports: $file takes from tier0 and vstdlib:" $imports
    done
    ;;
  exports)
    [ $# -eq 3 ] || { echo "usage: engine_imports.sh exports <tier0|vstdlib> <library>" >&2; exit 2; }
    case "$2" in
      tier0) allowed=$tier0_entry_points ;;
      vstdlib) allowed=$vstdlib_entry_points ;;
      *) echo "engine_imports: no engine library named $2" >&2; exit 2 ;;
    esac
    symbols=$(dynamic_symbols "$3")
    exports=$(awk '$7 != "UND" && ($5 == "GLOBAL" || $5 == "WEAK") { name = $8; sub(/@.*/, "", name); print name }' \
      <<<"$symbols" | sort -u)
    for name in $exports; do
      contains "$allowed" "$name" || fault "$3 exports $name, which the engine's $2 does not"
    done
    echo "engine_imports: $3 exports:" $exports
    ;;
  *)
    echo "usage: engine_imports.sh imports <file>... | exports <tier0|vstdlib> <library>" >&2
    exit 2
    ;;
esac
[ "$faults" -eq 0 ] || exit 1
