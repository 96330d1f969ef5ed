#!/usr/bin/env bash
# Installs what the fuzz build needs beyond scripts/install-deps.sh: clang and its libFuzzer and
# sanitizer run-times, from Debian's packages, and only what is absent.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing Debian packages: ${missing[*]}"
    sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    # Another apt run may hold the lock for a while.
    for attempt in 1 2 3 4 5 6; do
        if "${sudo[@]}" apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
                --no-install-recommends "${missing[@]}"; then
            break
        fi
        ((attempt < 6)) || exit 1
        echo "apt-get failed (locked?); trying again in 20 s" >&2
        sleep 20
    done
fi
