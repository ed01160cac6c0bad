// The measurement journal on the page: two runs recorded from the File menu with the source on,
// the angles typed into the table's cells (a refused one says why beside the table), the
// calculation shown, and the journal saved as a download whose CSV reads back as the table;
// the file opened again through the browser's file chooser, and the report printed.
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
  await bench.until(async () => (await calculation.textContent()).includes('Bг = ('), 'the result is shown');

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

test('journal: the table to a screen reader and from the keyboard: column headers, cells named by them, the arrows from cell to cell, Enter keeping an angle', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await record(page);
  await page.getByRole('slider', { name: 'Реостат' }).focus();
  for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowLeft');
  await record(page);
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.locator('tbody tr').count()) === 2, 'two runs are in the table');

  assert.deepEqual(await table.getByRole('columnheader').allTextContents(),
    ['№', 'ε, В', 'r, Ом', 'R, Ом', 'I, А', 'α₁, °', 'α₂, °', 'αср, °', 'Bг, мкТл']);
  // The indices set below the line.
  assert.deepEqual(await table.locator('th sub').allTextContents(), ['ср', 'г']);
  const snapshot = await table.ariaSnapshot();
  assert.match(snapshot, /row "1 8 10 75 0,094"/, snapshot);
  assert.match(snapshot, /textbox "α₁, °"/, snapshot);

  const focused = () => page.evaluate(() => {
    const element = document.activeElement;
    const cell = element.closest('td');
    return cell && [cell.parentNode.sectionRowIndex, cell.cellIndex, element.getAttribute('aria-label') || element.textContent];
  });
  await table.getByRole('textbox', { name: 'α₁, °' }).first().focus();
  for (const [key, at] of [['ArrowRight', [0, 6, 'α₂, °']], ['ArrowDown', [1, 6, 'α₂, °']], ['ArrowLeft', [1, 5, 'α₁, °']],
    ['ArrowLeft', [1, 4, '0,107']], ['ArrowUp', [0, 4, '0,094']], ['ArrowRight', [0, 5, 'α₁, °']]]) {
    await page.keyboard.press(key);
    await bench.until(async () => JSON.stringify(await focused()) === JSON.stringify(at), `${key} goes to ${at}`);
  }
  await page.keyboard.type('12,5');
  await page.keyboard.press('Enter');
  await bench.until(async () => (await table.locator('tbody tr').nth(0).locator('input').first().inputValue()) === '12,5',
    'Enter keeps the angle typed');
  await page.keyboard.press('ArrowRight');
  await bench.until(async () => JSON.stringify(await focused()) === JSON.stringify([0, 6, 'α₂, °']),
    'and the arrows go on from the cell');
  assert.deepEqual(page.errors, []);
});

