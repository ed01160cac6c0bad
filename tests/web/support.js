// Shared helpers of the browser tests: a static server for the built site on the loopback
// address, Debian's Chromium, waits with a deadline, and readings of what the page shows
// (canvas pixels, the screen, the ammeter, the charges on the top wire, the sliders).
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { chromium } = require('playwright-core');

const siteDir = path.resolve(process.env.BENCH_SITE_DIR || path.join(__dirname, '..', '..', 'build-web', 'site'));

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.woff2': 'font/woff2',
  '.pdf': 'application/pdf', '.txt': 'text/plain; charset=utf-8',
};

// Serves the site on 127.0.0.1 at a free port; resolves to its address and a closer.
function serveSite(dir = siteDir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(dir, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => server.close(done)),
  })));
}

// Debian's Chromium, headless, with nothing of its own going to the network.
function launchBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-quic'],
  });
}

// A fresh page with the bench loaded and its first frame drawn; `languages` is the browser's
// list of preferred languages where it names more than the locale's.
async function openBench(browser, url, { locale = 'ru-RU', languages, width = 1000, height = 700, scale = 1 } = {}) {
  const context = await browser.newContext({ locale, viewport: { width, height }, deviceScaleFactor: scale });
  if (languages) await context.addInitScript((list) => Object.defineProperty(Navigator.prototype, 'languages', { get: () => list }), languages);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(url);
  await page.waitForSelector('#bench:not([hidden])');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  return page;
}

// The bench's layout, as the window lays it out: for the client width, but never wider than
// 16:9 of the client height.
async function layout(page) {
  const W = await page.evaluate(() => {
    const canvas = document.querySelector('#bench .client > canvas');
    return Math.min(canvas.clientWidth, canvas.clientHeight * 16 / 9);
  });
  const source = { left: 10, top: 5, width: W * 0.2, height: Math.floor(96 / 200 * W * 0.2) };
  const meter = { left: 10, top: W / 4, width: W * 0.2, height: Math.floor(257 / 200 * W * 0.2) };
  const switchWidth = W / 6;
  const switchLeft = W * 0.2 * 1.1 + W * 0.2 - switchWidth * 3 / 4;
  return {
    W,
    source,
    meter,
    // Spots that only the source, the switch and the voltammeter take clicks at.
    sourceSpot: { x: source.left + source.width * 0.05, y: source.top + source.height * 0.5 },
    // A spot of bare bench, below the switch and left of the loop: no control there.
    bareSpot: { x: W * 0.5, y: W * 0.48 },
    switchSpot: { x: switchLeft + switchWidth / 2, y: W / 4 },
    meterSpot: { x: meter.left + meter.width / 2, y: meter.top + meter.height * 0.3 },
    dialCentre: { x: W * 3 / 4, y: W / 4 },
    needleLength: W * 0.21,
    answer: { left: meter.left + meter.width, top: meter.top + meter.height - 52 },
    topWire: 8,
  };
}

// Waits until `check` (an async function) gives a true value, trying again every few
// milliseconds; fails with `what` past the deadline. Resolves to that value.
async function until(check, what, { timeout = 5000 } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeout} ms waiting until ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const tips = { source: 'Источник ЭДС', rheostat: 'Реостат', ammeter: 'Сила тока, А' };

// Waits until the program has handled every event the page queued before this call. A hover
// over the source and then one over bare bench are queued behind them, and the tooltips the
// program gives the canvas for them show that it has got that far.
async function roundTrip(page) {
  const g = await layout(page);
  for (const [spot, tip] of [[g.sourceSpot, tips.source], [g.bareSpot, '']]) {
    await page.evaluate(([x, y]) => {
      const canvas = document.querySelector('#bench .client > canvas');
      const box = canvas.getBoundingClientRect();
      const scale = box.width / canvas.offsetWidth;
      canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: box.left + x * scale, clientY: box.top + y * scale,
        bubbles: true }));
    }, [spot.x, spot.y]);
    await page.waitForFunction((tip) => document.querySelector('#bench .client > canvas').title === tip, tip);
  }
}

