#!/usr/bin/env bash
# Runs a Windows program (a test, usually) under Wine in the project's private prefix.
# The first program of a session starts Wine's server and system services, which outlive it.
# They must not inherit the caller's output: a caller that reads it to its end (CTest) would
# wait for them. So the program writes into a file, shown when it has ended or been stopped.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
wine_prefix_ready
output=$(mktemp)
wine "$@" >"$output" 2>&1 &
program=$!
# A caller that gives up (CTest on a timeout) ends this script: end the program too.
trap 'kill "$program" 2>/dev/null; cat "$output"; rm -f "$output"; exit 143' TERM INT
status=0
wait "$program" || status=$?
cat "$output"
rm -f "$output"
exit "$status"
