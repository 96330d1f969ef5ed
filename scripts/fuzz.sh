#!/usr/bin/env bash
# Builds the libFuzzer targets (build/fuzz) and runs each for FUZZ_SECONDS (default 60), all at
# once unless FUZZ_JOBS says how many at a time. Each starts from its seeds in fuzz/seeds and
# from what earlier runs found (build/fuzz/corpus). A failing property or a crash stops that
# target and leaves its input in build/fuzz/artifacts; make it a fixture in the unit tests.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
targets=(decoders profiles installed catalogue usb installer names)
parallel=${FUZZ_JOBS:-${#targets[@]}}

./scripts/install-fuzz-deps.sh
[[ -f build/fuzz/CMakeCache.txt ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" -- --no-print-directory >/dev/null

logs=build/fuzz/logs
mkdir -p "$logs" build/fuzz/artifacts
run_one() {
    local t=$1 corpus=build/fuzz/corpus/$1
    mkdir -p "$corpus"
    # The seeds as one corpus folder, the found inputs as the other; new finds go to the first.
    if build/fuzz/bin/fuzz_"$t" "$corpus" fuzz/seeds/"$t" -max_total_time="$seconds" \
        -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$t"- \
        >"$logs/$t.log" 2>&1; then
        echo "fuzz_$t: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$logs/$t.log" | cut -d' ' -f2) executions in ${seconds} s, no failure"
    else
        echo "fuzz_$t: FAILED; see $logs/$t.log and build/fuzz/artifacts/$t-*" >&2
        grep -m1 'property failed' "$logs/$t.log" >&2 || true
        return 1
    fi
}

failed=0
pids=()
for t in "${targets[@]}"; do
    run_one "$t" &
    pids+=($!)
    if ((${#pids[@]} >= parallel)); then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
exit $failed
