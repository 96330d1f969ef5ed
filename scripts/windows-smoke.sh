#!/usr/bin/env bash
# Smoke run of the Windows zip as a user gets it:
#   scripts/windows-smoke.sh BUILD_DIR DIST_DIR
# Unzips it into a new folder, makes a new Wine prefix, puts only the Windows substitute
# programs on PATH (with the Qt Core and MinGW libraries they need, not the application's), and
# starts kelvane.exe with the real windows platform plugin on a virtual display (Xvfb). A helper
# waits for the window, checks that it painted the first listing's cards, closes it as the
# close button does and waits for a clean end. Every wait is bounded; the prefix is removed.
set -euo pipefail

# On the virtual display: start the program, let the helper close it, and check how it ended.
if [[ ${1:-} == --on-display ]]; then
    app=$2 helper=$3
    rc=0
    wine "$app/kelvane.exe" &
    app_pid=$!
    timeout 180 wine "$helper" Kelvane 150 || rc=$?
    for _ in $(seq 1 300); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        echo "kelvane.exe did not end" >&2
        kill "$app_pid" 2>/dev/null || true
        exit 1
    fi
    app_rc=0
    wait "$app_pid" || app_rc=$?
    ((app_rc == 0)) || { echo "kelvane.exe ended with code $app_rc" >&2; exit 1; }
    exit "$rc"
fi

build=$(cd "$1" && pwd)
dist=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=/dev/null
source "$build/wine-env.sh"
source "$here/wine-common.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$dist/kelvane-$version-win64.zip
helper=$build/test-helpers/kelvane_smoke_close.exe
[[ -f $zip && -f $helper ]] || { echo "build the zip and the helper first (make smoke-windows)" >&2; exit 1; }

work=$(mktemp -d "$build/smoke.XXXXXX")
cleanup() {
    WINEPREFIX=$work/prefix timeout 60 wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

unzip -q "$zip" -d "$work/unpacked"
app=$work/unpacked/kelvane-win64

# No library missing: every library that the program and its plugins import is in the folder,
# unless Windows has it itself (anything the Qt or MinGW folders hold must come along).
IFS=: read -ra runtime_dirs <<<"$KELVANE_RUNTIME_DIRS"
missing=0
for module in "$app"/kelvane.exe "$app"/*.dll "$app"/*/*.dll; do
    while read -r dll; do
        [[ -f $app/$dll ]] && continue
        for dir in "${runtime_dirs[@]}"; do
            if [[ -f $dir/$dll ]]; then
                echo "$(basename "$module") needs $dll, which is not in the folder" >&2
                missing=1
            fi
        done
    done < <("$KELVANE_OBJDUMP" -p "$module" | sed -n 's/^\s*DLL Name: //p')
done
((missing == 0)) || exit 1

# The substitutes and what they load; nothing of the application's.
subs=$work/substitutes
mkdir -p "$subs"
cp "$KELVANE_SIM_BIN"/{wsl,usbipd,powershell,explorer}.exe "$subs"/
for dll in Qt6Core.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    for dir in "${runtime_dirs[@]}"; do
        [[ -f $dir/$dll ]] && { cp "$dir/$dll" "$subs/"; break; }
    done
done
mkdir -p "$work/state"

wine_setup "$work/prefix" "$subs"
# The demo state, seeded by the substitutes' own tool.
wine "$KELVANE_SIM_BIN/ksim-seed.exe" "$(windows_path "$work/state")" --demo >/dev/null
export KSIM_DIR
KSIM_DIR=$(windows_path "$work/state")
# Wine's desktop, started without a display while seeding, must not outlive into the run.
timeout 60 wineserver -k || true
timeout 60 wineserver --wait || true

timeout 400 xvfb-run -a -s "-screen 0 1600x1000x24" "$here/windows-smoke.sh" --on-display "$app" "$helper"
grep -q -- "--list" "$work/state/calls.log" ||
    { echo "kelvane.exe never listed the distributions" >&2; exit 1; }
echo "Smoke run passed: $zip"
