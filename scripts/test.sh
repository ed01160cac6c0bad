#!/usr/bin/env bash
# Installs what is missing, builds the bench with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test: the headless widget tests and the
# real-window tests under Xvfb, and the browser tests of the web build in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-test.sh
bash scripts/setup-web.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBENCH_SANITIZE=ON
cmake --build build-test -j2
cd build-test
ctest --output-on-failure --timeout 300
