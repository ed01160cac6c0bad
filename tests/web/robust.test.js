// Nothing a student or the browser's window does stops the bench: a window shrunk to a few
// pixels and widened again, storms of quick clicks on the voltammeter and on the source, and an
// error in the page's own code, which is reported on the page while the bench goes on. After
// each the bench still answers: the source switches on and off and the switch reverses the
// current.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

const captions = {
  main: 'Моделирование определения горизонтальной составляющей индукции магнитного поля Земли',
  locked: 'При работе размер окна изменить нельзя!',
};
const blue = [0, 0, 255];
const cyan = [192, 255, 255];
const normal = { width: 1000, height: 700 };
// 8 V over 75 Ω and 10 Ω: 0.094 A, and tan α = 1.7190657 per ampere.
const deflection = Math.atan(1.7190657 * 8 / 85);
// The answers hide two seconds after the last click; a frame may show them a little early
// or late, never this much early.
const revealMs = 1900;

// The point 70 % along the north half of the needle turned by `angle` (radians, east positive).
function needlePoint(g, angle) {
  const r = g.needleLength * 0.7;
  return [Math.round(g.dialCentre.x + Math.sin(angle) * r), Math.round(g.dialCentre.y - Math.cos(angle) * r)];
}

// The line at the foot of the page that reports a failure: its text, or null while hidden.
function statusLine(page) {
  return page.evaluate(() => {
    const line = document.getElementById('status');
    return line.hidden ? null : line.textContent;
  });
}

// Nothing went wrong on the page: no uncaught error and no failure reported.
async function checkNoFault(page) {
  assert.deepEqual(page.errors, [], 'no error escaped on the page');
  assert.equal(await statusLine(page), null, 'no failure is reported');
}

// The bench answers a student, with the source off and the switch as it was at the start: the
// source switches on, the caption locks, the ammeter shows 0.094 A and the needle turns east;
// the switch turns it west; the source switches off again and the needle rests.
async function checkAnswers(page) {
  const g = await bench.layout(page);
  assert.equal(await page.title(), captions.main, 'the source is off to start with');
  await bench.clickAt(page, g.sourceSpot);
  await page.waitForFunction((t) => document.title === t, captions.locked);
  await bench.until(() => bench.ammeterShows(page, ' 0,094'), 'the ammeter shows 0.094 A');
  await bench.waitForColour(page, ...needlePoint(g, deflection), blue);
  await bench.clickAt(page, g.switchSpot);
  await bench.waitForColour(page, ...needlePoint(g, -deflection), blue);
  await bench.clickAt(page, g.sourceSpot);
  await page.waitForFunction((t) => document.title === t, captions.main);
  await bench.until(() => bench.ammeterShows(page, ' 0,000'), 'switched off, the ammeter reads zero');
  await bench.waitForColour(page, ...needlePoint(g, 0), blue);
}

// The page's width and height the bench's window does not get: the room kept for the scroll
// bar, and the caption and menu bar above the client area.
function frameRoom(page) {
  return page.evaluate(() => ({
    width: innerWidth - document.body.clientWidth,
    height: Math.ceil(document.querySelector('#bench .client').getBoundingClientRect().top + scrollY),
  }));
}

// Sets the browser window's size and waits until the bench's window has taken the room the page
// gives it there: all of it, or, where that is less than the bench's smallest window (800 × 450),
// that window drawn scaled down to fit the page whole.
async function resizeTo(page, viewport) {
  await page.setViewportSize(viewport);
  await page.waitForFunction((v) => innerWidth === v.width && innerHeight === v.height, viewport);
  await page.waitForFunction(() => {
    const canvas = document.querySelector('#bench .client > canvas');
    const drawn = canvas.getBoundingClientRect();
    const width = document.body.clientWidth;
    const height = Math.max(0, document.documentElement.clientHeight - drawn.top);
    if (canvas.clientWidth < 800 || canvas.clientHeight < 450) return false;
    if (drawn.width < canvas.clientWidth - 0.5) return drawn.right <= width + 0.5 && drawn.bottom <= drawn.top + height + 0.5;
    return canvas.clientWidth === width && canvas.clientHeight === Math.floor(height);
  });
  await handled(page);
}

// Waits until the program has handled every event queued before this call, at any size of its
// window: a hover far outside the canvas is queued behind them, and the program answers it by
// clearing the canvas's tooltip, which is set here beforehand.
async function handled(page) {
  await page.evaluate(() => {
    const canvas = document.querySelector('#bench .client > canvas');
    canvas.title = 'not handled yet';
    const box = canvas.getBoundingClientRect();
    canvas.dispatchEvent(new PointerEvent('pointermove', { clientX: box.left - 1000, clientY: box.top - 1000, bubbles: true }));
  });
  await bench.until(async () => {
    assert.deepEqual(page.errors, [], 'no error escaped on the page');
    return page.evaluate(() => document.querySelector('#bench .client > canvas').title === '');
  }, 'the program has handled what was queued');
}

