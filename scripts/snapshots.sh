#!/usr/bin/env bash
# Pictures of every page, light and dark, at scale 1.0 and 1.5, at the minimum and the initial
# window size: <build>/snapshots/*.png; then, at scale 1.0, the same in German (the longest texts),
# Japanese (other font metrics) and the pseudo-locale, their files prefixed de-, ja-, pseudo-.
#   scripts/snapshots.sh BUILD_DIR        (SNAPSHOT_LANGS="de ja pseudo" by default; "" for none)
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
tool="$build/bin/kelvane_snapshots"
sim="$build/sim-bin"
out="$build/snapshots"
for f in "$tool" "$sim/ksim-seed" "$sim/wsl.exe"; do
    [[ -x $f ]] || { echo "missing $f: build first (make build)" >&2; exit 1; }
done
mkdir -p "$out"

states=$(mktemp -d)
trap 'rm -rf "$states"' EXIT

export PATH="$sim:$PATH" QT_QPA_PLATFORM=offscreen
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR="$states/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
# Every run gets a freshly seeded state folder of its own.
shoot() { # seed scale mode [tool args...]
    local seed=$1 scale=$2 mode=$3
    shift 3
    local dir
    dir=$(mktemp -d "$states/state.XXXX")
    "$sim/ksim-seed" "$dir" "--$seed" >/dev/null
    local flags=(--out "$out")
    [[ $mode == dark ]] && flags+=(--dark)
    KSIM_DIR="$dir" QT_SCALE_FACTOR="$scale" "$tool" "${flags[@]}" "$@"
}

# The substitutes without wsl.exe and usbipd.exe: the pages' empty states.
bare="$states/bare"
mkdir -p "$bare"
for f in "$sim"/*; do
    case ${f##*/} in wsl.exe | usbipd.exe) ;; *) ln -s "$f" "$bare/" ;; esac
done
shoot_bare() { PATH="$bare:${PATH#"$sim:"}" shoot "$@"; }

for size in 900x650 1100x720; do
    for scale in 1 1.5; do
        for mode in light dark; do
            shoot demo "$scale" "$mode" --size "$size"
            shoot empty "$scale" "$mode" --size "$size" --scenes distros-empty
            shoot long-name "$scale" "$mode" --size "$size" --scenes long-name,long-name-usb
            shoot demo-not-elevated "$scale" "$mode" --size "$size" --scenes usb-refused
            shoot_bare empty "$scale" "$mode" --size "$size" \
                --scenes no-wsl,no-wsl-install,no-usbipd,ask-install-wsl
        done
    done
done
for language in ${SNAPSHOT_LANGS-de ja pseudo}; do
    for size in 900x650 1100x720; do
        for mode in light dark; do
            shoot demo 1 "$mode" --size "$size" --lang "$language"
            shoot empty 1 "$mode" --size "$size" --lang "$language" --scenes distros-empty
            shoot_bare empty 1 "$mode" --size "$size" --lang "$language" \
                --scenes no-wsl,no-wsl-install,no-usbipd
        done
    done
done
echo "Snapshots in $out"
