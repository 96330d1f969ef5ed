#!/usr/bin/env bash
# Kelvane's catalogues (translations/kelvane_<language>.ts) against the texts in the sources:
#   scripts/translations.sh update   brings every catalogue up to date with the sources (new texts
#                                    come in unfinished, texts gone from the code are dropped)
#   scripts/translations.sh check    fails when a catalogue, brought up to date, would have an
#                                    unfinished or obsolete text (the committed files stay as they are)
# English is the source language: its catalogue holds only the plural forms.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-debs.sh
lupdate_bin=/usr/lib/qt6/bin/lupdate
[[ -x $lupdate_bin ]] || install_debs qt6-l10n-tools
# English and the languages the build compiles (KELVANE_LANGUAGES in src/CMakeLists.txt).
read -ra built < <(sed -n 's/^set(KELVANE_LANGUAGES \(.*\))$/\1/p' src/CMakeLists.txt)
((${#built[@]})) || { echo "no KELVANE_LANGUAGES in src/CMakeLists.txt" >&2; exit 1; }
languages=(en "${built[@]}")

# lupdate, without its notes on qualified names it cannot resolve (harmless to the texts)
lupdate() {
    "$lupdate_bin" "$@" 2> >(grep -v 'Qualifying with unknown namespace' >&2)
}

# lupdate ARGS... for one catalogue file
update_one() {
    local language=$1 file=$2 only=()
    [[ $language == en ]] && only=(-pluralonly)
    lupdate -silent -locations none -no-obsolete -source-language en -target-language "$language" \
        "${only[@]}" src -ts "$file" >/dev/null
}

case ${1:-} in
update)
    # A language new to KELVANE_LANGUAGES gets its catalogue here, every text unfinished.
    for language in "${languages[@]}"; do
        update_one "$language" "translations/kelvane_$language.ts"
    done
    ;;
check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for language in "${languages[@]}"; do
        file=$scratch/kelvane_$language.ts
        cp "translations/kelvane_$language.ts" "$file"
        # Without -no-obsolete, so that texts gone from the code show as vanished.
        only=()
        [[ $language == en ]] && only=(-pluralonly)
        lupdate -silent -locations none -source-language en -target-language "$language" \
            "${only[@]}" src -ts "$file" >/dev/null
        unfinished=$(grep -c 'type="unfinished"' "$file" || true)
        obsolete=$(grep -cE 'type="(vanished|obsolete)"' "$file" || true)
        if ((unfinished + obsolete)); then
            echo "translations/kelvane_$language.ts: $unfinished untranslated, $obsolete obsolete" >&2
            grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$file" |
                sed -n 's/^ *<source>\(.*\)<\/source>/    \1/p' | head -20 >&2
            failed=1
        fi
    done
    if ((failed)); then
        echo "make translations-check: run scripts/translations.sh update, then translate what is unfinished" >&2
        exit 1
    fi
    echo "translations: ${languages[*]} complete"
    ;;
*)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
