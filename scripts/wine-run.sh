#!/usr/bin/env bash
# Runs a Windows program (a test, usually) under Wine in the project's private prefix.
# The first program of a session starts Wine's server and system services, which outlive it.
# They must not inherit the caller's output: a caller that reads it to its end (CTest) would
# wait for them. So the program writes into a file, shown when it has ended.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
wine_prefix_ready
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine "$@" >"$output" 2>&1 || status=$?
cat "$output"
exit "$status"
