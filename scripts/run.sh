#!/usr/bin/env bash
# Installs what is missing, builds the bench and starts it. Only what running needs is built:
# the program and the course documents it opens from the build tree's share/ (the tests and
# the benchmarks are built by scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target tangent-galvanometer course_docs
exec build/bin/tangent-galvanometer