test('journal: its window from the keyboard: the table one tab stop that keeps its current cell, Tab on to the buttons and back; a note announced once, alone, as it replaces another; a pressed button\'s new caption announced', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  // Every line the page's polite live region receives from now on.
  await page.evaluate(() => {
    window.heard = [];
    new MutationObserver((changes) => changes.forEach((change) => change.addedNodes.forEach((node) =>
      window.heard.push(...Array.from(node.children, (line) => line.textContent)))))
      .observe(document.getElementById('announcements'), { childList: true });
  });
  const heard = () => page.evaluate(() => window.heard);
  const hears = (text) => bench.until(async () => (await heard()).includes(text), `«${text}» is announced`);
  const focused = () => page.evaluate(() => {
    const element = document.activeElement;
    const cell = element.closest('td');
    return cell ? [cell.parentNode.sectionRowIndex, cell.cellIndex] : element.textContent;
  });
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  const rheostat = page.getByRole('slider', { name: 'Реостат' });
  await rheostat.focus();
  await page.keyboard.press('Control+j');
  await bench.until(async () => (await table.count()) === 1 && await table.isVisible(), 'the journal is open');
  const note = (row) => `Показания записаны в строку ${row}. Введите углы α₁ и α₂, прочитанные по шкале компаса.`;
  await rheostat.focus();
  await page.keyboard.press('Control+r');
  await hears(note(1));
  for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Control+r');
  await hears(note(2));
  assert.equal((await heard()).filter((line) => line.includes('строку')).length, 2, 'each note is announced alone, once');
  assert.equal(await page.locator('[role=paragraph]').filter({ hasText: 'строку 2' }).textContent(), note(2),
    'the note beside the table reads once');

  // The new run's first angle is the table's one tab stop, which Tab from the bench reaches.
  assert.deepEqual(await table.evaluate((element) => Array.from(element.querySelectorAll('[tabindex="0"]'),
    (stop) => stop.closest('td') && [stop.closest('tr').sectionRowIndex, stop.closest('td').cellIndex])), [[1, 5]]);
  for (let n = 0; n < 12 && typeof await focused() !== 'object'; ++n) await page.keyboard.press('Tab');
  assert.deepEqual(await focused(), [1, 5], 'Tab comes into the table on its current cell');
  await page.keyboard.press('ArrowUp');
  await bench.until(async () => JSON.stringify(await focused()) === '[0,5]', 'the arrows move the current cell');
  for (const name of ['Записать показания', 'Удалить строку', 'Показать расчёт']) {
    await page.keyboard.press('Tab');
    await bench.until(async () => (await focused()) === name, `Tab goes on to «${name}»`);
  }
  await page.keyboard.press('Space');
  await hears('Скрыть расчёт');
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Shift+Tab');
  await bench.until(async () => JSON.stringify(await focused()) === '[0,5]', 'Shift+Tab comes back to the cell left');

  // A refusal replacing another is announced as it is, and the angle kept before it stays.
  await page.keyboard.type('45');
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowRight');
  await bench.until(async () => JSON.stringify(await focused()) === '[0,6]', 'on to α₂');
  await page.keyboard.type('95');
  await page.keyboard.press('Enter');
  await hears('Опыт 1, α₂, °: угол должен быть от 0 до 90°.');
  await page.keyboard.type('x');
  await page.keyboard.press('Enter');
  await hears('Опыт 1, α₂, °: введите число градусов, например 45 или 44,5.');
  assert.equal((await heard()).filter((line) => line.includes('Опыт 1')).length, 2, 'each refusal is announced alone, once');
  assert.equal(await table.locator('tbody tr').first().locator('input').first().inputValue(), '45');
  assert.deepEqual(await focused(), [0, 6], 'the keyboard stays on the cell');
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

  // The journal's own menu bar in its window: its items, and its shortcuts taken from the
  // browser's (Ctrl+S saves the journal, not the page).
  const journal = page.locator('.window', { has: table });
  assert.deepEqual(await journal.getByRole('menubar').getByRole('button').allTextContents(), ['Журнал']);
  await journal.getByRole('button', { name: 'Журнал' }).click();
  assert.deepEqual((await journal.getByRole('menuitem').allTextContents()).map((text) => text.replace(/Ctrl\+.$/, '')),
    ['Записать показания', 'Удалить строку', 'Показать расчёт', 'Открыть…', 'Сохранить…', 'Печать…', 'Закрыть']);
  await page.keyboard.press('Escape');
  await table.getByRole('textbox').first().focus();
  const download = page.waitForEvent('download');
  await page.keyboard.press('Control+s');
  assert.equal((await download).suggestedFilename(), 'журнал.csv', 'Ctrl+S in the journal saves it');
  // The bench's window and the other windows keep no menu bar of their own.
  assert.equal(await page.locator('.window .menubar:visible').count(), 1);
  assert.deepEqual(page.errors, []);
});

// Two runs with their angles, recorded with the journal open; resolves to the table.
async function twoRuns(page) {
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await page.keyboard.press('Control+j');
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.count()) === 1 && await table.isVisible(), 'the journal is open');
  const rheostat = page.getByRole('slider', { name: 'Реостат' });
  await rheostat.focus();
  await page.keyboard.press('Control+r');
  for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Control+r');
  await bench.until(async () => (await table.locator('tbody tr').count()) === 2, 'both runs are in the table');
  const cells = table.getByRole('textbox');
  for (const [index, angle] of [[0, '9'], [1, '9,5'], [2, '10,5'], [3, '10,5']]) {
    await cells.nth(index).fill(angle);
    await cells.nth(index).press('Enter');
  }
  await bench.roundTrip(page);
  return table;
}

