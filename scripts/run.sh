#!/usr/bin/env bash
# make run: starts Kelvane, against the substitute programs when the real wsl.exe is absent.
set -u
build_dir=${1:?usage: scripts/run.sh BUILD_DIR}
build_dir=$(cd "$build_dir" && pwd) || exit 1
app="$build_dir/bin/kelvane"
sim_bin="$build_dir/sim-bin"

if [[ "$(uname -s)" == Linux && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "make run: no display found (DISPLAY/WAYLAND_DISPLAY unset); use \`make snapshots\` to render the window to PNG files instead." >&2
    exit 1
fi

real_wsl=$(command -v wsl.exe 2>/dev/null || true)
if [[ -n "$real_wsl" && "$(realpath "$(dirname "$real_wsl")")" != "$(realpath "$sim_bin" 2>/dev/null)" ]]; then
    exec "$app"
fi

state_dir="${XDG_DATA_HOME:-$HOME/.local/share}/kelvane-sim"
if [[ ! -d "$state_dir" ]]; then
    "$sim_bin/ksim-seed" "$state_dir" --demo || exit 1
fi
export KSIM_DIR="$state_dir"
export PATH="$sim_bin:$PATH"
echo "Kelvane runs against a simulated WSL (state in $state_dir)."
exec "$app"