// A slider's value, and a wait until it shows `value`.
async function sliderValue(page, name) {
  return Number(await page.locator(`.scrollbar[aria-label="${name}"]`).getAttribute('aria-valuenow'));
}

function waitForSlider(page, name, value) {
  return page.waitForFunction(([name, value]) => document.querySelector(`.scrollbar[aria-label="${name}"]`)
    .getAttribute('aria-valuenow') === String(value), [name, value]);
}

// Counts the modal boxes the page opens from now on; resolves to a function that reads the count.
async function countDialogs(page) {
  await page.evaluate(() => {
    window.dialogsOpened = 0;
    new MutationObserver((changes) => {
      for (const change of changes)
        for (const node of change.addedNodes)
          if (node.classList && node.classList.contains('veil')) ++window.dialogsOpened;
    }).observe(document.body, { childList: true });
  });
  return () => page.evaluate(() => window.dialogsOpened);
}

// What the screen shows in a rectangle of the page (CSS pixels), in device pixels:
// { width, height, data } with data the RGBA bytes, row by row.
async function screenPixels(page, clip) {
  const png = await page.screenshot({ clip, scale: 'device' });
  return page.evaluate(async (source) => {
    const picture = new Image();
    picture.src = source;
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = picture.naturalWidth;
    canvas.height = picture.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return { width: canvas.width, height: canvas.height,
      data: Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data) };
  }, 'data:image/png;base64,' + png.toString('base64'));
}

// Where logical pixel (x, y) of the bench's canvas is on the page, the canvas drawn at any scale.
async function onPage(page, spot) {
  return page.evaluate(([x, y]) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.offsetWidth;
    return { x: box.left + x * scale, y: box.top + y * scale };
  }, [spot.x, spot.y]);
}

// Clicks the bench at logical pixel (x, y) of its canvas.
async function clickAt(page, spot) {
  const at = await onPage(page, spot);
  await page.mouse.click(at.x, at.y);
}

// The colour [r, g, b] of the main canvas at logical pixel (x, y).
function pixel(page, x, y) {
  return page.evaluate(([x, y]) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const ratio = canvas.width / canvas.clientWidth;
    const data = canvas.getContext('2d').getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, [x, y]);
}

// Waits until the main canvas at logical pixel (x, y) shows the colour [r, g, b] (or, with
// `other`, any other colour).
function waitForColour(page, x, y, colour, { other = false, timeout = 5000 } = {}) {
  return page.waitForFunction(([x, y, colour, other]) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const ratio = canvas.width / canvas.clientWidth;
    const d = canvas.getContext('2d').getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data;
    const same = d[0] === colour[0] && d[1] === colour[1] && d[2] === colour[2];
    return same !== other;
  }, [x, y, colour, other], { timeout, polling: 'raf' });
}

// Whether the ammeter shows exactly `text`: its canvas against the same text written with the
// ammeter's font and colours.
function ammeterShows(page, text) {
  return page.evaluate((text) => {
    const shown = document.querySelector('.picturebox canvas');
    const ratio = shown.width / shown.clientWidth;
    const expected = document.createElement('canvas');
    expected.width = shown.width;
    expected.height = shown.height;
    const context = expected.getContext('2d');
    context.fillStyle = 'rgb(0,0,0)';
    context.fillRect(0, 0, expected.width, expected.height);
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.font = 'bold 19px "Times New Roman", serif';
    context.fillStyle = 'rgb(0,255,0)';
    context.fillText(text, 0, context.measureText(text).fontBoundingBoxAscent);
    const a = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    const b = context.getImageData(0, 0, shown.width, shown.height).data;
    return a.length === b.length && a.every((value, i) => value === b[i]);
  }, text);
}

