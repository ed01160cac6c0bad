// A tab of the bench hidden behind another: it draws nothing, while the program goes on (the
// charges' circuit answers the keyboard, the ammeter reads the new current); brought to the
// front, it shows the bench as it is now. Chromium is driven through puppeteer-core, which opens
// pages as tabs of one window, so that all but the front one are hidden.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const puppeteer = require('puppeteer-core');
const bench = require('./support.js');

let server;
let browser;
before(async () => {
  server = await bench.serveSite();
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'] });
});
after(async () => {
  await browser.close();
  await server.close();
});

const canvasPicture = (page) => page.evaluate(() => document.querySelector('#bench .client > canvas').toDataURL());
const ammeter = (page) => page.evaluate(() => document.querySelector('#bench [aria-label="Амперметр"]').getAttribute('aria-description'));

test('a hidden tab draws nothing while the bench goes on, and is current again as soon as it is shown', async () => {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({ width: 1000, height: 700 });
  await page.goto(server.url + '?lang=ru');
  await bench.until(() => page.evaluate(() => !document.querySelector('#bench').hidden), 'the bench shows', { timeout: 20000 });
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await bench.until(() => page.evaluate(() => document.querySelector('#bench').classList.contains('locked')), 'the source is on');
  // Shown, the running charges change the picture.
  const shown = await canvasPicture(page);
  await bench.until(async () => (await canvasPicture(page)) !== shown, 'the charges move on the screen');

  const front = await browser.newPage();
  await bench.until(() => page.evaluate(() => document.visibilityState === 'hidden'), 'the bench\'s tab is hidden');
  // Whatever the page presented up to now has reached the canvas: from here on nothing does.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  const hidden = await canvasPicture(page);
  const current = await ammeter(page);
  // The rheostat one step down from the keyboard: the program answers while the tab is hidden.
  await page.evaluate(() => {
    const bar = document.querySelector('.scrollbar[aria-label="Реостат"]');
    bar.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', bubbles: true }));
  });
  await bench.until(async () => (await ammeter(page)) !== current, 'the ammeter reads the new current');
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
  assert.ok((await canvasPicture(page)) === hidden, 'nothing drawn on the hidden tab\'s canvas');

  await page.bringToFront();
  await bench.until(async () => (await canvasPicture(page)) !== hidden, 'the shown tab draws the bench as it is now',
    { timeout: 3000 });
  assert.deepEqual(page.errors, []);
  await front.close();
  await page.close();
});
