// The bench under a real mouse and keyboard: one click on an arrow is one step and at most one
// message, whatever is held down while the message is open; the ammeter's box takes no clicks
// for the voltammeter beneath it; a double-click acts as one click; no context menus; the wheel
// steps a slider notch by notch; the focus shows as a dotted rectangle and goes along the tab
// order and out of the bench after its last control; the authors window shows its face in its
// back colour; the page's window fills the browser's window, in width and in height.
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
const cyan = [192, 255, 255];
const blue = [0, 0, 255];

// The student keeps a button or key held this long: the length of the hold is part of the
// input (well past the sliders' repeat delay of 0.4 s), not a wait for the page to finish.
function holdFor(page, milliseconds) {
  return page.evaluate((ms) => new Promise((resolve) => setTimeout(resolve, ms)), milliseconds);
}

function rheostat(page) {
  return page.locator('.scrollbar[aria-label="Реостат"]');
}

async function centreOf(locator) {
  const box = await locator.boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function switchSourceOn(page) {
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await page.waitForFunction((t) => document.title === t, captions.locked);
}

// The source's internal resistance to 0 Ω and the rheostat to `ohms`, with the keyboard (the
// rheostat has the focus at the start; Tab twice reaches the internal resistance), then the
// source on: 8 V over `ohms`.
async function prepareCircuit(page, ohms) {
  for (const key of ['Tab', 'Tab', 'Home', 'Shift+Tab', 'Shift+Tab', 'Home']) await page.keyboard.press(key);
  for (let i = 0; i < ohms; ++i) await page.keyboard.press('ArrowRight');
  await bench.waitForSlider(page, 'Реостат', ohms);
  assert.equal(await bench.sliderValue(page, 'Внутреннее сопротивление источника'), 0);
  assert.equal(await bench.sliderValue(page, 'ЭДС источника'), 8);
  await switchSourceOn(page);
}

// After the one message about the overload is answered: the source is off, the rheostat
// stands at `ohms`, and no other box opened.
async function checkOneMessage(page, dialogs, ohms) {
  await page.waitForFunction((t) => document.title === t, captions.main);
  await bench.roundTrip(page);
  assert.equal(await bench.dialog(page), null, 'no box is left open');
  assert.equal(await dialogs(), 1, 'exactly one box opened');
  assert.equal(await bench.sliderValue(page, 'Реостат'), ohms, 'the rheostat did not run on');
  assert.ok(await bench.ammeterShows(page, ' 0,000'), 'the source is off');
}

test('one click on the rheostat\'s arrow, one step, and one message at the step too far', async () => {
  const page = await bench.openBench(browser, server.url);
  await prepareCircuit(page, 9);
  const dialogs = await bench.countDialogs(page);
  const left = await centreOf(rheostat(page).locator('.left'));

  await page.mouse.click(left.x, left.y);
  await bench.waitForSlider(page, 'Реостат', 8);
  await bench.roundTrip(page);
  assert.ok(await bench.ammeterShows(page, ' 1,000'), '8 V over 8 Ω: exactly 1 A');
  assert.equal(await dialogs(), 0, 'exactly 1 A is allowed: no message');

  await page.mouse.click(left.x, left.y);
  await page.waitForSelector('.veil .dialog');
  assert.equal((await bench.dialog(page)).title, 'Ошибка');
  assert.equal(await page.locator('.veil').count(), 1, 'one box on the screen');
  await page.getByRole('button', { name: 'ОК' }).click();
  await checkOneMessage(page, dialogs, 7);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// The keyboard repeats a key held down some 25 times a second: Space or Enter held on the
// focused source (8 V over 7 Ω: too much current) presses it once, and the repeats do not
// answer the message it raises.
for (const key of ['Space', 'Enter']) {
  test(`${key} held on the source is one press: one message, which its repeats leave open`, async () => {
    const page = await bench.openBench(browser, server.url);
    for (const move of ['Tab', 'Tab', 'Home', 'Shift+Tab', 'Shift+Tab', 'Home']) await page.keyboard.press(move);
    for (let i = 0; i < 7; ++i) await page.keyboard.press('ArrowRight');
    await bench.waitForSlider(page, 'Реостат', 7);
    // On past the EMF, the internal resistance, the ammeter and the slowdown to the source.
    for (let i = 0; i < 5; ++i) await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Источник ЭДС');
    const dialogs = await bench.countDialogs(page);
    await page.keyboard.down(key);
    for (let i = 0; i < 25; ++i) {
      await holdFor(page, 40);
      await page.keyboard.down(key);
    }
    await page.keyboard.up(key);
    await page.waitForSelector('.veil .dialog');
    await bench.roundTrip(page);
    assert.equal(await dialogs(), 1, 'one box opened');
    assert.equal((await bench.dialog(page)).title, 'Ошибка', 'and it is still open');
    await page.keyboard.press('Enter');
    await checkOneMessage(page, dialogs, 7);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

// Each takes the rheostat from where it stands to 7 Ω (8 V over 7 Ω: too much current) and
// answers the box that opens.
// Presses the mouse at (x, y) and holds it while the message box it raises is open, is
// answered with Enter, and for a while after.
async function holdThroughTheBox(page, x, y) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.waitForSelector('.veil .dialog');
  await holdFor(page, 800);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('.veil'));
  await holdFor(page, 400);
  await page.mouse.up();
}

const overloadingInputs = [
  {
    what: 'the left arrow held down, the box answered with Enter while it is still held',
    from: 8,
    async input(page) {
      const left = await centreOf(rheostat(page).locator('.left'));
      await holdThroughTheBox(page, left.x, left.y);
    },
  },
  {
    what: 'the track held down left of the thumb, the box answered with Enter while it is still held',
    from: 12,
    async input(page) {
      const track = await rheostat(page).locator('.track').boundingBox();
      await holdThroughTheBox(page, track.x + 2, track.y + track.height / 2);
    },
  },
  {
    what: 'the left arrow key held down (repeating) on the rheostat',
    from: 8,
    async input(page) {
      await page.keyboard.down('ArrowLeft');
      await page.waitForSelector('.veil .dialog');
      for (let i = 0; i < 8; ++i) await page.keyboard.down('ArrowLeft');
      await page.keyboard.up('ArrowLeft');
      await page.getByRole('button', { name: 'ОК' }).click();
    },
  },
  {
    what: 'one notch of the wheel up over the rheostat',
    from: 8,
    async input(page) {
      const at = await centreOf(rheostat(page));
      await page.mouse.move(at.x, at.y);
      await page.mouse.wheel(0, -100);
      await page.waitForSelector('.veil .dialog');
      await page.getByRole('button', { name: 'ОК' }).click();
    },
  },
];

for (const { what, from, input } of overloadingInputs) {
  test(`one message, and the rheostat stays where it overloaded the coil: ${what}`, async () => {
    const page = await bench.openBench(browser, server.url);
    await prepareCircuit(page, from);
    const dialogs = await bench.countDialogs(page);
    await input(page);
    await checkOneMessage(page, dialogs, 7);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('a press on an arrow or on the track moves the slider by exactly one small or large change', async () => {
  const page = await bench.openBench(browser, server.url);
  const bar = rheostat(page);
  const track = await bar.locator('.track').boundingBox();
  const presses = [
    ['the left arrow', await centreOf(bar.locator('.left')), 74],
    ['the right arrow', await centreOf(bar.locator('.right')), 75],
    ['the track left of the thumb', { x: track.x + 2, y: track.y + track.height / 2 }, 70],
    ['the track right of the thumb', { x: track.x + track.width - 2, y: track.y + track.height / 2 }, 75],
  ];
  assert.equal(await bench.sliderValue(page, 'Реостат'), 75);
  for (const [where, spot, expected] of presses) {
    await page.mouse.click(spot.x, spot.y);
    await bench.waitForSlider(page, 'Реостат', expected);
    await bench.roundTrip(page);
    assert.equal(await bench.sliderValue(page, 'Реостат'), expected, `a press on ${where}`);
  }
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a click on the ammeter\'s box does nothing: the voltammeter beneath it takes no click', async () => {
  const page = await bench.openBench(browser, server.url);
  const g = await bench.layout(page);
  const answerSpot = [Math.round(g.answer.left + 140), Math.round(g.answer.top + 4)];
  const ammeter = await centreOf(page.locator('.picturebox'));
  const before = await bench.dialog(page);

  await page.mouse.click(ammeter.x, ammeter.y);
  await page.mouse.dblclick(ammeter.x, ammeter.y);
  await bench.roundTrip(page);
  assert.notDeepEqual(await bench.pixel(page, ...answerSpot), cyan, 'the answers stay hidden');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Амперметр',
    'the ammeter took the focus');
  assert.equal(await page.title(), captions.main);
  assert.equal(before, null);

  // Beside the box, on the voltammeter itself, a click shows the answers.
  await bench.clickAt(page, { x: g.meter.left + g.meter.width / 2, y: g.meter.top + g.meter.height * 0.3 });
  await bench.waitForColour(page, ...answerSpot, cyan);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// What a run of presses does: the first press of each pair is a click, the second the
// double-click the bench does not handle.
const multipleClicks = [
  { clicks: 1, sourceOn: true, reversed: true },
  { clicks: 2, sourceOn: true, reversed: true },
  { clicks: 3, sourceOn: false, reversed: false },
  { clicks: 4, sourceOn: false, reversed: false },
];

for (const { clicks, sourceOn, reversed } of multipleClicks) {
  test(`${clicks} quick presses on the source and on the switch act as ${clicks > 2 ? 'two clicks' : 'one click'}`, async () => {
    const page = await bench.openBench(browser, server.url);
    const g = await bench.layout(page);
    const canvas = await page.locator('#bench .client > canvas').boundingBox();
    const at = (spot) => [canvas.x + spot.x, canvas.y + spot.y];

    await page.mouse.click(...at(g.sourceSpot), { clickCount: clicks });
    await bench.roundTrip(page);
    assert.equal(await page.title(), sourceOn ? captions.locked : captions.main, 'the source');

    // The switch, with the source on: reversed, the needle turns west.
    if (!sourceOn) await switchSourceOn(page);
    const deflection = Math.atan(1.7190657 * 8 / 85);
    const r = g.needleLength * 0.7;
    const east = [Math.round(g.dialCentre.x + Math.sin(deflection) * r), Math.round(g.dialCentre.y - Math.cos(deflection) * r)];
    const west = [Math.round(g.dialCentre.x - Math.sin(deflection) * r), east[1]];
    await bench.waitForColour(page, ...east, blue);
    await page.mouse.click(...at(g.switchSpot), { clickCount: clicks });
    await bench.roundTrip(page);
    assert.deepEqual(await bench.pixel(page, ...(reversed ? west : east)), blue,
      reversed ? 'the current is reversed: the needle points west' : 'reversed and back: the needle points east');
    assert.notDeepEqual(await bench.pixel(page, ...(reversed ? east : west)), blue);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('no context menus: a right click opens none and moves nothing', async () => {
  const page = await bench.openBench(browser, server.url);
  const g = await bench.layout(page);
  await page.evaluate(() => {
    window.contextMenus = [];
    window.addEventListener('contextmenu', (event) => window.contextMenus.push(event.defaultPrevented));
  });
  const bar = rheostat(page);
  const canvas = await page.locator('#bench .client > canvas').boundingBox();
  const track = await bar.locator('.track').boundingBox();
  const spots = [
    ['the left arrow', await centreOf(bar.locator('.left'))],
    ['the thumb', await centreOf(bar.locator('.thumb'))],
    ['the track', { x: track.x + 2, y: track.y + track.height / 2 }],
    ['the source', { x: canvas.x + g.sourceSpot.x, y: canvas.y + g.sourceSpot.y }],
    ['the switch', { x: canvas.x + g.switchSpot.x, y: canvas.y + g.switchSpot.y }],
    ['the ammeter', await centreOf(page.locator('.picturebox'))],
    ['bare bench', { x: canvas.x + g.bareSpot.x, y: canvas.y + g.bareSpot.y }],
  ];
  for (const [where, spot] of spots) {
    await page.mouse.click(spot.x, spot.y, { button: 'right' });
    assert.deepEqual(await page.evaluate(() => window.contextMenus.splice(0)), [true], `no menu on ${where}`);
  }
  await bench.roundTrip(page);
  assert.equal(await bench.sliderValue(page, 'Реостат'), 75, 'the rheostat did not move');
  assert.equal(await page.title(), captions.main, 'the source stayed off');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the wheel over a slider: one step a notch, small turns add up, the page does not scroll', async () => {
  const page = await bench.openBench(browser, server.url);
  await page.evaluate(() => {
    window.wheels = [];
    window.addEventListener('wheel', (event) => window.wheels.push(event.defaultPrevented));
  });
  const at = await centreOf(rheostat(page));
  await page.mouse.move(at.x, at.y);
  // Each turn [horizontal, vertical] in pixels, and where the rheostat stands after it (from 75):
  // down and right towards the maximum, up and left towards the minimum; a turn the other way
  // starts afresh.
  const turns = [
    [[0, 100], 76], [[0, -100], 75], [[100, 0], 76], [[-100, 0], 75], [[0, 300], 78],
    [[0, 40], 78], [[0, 40], 78], [[0, 40], 79], [[0, -60], 79], [[0, -60], 78],
  ];
  for (const [i, [[dx, dy], expected]] of turns.entries()) {
    await page.mouse.wheel(dx, dy);
    await page.waitForFunction((n) => window.wheels.length === n, i + 1);
    await bench.roundTrip(page);
    assert.equal(await bench.sliderValue(page, 'Реостат'), expected, `after the turn ${dx}, ${dy}`);
  }
  assert.ok((await page.evaluate(() => window.wheels)).every((prevented) => prevented), 'the page does not scroll');
  assert.equal(await page.evaluate(() => document.scrollingElement.scrollTop), 0);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a slider shows no tooltip of the picture beneath it', async () => {
  const page = await bench.openBench(browser, server.url);
  const g = await bench.layout(page);
  const canvas = await page.locator('#bench .client > canvas').boundingBox();
  // Over the rheostat's picture, beside its slider, the bench shows the picture's tooltip.
  const picture = { x: canvas.x + g.W * 0.22 + 4, y: canvas.y + g.W * 0.2 * 76 / 200 };
  await page.mouse.move(picture.x, picture.y);
  await page.waitForFunction((tip) => document.querySelector('#bench .client > canvas').title === tip, bench.tips.rheostat);
  for (const part of ['.left', '.thumb', '.track', '.right']) {
    const spot = part === '.track'
      ? await rheostat(page).locator('.track').boundingBox().then((t) => ({ x: t.x + 3, y: t.y + t.height / 2 }))
      : await centreOf(rheostat(page).locator(part));
    await page.mouse.move(spot.x, spot.y);
    const tips = await page.evaluate(([x, y]) => {
      const shown = [];
      for (let e = document.elementFromPoint(x, y); e; e = e.parentElement) if (e.title) shown.push(e.title);
      return { tips: shown, inBar: !!document.elementFromPoint(x, y).closest('.scrollbar') };
    }, [spot.x, spot.y]);
    assert.deepEqual(tips, { tips: [], inBar: true }, `no tooltip over the slider's ${part.slice(1)}`);
  }
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// The device pixels that differ between two pictures of the same rectangle, as [x, y] pairs.
function changedPixels(before, after) {
  assert.equal(after.width, before.width);
  assert.equal(after.height, before.height);
  const changed = [];
  for (let y = 0; y < after.height; ++y) {
    for (let x = 0; x < after.width; ++x) {
      const i = 4 * (y * after.width + x);
      if ([0, 1, 2].some((c) => after.data[i + c] !== before.data[i + c])) changed.push([x, y]);
    }
  }
  return changed;
}

// Checks that what changed draws a dotted rectangle just inside the edges of `area` (device
// pixels of the picture, { left, top, right, bottom }): every changed pixel lies within three
// logical pixels of its edges, each edge has its dots, and the dots leave gaps.
function checkFocusRectangle(changed, area, scale, what) {
  const slack = 1;
  const near = 3 * scale + slack;
  assert.ok(changed.length > 0, `${what}: the focus changes what shows`);
  for (const [x, y] of changed) {
    const inside = x >= area.left - slack && x < area.right + slack && y >= area.top - slack && y < area.bottom + slack;
    const onEdge = x < area.left + near || x >= area.right - near || y < area.top + near || y >= area.bottom - near;
    assert.ok(inside && onEdge, `${what}: the changed pixel ${x}, ${y} lies on the edge of ${JSON.stringify(area)}`);
  }
  const edges = {
    top: changed.filter(([, y]) => y < area.top + near),
    bottom: changed.filter(([, y]) => y >= area.bottom - near),
    left: changed.filter(([x]) => x < area.left + near),
    right: changed.filter(([x]) => x >= area.right - near),
  };
  for (const [edge, dots] of Object.entries(edges)) {
    assert.ok(dots.length >= 2, `${what}: the ${edge} edge has its dots`);
  }
  // Dotted: along the top edge's row of dots, some pixels between its ends are left as they were.
  const row = edges.top.filter(([, y]) => y === edges.top[0][1]).map(([x]) => x);
  const span = Math.max(...row) - Math.min(...row) + 1;
  assert.ok(row.length < span, `${what}: the rectangle is dotted, not solid`);
}

for (const scale of [1, 2]) {
  test(`the focus shows as a dotted rectangle and Tab takes it along the tab order, then out of the bench (${scale} device pixels to the pixel)`, async () => {
    const page = await bench.openBench(browser, server.url, { scale });
    const order = ['Реостат', 'ЭДС источника', 'Внутреннее сопротивление источника', 'Амперметр', 'Замедление времени',
      'Источник ЭДС', 'Ключ', 'Вольтамперметр М2044', 'Компас'];
    // A control's rectangle on the page, and where its focus rectangle goes (CSS pixels from the
    // control's corner): inside a slider's thumb, or inside its track if the thumb has no room;
    // inside the ammeter's frame; inside the edges of the source, the switch, the voltammeter and
    // the compass dial.
    const places = (name) => page.evaluate((name) => {
      const element = document.querySelector(`[aria-label="${name}"]`);
      const box = element.getBoundingClientRect();
      const mark = element.classList.contains('mark-track') ? '.track' : '.thumb';
      const inner = element.classList.contains('picturebox') ? element.querySelector('canvas')
        : element.classList.contains('scrollbar') ? element.querySelector(mark) : element;
      const r = inner.getBoundingClientRect();
      return { clip: { x: box.x, y: box.y, width: box.width, height: box.height },
        area: { left: r.left - box.x, top: r.top - box.y, right: r.right - box.x, bottom: r.bottom - box.y } };
    }, name);
    const shot = async (name) => bench.screenPixels(page, (await places(name)).clip);
    const focused = () => page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    assert.equal(await focused(), order[0], 'the rheostat has the focus at the start');

    const unfocused = {};
    for (const name of order.slice(1)) unfocused[name] = await shot(name);
    for (let i = 1; i <= order.length; ++i) {
      const from = order[i - 1];
      const to = order[i];
      await page.keyboard.press('Tab');
      if (to) await page.waitForFunction((name) => document.activeElement.getAttribute('aria-label') === name, to);
      else await page.waitForFunction(() => !document.activeElement.closest('#bench'));
      const left = await shot(from);
      if (unfocused[from]) assert.deepEqual(left.data, unfocused[from].data, `${from} shows no focus once it lost it`);
      else unfocused[from] = left;
      if (!to) break;

      const { area } = await places(to);
      const device = {
        left: Math.floor(area.left * scale), top: Math.floor(area.top * scale),
        right: Math.ceil(area.right * scale), bottom: Math.ceil(area.bottom * scale),
      };
      checkFocusRectangle(changedPixels(unfocused[to], await shot(to)), device, scale, to);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('the authors window shows its whole face in its grey back colour', async () => {
  const page = await bench.openBench(browser, server.url);
  await page.getByRole('button', { name: 'Помощь' }).click();
  await page.getByRole('menuitem', { name: 'Авторы' }).click();
  await page.waitForFunction(() => document.querySelector('.window')?.style.visibility === 'visible');
  const client = await page.locator('.window .client').boundingBox();
  const canvas = await page.locator('.window .client > canvas').boundingBox();
  assert.deepEqual(canvas, client, 'the canvas covers the client area');
  // The picture at its own size from (32, 8), the text's label at (8, 200) 209 × 81.
  const picture = await page.evaluate(() => new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve({ left: 32, top: 8, right: 32 + image.naturalWidth, bottom: 8 + image.naturalHeight });
    image.src = 'images/authors.svg';
  }));
  const label = { left: 8, top: 200, right: 217, bottom: 281 };
  const shown = await bench.screenPixels(page, client);
  const off = [];
  for (let y = 0; y < shown.height; ++y) {
    for (let x = 0; x < shown.width; ++x) {
      const covered = [picture, label].some((r) => x >= r.left - 1 && x < r.right + 1 && y >= r.top - 1 && y < r.bottom + 1);
      const i = 4 * (y * shown.width + x);
      const colour = shown.data.slice(i, i + 3);
      if (!covered && colour.join() !== '240,240,240') off.push([x, y, colour.join()]);
    }
  }
  assert.equal(off.length, 0, `pixels not in the back colour: ${off.length}, the first ${JSON.stringify(off.slice(0, 5))}`);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
