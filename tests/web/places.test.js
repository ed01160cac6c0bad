// The bench set in a place. Every place's field, as the bench's own model gives it, against an
// independent implementation of the World Magnetic Model 2025 (the magvar package); the page
// whose address asks for a place (?place=murmansk): the place's name on the bench, the needle
// and the answers by that place's field; a place the page does not know: a note at its foot
// and the laboratory's bench; and the menu of places.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const magvar = require('magvar');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

// The bench's own fields of the places (tools/placetable, built with the desktop program).
function benchFields() {
  const tool = process.env.BENCH_PLACE_TABLE;
  assert.ok(tool, 'BENCH_PLACE_TABLE names the built tools/placetable (tests/web/run.sh sets it)');
  return JSON.parse(execFileSync(tool, ['json'], { encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } }));
}

// The answers and the place's name as the page gives them to assistive technology.
function paragraphs(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('#bench .client [role="paragraph"]'))
    .filter((p) => !p.hidden && p.getClientRects().length).map((p) => p.textContent));
}

// Switches the source on and shows the answers; resolves to them: { field, angle } in µT and
// degrees, as the bench writes them.
async function answers(page) {
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await bench.until(() => bench.ammeterShows(page, ' 0,094'), 'the ammeter reads 0,094');
  await bench.clickAt(page, g.meterSpot);
  const shown = await bench.until(async () => {
    const texts = (await paragraphs(page)).join('\n');
    const field = /Bг = (-?\d+,\d+) микротесла/.exec(texts);
    const angle = /α = (-?\d+,\d+) градус/.exec(texts);
    return field && angle && { field: Number(field[1].replace(',', '.')), angle: Number(angle[1].replace(',', '.')) };
  }, 'the answers are shown');
  return shown;
}

test('every place\'s horizontal field is the model\'s, as another implementation of it gives it, within 0.1 nT', () => {
  const { year, places } = benchFields();
  assert.ok(places.length >= 30, `${places.length} places`);
  for (const place of places) {
    const other = magvar.magneticField(place.latitude, place.longitude, 0, year).h;
    assert.ok(Math.abs(place.horizontal - other) <= 0.1 + 1e-9,
      `${place.id}: the bench ${place.horizontal.toFixed(3)} nT, magvar ${other} nT`);
  }
});

