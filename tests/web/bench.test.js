// The bench in a browser, driven as a student would drive it: the page loads and draws the
// bench, the source switches the current on and the needle and the ammeter follow, the switch
// reverses it, the keyboard can overload the coil, the answers show for two seconds, the
// charges run clockwise and then counter-clockwise, and the menus open documents and windows.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

const blue = [0, 0, 255];
const cyan = [192, 255, 255];
const texts = {
  mainCaption: 'Моделирование определения горизонтальной составляющей индукции магнитного поля Земли',
  lockedCaption: 'При работе размер окна изменить нельзя!',
  overloadMessage: 'Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!',
  overloadTitle: 'Ошибка',
};
// The captions as the English bench shows them, to a browser whose language is English.
const englishCaptions = {
  mainCaption: 'Determining the horizontal component of the Earth\'s magnetic field: a simulation',
  lockedCaption: 'The window cannot be resized while the circuit is on!',
};

// The point 70 % along the north half of a needle deflected by `degrees`.
function needlePoint(geometry, degrees) {
  const a = degrees * Math.PI / 180;
  const r = geometry.needleLength * 0.7;
  return { x: geometry.dialCentre.x + Math.sin(a) * r, y: geometry.dialCentre.y - Math.cos(a) * r };
}

async function needleAt(page, geometry, degrees) {
  const p = needlePoint(geometry, degrees);
  return bench.pixel(page, Math.round(p.x), Math.round(p.y));
}

// 8 V over 75 Ω and 10 Ω: 0.094 A, and tan α = 1.7190657 per ampere.
const startDeflection = Math.atan(1.7190657 * 8 / 85) * 180 / Math.PI;

