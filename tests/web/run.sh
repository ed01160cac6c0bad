#!/usr/bin/env bash
# Builds the bench for the browser (the web preset, into build-web) with the course documents
# of the folder given, and runs the browser tests against the built site: Chromium driven by
# playwright, and Orca reading the page in Firefox ESR (test_page_speech.sh); the places'
# fields come from the desktop build's tools/placetable.
set -euo pipefail
docs=${1:?usage: run.sh <folder of the rendered course documents> <tools/placetable of that build>}
# The desktop build's own fields of the places, for the check against another implementation.
export BENCH_PLACE_TABLE=${2:?usage: run.sh <folder of the rendered course documents> <tools/placetable of that build>}
cd "$(dirname "$0")/../.."
bash scripts/setup-web.sh
# The build runs outside the sanitizers of the desktop tests that started it.
unset ASAN_OPTIONS UBSAN_OPTIONS
cmake --preset web -DBENCH_DOCS_DIR="$docs"
cmake --build --preset web
cd tests/web
status=0
BENCH_SITE_DIR="$PWD/../../build-web/site" node --test --test-reporter=spec || status=1
# The page as Orca reads it in Firefox ESR.
bash test_page_speech.sh ../../build-web/site || status=1
exit $status
