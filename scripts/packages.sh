# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the project needs, installed on first use.
# Sourced by scripts/run and scripts/test.

ZYG_PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth xdotool x11-utils libx11-dev libxdamage-dev qt6-gtk-platformtheme
    dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0
    dpkg-dev appstream desktop-file-utils lintian poppler-utils
    clang clang-format libclang-rt-14-dev
    locales
    fonts-urw-base35 fonts-dejavu-core
)

zyg_install_packages() {
    local missing=()
    local pkg
    for pkg in "${ZYG_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    if ! "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null; then
        "${sudo[@]}" apt-get update -qq >/dev/null
        "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

# zyg_build DIR [TARGET...]: configures a Release build in DIR and builds the
# targets named, or everything.
zyg_build() {
    local build_dir=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake -S "$ZYG_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
}
