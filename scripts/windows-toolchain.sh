#!/usr/bin/env bash
# Installs the Windows cross toolchain (MinGW-w64, Ninja, Wine, zip, wixl and msitools for the
# installer) from Debian's packages and builds Qt for Windows once from Debian's own qt6-base
# source package, the same Qt version as the host's. The result is cached outside the tree, keyed
# by the Qt version, the configure options and the toolchain file, so changing any of them builds
# a new one. Prints the Qt prefix on stdout.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/install-debs.sh
log() { echo "$@" >&2; }

# Fonts: the offscreen tests under Wine draw with the Linux build's (Noto, DejaVu for symbols).
packages=(g++-mingw-w64-x86-64-posix ninja-build wine wine64 zip unzip xz-utils wixl msitools
    fonts-noto-core fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
install_debs "${missing[@]}"

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
qt_upstream=${qt_version%%+*}
qt_upstream=${qt_upstream%%-*}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
# PCRE2's JIT is off: QRegularExpression keeps its JIT stack in a thread_local with a destructor,
# and MinGW-w64 runs that destructor on freed thread storage when a thread ends (under Wine the
# thread dies there and QThread never reports finished). Kelvane's patterns are tiny; the
# interpreter is as fast for them.
options=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_system_zlib=OFF -DFEATURE_tabletevent=OFF
    -DCMAKE_C_FLAGS=-DPCRE2_DISABLE_JIT)
key=$( { echo "$qt_version"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
cache=${KELVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvane}
prefix=$cache/qt-$qt_upstream-mingw-$key
if [[ -x $prefix/bin/qt-cmake ]]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/.qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The source package comes from the machine's own Debian mirror: a deb-src copy of its sources
# file in a private apt state, so the system's apt configuration stays untouched.
src_list=/etc/apt/sources.list.d/debian.sources
[[ -f $src_list ]] || { log "No $src_list to derive a deb-src entry from"; exit 1; }
mkdir -p "$work/apt/lists/partial" "$work/src"
sed 's/^Types:.*/Types: deb-src/' "$src_list" >"$work/apt/sources.sources"
aptsrc=(-o Dir::Etc::sourcelist="$work/apt/sources.sources" -o Dir::Etc::sourceparts=-
    -o Dir::State::Lists="$work/apt/lists")
log "Downloading the qt6-base $qt_version source"
apt-get "${aptsrc[@]}" update -qq >&2
(cd "$work/src" && apt-get "${aptsrc[@]}" source --download-only "qt6-base=$qt_version" >&2)
tarball=$(ls "$work"/src/qt6-base_*.orig.tar.xz)
tar -C "$work/src" -xJf "$tarball"
qtsrc=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -1)

jobs=${JOBS:-$(nproc)}
log "Building Qt $qt_upstream for Windows with $jobs jobs (a few minutes on many cores)"
cmake -S "$qtsrc" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; exit 1; }
ninja -C "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log" >&2; exit 1; }
# Installed into a staging folder and moved into place only when complete, so an interrupted
# build never leaves a half prefix behind that a later run would take for a finished one.
DESTDIR=$work/stage ninja -C "$work/build" install >"$work/install.log" 2>&1 ||
    { tail -40 "$work/install.log" >&2; exit 1; }
mv "$work/stage$prefix" "$prefix.tmp"
mv "$prefix.tmp" "$prefix"
echo "$prefix"