for (const scale of [1, 1.25]) {
  test(`a browser window a few pixels small and widened again leaves the bench working (${scale} device pixels to the pixel)`, async () => {
    const page = await bench.openBench(browser, server.url, { ...normal, scale });
    const frame = await frameRoom(page);
    // The browser window's sizes, then sizes that leave the bench's window 1 to a few pixels.
    const client = (width, height) => ({ width: frame.width + width, height: frame.height + height });
    const sizes = [
      { width: 1, height: 1 }, { width: 2, height: 3 }, { width: 4, height: 4 },
      { width: 1, height: 700 }, { width: 1000, height: 1 },
      client(1, 1), client(2, 3), client(4, 4), client(1, 600), client(900, 1),
    ];
    // Every width from 1 pixel with the height to spare, and every height with the width.
    for (let width = 1; width <= 12; ++width) sizes.push(client(width, 600));
    for (let height = 1; height <= 8; ++height) sizes.push(client(900, height));
    for (const size of sizes) await resizeTo(page, size);
    await resizeTo(page, normal);
    // The program lays the bench out for the browser's window once it has the resize, which on a
    // loaded machine may come after what was queued before it has been handled.
    const whole = () => page.evaluate(() => document.body.clientWidth);
    await bench.until(async () => (await bench.layout(page)).W === await whole(), 'the bench is laid out for the whole width again');
    const g = await bench.layout(page);
    await bench.waitForColour(page, ...needlePoint(g, 0), blue);
    await checkAnswers(page);
    await checkNoFault(page);
    await page.context().close();
  });
}

// A canvas operation that throws once, at its next call from the program: the page's drawing
// failing in the middle of a handler.
const faults = [
  { method: 'drawImage', what: 'composing a patch of the window or drawing a picture' },
  { method: 'fillText', what: 'writing on the ammeter or a label' },
  { method: 'fillRect', what: 'painting a label\'s background or clearing a layer' },
];

