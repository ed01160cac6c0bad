#!/usr/bin/env bash
# Installs what building and running the bench need (scripts/setup.sh) and what the tests need
# on top of it, if anything is missing: Xvfb, a window manager and the X tools the real-window
# tests drive the program with, ImageMagick and poppler for pictures and PDFs, the desktop's
# validators, dpkg-dev, file and lintian for the Debian package, and Google Benchmark for the
# micro-benchmarks that the test build builds too. Runs apt-get as root, or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh \
    xvfb xauth xdotool x11-utils imagemagick poppler-utils openbox \
    desktop-file-utils appstream dpkg-dev file lintian \
    libbenchmark-dev
