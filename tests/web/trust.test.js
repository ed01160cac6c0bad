// The journal on the page never loses what the student typed: an angle kept however the student
// leaves its cell (a click or a tap on the next cell, Tab, an arrow, Enter), two edits taken in
// one turn of the page each with its own text, the runs offered back after the tab was closed,
// the file written with the bytes the desktop writes, and a file too large refused whole.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

// The source on and one run recorded: the table with its row, and the row's two angle cells.
async function oneRun(page) {
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await page.keyboard.press('Control+r');
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.locator('tbody tr').count()) === 1, 'the run is in the table');
  const cells = table.locator('tbody tr').first().locator('input');
  return { table, alpha1: cells.nth(0), alpha2: cells.nth(1) };
}

// The row's angles once the program has taken every event.
async function anglesOf(page, table) {
  await bench.roundTrip(page);
  return (await table.locator('tbody tr').first().locator('input').evaluateAll((inputs) => inputs.map((i) => i.value)));
}

// Each way the student leaves a cell, and the angles the row then holds.
const ways = {
  // The student clicks α₁, types, clicks α₂ and types: the click on α₂ keeps α₁.
  'a click on the next cell': async (page, { alpha1, alpha2 }) => {
    await alpha1.click();
    await page.keyboard.type('9');
    await alpha2.click();
    await page.keyboard.type('9,5');
    await page.keyboard.press('Enter');
  },
  // Tab leaves the table, which is one tab stop, for the buttons.
  'Tab out of the table': async (page, { alpha1 }) => {
    await alpha1.click();
    await page.keyboard.type('9');
    await page.keyboard.press('Tab');
    return ['9', ''];
  },
  'the right arrow': async (page, { alpha1 }) => {
    await alpha1.click();
    await page.keyboard.type('9');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.type('9,5');
    await page.keyboard.press('Enter');
  },
  'Enter, then the next cell': async (page, { alpha1, alpha2 }) => {
    await alpha1.click();
    await page.keyboard.type('9');
    await page.keyboard.press('Enter');
    await alpha2.click();
    await page.keyboard.type('9,5');
    await page.keyboard.press('Enter');
  },
};

for (const [way, type] of Object.entries(ways)) {
  test(`trust: an angle typed is kept when the student goes on by ${way}`, async () => {
    const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
    const run = await oneRun(page);
    const kept = await type(page, run) || ['9', '9,5'];
    assert.deepEqual(await anglesOf(page, run.table), kept);
    assert.deepEqual(page.errors, []);
  });
}

test('trust: a tap on the next cell keeps the angle, on a touch screen', async () => {
  const context = await browser.newContext({ locale: 'ru-RU', viewport: { width: 1366, height: 1024 }, hasTouch: true });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(server.url);
  await page.waitForSelector('#bench:not([hidden])');
  const run = await oneRun(page);
  await run.alpha1.tap();
  await page.keyboard.type('9');
  await run.alpha2.tap();
  await page.keyboard.type('9,5');
  await page.keyboard.press('Enter');
  assert.deepEqual(await anglesOf(page, run.table), ['9', '9,5']);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('trust: two cells kept in one turn of the page each keep their own text', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const run = await oneRun(page);
  await run.table.evaluate((table) => {
    const inputs = table.tBodies[0].rows[0].querySelectorAll('input');
    for (const [input, text] of [[inputs[0], '12'], [inputs[1], '12,5']]) {
      input.value = text;
      input.dispatchEvent(new Event('input', { bubbles: true }));
      input.dispatchEvent(new Event('change', { bubbles: true }));
    }
  });
  assert.deepEqual(await anglesOf(page, run.table), ['12', '12,5']);
});

test('trust: runs left unsaved when the tab was closed are offered back, and come back exactly', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const run = await oneRun(page);
  await run.alpha1.fill('21,5');
  await run.alpha1.press('Enter');
  assert.deepEqual(await anglesOf(page, run.table), ['21,5', '']);
  const before = await run.table.locator('tbody tr').first().locator('td').allTextContents();
  const context = page.context();
  await page.close({ runBeforeUnload: false });

  const again = await context.newPage();
  await again.goto(server.url);
  await bench.until(async () => (await bench.dialog(again))?.title === 'Несохранённый журнал', 'the draft is offered');
  assert.match((await bench.dialog(again)).text, /^Найден несохранённый журнал \(\d\d\.\d\d\.\d{4} \d\d:\d\d, 1 опыт\)\. Восстановить\?$/);
  await again.keyboard.press('Enter');
  const table = again.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.locator('tbody tr').count()) === 1, 'the run is back');
  assert.deepEqual(await table.locator('tbody tr').first().locator('td').allTextContents(), before);
  assert.deepEqual(await anglesOf(again, table), ['21,5', '']);

  // Saved, the draft goes: the next start asks nothing.
  const download = again.waitForEvent('download');
  await again.getByRole('button', { name: 'Сохранить…' }).click();
  const bytes = fs.readFileSync(await (await download).path());
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the byte-order mark, as the desktop writes it');
  const lines = bytes.toString('utf8').slice(1).split('\r\n');
  assert.equal(lines[0], 'Место;Лаборатория');
  assert.match(lines[3], /^1;8;10;75;0,094;21,5;;;$/);
  await bench.until(() => again.evaluate(() => localStorage.length === 0), 'the draft is gone once saved');
  await again.close();
  const third = await context.newPage();
  await third.goto(server.url);
  await third.waitForSelector('#bench:not([hidden])');
  await bench.roundTrip(third);
  assert.equal(await bench.dialog(third), null, 'nothing is offered');
  await context.close();
});

test('trust: a file of more runs than a journal holds is refused whole, the journal as it was', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const run = await oneRun(page);
  let csv = '\uFEFFМесто;Лаборатория\r\nДата;14.12.2026\r\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\r\n';
  for (let i = 1; i <= 1001; ++i) csv += `${i};8;10;75;0,094;9;9;;\r\n`;
  const choosers = [];
  page.on('filechooser', (chooser) => choosers.push(chooser));
  await page.getByRole('button', { name: 'Открыть…' }).click();
  await bench.until(async () => (await bench.dialog(page))?.title === 'Журнал не сохранён', 'the unsaved run is asked about');
  await page.getByRole('button', { name: 'Нет' }).click();
  await bench.until(() => choosers.length === 1, 'the file chooser opens');
  await choosers[0].setFiles({ name: 'большой.csv', mimeType: 'text/csv', buffer: Buffer.from(csv) });
  await bench.until(async () => (await bench.dialog(page))?.text.startsWith('Файл слишком велик для журнала: '),
    'the file is refused as too large');
  await page.keyboard.press('Enter');
  assert.equal(await run.table.locator('tbody tr').count(), 1);
  assert.deepEqual(page.errors, []);
});
