#!/usr/bin/env bash
# Installs what building the bench for the browser and testing it there need, if anything is
# missing: Debian's emscripten (with the acorn module its JavaScript optimiser loads), fontTools
# with Brotli (pyftsubset, which cuts the bundled font down to the glyphs the bench draws, as
# WOFF2), Debian's Chromium and Firefox ESR, and the browser drivers playwright-core (Chromium)
# and puppeteer-core (Firefox, over WebDriver BiDi) from the npm registry into tests/web, with no
# browser of their own.
# Runs apt-get as root, or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten node-acorn fonttools python3-brotli chromium firefox-esr python3)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests' packages (tests/web/package.json), installed afresh when one of them is
# missing or not at the version wanted.
installed_all=$(cd tests/web && node -e '
const wanted = require("./package.json").devDependencies;
const ok = Object.keys(wanted).every((name) => {
  try { return require(`./node_modules/${name}/package.json`).version === wanted[name]; } catch { return false; }
});
console.log(ok ? "yes" : "no");')
if [ "$installed_all" != yes ]; then
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
