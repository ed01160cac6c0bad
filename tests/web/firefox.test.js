// The main paths in a second browser: Debian's Firefox ESR, driven with puppeteer-core over
// WebDriver BiDi. The page loads, the source goes on and off, the switch reverses the current,
// the voltammeter shows the answers, a rheostat turned too far down gives the overload message,
// the keyboard works the sliders, a thumb that fills its track keeps its value under a tiny
// drag, the authors window shows every line, and an angle typed into the journal is kept when
// the student clicks the next cell or goes on with an arrow.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const puppeteer = require('puppeteer-core');
const bench = require('./support.js');

const captions = {
  main: 'Моделирование определения горизонтальной составляющей индукции магнитного поля Земли',
  locked: 'При работе размер окна изменить нельзя!',
};
const cyan = [192, 255, 255];

let server;
let browser;
before(async () => {
  server = await bench.serveSite();
  browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.BENCH_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': 'ru-RU', 'intl.regional_prefs.use_os_locales': false },
  });
});
after(async () => {
  await browser.close();
  await server.close();
});

async function openBench({ width = 1000, height = 700 } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({ width, height });
  await page.goto(server.url);
  await bench.until(() => page.evaluate(() => !document.querySelector('#bench').hidden), 'the bench shows',
    { timeout: 20000 });
  return page;
}

// Waits until the program has handled every event queued before this call: a hover over the
// source and then over bare bench are queued behind them, and the tooltips the program gives
// the canvas for them show that it has got that far.
async function handled(page) {
  const g = await bench.layout(page);
  for (const [spot, tip] of [[g.sourceSpot, bench.tips.source], [g.bareSpot, '']]) {
    await page.evaluate(([x, y]) => {
      const canvas = document.querySelector('#bench .client > canvas');
      const box = canvas.getBoundingClientRect();
      canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: box.left + x, clientY: box.top + y, bubbles: true }));
    }, [spot.x, spot.y]);
    await until(page, `the tooltip is «${tip}»`, (tip) => document.querySelector('#bench .client > canvas').title === tip, tip);
  }
}

// Waits until `check` run in the page with `args` gives a true value.
function until(page, what, check, ...args) {
  return bench.until(() => page.evaluate(check, ...args), what, { timeout: 10000 });
}

// What assistive technology is told a control of the bench shows.
function description(page, name) {
  return page.evaluate((name) => document.querySelector(`#bench [aria-label="${name}"]`).getAttribute('aria-description'), name);
}

function sliderValue(page, name) {
  return page.evaluate((name) => Number(document.querySelector(`.scrollbar[aria-label="${name}"]`).getAttribute('aria-valuenow')), name);
}

function waitForSlider(page, name, value) {
  return until(page, `${name} shows ${value}`, (name, value) =>
    document.querySelector(`.scrollbar[aria-label="${name}"]`).getAttribute('aria-valuenow') === String(value), name, value);
}

function waitForTitle(page, title) {
  return until(page, `the title is ${title}`, (title) => document.title === title, title);
}

// The centre of an element of the page.
function centreOf(page, selector) {
  return page.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, selector);
}