for (const { method, what } of faults) {
  test(`an error in the page's drawing (${what}) is reported on the page, and the bench goes on`, async () => {
    const page = await bench.openBench(browser, server.url);
    const logged = [];
    page.on('console', (message) => { if (message.type() === 'error') logged.push(message.text()); });
    const g = await bench.layout(page);
    await page.evaluate((method) => {
      const original = CanvasRenderingContext2D.prototype[method];
      window.faultsThrown = 0;
      CanvasRenderingContext2D.prototype[method] = function (...args) {
        if (window.faultsThrown === 0) {
          ++window.faultsThrown;
          throw new Error(`${method} failed on purpose`);
        }
        return original.apply(this, args);
      };
    }, method);

    // Switching the source on draws the bench anew, which meets the fault.
    await bench.clickAt(page, g.sourceSpot);
    const reported = await bench.until(() => statusLine(page), 'a failure is reported on the page');
    assert.equal(await page.evaluate(() => window.faultsThrown), 1);
    assert.equal(reported, `Сбой на странице: ${method} failed on purpose. Стенд продолжает работу.`);
    assert.ok(logged.some((text) => text.includes(`${method} failed on purpose`)),
      `the error is written to the console: ${JSON.stringify(logged)}`);
    assert.deepEqual(page.errors, [], 'the error did not escape');

    // The program went on with the click: the source is on. What the failed call should have
    // drawn is missing until it is drawn again; everything drawn from then on is drawn whole.
    await page.waitForFunction((t) => document.title === t, captions.locked);
    await bench.clickAt(page, g.sourceSpot);
    await page.waitForFunction((t) => document.title === t, captions.main);
    await checkAnswers(page);

    // A click on the line hides it.
    await page.locator('#status').click();
    assert.equal(await statusLine(page), null);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

// Clicks the bench `count` times at `spot` (logical pixels of its canvas) as quickly as the
// mouse goes.
async function mouseStorm(page, spot, count) {
  const box = await page.locator('#bench .client > canvas').boundingBox();
  for (let i = 0; i < count; ++i) await page.mouse.click(box.x + spot.x, box.y + spot.y);
}

// Clicks the bench `count` times at `spot` within one task of the page: every press and release
// is queued before the program handles the first.
function queuedStorm(page, spot, count) {
  return page.evaluate(([x, y, count]) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const box = canvas.getBoundingClientRect();
    const at = { clientX: box.left + x, clientY: box.top + y, button: 0, bubbles: true };
    for (let i = 0; i < count; ++i) {
      canvas.dispatchEvent(new MouseEvent('mousedown', { ...at, detail: 1 }));
      canvas.dispatchEvent(new PointerEvent('pointerup', { ...at, pointerType: 'mouse' }));
    }
  }, [spot.x, spot.y, count]);
}

const storms = [
  { how: 'with the mouse', count: 300, storm: mouseStorm },
  { how: 'queued at once', count: 600, storm: queuedStorm },
];

// Watches the answers on the voltammeter at logical pixel (x, y): the time of every press on
// the bench, and of every frame in which the answers appeared or went.
function watchAnswers(page, [x, y]) {
  return page.evaluate(([x, y, cyan]) => {
    const canvas = document.querySelector('#bench .client > canvas');
    const context = canvas.getContext('2d');
    const watch = window.answerWatch = { presses: [], changes: [], shown: false };
    canvas.addEventListener('mousedown', () => watch.presses.push(performance.now()), true);
    const frame = () => {
      const ratio = canvas.width / canvas.clientWidth;
      const d = context.getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data;
      const shown = d[0] === cyan[0] && d[1] === cyan[1] && d[2] === cyan[2];
      if (shown !== watch.shown) {
        watch.shown = shown;
        watch.changes.push([performance.now(), shown]);
      }
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }, [x, y, cyan]);
}

// Checks what the watch saw: the answers appeared after the first press and stayed while the
// presses came; they went only once two seconds had passed after a press with no press in
// those two seconds, and at the end two seconds after the last.
function checkAnswerTimes({ presses, changes }, count) {
  assert.equal(presses.length, count, 'every press reached the bench');
  assert.ok(changes.length >= 2, 'the answers appeared and went');
  assert.equal(changes[0][1], true);
  assert.ok(changes[0][0] >= presses[0], 'the answers appeared after the first press');
  for (const [i, [time, shown]] of changes.entries()) {
    assert.equal(shown, i % 2 === 0, 'the answers appear and go by turns');
    if (shown) {
      assert.ok(i === 0 || presses.some((p) => p > changes[i - 1][0] && p <= time),
        `the answers appeared again at ${time.toFixed(0)} ms only after a press`);
      continue;
    }
    // The last press at least two seconds before the answers went, and whether the next one
    // left those two seconds free.
    const before = presses.filter((p) => p <= time - revealMs);
    assert.ok(before.length > 0, `the answers went at ${time.toFixed(0)} ms, less than two seconds after the first press`);
    const last = before.length - 1;
    assert.ok(last === presses.length - 1 || presses[last + 1] - presses[last] >= revealMs,
      `the answers went at ${time.toFixed(0)} ms while the presses kept coming`);
  }
  const [end, shownAtEnd] = changes[changes.length - 1];
  assert.equal(shownAtEnd, false, 'the answers are hidden at the end');
  assert.ok(end - presses[presses.length - 1] >= revealMs, 'the answers went two seconds after the last press');
}

for (const { how, count, storm } of storms) {
  test(`${count} quick clicks on the voltammeter ${how}: the answers stay while the clicks come and go two seconds after the last`, async () => {
    const page = await bench.openBench(browser, server.url);
    const g = await bench.layout(page);
    const answerSpot = [Math.round(g.answer.left + 140), Math.round(g.answer.top + 4)];
    await watchAnswers(page, answerSpot);
    await storm(page, g.meterSpot, count);
    await bench.until(() => page.evaluate(() => window.answerWatch.presses.length > 0 && !window.answerWatch.shown
      && window.answerWatch.changes.length >= 2), 'the answers have gone', { timeout: 20000 });
    checkAnswerTimes(await page.evaluate(() => window.answerWatch), count);
    await checkAnswers(page);
    await checkNoFault(page);
    await page.context().close();
  });

  test(`${count} quick clicks on the source ${how} leave it off, and the bench answers`, async () => {
    const page = await bench.openBench(browser, server.url);
    const g = await bench.layout(page);
    await storm(page, g.sourceSpot, count);
    // Every click handled, the source is off after an even number of them.
    await bench.roundTrip(page);
    await bench.until(async () => await page.title() === captions.main,
      'the source is off after an even number of clicks', { timeout: 10000 });
    // The last run may still finish its cycle after the last click.
    await bench.until(async () => (await bench.chargesOnTopWire(page, g.topWire)).length === 0,
      'the charges have stopped', { timeout: 10000 });
    assert.ok(await bench.ammeterShows(page, ' 0,000'), 'the ammeter reads zero');
    await checkAnswers(page);
    await checkNoFault(page);
    await page.context().close();
  });
}
