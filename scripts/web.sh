#!/usr/bin/env bash
# Installs what is missing, builds the bench for the browser and serves it on this machine.
# The course documents' PDFs are rendered first by the desktop build's docpdf tool (Qt), in
# build/ as scripts/run.sh uses it; the page serves them beside itself.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/setup-web.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2 --target course_docs
cmake --preset web -DBENCH_DOCS_DIR="$PWD/build/share/tangent-galvanometer"
cmake --build --preset web
port=${PORT:-8080}
echo "The bench is at http://127.0.0.1:$port/ (Ctrl+C stops serving it)"
cd build-web/site
# Python's plain static server, telling the browser that the instruction is UTF-8 text and the
# program WebAssembly.
exec python3 -c '
import http.server, sys
class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".txt": "text/plain; charset=utf-8", ".wasm": "application/wasm"}
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Site).serve_forever()
' "$port"
