#!/usr/bin/env bash
# Runs a Windows program (a test, usually) under Wine in the project's private prefix.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
wine_prefix_ready
exec wine "$@"
