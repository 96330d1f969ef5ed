#!/usr/bin/env bash
# Runs every benchmark of the build folder against the substitute programs.
set -euo pipefail
build=${1:-build/dev}
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
export KSIM_DIR="$state" PATH="$PWD/$build/sim-bin:$PATH" QT_QPA_PLATFORM=offscreen
[[ -x $build/sim-bin/ksim-seed ]] && "$build/sim-bin/ksim-seed" "$state" --demo >/dev/null
shopt -s nullglob
for b in "$build"/bin/kelvane_bench_*; do
    echo "== $(basename "$b")"
    "$b"
done