test('Firefox: load, the source on and off, the switch reverses, the answers show', async () => {
  const page = await openBench();
  assert.equal(await page.title(), captions.main);
  assert.equal(await description(page, 'Амперметр'), '0.000 ампера');
  const g = await bench.layout(page);

  await bench.clickAt(page, g.sourceSpot);
  await waitForTitle(page, captions.locked);
  await bench.until(async () => (await description(page, 'Амперметр')) !== '0.000 ампера', 'the ammeter shows a current');
  const direction = await description(page, 'Ключ');
  await bench.clickAt(page, g.switchSpot);
  await bench.until(async () => (await description(page, 'Ключ')) !== direction, 'the switch reverses the current');

  const answer = [Math.round(g.answer.left + 140), Math.round(g.answer.top + 4)];
  assert.notDeepEqual(await bench.pixel(page, ...answer), cyan, 'the answers are hidden');
  await bench.clickAt(page, g.meterSpot);
  await until(page, 'the answers show', ([x, y, colour]) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const ratio = canvas.width / canvas.clientWidth;
    const d = canvas.getContext('2d').getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data;
    return d[0] === colour[0] && d[1] === colour[1] && d[2] === colour[2];
  }, [...answer, cyan]);

  await bench.clickAt(page, g.sourceSpot);
  await waitForTitle(page, captions.main);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Firefox: the keyboard works the sliders, and the rheostat turned too far down gives one overload message', async () => {
  const page = await openBench();
  await page.focus('.scrollbar[aria-label="Реостат"]');
  // The internal resistance to 0 Ω (Tab twice reaches it), the rheostat to 9 Ω, the source on.
  for (const key of ['Tab', 'Tab', 'Home']) await page.keyboard.press(key);
  await page.keyboard.down('Shift');
  for (const key of ['Tab', 'Tab']) await page.keyboard.press(key);
  await page.keyboard.up('Shift');
  await page.keyboard.press('Home');
  for (let i = 0; i < 9; ++i) await page.keyboard.press('ArrowRight');
  await waitForSlider(page, 'Реостат', 9);
  assert.equal(await sliderValue(page, 'Внутреннее сопротивление источника'), 0);
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await waitForTitle(page, captions.locked);

  // 8 V over 8 Ω is 1 A, allowed; over 7 Ω too much.
  const left = await centreOf(page, '.scrollbar[aria-label="Реостат"] .left');
  await page.mouse.click(left.x, left.y);
  await waitForSlider(page, 'Реостат', 8);
  await bench.until(async () => (await description(page, 'Амперметр')) === '1.000 ампера', 'the ammeter shows 1 A');
  await page.keyboard.press('ArrowLeft');
  await until(page, 'the overload message', () => !!document.querySelector('.veil .dialog'));
  assert.equal(await page.evaluate(() => document.querySelector('.veil .dialog .titlebar').textContent), 'Ошибка');
  await page.keyboard.press('Enter');
  await waitForTitle(page, captions.main);
  assert.equal(await page.evaluate(() => document.querySelectorAll('.veil').length), 0, 'no box is left open');
  assert.equal(await sliderValue(page, 'Реостат'), 7);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Firefox: a thumb that fills its track keeps its value under a tiny drag', async () => {
  const page = await openBench();
  for (const [name, value] of [['ЭДС источника', 8], ['Внутреннее сопротивление источника', 10], ['Замедление времени', 5]]) {
    for (const by of [1, 3, -2]) {
      const thumb = await centreOf(page, `.scrollbar[aria-label="${name}"] .thumb`);
      await page.mouse.move(thumb.x, thumb.y);
      await page.mouse.down();
      await page.mouse.move(thumb.x + by, thumb.y, { steps: 2 });
      await page.mouse.up();
      await handled(page);
      assert.equal(await sliderValue(page, name), value, `${name} after a drag of ${by} px`);
    }
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Firefox: the authors window shows every line of its label', async () => {
  const page = await openBench();
  await page.evaluate(() => Array.from(document.querySelectorAll('.menu-title')).find((b) => b.textContent === 'Помощь').click());
  await page.evaluate(() => Array.from(document.querySelectorAll('.menu-list .item')).find((b) => b.textContent === 'Авторы').click());
  await until(page, 'the authors window shows', () => document.querySelector('.window')?.style.visibility === 'visible');
  // The label's last line, «трекер задач проекта», is inked above the label's bottom edge: the
  // rows of the label's lower part that carry dark text.
  const inked = await bench.until(() => page.evaluate(() => {
    const canvas = document.querySelector('.window canvas');
    const ratio = canvas.width / canvas.clientWidth;
    const context = canvas.getContext('2d');
    // The label's place in the window's pixels: 120, 3000, 3135 × 1215 twips.
    const left = 8, top = 200, width = 209, height = 81;
    const data = context.getImageData(left * ratio, top * ratio, width * ratio, height * ratio).data;
    const rows = [];
    for (let y = 0; y < height * ratio; ++y) {
      let dark = 0;
      for (let x = 0; x < width * ratio; ++x) if (data[(y * width * ratio + x) * 4] < 100) ++dark;
      rows.push(dark);
    }
    return rows.length && rows;
  }), 'the label is drawn');
  // Six lines of text: six runs of inked rows, the last ending before the label's bottom border.
  let runs = 0;
  for (let y = 0; y < inked.length; ++y) if (inked[y] > 0 && (y === 0 || inked[y - 1] === 0)) ++runs;
  assert.equal(runs, 6, `six lines inked (${runs})`);
  assert.equal(inked[inked.length - 1], 0, 'the last line ends inside the label');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Firefox: on a phone-sized page the About box holds its web address', async () => {
  const page = await openBench({ width: 390, height: 844 });
  await page.evaluate(() => Array.from(document.querySelectorAll('.menu-title')).find((b) => b.textContent === 'Помощь').click());
  await page.evaluate(() => Array.from(document.querySelectorAll('.menu-list .item')).find((b) => b.textContent === 'О программе').click());
  await until(page, 'the About box shows', () => !!document.querySelector('.veil .dialog'));
  const fit = await page.evaluate(() => {
    const box = document.querySelector('.veil .dialog');
    const text = box.querySelector('.text');
    return { address: text.textContent.includes('https://'), inside: text.scrollWidth <= text.clientWidth,
      onPage: box.getBoundingClientRect().right <= document.documentElement.clientWidth };
  });
  assert.deepEqual(fit, { address: true, inside: true, onPage: true });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Firefox: an angle typed into the journal is kept when the student clicks the next cell or goes on with an arrow', async () => {
  const page = await openBench({ width: 1400, height: 900 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await page.keyboard.down('Control');
  await page.keyboard.press('r');
  await page.keyboard.press('r');
  await page.keyboard.up('Control');
  await until(page, 'two runs are in the table', () => document.querySelectorAll('table.grid tbody tr').length === 2);
  const cell = async (row, column) => {
    const box = await page.evaluate(([row, column]) => {
      const r = document.querySelectorAll('table.grid tbody tr')[row].querySelectorAll('input')[column].getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, [row, column]);
    await page.mouse.click(box.x, box.y);
  };
  await cell(0, 0);
  await page.keyboard.type('9');
  await cell(0, 1);
  await page.keyboard.type('9,5');
  await page.keyboard.press('Enter');
  await cell(1, 0);
  await page.keyboard.type('10');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.type('10,5');
  await page.keyboard.press('Enter');
  await handled(page);
  // Shown with the separator of the browser's number format.
  assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('table.grid tbody input'),
    (i) => i.value.replace(',', '.'))), ['9', '9.5', '10', '10.5']);
  assert.deepEqual(page.errors, []);
  await page.close();
});
