#!/usr/bin/env bash
# Runs the Windows-side tests under Wine: one private prefix, one Xvfb display for the tests
# that open windows, both ended when the run is over.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine-env.sh
source scripts/xvfb.sh
# Room for the main window at 150 % display scale (the layout test runs at 144 DPI too).
export KESTREL_XVFB_SCREEN="${KESTREL_XVFB_SCREEN:-1280x1024x24}"

xvfb_start
trap 'wineserver -k >/dev/null 2>&1 || true; xvfb_stop' EXIT
wine_prefix_ready
# A warm server makes each program start in a fraction of a second. It must not hold this
# script's output open, or whoever reads that output waits for the server to end.
wineserver -p 30 </dev/null >/dev/null 2>&1
status=0
ctest --test-dir build/windows --output-on-failure || status=$?
if [ "$status" -ne 0 ]; then
  # The failing cases once more, alone and last: whoever reads only the end of a long run
  # (a CI summary) still sees what failed and why.
  echo "=== failed cases ==="
  awk '/^\[ RUN      \]/ { body = "" } { body = body $0 "\n" }
       /^\[  FAILED  \] .*\([0-9]+ ms\)$/ { printf "%s", body; body = "" }' \
    build/windows/Testing/Temporary/LastTest.log | grep -v '^fixme:\|^err:' | tail -n 80 || true
fi
exit "$status"
