// The page in the user's language, as the program chooses it: English where the browser's
// languages name English before Russian, Russian otherwise, and as the address asks (?lang=en,
// ?lang=ru); the program's texts, the pictures and the page's own texts in that language, the
// figures the same in both, with the decimal separator of the browser's locale. While the
// program loads, the page speaks the address's language or its own. The page's texts are all
// in the catalogue, and the served font holds every character of the English texts the bench
// writes.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

const root = path.join(__dirname, '..', '..');
// The English translations (the header left out), read by the tool that makes the catalogue.
const catalogue = JSON.parse(execFileSync('python3',
  [path.join(root, 'tools', 'catalogue', 'make_catalogue.py'), '--entries', path.join(root, 'po', 'en.po')],
  { encoding: 'utf8' })).filter((entry) => entry.msgid !== '');

const russian = {
  lang: 'ru', title: 'Моделирование определения горизонтальной составляющей индукции магнитного поля Земли',
  menus: ['Файл', 'Помощь'], help: 'Помощь', about: 'О программе',
  aboutBox: { title: 'О ПРОГРАММЕ', first: 'Программа моделирует работу тангенс-гальванометра', buttons: ['ОК'] },
  rheostat: 'Реостат', hide: 'Скрыть', turn: 'Поверните устройство набок: стенд станет крупнее.',
};
const english = {
  lang: 'en', title: 'Determining the horizontal component of the Earth\'s magnetic field: a simulation',
  menus: ['File', 'Help'], help: 'Help', about: 'About',
  aboutBox: { title: 'ABOUT', first: 'The program simulates a tangent galvanometer', buttons: ['OK'] },
  rheostat: 'Rheostat', hide: 'Hide', turn: 'Turn the device sideways: the bench will be bigger.',
};

for (const [locale, address, separator, shown, languages] of [
  ['en-US', '', '.', english],
  ['ru-RU', '', ',', russian],
  ['ru-RU', '?lang=en', ',', english],
  ['en-US', '?lang=ru', '.', russian],
  ['de-DE', '', ',', russian],
  ['de-DE', '', ',', english, ['de-DE', 'de', 'en']],
  ['de-DE', '?lang=ru', ',', russian, ['de-DE', 'de', 'en']],
]) {
  test(`${locale}${languages ? ` [${languages}]` : ''}${address}: the bench in ${shown === english ? 'English' : 'Russian'}, the figures with «${separator}»`, async () => {
    const page = await bench.openBench(browser, server.url + address, { locale, languages });
    // The page's own texts in the language the program chose, as its own.
    assert.equal(await page.evaluate(() => document.documentElement.lang), shown.lang);
    assert.equal(await page.locator('#status').getAttribute('title'), shown.hide);
    assert.equal(await page.locator('#turn').textContent(), shown.turn);
    assert.equal(await page.title(), shown.title);
    assert.deepEqual(await page.locator('.menubar .menu-title').allTextContents(), shown.menus);
    assert.equal(await page.locator('.scrollbar').first().getAttribute('aria-label'), shown.rheostat);
    assert.ok(await bench.ammeterShows(page, ` 0${separator}000`), 'the ammeter reads zero');

    // The instruments' pictures with their printed words in the bench's language, fetched and
    // drawn; the other language's not fetched.
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
      .map((entry) => new URL(entry.name).pathname).filter((name) => name.startsWith('/images/')));
    const inEnglish = ['/images/source.en.svg', '/images/voltammeter.en.svg'];
    const inRussian = ['/images/source.svg', '/images/voltammeter.svg'];
    const [own, others] = shown === english ? [inEnglish, inRussian] : [inRussian, inEnglish];
    for (const name of own) assert.ok(fetched.includes(name), `${name} fetched: ${fetched}`);
    for (const name of others) assert.ok(!fetched.includes(name), `${name} not fetched: ${fetched}`);
    const g = await bench.layout(page);
    const bare = await bench.pixel(page, g.bareSpot.x, g.bareSpot.y);
    for (const instrument of [g.source, g.meter])
      await bench.waitForColour(page, instrument.left + instrument.width / 2, instrument.top + instrument.height / 2, bare, { other: true });
    await bench.clickAt(page, g.sourceSpot);
    await page.waitForFunction(() => document.querySelector('#bench').classList.contains('locked'));
    await bench.until(() => bench.ammeterShows(page, ` 0${separator}094`), 'the ammeter reads 0.094 A');

    await page.getByRole('button', { name: shown.help }).click();
    await page.getByRole('menuitem', { name: shown.about }).click();
    await page.waitForSelector('.veil .dialog');
    const box = await bench.dialog(page);
    assert.equal(box.title, shown.aboutBox.title);
    assert.equal(box.text.split('\n')[0], shown.aboutBox.first);
    assert.deepEqual(box.buttons, shown.aboutBox.buttons);
    await page.getByRole('button', { name: shown.aboutBox.buttons[0] }).click();
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

// Until the program has chosen the bench's language the page speaks the one its address gives,
// or its own, Russian: it does not choose from the browser's languages itself.
for (const [locale, address, shown] of [
  ['en-GB', '?lang=en', {
    loading: 'Loading…', title: 'Tangent Galvanometer', hide: 'Hide',
    failed: 'The bench\'s program did not load: the server did not give the file bench.wasm (status 404). ' +
      'Check that all the bench\'s files are on the server. Reload the page (F5); if that does not help, ' +
      'check the network connection or open the bench in another browser.',
  }],
  ['en-GB', '', {
    loading: 'Загрузка…', title: 'Тангенс-гальванометр', hide: 'Скрыть',
    failed: 'Не загрузилась программа стенда: сервер не отдал файл bench.wasm (ответ 404). ' +
      'Проверьте, что на сервере лежат все файлы стенда. Обновите страницу (F5); если не поможет — ' +
      'проверьте подключение к сети или откройте стенд в другом браузере.',
  }],
]) {
  test(`${locale}${address}: the page says «${shown.loading}» while the program is on its way, and why it cannot start`, async () => {
    const context = await browser.newContext({ locale, viewport: { width: 1000, height: 700 } });
    const page = await context.newPage();
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/bench.wasm', async (route) => {
      await held;
      await route.fulfill({ status: 404, body: '' });
    });
    await page.goto(server.url + address);
    await page.waitForSelector('#loading');
    assert.equal(await page.locator('#loading').textContent(), shown.loading);
    assert.equal(await page.locator('#progress').getAttribute('aria-label'), shown.loading);
    assert.equal(await page.title(), shown.title);
    assert.equal(await page.locator('#status').getAttribute('title'), shown.hide);
    release();
    await page.waitForSelector('#loading.failed');
    assert.equal(await page.locator('#loading').textContent(), shown.failed);
    await context.close();
  });
}

