# Shared set-up of the run scripts: installs what is missing on Debian/Ubuntu and configures.
# Sourced, not run.

QY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# fonts-noto-cjk is the font that Japanese, Chinese and Korean desktops draw with: the tests
# measure texts in those scripts with the font their readers have.
QY_PACKAGES=(cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-base-private-dev
    qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
    libbenchmark-dev libssl-dev libicu-dev poppler-utils zlib1g-dev libisal-dev desktop-file-utils
    xvfb openbox xdotool mold dbus-daemon fonts-noto-cjk)

qy_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

qy_install_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages (${missing[*]}) and no apt-get to install them." >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    qy_sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive qy_sudo apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# QY_JOBS caps the parallel build and test jobs (several builds sharing one machine).
qy_jobs() {
    if [ -n "${QY_JOBS:-}" ]; then echo "$QY_JOBS"; else nproc 2>/dev/null || echo 2; fi
}

# qy_configure BUILD_DIR [cmake args...]
qy_configure() {
    local dir="$1"
    shift
    cmake -S "$QY_ROOT" -B "$dir" -G Ninja "$@"
}
