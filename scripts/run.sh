#!/usr/bin/env bash
# Installs what is missing, builds the bench and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
exec build/bin/tangent-galvanometer
