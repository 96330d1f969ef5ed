#!/usr/bin/env bash
# Installs what the build and the tests need, and only what is absent.
# Debian packages through apt-get (as root, or through sudo); the pinned icon package through npm.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-debs.sh

ICONS_VERSION=1.1.343
# qt6-l10n-tools compiles the catalogues, qt6-translations-l10n has Qt's own; the CJK fonts show
# Japanese and Chinese in the tests and snapshots.
packages=(qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libgl-dev fonts-noto-core
    fonts-noto-cjk xvfb xauth tar)
# Tools that may come from elsewhere than Debian's packages count as present when on PATH.
declare -A tools=([cmake]=cmake [make]=make [g++]=g++ [node]=nodejs [npm]=npm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
for t in "${!tools[@]}"; do
    command -v "$t" >/dev/null || missing+=("${tools[$t]}")
done
install_debs "${missing[@]}"

icons=.deps/icons
stamp="$icons/node_modules/@fluentui/svg-icons/package.json"
if ! [[ -f $stamp ]] || ! grep -q "\"version\": \"$ICONS_VERSION\"" "$stamp"; then
    echo "Installing @fluentui/svg-icons@$ICONS_VERSION"
    mkdir -p "$icons"
    npm install --silent --ignore-scripts --no-audit --no-fund --no-save \
        --prefix "$icons" "@fluentui/svg-icons@$ICONS_VERSION"
fi
