#!/usr/bin/env bash
# Configures build/windows once (the windows preset), after making sure the toolchain and the
# Windows Qt exist; configures afresh only when there is no configuration or it was made for
# another Qt (a new version or new options give a new cached prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
qt=$(./scripts/windows-toolchain.sh)
build=build/windows
if [[ -f $build/CMakeCache.txt ]] && ! grep -qF "$qt/" "$build/CMakeCache.txt"; then
    echo "The Windows Qt changed: configuring $build afresh"
    rm -rf "$build"
fi
if [[ ! -f $build/CMakeCache.txt ]]; then
    KELVANE_WINDOWS_QT=$qt cmake --preset windows >/dev/null
fi
