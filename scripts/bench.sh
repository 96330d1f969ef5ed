#!/usr/bin/env bash
# The benchmark table (docs/benchmarks.md) against the substitute programs; with BENCH_ALL=1
# also every other benchmark of the build folder (built with `cmake --build <build>`).
# ROUNDS=n takes more rounds than the 15 of the table.
set -euo pipefail
build=${1:-build/release}
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
export KSIM_DIR="$state" PATH="$PWD/$build/sim-bin:$PATH" QT_QPA_PLATFORM=offscreen
"$build/bin/kelvane_bench_table" docs/benchmarks.md
echo "Written to docs/benchmarks.md"
if [[ -n "${BENCH_ALL:-}" ]]; then
    [[ -x $build/sim-bin/ksim-seed ]] && "$build/sim-bin/ksim-seed" "$state" --demo >/dev/null
    shopt -s nullglob
    for b in "$build"/bin/kelvane_bench_*; do
        case $(basename "$b") in kelvane_bench_table | kelvane_bench_bare) continue ;; esac
        echo "== $(basename "$b")"
        "$b"
    done
fi
