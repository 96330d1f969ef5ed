#!/usr/bin/env bash
# Installs what the fuzz build needs beyond scripts/install-deps.sh: clang and its libFuzzer and
# sanitizer run-times, from Debian's packages, and only what is absent.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-debs.sh

./scripts/install-deps.sh
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
install_debs "${missing[@]}"
