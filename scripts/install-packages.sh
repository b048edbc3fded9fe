#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Tilvane need — only those missing, so
# that a machine that has them all passes straight through.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang libclang-rt-14-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libcairo2-dev fonts-dejavu-core
    nlohmann-json3-dev libpugixml-dev libsqlite3-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xauth xdotool python3
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

echo "Installing the missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=(env)
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo env)
else
    echo "These packages are missing and neither root nor sudo is available to install them: ${missing[*]}" >&2
    exit 1
fi
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
