#!/usr/bin/env bash
# The test suite of a Windows build, run under Wine by ctest (each program through
# scripts/wine-run.sh), in the build's own Wine prefix:
#   scripts/windows-test.sh BUILD_DIR JOBS [REGEX]
# (REGEX: only the tests whose names match it, as ctest -R takes it.)
# Every test has ctest's time-out; the whole run is bounded too, and whatever is left in the
# prefix afterwards (a stuck program, the Wine services) is ended, so no step can hang CI.
set -euo pipefail
# On a virtual display of its own: without one Wine makes no windows at all, and the tests of the
# hidden windows that hear the system's broadcasts and a second start need them. (Qt's own
# windows stay offscreen.)
if [[ -z ${KELVANE_TEST_DISPLAY:-} ]]; then
    KELVANE_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$@"
fi
build=$(cd "$1" && pwd)
jobs=${2:-2}
only=(${3:+-R "$3"})
# shellcheck source=/dev/null
source "$build/wine-env.sh"
source "$(dirname "$0")/wine-common.sh"
# The prefix is made (about a minute the first time) before the tests start, not by several
# of them at once.
wine_setup "$KELVANE_WINE_PREFIX" "$KELVANE_RUNTIME_DIRS"
# Noto (the Linux build's font) and, where present, DejaVu for the symbols Noto lacks, as
# fontconfig falls back on Linux.
fonts=$build/test-fonts
mkdir -p "$fonts"
for dir in /usr/share/fonts/truetype/noto /usr/share/fonts/truetype/dejavu; do
    [[ -d $dir ]] && ln -sf "$dir"/*.ttf "$fonts"/
done
wine_offscreen_fonts "$KELVANE_WINE_PREFIX" "$fonts"
# One wineserver (and Wine's services) for the whole run, started here and detached from every
# pipe, so none of them holds a test's output open after it ends.
# A wineserver left in this prefix by an earlier run (a test started by hand) would refuse to be
# started again: it is ended first.
timeout 60 wineserver -k </dev/null >/dev/null 2>&1 || true
wineserver --persistent </dev/null >/dev/null 2>&1
timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 || true
trap 'timeout 60 wineserver -k || true' EXIT
# Wine serves every program through one wineserver: more than a few tests at once only queue,
# and on a loaded machine Wine then fails now and then to create a process ("internal error").
((jobs > 4)) && jobs=4
# A test under Wine takes several times as long as on Linux (each program start takes most of a
# second), more so on a loaded machine: a generous bound per test, and one for the whole run.
timeout 3000 ctest --test-dir "$build" -j "$jobs" --timeout 900 --output-on-failure "${only[@]}"
