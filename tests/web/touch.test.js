// The page on tablets and phones, with touch emulated in Debian's Chromium: sliders keep their
// value under a tap or a tiny drag, and take presses over a finger's height; the bench is never
// laid out below its smallest window, but drawn scaled down whole on a phone (with a line under
// it held upright), also when the phone turns while the source is on; the page never scrolls
// sideways or zooms out.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const bench = require('./support.js');

let server;
let browser;
bench.useBench((s, b) => {
  server = s;
  browser = b;
});

const devices = {
  tablet: { width: 1024, height: 768 },
  'phone upright': { width: 390, height: 844 },
  'phone on its side': { width: 844, height: 390 },
};
// The desktop window's smallest client area, below which the bench is drawn scaled down.
const smallest = { width: 800, height: 450 };
const lockedCaption = 'При работе размер окна изменить нельзя!';

// A page of the bench on a touch screen of this size, as a phone's browser shows it (it zooms
// out to show a page wider than the screen).
async function openTouch(size) {
  const context = await browser.newContext({ locale: 'ru-RU', viewport: size, hasTouch: true, isMobile: true,
    deviceScaleFactor: 2 });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(server.url);
  await page.waitForSelector('#bench:not([hidden])');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  return page;
}

// The slider's parts on the page (CSS pixels of the screen), and what it shows.
function sliderOnPage(page, name) {
  return page.evaluate((name) => {
    const bar = document.querySelector(`.scrollbar[aria-label="${name}"]`);
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height, x: r.left + r.width / 2, y: r.top + r.height / 2 };
    };
    return { bar: box(bar), thumb: box(bar.querySelector('.thumb')), track: box(bar.querySelector('.track')),
      left: box(bar.querySelector('.left')), right: box(bar.querySelector('.right')),
      min: Number(bar.getAttribute('aria-valuemin')), max: Number(bar.getAttribute('aria-valuemax')),
      value: Number(bar.getAttribute('aria-valuenow')) };
  }, name);
}

// A finger put down at `from`, moved to `to` in a few moves, and lifted (Chromium's touch events).
async function fingerDrag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= 3; ++i) {
    const at = { x: from.x + (to.x - from.x) * i / 3, y: from.y + (to.y - from.y) * i / 3 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

async function mouseDrag(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 3 });
  await page.mouse.up();
}

// The page's sizes that a phone's browser zooms out for or scrolls sideways with.
function pageSizes(page) {
  return page.evaluate(() => {
    const client = document.querySelector('#bench .client').getBoundingClientRect();
    const canvas = document.querySelector('#bench .client > canvas');
    return { scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
      innerWidth, innerHeight, zoom: visualViewport.scale,
      laidOut: { width: canvas.offsetWidth, height: canvas.offsetHeight },
      drawn: { right: client.right, bottom: client.bottom, width: client.width } };
  });
}

const fixedSliders = [['ЭДС источника', 8], ['Внутреннее сопротивление источника', 10], ['Замедление времени', 5]];
const gestures = {
  'a tap': (page, at) => page.touchscreen.tap(at.x, at.y),
  'a finger moved 2 px': (page, at) => fingerDrag(page, at, { x: at.x + 2, y: at.y }),
  'a finger moved 3 px back': (page, at) => fingerDrag(page, at, { x: at.x - 3, y: at.y + 1 }),
  'the mouse moved 1 px': (page, at) => mouseDrag(page, at, { x: at.x + 1, y: at.y }),
  'the mouse moved 3 px': (page, at) => mouseDrag(page, at, { x: at.x + 3, y: at.y }),
};

