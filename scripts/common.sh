# Shared by the scripts beside it, which all work from the root of the project.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${GORVEL_JOBS:-$(nproc)}

# Installs whatever is missing of the packages in the named lists.
install_packages() {
    local missing=() as_root=() package
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure that you have what $* lists." >&2
        return
    fi
    for package in $(cd "$root" && sed 's/#.*//' "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET [CMAKE OPTION...]. All that it prints goes to standard error.
build() {
    local preset=$1 target=$2
    shift 2
    cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" >/dev/null
    cmake --build "$root/build/$preset" --target "$target" --parallel "$jobs" >&2
}

# The same with the tests, and with the packages that they need.
build_with_tests() {
    install_packages scripts/packages.txt scripts/packages-test.txt
    build "$@"
}
