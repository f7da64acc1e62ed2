#!/usr/bin/env bash
# Runs a test command on the release plugin (scripts/plugin-release.sh), named to
# the plugin tests by LANTERNFLY_PLUGIN; when there is none, says why and exits
# 77, which the test runner reports as skipped.
#   on_release_plugin.sh <release plugin> <command>...
set -euo pipefail

plugin=${1:?usage: on_release_plugin.sh <release plugin> <command>...}
shift
if [ ! -f "$plugin" ]; then
  reason="not built; make plugin-release builds it"
  [ -f "$(dirname "$plugin")/skipped" ] && reason=$(cat "$(dirname "$plugin")/skipped")
  echo "SKIPPED: no release plugin at $plugin: $reason"
  exit 77
fi
export LANTERNFLY_PLUGIN=$plugin
exec "$@"
