#!/usr/bin/env bash
# Installs what building and running the bench need on Debian 12, if anything is missing: the
# compiler and build tools, Python for a build step, and Qt 6 with its development files. Packages named as arguments
# are installed with them (scripts/setup-test.sh names what the tests need on top).
# Runs apt-get as root, or through sudo.
set -euo pipefail

# libx11-dev: the project's configuration looks for Xlib (for the real-window tests' helper),
# so a plain build needs its headers too. python3: the build makes the texts' catalogue from
# po/ with it. qt6-translations-l10n: Qt's own dialogs (a file to save or open, printing) in
# the bench's language.
packages=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev qt6-svg-dev libgl-dev libx11-dev qt6-translations-l10n
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
