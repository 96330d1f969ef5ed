#!/usr/bin/env bash
# The test suite of a Windows build, run under Wine by ctest (each program through
# scripts/wine-run.sh), in the build's own Wine prefix:
#   scripts/windows-test.sh BUILD_DIR JOBS
# Every test has ctest's time-out; the whole run is bounded too, and whatever is left in the
# prefix afterwards (a stuck program, the Wine services) is ended, so no step can hang CI.
set -euo pipefail
build=$(cd "$1" && pwd)
jobs=${2:-2}
# shellcheck source=/dev/null
source "$build/wine-env.sh"
source "$(dirname "$0")/wine-common.sh"
# The prefix is made (about a minute the first time) before the tests start, not by several
# of them at once.
wine_setup "$KELVANE_WINE_PREFIX" "$KELVANE_RUNTIME_DIRS"
trap 'timeout 60 wineserver -k || true' EXIT
timeout 2400 ctest --test-dir "$build" -j "$jobs" --timeout 300 --output-on-failure