for (const [locale, separator, scale, captions] of [['ru-RU', ',', 1, texts], ['en-US', '.', 1, englishCaptions],
  ['ru-RU', ',', 2, texts]]) {
  test(`source, needle, ammeter and reversal (${locale}, ${scale} device pixels to the pixel)`, async () => {
    const page = await bench.openBench(browser, server.url, { locale, scale });
    const g = await bench.layout(page);
    // The page's width leaves out the room kept for its scroll bar.
    assert.equal(g.W, await page.evaluate(() => document.body.clientWidth), 'the canvas fills the page');
    assert.deepEqual(await needleAt(page, g, 0), blue, 'the needle rests pointing north');
    assert.ok(await bench.ammeterShows(page, ` 0${separator}000`), 'the ammeter reads zero');
    assert.equal(await page.title(), captions.mainCaption);

    await bench.clickAt(page, g.sourceSpot);
    await page.waitForFunction((t) => document.title === t, captions.lockedCaption);
    await page.waitForFunction(() => document.querySelector('#bench').classList.contains('locked'));
    assert.deepEqual(await needleAt(page, g, startDeflection), blue, 'the needle turns east by 9.19°');
    assert.notDeepEqual(await needleAt(page, g, 0), blue);
    assert.ok(await bench.ammeterShows(page, ` 0${separator}094`), 'the ammeter reads 0.094 A');

    await bench.clickAt(page, g.switchSpot);
    const west = needlePoint(g, -startDeflection);
    await assert.doesNotReject(bench.waitForColour(page, Math.round(west.x), Math.round(west.y), blue),
      'reversed, the needle turns west');
    assert.ok(await bench.ammeterShows(page, ` 0${separator}094`), 'the ammeter shows the size of the current');

    await bench.clickAt(page, g.sourceSpot);
    await page.waitForFunction((t) => document.title === t, captions.mainCaption);
    assert.deepEqual(await needleAt(page, g, 0), blue, 'switched off, the needle rests again');
    assert.ok(await bench.ammeterShows(page, ` 0${separator}000`));
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('the keyboard sets an overload: the message, then the source is off', async () => {
  const page = await bench.openBench(browser, server.url);
  const g = await bench.layout(page);
  // Rheostat to 0, EMF to 12 V, internal resistance to 0, back to the rheostat and 5 Ω up.
  for (const key of ['Home', 'Tab', 'End', 'Tab', 'Home', 'Shift+Tab', 'Shift+Tab',
    'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight']) {
    await page.keyboard.press(key);
  }
  const values = () => page.evaluate(() => Array.from(document.querySelectorAll('.scrollbar'))
    .map((b) => [b.getAttribute('aria-label'), Number(b.getAttribute('aria-valuenow'))]));
  await page.waitForFunction(() => document.querySelector('.scrollbar[aria-label="Реостат"]')
    .getAttribute('aria-valuenow') === '5');
  assert.deepEqual(Object.fromEntries(await values()),
    { 'Замедление времени': 5, 'Реостат': 5, 'ЭДС источника': 12, 'Внутреннее сопротивление источника': 0 });
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Реостат');

  await bench.clickAt(page, g.sourceSpot);
  await page.waitForSelector('.veil .dialog');
  assert.deepEqual(await bench.dialog(page),
    { title: texts.overloadTitle, text: texts.overloadMessage, buttons: ['ОК'] });
  // The box is modal: the bench behind it takes no clicks.
  await bench.clickAt(page, g.switchSpot).catch(() => {});
  await page.mouse.click(5, 5);
  assert.ok(await bench.dialog(page), 'the box stays until answered');

  await page.getByRole('button', { name: 'ОК' }).click();
  await page.waitForFunction((t) => document.title === t, texts.mainCaption);
  assert.equal(await bench.dialog(page), null);
  assert.ok(await bench.ammeterShows(page, ' 0,000'), 'the source is off again');
  assert.deepEqual(await needleAt(page, g, 0), blue);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('sliders: arrows by one, the track by the large change, a dragged thumb only on release', async () => {
  const page = await bench.openBench(browser, server.url);
  const rheostat = page.locator('.scrollbar[aria-label="Реостат"]');
  const value = async () => Number(await rheostat.getAttribute('aria-valuenow'));
  const settles = (expected) => page.waitForFunction((v) => document.querySelector('.scrollbar[aria-label="Реостат"]')
    .getAttribute('aria-valuenow') === String(v), expected);
  assert.equal(await value(), 75);
  await rheostat.locator('.right').click();
  await settles(76);
  await rheostat.locator('.left').click();
  await settles(75);
  const track = await rheostat.locator('.track').boundingBox();
  await page.mouse.click(track.x + 2, track.y + track.height / 2);
  await settles(70);
  await page.mouse.click(track.x + track.width - 2, track.y + track.height / 2);
  await settles(75);

  const now = await rheostat.locator('.thumb').boundingBox();
  await page.mouse.move(now.x + now.width / 2, now.y + now.height / 2);
  await page.mouse.down();
  await page.mouse.move(track.x + 1, now.y + now.height / 2, { steps: 5 });
  await page.waitForFunction(() => document.querySelector('.scrollbar[aria-label="Реостат"] .thumb').style.left === '0px');
  await bench.roundTrip(page);
  assert.equal(await value(), 75, 'nothing changes while the thumb is dragged');
  await page.mouse.up();
  await settles(0);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the answers show for two seconds after a click on the voltammeter', async () => {
  const page = await bench.openBench(browser, server.url);
  const g = await bench.layout(page);
  const answerSpot = [Math.round(g.answer.left + 140), Math.round(g.answer.top + 4)];
  assert.notDeepEqual(await bench.pixel(page, ...answerSpot), cyan, 'the answers are hidden');
  // Timed from before the click: the two seconds start when the page has the click, which on a
  // loaded machine may be well after the click was sent, never before.
  const clickedAt = Date.now();
  await bench.clickAt(page, g.meterSpot);
  await bench.waitForColour(page, ...answerSpot, cyan, { timeout: 1000 });
  await bench.waitForColour(page, ...answerSpot, cyan, { other: true });
  const shownFor = Date.now() - clickedAt;
  assert.ok(shownFor >= 2000, `the answers showed for ${shownFor} ms`);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

for (const scale of [1, 1.25]) test(`charges run clockwise, then counter-clockwise once the switch is reversed (${scale} device pixels to the pixel)`, async () => {
  const page = await bench.openBench(browser, server.url, { scale });
  const g = await bench.layout(page);
  // The slowest pace (Tab four times from the rheostat reaches the slowdown slider, End sets
  // 20): every move of the charges stays on the screen for 0.2 s.
  for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'End']) await page.keyboard.press(key);
  await page.waitForFunction(() => document.querySelector('.scrollbar[aria-label="Замедление времени"]')
    .getAttribute('aria-valuenow') === '20');
  await bench.clickAt(page, g.sourceSpot);
  const forward = await bench.topWireDirection(page, g.topWire);
  assert.deepEqual(forward, [1, 1, 1, 1], 'along the top wire to the right: clockwise');

  await bench.clickAt(page, g.switchSpot);
  // The first two moves after the click go from the old direction's places to the new ones.
  const reversed = (await bench.topWireDirection(page, g.topWire, 6)).slice(2);
  assert.deepEqual(reversed, [-1, -1, -1, -1], 'along the top wire to the left: counter-clockwise');

  await bench.clickAt(page, g.sourceSpot);
  await page.waitForFunction((t) => document.title === t, texts.mainCaption);
  // The run's last cycle may still draw for a few pauses after the click.
  await bench.until(async () => (await bench.chargesOnTopWire(page, g.topWire)).length === 0,
    'switched off, the charges are gone');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the window fills the browser window\'s width and height, and keeps its size while the source is on', async () => {
  const page = await bench.openBench(browser, server.url);
  // The canvas's size, and the room below the caption and the menu bar.
  const size = () => page.evaluate(() => {
    const canvas = document.querySelector('#bench .client > canvas');
    return [canvas.clientWidth, canvas.clientHeight];
  });
  const room = () => page.evaluate(() => {
    const top = document.querySelector('#bench .client').getBoundingClientRect().top + scrollY;
    return [document.body.clientWidth, Math.floor(document.documentElement.clientHeight - top)];
  });
  const fills = () => page.waitForFunction(() => {
    const canvas = document.querySelector('#bench .client > canvas');
    const top = canvas.parentElement.getBoundingClientRect().top + scrollY;
    return canvas.clientWidth === document.body.clientWidth
      && canvas.clientHeight === Math.floor(document.documentElement.clientHeight - top);
  });
  assert.deepEqual(await size(), await room(), 'the canvas fills the browser window');
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollHeight), 700, 'nothing to scroll');
  await page.setViewportSize({ width: 900, height: 600 });
  await fills();
  const g = await bench.layout(page);
  assert.deepEqual(await needleAt(page, g, 0), blue, 'laid out again for the new width');

  await bench.clickAt(page, g.sourceSpot);
  await page.waitForFunction((t) => document.title === t, texts.lockedCaption);
  const locked = await size();
  // The last one is narrower and lower than the locked window: it is drawn scaled down to fit,
  // and the page does not scroll.
  for (const viewport of [{ width: 1100, height: 700 }, { width: 700, height: 500 }]) {
    await page.setViewportSize(viewport);
    // The browser's resize event is handled before the frame after next; then the program has
    // handled whatever it queued.
    await page.waitForFunction((v) => innerWidth === v.width && innerHeight === v.height, viewport);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await bench.roundTrip(page);
    assert.deepEqual(await size(), locked, `locked: the window keeps its size at ${viewport.width}×${viewport.height}`);
    const scrolls = await page.evaluate(() => [document.scrollingElement.scrollWidth > innerWidth,
      document.scrollingElement.scrollHeight > innerHeight]);
    assert.deepEqual(scrolls, [false, false], `locked: nothing to scroll at ${viewport.width}×${viewport.height}`);
  }

  await bench.clickAt(page, g.sourceSpot);
  // Unlocked in a browser window narrower than the bench's smallest window (800 × 450): laid out
  // that wide, as high as the page's shape gives, and drawn scaled down with nothing to scroll.
  await page.waitForFunction(() => {
    const canvas = document.querySelector('#bench .client > canvas');
    const page = document.scrollingElement;
    return canvas.clientWidth === 800 && canvas.clientHeight >= 450
      && page.scrollWidth <= innerWidth && page.scrollHeight <= innerHeight;
  });
  await page.setViewportSize({ width: 1000, height: 700 });
  await fills();
  assert.deepEqual(await size(), await room(), 'unlocked: the window takes the room again');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a wide browser window shows the whole bench, laid out for 16:9 of its height', async () => {
  const page = await bench.openBench(browser, server.url, { width: 1600, height: 500 });
  const g = await bench.layout(page);
  const canvas = await page.locator('#bench .client > canvas').boundingBox();
  const visible = await page.evaluate(() => ({ width: document.body.clientWidth, height: innerHeight }));
  assert.ok(g.W < canvas.width - 100, `laid out for ${g.W} of the ${canvas.width} pixels' width`);
  // The voltammeter's bottom and the compass dial's outer circle (radius 0.23 W) on the page.
  const dialRadius = g.W * 0.23;
  const edges = {
    'the voltammeter\'s bottom': [g.meter.left + g.meter.width / 2, g.meter.top + g.meter.height],
    'the dial\'s top': [g.dialCentre.x, g.dialCentre.y - dialRadius],
    'the dial\'s bottom': [g.dialCentre.x, g.dialCentre.y + dialRadius],
    'the dial\'s right': [g.dialCentre.x + dialRadius, g.dialCentre.y],
  };
  for (const [what, [x, y]] of Object.entries(edges)) {
    assert.ok(canvas.x + x <= visible.width && canvas.y + y <= visible.height,
      `${what} (${Math.round(canvas.x + x)}, ${Math.round(canvas.y + y)}) lies inside the browser window`);
  }
  // Drawn where that layout puts them: the needle at rest, and the voltammeter's picture
  // just above its bottom, unlike the bare bench.
  assert.deepEqual(await needleAt(page, g, 0), blue, 'the needle rests pointing north');
  const bare = await bench.pixel(page, Math.round(g.bareSpot.x), Math.round(g.bareSpot.y));
  const meterFoot = await bench.pixel(page, Math.round(g.meter.left + g.meter.width / 2), Math.round(g.meter.top + g.meter.height - 3));
  assert.notDeepEqual(meterFoot, bare, 'the voltammeter reaches down to its bottom');
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollHeight), 500, 'nothing to scroll');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('menus: documents in new tabs, the About box and the authors window', async () => {
  const page = await bench.openBench(browser, server.url);
  for (const [menu, item, file] of [['Файл', 'Справка', 'spravka1.pdf'], ['Помощь', 'Инструкция', 'instruction.txt'],
    ['Помощь', 'Управление', 'uprav.pdf']]) {
    await page.getByRole('button', { name: menu }).click();
    const opened = page.context().waitForEvent('page');
    await page.getByRole('menuitem', { name: item }).click();
    const tab = await opened;
    assert.equal(new URL(tab.url()).pathname, '/' + file);
    await tab.close();
  }

  // Alt with the access key (П, on the key G of a Russian layout) opens the help menu; the About
  // box answers with its one button.
  await page.keyboard.press('Alt+KeyG');
  await page.getByRole('menuitem', { name: 'О программе' }).click();
  await page.waitForSelector('.veil .dialog');
  const about = await bench.dialog(page);
  assert.equal(about.title, 'О ПРОГРАММЕ');
  assert.ok(about.text.startsWith('Программа моделирует работу тангенс-гальванометра\n'));
  const version = about.text.split('\n')[5];
  assert.ok(version.includes('веб-браузер') && !version.includes('Qt'), `the version line names the browser: ${version}`);
  assert.deepEqual(about.buttons, ['ОК']);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('.veil'));
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Реостат',
    'the keyboard focus is back on the rheostat');

  await page.getByRole('button', { name: 'Помощь' }).click();
  await page.getByRole('menuitem', { name: 'Авторы' }).click();
  const authors = page.locator('.window');
  await page.waitForFunction(() => document.querySelector('.window')?.style.visibility === 'visible');
  assert.equal(await authors.locator('.title').textContent(), 'Авторы');
  const frame = await authors.boundingBox();
  const main = await page.locator('#bench').boundingBox();
  assert.ok(Math.abs(frame.x + frame.width / 2 - (main.x + main.width / 2)) <= 1, 'centred on the bench');
  await authors.locator('.close').click();
  await page.waitForFunction(() => document.querySelector('.window').style.visibility === 'hidden');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
