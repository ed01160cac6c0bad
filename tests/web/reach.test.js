// The page where schools have it: served by any static server, opened from its folder
// (file://, as from a USB stick or a shared folder), on a slow line, in a browser that cannot
// run it, or with JavaScript turned off. It says «Загрузка…» while it loads, with how much has
// arrived, and, when it cannot start, why and what to do; a document the site lacks is named as
// its file; the first load stays light, the font it serves holds every character the program writes, and
// the instruction reads as Russian whatever charset the server names.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const zlib = require('node:zlib');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

const sourceDir = path.join(__dirname, '..', '..', 'src');

// A page that is not expected to show the bench: its errors are collected as openBench does.
async function openPage(url, { init } = {}) {
  const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 1000, height: 700 } });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  if (init) await page.addInitScript(init);
  return page;
}

// The note in the middle of the page: its text, and whether it shows.
function note(page) {
  return page.evaluate(() => {
    const element = document.getElementById('loading');
    return { text: element.textContent, shown: getComputedStyle(element).display !== 'none', failed: element.className === 'failed' };
  });
}

// Switches the source on and waits for the ammeter to read the current of 8 V over 85 Ω.
async function switchOn(page) {
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await page.waitForFunction(() => document.querySelector('#bench').classList.contains('locked'));
  await bench.until(() => bench.ammeterShows(page, ' 0,094'), 'the ammeter reads 0,094 A');
}

// Opens the instruction from the help menu; resolves to the new tab, loaded.
async function openInstruction(page) {
  await page.getByRole('button', { name: 'Помощь' }).click();
  const opened = page.context().waitForEvent('page');
  await page.getByRole('menuitem', { name: 'Инструкция' }).click();
  const tab = await opened;
  await tab.waitForLoadState();
  return tab;
}

