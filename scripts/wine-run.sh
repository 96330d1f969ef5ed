#!/usr/bin/env bash
# Runs a program of a Windows build under Wine, as ctest does for every test:
#   scripts/wine-run.sh BUILD_DIR [--qtest] PROGRAM.exe [ARGS...]
# In the build's own Wine prefix (created on first use), with the Qt and MinGW run-time
# libraries on the Windows PATH. Exits with the program's code. --qtest: the program is a
# QTest program, whose own standard output Wine loses; its log goes to a file, shown afterwards.
set -euo pipefail
# ctest reads the test's output through pipes until every holder has closed them. A wineserver,
# conhost or Wine service started during the run would inherit them and outlive the test, and
# ctest would wait for it. So everything below runs with a file as its output, and only this
# outer shell, which ends with the test, holds ctest's pipes.
if [[ -z ${KELVANE_WINE_RUN_INNER:-} ]]; then
    out=$(mktemp)
    rc=0
    KELVANE_WINE_RUN_INNER=1 "$0" "$@" </dev/null >"$out" 2>&1 || rc=$?
    cat "$out"
    rm -f "$out"
    exit "$rc"
fi
build=$1
shift
qtest=0
if [[ ${1:-} == --qtest ]]; then
    qtest=1
    shift
fi
# shellcheck source=/dev/null
source "$build/wine-env.sh"
source "$(dirname "$0")/wine-common.sh"
wine_setup "$KELVANE_WINE_PREFIX" "$KELVANE_RUNTIME_DIRS"
if ((!qtest)); then
    exec wine "$@"
fi
mkdir -p "$build/wine-logs"
log=$(mktemp "$build/wine-logs/$(basename "$1" .exe).XXXXXX")
trap 'rm -f "$log"' EXIT
# Wine's own messages go to a file too: a wineserver or Wine service that this run happens to
# start would inherit the pipe ctest reads and keep it open long after the test ended.
messages=$log.wine
trap 'rm -f "$log" "$messages"' EXIT
rc=0
wine "$@" -o "$(windows_path "$log"),txt" </dev/null >"$messages" 2>&1 || rc=$?
cat "$log"
grep -v "^wine: Read access denied for device" "$messages" >&2 || true
exit "$rc"
