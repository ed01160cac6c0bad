// The measurement journal on the page: two runs recorded from the File menu with the source on,
// the angles typed into the table's cells (a refused one says why beside the table), the
// calculation shown, and the journal saved as a download whose CSV reads back as the table.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

async function record(page) {
  await page.getByRole('button', { name: 'Файл' }).click();
  await page.getByRole('menuitem', { name: 'Записать показания' }).click();
}

test('journal: runs recorded, angles typed, the result shown and the CSV downloaded', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await record(page);
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.locator('tbody tr').count()) === 1, 'the first run is in the table');
  // The rheostat from 75 Ω down to 65 Ω with the keyboard: 8 V over 75 Ω: 0.094 A.
  await page.getByRole('slider', { name: 'Реостат' }).focus();
  for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowLeft');
  await record(page);
  await bench.until(async () => (await table.locator('tbody tr').count()) === 2, 'the second run is in the table');
  assert.deepEqual(await table.locator('tbody tr').nth(0).locator('td').allTextContents(),
    ['1', '8', '10', '75', '0,094', '', '', '', '']);
  assert.deepEqual((await table.locator('tbody tr').nth(1).locator('td').allTextContents()).slice(0, 5),
    ['2', '8', '10', '65', '0,107']);

  const cells = table.getByRole('textbox');
  for (const [index, angle] of [[0, '9'], [1, '9,5'], [2, '10.5'], [3, '10,5']]) {
    await cells.nth(index).fill(angle);
    await cells.nth(index).press('Enter');
  }
  await cells.nth(3).fill('95');
  await cells.nth(3).press('Enter');
  // The note beside the table; more than one element may carry its words.
  await bench.until(async () => (await page.getByText('Опыт 2, α₂, °: угол должен быть от 0 до 90°.').count()) > 0,
    'the refusal is said beside the table');
  assert.equal(await cells.nth(3).inputValue(), '10,5', 'the refused angle leaves the cell as it was');

  await page.getByRole('button', { name: 'Показать расчёт' }).click();
  const calculation = page.getByRole('textbox', { name: 'Расчёт' });
  await bench.until(async () => (await calculation.inputValue()).includes('Bг = ('), 'the result is shown');

  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Сохранить…' }).click();
  const file = await download;
  assert.equal(file.suggestedFilename(), 'журнал.csv');
  const text = require('node:fs').readFileSync(await file.path(), 'utf8');
  const lines = text.replace(/^\uFEFF/, '').split('\r\n');
  assert.match(lines[0], /^Место;/);
  assert.match(lines[1], /^Дата;\d\d\.\d\d\.\d{4}$/);
  assert.equal(lines[2], '№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл');
  assert.match(lines[3], /^1;8;10;75;0,094;9;9,5;9,25;/);
  assert.match(lines[4], /^2;8;10;65;0,107;10,5;10,5;10,50;/);
  assert.deepEqual(page.errors, []);
});

test('journal: while runs are unsaved the browser asks before the page is left, and not once they are saved', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await record(page);
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.locator('tbody tr').count()) === 1, 'the run is in the table');

  const asked = [];
  page.on('dialog', (dialog) => { asked.push(dialog.type()); dialog.dismiss(); });
  await page.close({ runBeforeUnload: true });
  await bench.until(async () => asked.length === 1, 'the browser asks before leaving');
  assert.deepEqual(asked, ['beforeunload']);
  assert.equal(page.isClosed(), false, 'the student stayed, and the page with the runs is there');

  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Сохранить…' }).click();
  await download;
  const closed = page.waitForEvent('close');
  await page.close({ runBeforeUnload: true });
  await closed;
  assert.deepEqual(asked, ['beforeunload'], 'saved, the page is left without a question');
});

test('journal: the menus\' shortcuts on the page, Ctrl+J opening it and Ctrl+R recording from either window', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  assert.equal(await table.count(), 0, 'the journal is closed at the start');
  await page.getByRole('slider', { name: 'Реостат' }).focus();
  await page.keyboard.press('Control+j');
  await bench.until(async () => (await table.count()) === 1 && await table.isVisible(), 'Ctrl+J opens the journal');
  assert.equal(await table.locator('tbody tr').count(), 0);

  await page.getByRole('slider', { name: 'Реостат' }).focus();
  await page.keyboard.press('Control+r');
  await bench.until(async () => (await table.locator('tbody tr').count()) === 1, 'Ctrl+R on the bench records a run');
  await table.getByRole('textbox').first().focus();
  await page.keyboard.press('Control+r');
  await bench.until(async () => (await table.locator('tbody tr').count()) === 2, 'Ctrl+R in the journal records another');
  assert.equal(await page.getByRole('menuitem', { name: 'Записать показания', includeHidden: true }).first()
    .getAttribute('aria-keyshortcuts'), 'Control+R');
  assert.deepEqual(page.errors, []);
});