test('?place=murmansk: the name on the bench, the needle and the answers by Murmansk\'s field', async () => {
  const { year, places } = benchFields();
  const murmansk = places.find((p) => p.id === 'murmansk');
  const field = murmansk.horizontal / 1000;
  const page = await bench.openBench(browser, server.url + '?place=murmansk');
  assert.ok((await paragraphs(page)).includes('Место измерения: Мурманск'), 'the place is named on the bench');
  const shown = await answers(page);
  // The current the ammeter shows at the start values, 8 V over 85 Ω, as the bench keeps it.
  const current = Math.fround(8 / 85);
  const angle = Math.atan(current * 35.068941 / field) * 180 / Math.PI;
  assert.ok(Math.abs(shown.field - field) <= 0.0051, `Bг=${shown.field}, Murmansk's field ${field} µT (${year})`);
  assert.ok(Math.abs(shown.angle - angle) <= 0.0011, `α=${shown.angle}°, expected ${angle}°`);
  assert.equal(await page.locator('#status').isVisible(), false, 'no note at the foot');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('?place=murmansk&lang=en: the place named in English', async () => {
  const page = await bench.openBench(browser, server.url + '?place=murmansk&lang=en', { locale: 'en-GB' });
  assert.ok((await paragraphs(page)).includes('Place of measurement: Murmansk'));
  await page.context().close();
});

test('a place the page does not know: a note at its foot naming the places, and the laboratory\'s bench', async () => {
  for (const asked of ['atlantida', '91,30']) {
    const page = await bench.openBench(browser, server.url + '?place=' + encodeURIComponent(asked));
    const note = page.locator('#status');
    await note.waitFor();
    const text = await note.textContent();
    assert.ok(text.startsWith(`Неизвестное место «${asked}». Стенд открыт в лаборатории, без места. Места: kaliningrad, `), text);
    assert.match(text, /murmansk/);
    assert.ok(!(await paragraphs(page)).some((p) => p.startsWith('Место измерения')), 'no place is named');
    const shown = await answers(page);
    assert.equal(shown.field, 20.4);
    assert.equal(shown.angle, 9.19);
    assert.deepEqual(page.errors, []);
    await page.context().close();
  }
});

// The items of the open menu of places that are checked, by their captions.
function checkedItems(page) {
  return page.locator('.menu-list .item[aria-checked="true"]').allTextContents();
}

// Opens Файл → Место измерения, and the group of places named, if any.
async function openPlaces(page, group) {
  await page.getByRole('button', { name: 'Файл' }).click();
  await page.getByRole('menuitem', { name: 'Место измерения' }).click();
  if (group) await page.getByRole('menuitem', { name: group }).click();
}

test('the menu of places: the laboratory checked first, the places under their groups by name, a place chosen and checked, the laboratory again', async () => {
  const page = await bench.openBench(browser, server.url);
  await page.getByRole('button', { name: 'Файл' }).click();
  const opener = page.getByRole('menuitem', { name: 'Место измерения' });
  assert.equal(await opener.getAttribute('aria-expanded'), 'false');
  assert.equal(await page.getByRole('menuitemradio', { name: 'Мурманск' }).isVisible(), false, 'folded at first');
  await opener.click();
  assert.equal(await opener.getAttribute('aria-expanded'), 'true');
  const shown = await page.locator('.menu-list .submenu .item:visible').allTextContents();
  assert.deepEqual(shown, ['Лаборатория (по умолчанию)', 'Россия', 'Соседние страны', 'Мир', 'Другое место…']);
  assert.deepEqual(await checkedItems(page), ['Лаборатория (по умолчанию)']);
  // From the keyboard as well: the first item unfolded has the focus, Down goes on.
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Лаборатория (по умолчанию)');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Россия');
  await page.getByRole('menuitem', { name: 'Россия' }).click();
  const russia = await page.getByRole('group', { name: 'Россия' }).getByRole('menuitemradio').allTextContents();
  assert.equal(russia[0], 'Анадырь');
  assert.deepEqual(russia, [...russia].sort((a, b) => a.localeCompare(b, 'ru')));
  assert.ok(russia.includes('Москва') && russia.includes('Мурманск') && russia.length >= 29, russia.join(', '));

  await page.getByRole('menuitemradio', { name: 'Мурманск' }).click();
  await page.getByRole('menuitemradio', { name: 'Мурманск' }).waitFor({ state: 'hidden' });
  const answered = await answers(page);
  const field = benchFields().places.find((p) => p.id === 'murmansk').horizontal / 1000;
  assert.ok(Math.abs(answered.field - field) <= 0.0051, `Bг=${answered.field}, Murmansk's field ${field} µT`);
  await openPlaces(page, 'Россия');
  assert.deepEqual(await checkedItems(page), ['Мурманск']);
  await page.getByRole('menuitemradio', { name: 'Лаборатория (по умолчанию)' }).click();
  await bench.until(async () => (await paragraphs(page)).some((p) => p.includes('Bг = 20,40 микротесла')), 'the laboratory\'s field again');
  await openPlaces(page);
  assert.deepEqual(await checkedItems(page), ['Лаборатория (по умолчанию)']);
  await page.keyboard.press('Escape');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('«Другое место…»: 68,9585 and 33,0827 give Murmansk\'s field, the point checked; a latitude past the pole is refused in the dialog', async () => {
  const page = await bench.openBench(browser, server.url);
  await openPlaces(page);
  await page.getByRole('menuitemradio', { name: 'Другое место…' }).click();
  const latitude = page.getByRole('textbox', { name: 'Широта, °:' });
  const longitude = page.getByRole('textbox', { name: 'Долгота, °:' });
  await latitude.fill('91');
  await longitude.fill('30');
  await page.getByRole('button', { name: 'ОК' }).click();
  const dialogSays = async () => (await page.locator('.window [role="paragraph"]').allTextContents()).join('\n');
  await bench.until(async () => (await dialogSays()).includes('Неизвестное место «91,30».'), 'the refusal in the dialog');
  assert.equal(await latitude.isVisible(), true, 'the dialog stays');
  await latitude.fill('68,9585');
  await longitude.fill('33,0827');
  await page.getByRole('button', { name: 'ОК' }).click();
  await latitude.waitFor({ state: 'hidden' });
  assert.ok((await paragraphs(page)).includes('Место измерения: 68.9585,33.0827'), (await paragraphs(page)).join(' | '));
  const shown = await answers(page);
  const field = benchFields().places.find((p) => p.id === 'murmansk').horizontal / 1000;
  assert.ok(Math.abs(shown.field - field) <= 0.0051, `Bг=${shown.field}, Murmansk's field ${field} µT`);
  await openPlaces(page);
  assert.deepEqual(await checkedItems(page), ['Другое место…']);
  await page.keyboard.press('Escape');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('?place= by the command line\'s rules: empty is the laboratory without a word; names in any case; decimal commas get the point; a control character or a long value is never shown raw', async () => {
  for (const [asked, named] of [['MOSKVA', 'Москва'], ['%D0%BC%D0%BE%D1%81%D0%BA%D0%B2%D0%B0', 'Москва'], ['moscow', 'Москва']]) {
    const page = await bench.openBench(browser, server.url + '?place=' + asked);
    assert.ok((await paragraphs(page)).includes('Место измерения: ' + named), asked);
    assert.equal(await page.locator('#status').isVisible(), false, 'no note at the foot');
    await page.context().close();
  }
  {
    const page = await bench.openBench(browser, server.url + '?place=');
    assert.ok(!(await paragraphs(page)).some((p) => p.startsWith('Место измерения')), 'no place is named');
    assert.equal(await page.locator('#status').isVisible(), false, 'no note at the foot');
    await page.context().close();
  }
  const notes = [
    ['%00', 'Неизвестное место «\uFFFD». Стенд открыт в лаборатории, без места. Места: kaliningrad, '],
    ['55,7558,37,6173', 'Неизвестное место «55,7558,37,6173». Дробную часть отделяйте точкой, используйте точку: 55.7558,37.6173 Стенд открыт в лаборатории'],
    ['y'.repeat(3000), `Неизвестное место «${'y'.repeat(79)}…». Стенд открыт в лаборатории`],
  ];
  for (const [asked, begins] of notes) {
    const page = await bench.openBench(browser, server.url + '?place=' + asked);
    const note = page.locator('#status');
    await note.waitFor();
    const text = await note.textContent();
    assert.ok(text.startsWith(begins), text.slice(0, 300));
    assert.ok(text.includes('(например, 55.7558,37.6173).'), 'the note is whole');
    await page.context().close();
  }
});
