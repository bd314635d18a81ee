# Shared by the scripts beside it, which source it. It leaves them in the project's root.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages LIST...: installs the packages that the lists name and the machine lacks.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -hv -e '^#' -e '^$' "$@")
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. The build needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${2:-all}"
}