// The centres (logical x) of the charges on the top wire (logical row y) in the frame now shown.
function chargesOnTopWire(page, y) {
  return page.evaluate((y) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const ratio = canvas.width / canvas.clientWidth;
    const row = canvas.getContext('2d').getImageData(0, Math.floor(y * ratio), canvas.width, 1).data;
    const centres = [];
    let start = -1;
    for (let x = 0; x <= canvas.width; ++x) {
      const yellow = x < canvas.width && row[4 * x] > 200 && row[4 * x + 1] > 200 && row[4 * x + 2] < 150;
      if (yellow && start < 0) start = x;
      if (!yellow && start >= 0) {
        centres.push((start + x) / 2 / ratio);
        start = -1;
      }
    }
    return centres;
  }, y);
}

// Which way the charges on the top wire move, one entry per move seen: +1 to the right
// (clockwise round the loop), -1 to the left. Watches every frame the page draws until the
// charges have moved `moves` times; each move shifts them by a third of their spacing.
function topWireDirection(page, y, moves = 4) {
  return page.evaluate(([y, moves]) => new Promise((resolve) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const ratio = canvas.width / canvas.clientWidth;
    const context = canvas.getContext('2d');
    const centres = () => {
      const row = context.getImageData(0, Math.floor(y * ratio), canvas.width, 1).data;
      const found = [];
      let start = -1;
      for (let x = 0; x <= canvas.width; ++x) {
        const yellow = x < canvas.width && row[4 * x] > 200 && row[4 * x + 1] > 200 && row[4 * x + 2] < 150;
        if (yellow && start < 0) start = x;
        if (!yellow && start >= 0) {
          found.push((start + x) / 2 / ratio);
          start = -1;
        }
      }
      return found;
    };
    // Two looks further apart than 0.15 s may straddle two moves of the charges (one every
    // 0.2 s at the slowest pace), which would read as one move backwards: on a busy machine
    // such a pair is skipped, not counted.
    const steps = [];
    let last = centres();
    let lastAt = performance.now();
    const deadline = lastAt + 30000;
    const frame = () => {
      const now = centres();
      const at = performance.now();
      const close = at - lastAt < 150;
      lastAt = at;
      if (close && now.length >= 3 && last.length >= 3 && now.join() !== last.join()) {
        const shifts = now.map((x) => last.reduce((best, from) => (Math.abs(x - from) < Math.abs(best) ? x - from : best), Infinity));
        shifts.sort((a, b) => a - b);
        steps.push(Math.sign(shifts[shifts.length >> 1]));
      }
      last = now;
      if (steps.length >= moves || performance.now() > deadline) resolve(steps);
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }), [y, moves]);
}

// The open modal box's title, text and buttons, or null.
function dialog(page) {
  return page.evaluate(() => {
    const box = document.querySelector('.veil .dialog');
    if (!box) return null;
    return {
      title: box.querySelector('.titlebar').textContent,
      text: box.querySelector('.text').textContent,
      buttons: Array.from(box.querySelectorAll('button')).map((b) => b.textContent),
    };
  });
}

// Serves the site and launches a browser before a test file's tests, handing both to `ready`,
// and closes them after the tests.
function useBench(ready) {
  const { before, after } = require('node:test');
  let server;
  let browser;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
    ready(server, browser);
  });
  after(async () => {
    await browser.close();
    await server.close();
  });
}

// The characters (code points) the served font holds: its part loaded before the bench starts
// and its part the browser fetches when a text needs one of its characters.
function fontCharacters() {
  const held = new Set();
  for (const part of ['bench-serif-bold.woff2', 'bench-serif-bold-more.woff2']) {
    const cmap = execFileSync('ttx', ['-q', '-t', 'cmap', '-o', '-', path.join(siteDir, 'fonts', part)],
      { encoding: 'utf8' });
    for (const match of cmap.matchAll(/<map code="0x([0-9a-f]+)"/g)) held.add(parseInt(match[1], 16));
  }
  return held;
}

module.exports = {
  siteDir, fontCharacters, serveSite, launchBrowser, useBench, openBench, layout, until, tips, roundTrip, sliderValue, waitForSlider,
  countDialogs, screenPixels, onPage, clickAt, pixel, waitForColour, ammeterShows, chargesOnTopWire, topWireDirection,
  dialog,
};
