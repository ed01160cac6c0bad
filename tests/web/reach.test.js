// The page where schools have it: the first load stays light, and the font it serves holds
// every character the program writes.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const bench = require('./support');

let server;
let browser;

before(async () => {
  server = await bench.serveSite();
  browser = await bench.launchBrowser();
});

after(async () => {
  await browser.close();
  await server.close();
});

const sourceDir = path.join(__dirname, '..', '..', 'src');
const font = path.join(bench.siteDir, 'fonts', 'bench-serif-bold.woff2');

test('the first load fetches the page, its program, the cut-down font and the pictures: 160 KiB compressed at most', async () => {
  const page = await bench.openBench(browser, server.url);
  const fetched = await page.evaluate(() => [location.pathname]
    .concat(performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname)));
  await page.context().close();
  const files = [...new Set(fetched)].map((name) => (name.endsWith('/') ? name + 'index.html' : name).slice(1));
  for (const name of ['index.html', 'bench.css', 'bench.js', 'bench.wasm', 'fonts/bench-serif-bold.woff2', 'images/source.svg'])
    assert.ok(files.includes(name), `the first load fetches ${name}`);
  assert.deepEqual(files.filter((name) => name.startsWith('fonts/')), ['fonts/bench-serif-bold.woff2'], 'one font, the cut-down one');
  const bytes = files.reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(bench.siteDir, name)), { level: 9 }).length, 0);
  assert.ok(bytes <= 160 * 1024, `the first load is ${(bytes / 1024).toFixed(1)} KiB compressed`);
});

test('the served font holds every character of the program\'s texts', () => {
  // The program's string literals, outside the desktop's own front end.
  const characters = new Set();
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) {
        if (file !== path.join(sourceDir, 'forms', 'qt')) walk(file);
      } else if (/\.(cpp|h)$/.test(entry.name)) {
        for (const literal of fs.readFileSync(file, 'utf8').match(/"(?:[^"\\\n]|\\.)*"/g) || [])
          for (const character of literal.slice(1, -1).replace(/\\./g, '')) characters.add(character);
      }
    }
  };
  walk(sourceDir);
  for (const character of 'Тангенс-гальванометр α=°') assert.ok(characters.has(character), `the texts are read: ${character}`);

  const cmap = execFileSync('ttx', ['-q', '-t', 'cmap', '-o', '-', font], { encoding: 'utf8' });
  const held = new Set(Array.from(cmap.matchAll(/<map code="0x([0-9a-f]+)"/g), (match) => parseInt(match[1], 16)));
  const missing = [...characters].filter((character) => !held.has(character.codePointAt(0)));
  assert.deepEqual(missing, [], 'characters the font lacks (add them to src/forms/web/page/glyphs.txt)');
});
