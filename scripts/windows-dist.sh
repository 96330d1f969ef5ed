#!/usr/bin/env bash
# The portable Windows folder, its zip and the installer, from a built Windows tree:
#   scripts/windows-dist.sh BUILD_DIR DIST_DIR
# DIST_DIR/kelvane-win64/ gets kelvane.exe, assets/, the Qt libraries and plugins it loads and
# the MinGW run-time libraries (every library found by following the import tables, so nothing
# is missing and nothing extra comes along); DIST_DIR/kelvane-<version>-win64.zip holds that
# folder, DIST_DIR/kelvane-<version>-win64.msi installs it (scripts/windows-msi.sh).
set -euo pipefail
build=$(cd "$1" && pwd)
mkdir -p "$2"
dist=$(cd "$2" && pwd)
# shellcheck source=/dev/null
source "$build/wine-env.sh"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
folder=$dist/kelvane-win64
zip=$dist/kelvane-$version-win64.zip

rm -rf "$folder" "$zip"
cmake --install "$build" --prefix "$folder" >/dev/null
# The plugins Qt loads at run time: the window system, the native style, the icon's format
# (ICO) and the other image formats the Qt build has.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll
    imageformats/qgif.dll imageformats/qjpeg.dll)
for plugin in "${plugins[@]}"; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$KELVANE_QT_PLUGINS/$plugin" "$folder/$plugin"
done

IFS=: read -ra runtime_dirs <<<"$KELVANE_RUNTIME_DIRS"
# Copies every library that FILE imports and that comes from Qt or MinGW, then theirs; the
# system's own libraries (KERNEL32.dll, USER32.dll, ...) are on every Windows.
bring_imports() {
    local dll dir
    while read -r dll; do
        [[ -f $folder/$dll ]] && continue
        for dir in "${runtime_dirs[@]}"; do
            if [[ -f $dir/$dll ]]; then
                cp "$dir/$dll" "$folder/$dll"
                bring_imports "$folder/$dll"
                break
            fi
        done
    done < <("$KELVANE_OBJDUMP" -p "$1" | sed -n 's/^\s*DLL Name: //p')
}
bring_imports "$folder/kelvane.exe"
for plugin in "${plugins[@]}"; do
    bring_imports "$folder/$plugin"
done
for sim in wsl.exe usbipd.exe powershell.exe explorer.exe; do
    [[ ! -e $folder/$sim ]] || { echo "a substitute program ($sim) got into $folder" >&2; exit 1; }
done

# Symbol tables are of no use to users; they are most of the libraries' size.
find "$folder" -name '*.exe' -o -name '*.dll' | while read -r binary; do
    "$KELVANE_STRIP" --strip-unneeded "$binary"
done

(cd "$dist" && zip -qrX "$zip" kelvane-win64)
echo "$folder"
echo "$zip ($(du -h "$zip" | cut -f1))"
# The installer of the same files, and its winget manifest.
"$(dirname "$0")/windows-msi.sh" "$dist" "$version"
