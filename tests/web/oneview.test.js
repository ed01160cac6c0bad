// The bench and the journal on one page: beside each other where the page holds both (1366 × 768),
// one at a time with the swap control where it does not (1024 × 768), a full-screen sheet on a
// phone held upright or on its side (no page growth, no sideways scroll, no zoom, targets for a
// finger); Ctrl+J and F6 between the two; the printed report typeset, its graph in vector shapes,
// and 20 runs on two pages with the table's head again on the second and the result with the graph.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

// The page's geometry: the bench's client area, the journal's window, the viewport, the page's
// scrolling width and zoom, and which window the keyboard is in.
function geometry(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const journal = Array.from(document.querySelectorAll('.window')).find((w) => w.style.visibility === 'visible');
    const swap = document.querySelector('.swap');
    return {
      bench: box(document.querySelector('#bench .client')),
      journal: journal && box(journal),
      journalShown: !!journal && getComputedStyle(journal).visibility === 'visible',
      // The page's width, less the room it keeps for its scroll bar.
      view: { width: document.body.clientWidth, height: document.documentElement.clientHeight },
      scrollWidth: document.documentElement.scrollWidth,
      scrollHeight: document.documentElement.scrollHeight,
      zoom: window.visualViewport.scale,
      swap: swap && !swap.hidden ? swap.textContent : null,
      focus: journal && journal.contains(document.activeElement) ? 'journal'
        : document.querySelector('#bench').contains(document.activeElement) ? 'bench' : 'elsewhere',
    };
  });
}

const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
const within = (a, view) => a.left >= 0 && a.top >= 0 && a.right <= view.width + 0.5 && a.bottom <= view.height + 0.5;

async function openJournal(page) {
  await page.getByRole('slider', { name: 'Реостат' }).focus();
  await page.keyboard.press('Control+j');
  await bench.until(async () => (await geometry(page)).journalShown, 'the journal is open');
  await bench.roundTrip(page);
}

test('one page: at 1366 × 768 the journal stands beside the bench, nothing covered, and Ctrl+J and F6 go between them', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1366, height: 768 });
  await openJournal(page);
  const g = await geometry(page);
  assert.ok(apart(g.bench, g.journal), JSON.stringify(g));
  assert.ok(within(g.bench, g.view) && within(g.journal, g.view), JSON.stringify(g));
  assert.ok(g.bench.width >= 800 && g.bench.height >= 450, 'the bench at its design size at least');
  assert.ok(g.journal.height >= g.view.height - 1, 'the journal at the page\'s full height');
  assert.ok(g.scrollWidth <= g.view.width, 'no sideways scroll');
  assert.equal(g.swap, null, 'no swap control while both are shown');
  assert.equal(g.focus, 'journal', 'Ctrl+J brings the keyboard to the journal');
  // The table fills its box.
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  const widths = await table.evaluate((t) => [t.clientWidth, t.tHead.rows[0].getBoundingClientRect().width]);
  assert.ok(widths[1] >= widths[0] - 2, `the table's head as wide as its box: ${widths}`);
  await page.keyboard.press('Control+j');
  await bench.until(async () => (await geometry(page)).focus === 'bench', 'Ctrl+J again takes the keyboard back to the bench');
  await page.keyboard.press('F6');
  await bench.until(async () => (await geometry(page)).focus === 'journal', 'F6 goes to the journal');
  await page.keyboard.press('F6');
  await bench.until(async () => (await geometry(page)).focus === 'bench', 'and F6 back to the bench');
  assert.deepEqual(page.errors, []);
});

test('one page: at 1024 × 768 one at a time, the swap control and Ctrl+J bring the other forward', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1024, height: 768 });
  await openJournal(page);
  let g = await geometry(page);
  assert.equal(g.swap, 'Стенд ↔ Журнал');
  assert.deepEqual([g.journal.left, g.journal.top, g.journal.width, g.journal.height], [0, 0, g.view.width, g.view.height],
    'the journal covers the page');
  assert.equal(g.focus, 'journal');
  await page.getByRole('button', { name: 'Стенд ↔ Журнал' }).click();
  await bench.until(async () => !(await geometry(page)).journalShown, 'the swap control brings the bench forward');
  assert.equal((await geometry(page)).focus, 'bench');
  await page.keyboard.press('Control+j');
  await bench.until(async () => (await geometry(page)).journalShown, 'Ctrl+J shows the journal again');
  g = await geometry(page);
  assert.equal(g.focus, 'journal');
  assert.ok(g.scrollWidth <= g.view.width, 'no sideways scroll');
  assert.deepEqual(page.errors, []);
});

