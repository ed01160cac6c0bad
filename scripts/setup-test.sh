#!/usr/bin/env bash
# Installs what building and running the bench need (scripts/setup.sh) and what the tests need
# on top of it, if anything is missing: Xvfb, a window manager and the X tools the real-window
# tests drive the program with, the accessibility bus and Python's AT-SPI client with a private
# session bus for reading it as a screen reader does, the Orca screen reader with
# speech-dispatcher (its silent output) for hearing what a screen reader says, ImageMagick and poppler for pictures and
# PDFs, the desktop's validators, dpkg-dev, file and lintian for the Debian package,
# Google Benchmark for the micro-benchmarks that the test build builds too, and faketime for
# the bench started with its clock in a year the test chooses. Runs apt-get as root, or
# through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh \
    xvfb xauth xdotool x11-utils imagemagick poppler-utils openbox \
    dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher \
    desktop-file-utils appstream dpkg-dev file lintian \
    libbenchmark-dev faketime
