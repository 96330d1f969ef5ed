# Shared by the scripts that run Windows programs under Wine (sourced, not run).

# Z:\-style path of a Linux path: Wine shows the Linux root as drive Z:.
windows_path() {
    local p=$1
    p=${p//\//\\}
    printf 'Z:%s' "$p"
}

# wine_setup PREFIX DIRS: exports what Wine needs to run our programs quietly in PREFIX, with
# the colon-separated DIRS on the Windows PATH, and creates the prefix the first time.
wine_setup() {
    local prefix=$1 dirs=$2 dir path=""
    export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
    # No Mono or Gecko installer dialogs: neither is needed. No menu builder: an installed
    # Start-menu shortcut would become an entry in the Linux desktop's menus, outside the prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
    IFS=: read -ra parts <<<"$dirs"
    for dir in "${parts[@]}"; do
        [[ -n $dir ]] && path+="${path:+;}$(windows_path "$dir")"
    done
    export WINEPATH=$path
    if [[ ! -f $prefix/system.reg ]]; then
        mkdir -p "$prefix"
        # A new prefix takes about a minute; later starts take a second.
        timeout 300 wineboot --init >/dev/null 2>&1 || true
        timeout 120 wineserver --wait || true
        [[ -f $prefix/system.reg ]] || { echo "could not create the Wine prefix $prefix" >&2; return 1; }
    fi
}

# wine_offscreen_fonts PREFIX DIR: Qt's offscreen platform on Windows reads fonts from one
# folder (QT_QPA_FONTDIR, else none at all); the tests get the fonts the Linux build draws with.
# Wine passes no QT_* variable from Linux, so the setting goes into the prefix's own user
# environment.
wine_offscreen_fonts() {
    local prefix=$1 dir=$2
    grep -q '"QT_QPA_FONTDIR"' "$prefix/user.reg" 2>/dev/null && return 0
    timeout 120 wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$(windows_path "$dir")" /f >/dev/null
    timeout 60 wineserver --wait || true
}