test('one page: on a phone the journal is a sheet inside the viewport, upright and on its side, at zoom 1, its targets at least 24 pixels high', async () => {
  const page = await bench.openBench(browser, server.url, { width: 390, height: 844 });
  const upright = await geometry(page);
  await openJournal(page);
  for (const [width, height] of [[390, 844], [844, 390], [390, 844]]) {
    await page.setViewportSize({ width, height });
    await bench.until(async () => {
      const g = await geometry(page);
      return Math.abs(g.journal.width - g.view.width) <= 1 && Math.abs(g.journal.height - height) <= 1;
    }, `the sheet follows the turn to ${width} × ${height}`);
    await bench.roundTrip(page);
    const g = await geometry(page);
    assert.ok(within(g.journal, g.view), JSON.stringify(g));
    assert.equal(g.zoom, 1);
    assert.ok(g.scrollWidth <= g.view.width, `no sideways scroll at ${width} × ${height}: ${g.scrollWidth}`);
    if (width === 390) assert.ok(g.scrollHeight <= upright.scrollHeight, 'the page does not grow');
    assert.ok(g.swap, 'the swap control is there');
    const low = await page.evaluate(() => {
      const sheet = Array.from(document.querySelectorAll('.window')).find((w) => w.style.visibility === 'visible');
      return Array.from(sheet.querySelectorAll('button, td, th, .menu-title, .swap'))
        .concat([document.querySelector('.swap')])
        .map((e) => [e.textContent.trim().slice(0, 20), e.getBoundingClientRect().height])
        .filter(([, h]) => h > 0 && h < 24);
    });
    assert.deepEqual(low, [], 'every target at least 24 pixels high');
  }
  assert.deepEqual(page.errors, []);
});

// Records `runs` runs with the source on, stepping the rheostat, and types both angles of each.
async function recordRuns(page, runs) {
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await openJournal(page);
  const rheostat = page.getByRole('slider', { name: 'Реостат' });
  await rheostat.focus();
  for (let i = 0; i < runs; ++i) {
    await page.keyboard.press('Control+r');
    await page.keyboard.press('ArrowLeft');
  }
  const table = page.getByRole('table', { name: 'Таблица измерений' });
  await bench.until(async () => (await table.locator('tbody tr').count()) === runs, `${runs} runs in the table`);
  const cells = table.getByRole('textbox');
  for (let i = 0; i < 2 * runs; ++i) {
    await cells.nth(i).fill(String(9 + Math.floor(i / 2) * 0.2).replace('.', ','));
    await cells.nth(i).press('Enter');
  }
  await bench.roundTrip(page);
}

// The report as the browser prints it to A4, each page's text as poppler reads it.
async function printedPages(page) {
  await page.evaluate(() => { window.print = () => { window.printed = true; }; });
  await page.getByRole('button', { name: 'Печать…' }).click();
  await bench.until(() => page.evaluate(() => window.printed === true), 'the report is printed');
  await page.emulateMedia({ media: 'print' });
  // What the report holds, before the browser's printing ends it.
  const report = page.locator('.print-report');
  const parts = { svg: await report.locator('svg').count(), img: await report.locator('img').count(),
    sub: await report.locator('sub').allTextContents() };
  const pdf = await page.pdf({ format: 'A4' });
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'report-')), 'report.pdf');
  fs.writeFileSync(file, pdf);
  if (process.env.BENCH_REPORT_PDF) fs.copyFileSync(file, process.env.BENCH_REPORT_PDF);
  const pages = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).split('\f');
  return { pages: pages.filter((text) => text.trim() !== ''), parts };
}

test('one page: the printed report is typeset, its graph vector shapes, 5 runs on one page', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1366, height: 768 });
  await recordRuns(page, 5);
  const { pages, parts } = await printedPages(page);
  assert.equal(pages.length, 1);
  for (const index of ['ср', 'сл', 'пр', 'г']) assert.doesNotMatch(pages[0], new RegExp('_' + index), pages[0]);
  assert.match(pages[0], /αср, °/);
  // The graph's words and numbers are text in the PDF, not a picture: its axes' names, and its
  // numbers up to the round one beyond the largest point.
  assert.match(pages[0], /tg α/);
  assert.match(pages[0], /I, А/);
  assert.equal(parts.svg, 1);
  assert.equal(parts.img, 0);
  assert.ok(['ср', 'г', 'сл', 'пр'].every((index) => parts.sub.includes(index)), parts.sub.join(' '));
  assert.deepEqual(page.errors, []);
});

test('one page: 20 runs print on two pages, the table\'s head again on the second, the result with the graph', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1366, height: 768 });
  await recordRuns(page, 20);
  const { pages } = await printedPages(page);
  assert.equal(pages.length, 2, pages.join('\n=====\n'));
  assert.match(pages[1], /№ +ε, В/, 'the table\'s head on page 2');
  assert.match(pages[1], /\n *20 /, 'the last run on page 2');
  assert.match(pages[1], /Bг = \(/, 'the result on page 2');
  assert.match(pages[1], /tg α/, 'with the graph');
  assert.match(pages[1], /Студент: _+ +Группа: _+/, 'and the name line');
  assert.doesNotMatch(pages[0], /Bг = \(/);
  assert.deepEqual(page.errors, []);
});
