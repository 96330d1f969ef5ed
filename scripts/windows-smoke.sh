#!/usr/bin/env bash
# Smoke run of the Windows zip and installer as a user gets them:
#   scripts/windows-smoke.sh BUILD_DIR DIST_DIR
# The zip: unzipped into a new folder, run in a new Wine prefix. The installer: installed in
# another new prefix (msiexec /i, quietly, as a user without administrator rights), checked for its
# files and its Start-menu shortcut, run, replaced by a newer version of itself, then uninstalled
# (msiexec /x), after which no file of it may be left. Each run puts only the Windows substitute
# programs on PATH (with the Qt Core and MinGW libraries they need, not the application's) and
# starts kelvane.exe with the real windows platform plugin on a virtual display (Xvfb). A helper
# waits for the window, checks that it painted the first listing's cards, starts kelvane.exe a
# second time (which must hand over to the first, restore its minimised window and end with 0),
# closes the window as the close button does and waits for a clean end. Every wait is bounded; the
# prefixes are removed.
set -euo pipefail

# On the virtual display: start the program, let the helper close it, and check how it ended.
if [[ ${1:-} == --on-display ]]; then
    exe=$2 helper=$3
    source "$(dirname "$0")/wine-common.sh"
    rc=0
    wine "$exe" &
    app_pid=$!
    timeout 180 wine "$helper" Kelvane 150 "$(windows_path "$exe")" || rc=$?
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
msi=$dist/kelvane-$version-win64.msi
helper=$build/test-helpers/kelvane_smoke_close.exe
[[ -f $zip && -f $msi && -f $helper ]] ||
    { echo "build the zip, the installer and the helper first (make smoke-windows)" >&2; exit 1; }

work=$(mktemp -d "$build/smoke.XXXXXX")
cleanup() {
    for prefix in "$work/prefix" "$work/msi-prefix"; do
        WINEPREFIX=$prefix timeout 60 wineserver -k 2>/dev/null || true
    done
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

# Each run on a display of its own, in its prefix; the display's Wine desktop ends with it.
run_on_display() {
    timeout 400 xvfb-run -a -s "-screen 0 1600x1000x24" "$here/windows-smoke.sh" --on-display "$1" "$helper"
    timeout 60 wineserver -k || true
    timeout 60 wineserver --wait || true
}

run_on_display "$app/kelvane.exe"
grep -q -- "--list" "$work/state/calls.log" ||
    { echo "kelvane.exe never listed the distributions" >&2; exit 1; }
echo "Smoke run of the zip passed: $zip"

# The installer, in a prefix that has never seen Kelvane.
rm -f "$work/state/calls.log"
wine_setup "$work/msi-prefix" "$subs"
timeout 300 wine msiexec /i "$(windows_path "$msi")" /qn ||
    { echo "msiexec /i failed" >&2; exit 1; }
timeout 60 wineserver --wait || true
profile=$(find "$work/msi-prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
installed=$profile/AppData/Local/Programs/Kelvane
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kelvane.lnk"
[[ -f $installed/kelvane.exe ]] || { echo "the installer put no kelvane.exe into $installed" >&2; exit 1; }
# The installed folder holds exactly the portable folder's files.
diff <(cd "$app" && find . -type f | LC_ALL=C sort) <(cd "$installed" && find . -type f | LC_ALL=C sort) ||
    { echo "the installed files differ from the zip's" >&2; exit 1; }
[[ -f $shortcut ]] || { echo "the installer made no Start-menu shortcut" >&2; exit 1; }
grep -q '"DisplayName"="Kelvane"' "$work/msi-prefix/"*.reg &&
    grep -q "\"DisplayVersion\"=\"$version\"" "$work/msi-prefix/"*.reg ||
    { echo "no entry with the version in Installed apps" >&2; exit 1; }
echo "Installed into $installed, with the Start-menu shortcut and the Installed apps entry"

run_on_display "$installed/kelvane.exe"
grep -q -- "--list" "$work/state/calls.log" ||
    { echo "the installed kelvane.exe never listed the distributions" >&2; exit 1; }

# A newer version (the same files, the next patch number) replaces it: one entry, the new version.
IFS=. read -r major minor patch <<<"$version"
newer=$major.$minor.$((patch + 1))
mkdir -p "$work/upgrade"
cp -r "$app" "$work/upgrade/kelvane-win64"
"$here/windows-msi.sh" "$work/upgrade" "$newer" >/dev/null
upgrade=$work/upgrade/kelvane-$newer-win64.msi
timeout 300 wine msiexec /i "$(windows_path "$upgrade")" /qn ||
    { echo "msiexec /i of the newer version failed" >&2; exit 1; }
timeout 60 wineserver --wait || true
grep -q "\"DisplayVersion\"=\"$newer\"" "$work/msi-prefix/"*.reg &&
    ! grep -q "\"DisplayVersion\"=\"$version\"" "$work/msi-prefix/"*.reg ||
    { echo "the newer version did not replace $version in Installed apps" >&2; exit 1; }
[[ -f $installed/kelvane.exe && -f $shortcut ]] ||
    { echo "the upgrade left no kelvane.exe or no shortcut" >&2; exit 1; }
echo "Version $newer replaced $version"

timeout 300 wine msiexec /x "$(windows_path "$upgrade")" /qn ||
    { echo "msiexec /x failed" >&2; exit 1; }
timeout 60 wineserver --wait || true
left=$( (find "$installed" "$shortcut" 2>/dev/null || true) | head -n 5)
[[ -z $left ]] || { echo "the uninstall left behind: $left" >&2; exit 1; }
! grep -q '"DisplayName"="Kelvane"' "$work/msi-prefix/"*.reg ||
    { echo "the Installed apps entry stayed after the uninstall" >&2; exit 1; }
echo "Smoke run of the installer passed: $msi (installed, started, closed, upgraded, uninstalled; nothing left)"
