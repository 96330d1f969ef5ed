# Sourced by the install scripts: install_debs installs the Debian packages it is given, if any,
# through apt-get as root or through sudo. It reports on stderr, since a caller's stdout may be
# its result.
install_debs() {
    (($#)) || return 0
    echo "Installing Debian packages: $*" >&2
    local sudo=() try
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: $*" >&2; exit 1; }
        sudo=(sudo)
    fi
    # Another apt client may hold the lock for a while: wait for it rather than fail.
    for try in $(seq 1 30); do
        if DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=60 \
            update -qq >&2 &&
            DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=60 \
                install -y -qq --no-install-recommends "$@" >&2; then
            return 0
        fi
        echo "apt-get failed (attempt $try), retrying in 10 s" >&2
        sleep 10
    done
    return 1
}
