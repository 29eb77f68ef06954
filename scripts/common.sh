# Shared by scripts/run, scripts/test and scripts/bench: installs what is missing and
# builds. Source it; it sets ROOT.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev
    libxcb1-dev zlib1g-dev libpng-dev nlohmann-json3-dev python3-dev pybind11-dev python3-pytest python3-mypy)

# Installs the packages given that are missing. Its messages go to standard error, so
# that a script's standard output (scripts/python's) stays the script's own.
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# configure DIR [cmake options...]
configure() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# build DIR [cmake options...]: configures and builds everything.
build() {
    configure "$@"
    cmake --build "$1" -j "$(nproc)"
}