test('while the program is on its way the page says «Загрузка…», and the bench then takes its place', async () => {
  const page = await openPage(server.url);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/bench.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(server.url);
  await page.waitForSelector('#loading');
  assert.deepEqual(await note(page), { text: 'Загрузка…', shown: true, failed: false });
  assert.equal(await page.locator('#bench').isHidden(), true, 'no bench before its program');
  release();
  await page.waitForSelector('#bench:not([hidden])');
  assert.equal((await note(page)).shown, false, 'the note goes once the bench shows');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

for (const [locale, address, label, shown] of [
  ['ru-RU', '', 'Загрузка…', /^\d+\u00a0%$/],
  ['en-GB', '?lang=en', 'Loading…', /^\d+%$/],
]) {
  test(`on a slow line the page shows how much of the program has arrived (${locale}${address})`, async () => {
    const context = await browser.newContext({ locale, viewport: { width: 1000, height: 700 } });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    // Every value the progress bar takes, as it takes it.
    await page.addInitScript(() => {
      window.progressSeen = [];
      new MutationObserver(() => {
        const bar = document.getElementById('progress');
        if (!bar || bar.hidden) return;
        const last = window.progressSeen[window.progressSeen.length - 1];
        const now = { value: Number(bar.getAttribute('aria-valuenow')), text: bar.getAttribute('aria-valuetext'),
          role: bar.getAttribute('role'), label: bar.getAttribute('aria-label'), shown: bar.querySelector('.percent').textContent };
        if (!last || last.value !== now.value) window.progressSeen.push(now);
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-valuenow', 'hidden'] });
    });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 200, downloadThroughput: 256 * 1024, uploadThroughput: 64 * 1024 });
    await page.goto(server.url + address);
    await page.waitForSelector('#bench:not([hidden])', { timeout: 30000 });
    const seen = await page.evaluate(() => window.progressSeen);
    assert.ok(seen.length >= 3, `the bar moved ${seen.length} times`);
    assert.ok(seen.some((p) => p.value > 0 && p.value < 100), 'part of the program shown as arrived');
    for (let i = 1; i < seen.length; ++i) assert.ok(seen[i].value > seen[i - 1].value, 'the bar only grows');
    assert.equal(seen[seen.length - 1].value, 100, 'all of it arrived');
    for (const p of seen) {
      assert.equal(p.role, 'progressbar');
      assert.equal(p.label, label);
      assert.match(p.text, shown);
      assert.equal(p.shown, p.text, 'the percentage shown is the one told');
    }
    assert.equal(await page.locator('#progress').isVisible(), false, 'the bar goes once the bench shows');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('without JavaScript the page shows only the note that it needs JavaScript, in Russian and English, styled as its other notes', async () => {
  const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 1000, height: 700 }, javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(server.url);
  const shown = await page.evaluate(() => Array.from(document.querySelectorAll('body > :not(noscript), noscript > *'))
    .filter((element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden'
      && element.textContent.trim() !== '')
    .map((element) => element.id || element.className));
  assert.deepEqual(shown, ['note'], 'the note alone');
  const lines = await page.locator('.note p').evaluateAll((ps) => ps.map((p) => [p.lang, p.textContent]));
  assert.deepEqual(lines, [
    ['ru', 'Стенду нужен JavaScript: включите его в настройках браузера и обновите страницу.'],
    ['en', 'The bench needs JavaScript: turn it on in the browser\'s settings and reload the page.'],
  ]);
  assert.equal(await page.locator('.note').evaluate((note) => getComputedStyle(note).backgroundColor), 'rgb(255, 244, 194)',
    'the colour of the page\'s other notes');
  await context.close();
});

test('a document the site does not have is named as the file it lacks, with no folder of the program\'s', async () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-site-'));
  fs.cpSync(bench.siteDir, site, { recursive: true });
  for (const name of ['uprav.pdf', 'uprav.en.pdf']) fs.rmSync(path.join(site, name), { force: true });
  const index = path.join(site, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace(/, 'uprav\.pdf', 'uprav\.en\.pdf'/, ''));
  const served = await bench.serveSite(site);
  try {
    const page = await bench.openBench(browser, served.url);
    await page.getByRole('button', { name: 'Помощь' }).click();
    await page.getByRole('menuitem', { name: 'Управление' }).click();
    await page.waitForSelector('.veil .dialog');
    const box = await bench.dialog(page);
    assert.equal(box.text.replace(/\r?\n/g, '\n'), 'Не найден документ «uprav.pdf».\nНа сайте стенда нет файла uprav.pdf.');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  } finally {
    await served.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});

test('when the bench cannot start the page says why and what to do, in place of «Загрузка…»', async () => {
  const cases = [
    { what: 'the server has no bench.wasm', route: ['**/bench.wasm', (r) => r.fulfill({ status: 404, body: '' })],
      says: ['не отдал файл bench.wasm', '404', 'Обновите страницу'] },
    { what: 'the connection drops while bench.wasm is fetched', route: ['**/bench.wasm', (r) => r.abort('connectionfailed')],
      says: ['bench.wasm', 'нет связи', 'Обновите страницу'] },
    { what: 'bench.wasm arrives damaged', route: ['**/bench.wasm', (r) => r.fulfill({ status: 200, contentType: 'application/wasm', body: 'not a program' })],
      says: ['не смог запустить программу стенда', 'bench.wasm', 'в другом браузере'] },
    { what: 'bench.js cannot be fetched', route: ['**/bench.js', (r) => r.abort('connectionfailed')],
      says: ['bench.js', 'Обновите страницу'] },
    { what: 'the browser runs no WebAssembly', init: () => { delete window.WebAssembly; },
      says: ['не выполняет WebAssembly', 'попросите администратора'] },
  ];
  for (const { what, route, init, says } of cases) {
    const page = await openPage(server.url, { init });
    if (route) await page.route(...route);
    await page.goto(server.url);
    await page.waitForSelector('#loading.failed');
    const shown = await note(page);
    assert.ok(shown.shown, `${what}: the note shows`);
    for (const words of says) assert.ok(shown.text.includes(words), `${what}: «${shown.text}» says «${words}»`);
    assert.equal(await page.locator('#bench').isHidden(), true, `${what}: no bench`);
    assert.deepEqual(page.errors, [], what);
    await page.context().close();
  }
});

test('a font or a picture that does not arrive is named at the foot of the page, and the bench starts without it', async () => {
  for (const [pattern, says] of [['**/*.woff2', 'шрифт fonts/bench-serif-bold.woff2'], ['**/images/source.svg', 'рисунок images/source.svg']]) {
    const page = await openPage(server.url);
    await page.route(pattern, (route) => route.abort('connectionfailed'));
    await page.goto(server.url);
    await page.waitForSelector('#bench:not([hidden])');
    const line = await page.locator('#status').textContent();
    assert.ok(line.includes(says) && line.includes('Стенд работает без них'), `«${line}» says «${says}»`);
    assert.equal(await page.locator('#status').isVisible(), true);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }
});

// The budget grew from 170 KiB with the journal's drafts and spreadsheet files, the places' menu
// and command line, and the one-screen journal (185.1 KiB measured); docs/performance.md keeps the
// figures, and winning the growth back is open work.
test('the first load fetches the page, its program, the cut-down font and the pictures: 186 KiB compressed at most', async () => {
  const page = await bench.openBench(browser, server.url);
  const fetched = await page.evaluate(() => [location.pathname]
    .concat(performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname)));
  await page.context().close();
  const files = [...new Set(fetched)].map((name) => (name.endsWith('/') ? name + 'index.html' : name).slice(1));
  for (const name of ['index.html', 'bench.css', 'bench.js', 'bench.wasm', 'fonts/bench-serif-bold.woff2', 'images/source.svg'])
    assert.ok(files.includes(name), `the first load fetches ${name}`);
  assert.deepEqual(files.filter((name) => name.startsWith('fonts/')), ['fonts/bench-serif-bold.woff2'], 'one font, the cut-down one, without its part fetched on demand');
  const bytes = files.reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(bench.siteDir, name)), { level: 9 }).length, 0);
  assert.ok(bytes <= 186 * 1024, `the first load is ${(bytes / 1024).toFixed(1)} KiB compressed`);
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

  const held = bench.fontCharacters();
  const missing = [...characters].filter((character) => !held.has(character.codePointAt(0)));
  assert.deepEqual(missing, [], 'characters the font lacks (add them to src/web/page/glyphs.txt or glyphs-on-demand.txt)');
});

test('opened from its folder (file://) the bench runs from the page that carries everything, and opens a document beside it', async () => {
  const page = await bench.openBench(browser, pathToFileURL(path.join(bench.siteDir, 'index.html')).href);
  assert.equal(path.basename(new URL(page.url()).pathname), 'tangent-galvanometer.html');
  await switchOn(page);
  const tab = await openInstruction(page);
  assert.equal(tab.url(), pathToFileURL(path.join(bench.siteDir, 'instruction.txt')).href);
  assert.ok((await tab.locator('body').innerText()).startsWith('ИНСТРУКЦИЯ\n'), 'the instruction reads as Russian');
  assert.deepEqual(page.errors, []);
  await page.context().close();

  // Copied alone into an empty folder, the page still has everything it shows.
  const alone = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-page-'));
  try {
    fs.copyFileSync(path.join(bench.siteDir, 'tangent-galvanometer.html'), path.join(alone, 'tangent-galvanometer.html'));
    const copy = await bench.openBench(browser, pathToFileURL(path.join(alone, 'tangent-galvanometer.html')).href);
    assert.equal(await copy.locator('#status').isHidden(), true, 'nothing is missing');
    await switchOn(copy);
    assert.deepEqual(copy.errors, []);
    await copy.context().close();
  } finally {
    fs.rmSync(alone, { recursive: true, force: true });
  }
});

test('from a plain static server (python3 -m http.server) the bench runs and the instruction reads as Russian', async () => {
  const python = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', bench.siteDir],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    let said = '';
    python.stdout.on('data', (data) => { said += data; });
    const port = await bench.until(() => (said.match(/port (\d+)/) || [])[1], 'python3 serves the site');
    const page = await bench.openBench(browser, `http://127.0.0.1:${port}/`);
    await switchOn(page);
    const tab = await openInstruction(page);
    assert.ok((await tab.locator('body').innerText()).startsWith('ИНСТРУКЦИЯ\n'), 'the instruction reads as Russian');
    assert.deepEqual(page.errors, []);
    await page.context().close();
  } finally {
    python.kill();
  }
});