// The table's rows as they read, a typed angle as its cell's box holds it.
async function rows(table) {
  return table.locator('tbody tr').evaluateAll((lines) => lines.map((line) => Array.from(line.cells)
    .map((cell) => (cell.querySelector('input') || {}).value ?? cell.textContent)));
}

// The open box's button that has the keyboard focus.
function focusedButton(page) {
  return page.evaluate(() => document.activeElement.closest('.dialog') && document.activeElement.textContent);
}

test('journal: a saved CSV opened back through the browser\'s file chooser gives the same table; unsaved rows are offered for saving first (Yes, No, Cancel from the keyboard); a damaged file says why and keeps the rows; a closed chooser changes nothing', async () => {
  const fs = require('node:fs');
  const first = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const saved = await rows(await twoRuns(first));
  const download = first.waitForEvent('download');
  await first.getByRole('button', { name: 'Сохранить…' }).click();
  const csv = fs.readFileSync(await (await download).path());

  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await page.keyboard.press('Control+j');
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.count()) === 1 && await table.isVisible(), 'the journal is open');
  const choosers = [];
  page.on('filechooser', (chooser) => choosers.push(chooser));
  // Nothing unsaved: the chooser opens at once, offering CSV files.
  await page.getByRole('button', { name: 'Открыть…' }).click();
  await bench.until(() => choosers.length === 1, 'the browser\'s file chooser opens');
  assert.equal(await choosers[0].element().getAttribute('accept'), '.csv');
  await choosers[0].setFiles({ name: 'журнал.csv', mimeType: 'text/csv', buffer: csv });
  await bench.until(async () => (await table.locator('tbody tr').count()) === 2, 'the file\'s runs are in the table');
  assert.deepEqual(await rows(table), saved);

  // A third run, unsaved: Open, pressed from the keyboard, asks first, the question read by its
  // title and text, the focus on Yes; Escape is Cancel and keeps the rows without a chooser.
  await page.getByRole('slider', { name: 'Реостат' }).focus();
  await page.keyboard.press('Control+r');
  await bench.until(async () => (await table.locator('tbody tr').count()) === 3, 'the third run is in the table');
  const kept = await rows(table);
  const question = page.getByRole('alertdialog', { name: 'Журнал не сохранён' });
  const open = page.getByRole('button', { name: 'Открыть…' });
  await open.focus();
  await page.keyboard.press('Enter');
  await bench.until(async () => (await question.count()) === 1, 'the unsaved rows\' question is asked');
  const described = await question.getAttribute('aria-describedby');
  assert.equal(await page.locator(`[id="${described}"]`).textContent(),
    'В журнале есть несохранённые измерения. Сохранить их?');
  assert.deepEqual((await bench.dialog(page)).buttons, ['Да', 'Нет', 'Отмена']);
  assert.equal(await focusedButton(page), 'Да');
  await page.keyboard.press('Escape');
  await bench.until(async () => (await question.count()) === 0, 'Escape closes the question');
  await bench.roundTrip(page);
  assert.equal(choosers.length, 1, 'Cancel opens no chooser');
  assert.deepEqual(await rows(table), kept);

  // Tab goes round the three buttons; Enter on No goes on to the chooser, where a damaged
  // file is refused with the line it is damaged on, and the rows stay as they were.
  assert.equal(await open.evaluate((button) => document.activeElement === button), true,
    'the focus is back on Open');
  await page.keyboard.press('Enter');
  await bench.until(async () => (await question.count()) === 1, 'the question is asked again');
  for (const expected of ['Нет', 'Отмена', 'Да', 'Нет']) {
    await page.keyboard.press('Tab');
    assert.equal(await focusedButton(page), expected);
  }
  await page.keyboard.press('Enter');
  await bench.until(() => choosers.length === 2, 'No goes on to the file chooser');
  const damaged = csv.toString('utf8').replace('\r\n1;8;10;75;0,094;9;', '\r\n1;8;10;75;0,094;девять;');
  await choosers[1].setFiles({ name: 'журнал.csv', mimeType: 'text/csv', buffer: Buffer.from(damaged) });
  const refusal = 'Файл не открыт: строка 4 (опыт 1) повреждена. Журнал остался прежним.';
  await bench.until(async () => (await bench.dialog(page))?.text === refusal,
    'the damaged file is refused with a clear message');
  await page.keyboard.press('Enter');
  await bench.until(async () => (await bench.dialog(page)) === null, 'the message is closed');
  assert.deepEqual(await rows(table), kept);

  // Yes saves the rows first, as a download, then opens the chooser.
  await open.click();
  await bench.until(async () => (await question.count()) === 1, 'the question is asked a third time');
  const savedFirst = page.waitForEvent('download');
  await page.keyboard.press('Enter');
  assert.match(fs.readFileSync(await (await savedFirst).path(), 'utf8'), /\r\n3;8;10;75;0,094;;;;\r\n$/);
  await bench.until(() => choosers.length === 3, 'then the chooser opens');
  // The student closes the chooser (the browser tells the page so): the rows stay, and the
  // journal takes the student's input again.
  await choosers[2].element().dispatchEvent('cancel');
  await page.getByRole('button', { name: 'Записать показания' }).click();
  await bench.until(async () => (await table.locator('tbody tr').count()) === 4, 'a run is recorded after the chooser');
  assert.deepEqual((await rows(table)).slice(0, 3), kept);
  assert.deepEqual(first.errors, []);
  assert.deepEqual(page.errors, []);
});