test('every text of the page\'s own is in the catalogue, and the catalogue has no page text the page lost', () => {
  const sources = fs.readFileSync(path.join(root, 'src', 'web', 'page', 'index.html.in'), 'utf8');
  // The Russian of each call of the page's text(): its first argument, string literals joined
  // by +.
  const used = new Set();
  for (const call of sources.matchAll(/\.text\(((?:\s*'(?:[^'\\]|\\.)*'\s*\+?)+)/g))
    used.add(Array.from(call[1].matchAll(/'((?:[^'\\]|\\.)*)'/g), (m) => m[1].replace(/\\'/g, '\'')).join(''));
  assert.ok(used.size >= 10, `the page's texts are read: ${used.size}`);
  const page = new Map(catalogue.filter((e) => e.msgctxt === 'page').map((e) => [e.msgid, e.msgstr]));
  for (const text of used) assert.ok(page.get(text), `not translated in po/en.po: «${text}»`);
  for (const text of page.keys()) assert.ok(used.has(text), `in po/en.po but not on the page: «${text}»`);
});

test('the served font holds every character of the English texts the program writes', () => {
  const held = bench.fontCharacters();
  // The page's own texts are written by the browser, the pictures' words by the pictures.
  const written = catalogue.filter((e) => e.msgctxt !== 'page' && e.msgctxt !== 'picture');
  const characters = new Set(written.flatMap((e) => Array.from(e.msgstr)));
  for (const character of 'NSWEBh=µ') assert.ok(characters.has(character), `the texts are read: ${character}`);
  // A line break (CR LF, as the program breaks its lines) is no character drawn.
  const missing = [...characters].filter((character) => !'\r\n'.includes(character) && !held.has(character.codePointAt(0)));
  assert.deepEqual(missing, [], 'characters the font lacks (add them to src/web/page/glyphs.txt)');
});