for (const device of ['tablet', 'phone upright']) {
  test(`${device}: a thumb that fills its track keeps its value under a tap or a tiny drag`, async () => {
    const page = await openTouch(devices[device]);
    for (const [name, value] of fixedSliders) {
      for (const [gesture, act] of Object.entries(gestures)) {
        const slider = await sliderOnPage(page, name);
        assert.equal(slider.thumb.width, slider.track.width, `${name}: the thumb fills the track`);
        await act(page, slider.thumb);
        await bench.roundTrip(page);
        assert.equal(await bench.sliderValue(page, name), value, `${name} after ${gesture}`);
      }
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('a dragged thumb moves by the whole steps the pointer passed, none for less than a step', async () => {
  const page = await openTouch(devices.tablet);
  const name = 'Реостат';
  let expected = await bench.sliderValue(page, name);
  // Moves of whole pixels from a whole pixel: most of a step past a whole number of steps, where
  // rounding would give one step more.
  for (const [how, steps, drag] of [['finger', 0.8, fingerDrag], ['finger', 6.8, fingerDrag], ['finger', -3.8, fingerDrag],
    ['mouse', -0.8, mouseDrag], ['mouse', 4.8, mouseDrag]]) {
    const slider = await sliderOnPage(page, name);
    const step = (slider.track.width - slider.thumb.width) / (slider.max - slider.min);
    const from = { x: Math.round(slider.thumb.x), y: Math.round(slider.thumb.y) };
    const by = Math.round(steps * step);
    await drag(page, from, { x: from.x + by, y: from.y });
    expected += Math.trunc(by / step);
    await bench.roundTrip(page);
    assert.equal(await bench.sliderValue(page, name), expected, `${how} moved ${by} px, ${by / step} steps`);
  }
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

for (const device of ['tablet', 'phone upright']) {
  test(`${device}: each slider takes presses over at least 24 px of height, on no control beside it`, async () => {
    const page = await openTouch(devices[device]);
    const areas = await page.evaluate(() => {
      const controls = Array.from(document.querySelectorAll('#bench .client > :not(canvas)')).filter((e) => !e.hidden);
      return Array.from(document.querySelectorAll('#bench .scrollbar')).filter((bar) => !bar.hidden).map((bar) => {
        const own = bar.getBoundingClientRect();
        // The run of heights over the left arrow's middle at which a press reaches the bar.
        const x = own.left + own.height / 2;
        let top = own.top, bottom = own.bottom;
        while (document.elementFromPoint(x, top - 0.5)?.closest('.scrollbar') === bar) top -= 0.5;
        while (document.elementFromPoint(x, bottom + 0.5)?.closest('.scrollbar') === bar) bottom += 0.5;
        const covered = controls.filter((other) => {
          if (other === bar) return false;
          const o = other.getBoundingClientRect();
          if (!(o.width > 0) || o.left >= own.right || o.right <= own.left) return false;
          // A picture the bar is drawn on (the source's front panel) is the bar's own ground.
          if (o.top < own.bottom && o.bottom > own.top) return false;
          return o.top < bottom && o.bottom > top;
        }).map((other) => other.getAttribute('aria-label') || other.className);
        return { name: bar.getAttribute('aria-label'), drawn: own.height, reach: bottom - top, above: own.top - top, covered };
      });
    });
    assert.equal(areas.length, 4);
    for (const area of areas) {
      assert.ok(area.drawn < 24, `${area.name} is drawn ${area.drawn} px high`);
      assert.ok(area.reach >= 24, `${area.name} takes presses over ${area.reach} px`);
      assert.deepEqual(area.covered, [], `${area.name} takes no presses over a control beside it`);
    }

    // A tap above the left arrow, off the bar's picture, steps it down; one below the right arrow up.
    const name = 'Реостат';
    const before = await bench.sliderValue(page, name);
    const area = areas.find((a) => a.name === name);
    const slider = await sliderOnPage(page, name);
    await page.touchscreen.tap(slider.left.x, slider.bar.top - area.above + 1);
    await bench.waitForSlider(page, name, before - 1);
    await page.touchscreen.tap(slider.right.x, slider.bar.top + slider.bar.height + 2);
    await bench.waitForSlider(page, name, before);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
}

test('the bench is never laid out below its smallest window: drawn whole, scaled down, never wider than the screen', async () => {
  for (const [device, size] of Object.entries(devices)) {
    const page = await openTouch(size);
    const sizes = await pageSizes(page);
    assert.equal(sizes.zoom, 1, `${device}: the browser does not zoom out`);
    assert.ok(sizes.scrollWidth <= size.width, `${device}: nothing to scroll sideways (${sizes.scrollWidth})`);
    assert.ok(sizes.laidOut.width >= smallest.width && sizes.laidOut.height >= smallest.height,
      `${device}: laid out at ${sizes.laidOut.width} × ${sizes.laidOut.height}`);
    assert.ok(sizes.drawn.right <= size.width + 0.5 && sizes.drawn.bottom <= size.height + 0.5,
      `${device}: the bench drawn whole within the screen`);
    const hint = await page.locator('#turn').boundingBox();
    if (device === 'phone upright') {
      assert.ok(hint && hint.y >= sizes.drawn.bottom - 0.5 && hint.y + hint.height <= size.height,
        'upright, a line under the bench suggests turning the phone');
      assert.equal(await page.locator('#turn').textContent(), 'Поверните устройство набок: стенд станет крупнее.');
    } else {
      assert.equal(hint, null, `${device}: no line about turning`);
      assert.ok(sizes.scrollHeight <= size.height, `${device}: nothing to scroll`);
    }
    // The menus, which are not scaled with the bench, take a finger's press.
    const titles = await page.locator('.menu-title').evaluateAll((items) => items.map((item) => item.getBoundingClientRect().height));
    assert.ok(titles.length === 2 && titles.every((height) => height >= 24), `${device}: menu titles ${titles} px high`);
    // The bench's own size is what the layout takes: the source's value labels at the desktop's
    // smallest window or more.
    const g = await bench.layout(page);
    assert.ok(g.W >= smallest.width, `${device}: the bench is laid out ${g.W} px wide`);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }
});

test('a phone turned while the source is on: the locked bench is scaled to the screen, not zoomed out', async () => {
  const page = await openTouch(devices['phone on its side']);
  const laid = (await pageSizes(page)).laidOut;
  const g = await bench.layout(page);
  const spot = await bench.onPage(page, g.sourceSpot);
  await page.touchscreen.tap(spot.x, spot.y);
  await page.waitForFunction((t) => document.title === t, lockedCaption);
  for (const size of [devices['phone upright'], devices['phone on its side'], devices['phone upright']]) {
    await page.setViewportSize(size);
    await page.waitForFunction((v) => innerWidth === v.width && innerHeight === v.height, size);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await bench.roundTrip(page);
    const sizes = await pageSizes(page);
    const at = `${size.width} × ${size.height}`;
    assert.deepEqual(sizes.laidOut, laid, `${at}: the locked bench is not laid out again`);
    assert.equal(sizes.zoom, 1, `${at}: the browser does not zoom out`);
    assert.ok(sizes.scrollWidth <= size.width, `${at}: nothing to scroll sideways (${sizes.scrollWidth})`);
    assert.ok(sizes.drawn.right <= size.width + 0.5 && sizes.drawn.bottom <= size.height + 0.5, `${at}: drawn whole`);
    const caption = await page.locator('#bench .caption').boundingBox();
    assert.ok(caption.width >= sizes.drawn.width - 0.5, `${at}: the caption bar is as wide as the bench at least`);
  }
  // Off again, upright: the bench takes the room again, at its smallest size drawn scaled down.
  const off = await bench.onPage(page, g.sourceSpot);
  await page.touchscreen.tap(off.x, off.y);
  await page.waitForFunction((t) => document.title !== t, lockedCaption);
  await page.waitForFunction((s) => document.querySelector('#bench .client > canvas').offsetWidth === s.width, smallest);
  assert.ok((await pageSizes(page)).scrollWidth <= devices['phone upright'].width);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