test('journal: Print shows the one-page report alone in the browser\'s print view, with the table, the graph, the result and a line for the name', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1400, height: 900 });
  const table = await twoRuns(page);
  // The browser's print dialog cannot be answered here: the page's call to it is counted, and
  // the page is printed as the dialog would print it.
  await page.evaluate(() => { window.printCalls = 0; window.print = () => { window.printCalls += 1; }; });
  await page.getByRole('button', { name: 'Печать…' }).click();
  await bench.until(() => page.evaluate(() => window.printCalls === 1), 'the report is printed');
  assert.equal(await page.getByRole('button', { name: 'Показать расчёт' }).count(), 1,
    'the window goes on hiding the calculation');

  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.locator('#bench').isVisible(), false, 'the bench is not printed');
  const report = page.locator('.print-report');
  assert.equal(await report.isVisible(), true);
  const text = await report.innerText();
  assert.match(text, /^Журнал измерений/);
  assert.match(text, /Место: .+\nДата: \d\d\.\d\d\.\d{4}/);
  // The computed columns too, whatever the window shows.
  assert.deepEqual(await report.locator('tr').nth(1).locator('td').allTextContents(),
    ['1', '8', '10', '75', '0,094', '9', '9,5', '9,25', '20,2']);
  assert.deepEqual(await report.locator('tr').nth(2).locator('td').allTextContents(),
    ['2', '8', '10', '65', '0,107', '10,5', '10,5', '10,5', '20,2']);
  assert.match(text, /\nBг = \(20,2 ± 2,1\) мкТл, P = 0,95; 10 %\n/);
  assert.match(text, /\nСтудент: _+ Группа: _+$/);
  // The graph in vector shapes, with its fitted line.
  assert.equal(await report.locator('svg line[stroke="#c81e1e"]').count(), 1, 'the graph has its fitted line');
  const pdf = await page.pdf({ format: 'A4' });
  if (process.env.BENCH_REPORT_PDF) require('node:fs').writeFileSync(process.env.BENCH_REPORT_PDF, pdf);
  assert.equal(pdf.toString('latin1').match(/\/Type\s*\/Page\b/g).length, 1, 'one page');

  // Once the browser has printed, the report leaves the page, which prints as the bench again.
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  assert.equal(await report.count(), 0);
  assert.equal(await page.locator('#bench').isVisible(), true);
  assert.deepEqual(page.errors, []);
});
