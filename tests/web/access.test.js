// The bench for a student who cannot see the screen or works without a mouse: every control the
// student uses is in the page's accessibility tree with its Russian name, its role and what it
// shows, as Chrome hands them to a screen reader; what the bench comes to show is announced;
// the whole experiment goes from the keyboard alone, and the keyboard leaves the bench for the
// rest of the page past its first and last controls.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert/strict');
const bench = require('./support');

let server;
let browser;
bench.useBench((s, b) => { server = s; browser = b; });

// The bench's tab order.
const order = ['Реостат', 'ЭДС источника', 'Внутреннее сопротивление источника', 'Амперметр', 'Замедление времени',
  'Источник ЭДС', 'Ключ', 'Вольтамперметр М2044', 'Компас'];

// What a screen reader reads of the bench's controls, from Chrome's accessibility tree: a row
// [role, name, value] for each control shown (a slider's value text, another control's
// description; a toggle button's state after its name), and text as [StaticText, text, ''].
async function readOut(page) {
  const cdp = await page.context().newCDPSession(page);
  const call = async (backendNodeId, functionDeclaration) => {
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId });
    const { result } = await cdp.send('Runtime.callFunctionOn',
      { objectId: object.objectId, functionDeclaration, returnByValue: true });
    return result.value;
  };
  const { result } = await cdp.send('Runtime.evaluate', { expression: 'document.querySelector("#bench .client")' });
  const { nodes } = await cdp.send('Accessibility.queryAXTree', { objectId: result.objectId });
  const rows = [];
  for (const node of nodes) {
    const role = node.role.value;
    const name = node.name?.value;
    if (node.ignored || !name || role === 'InlineTextBox') continue;
    const pressed = node.properties?.find((p) => p.name === 'pressed');
    let value = node.description?.value || '';
    if (role === 'slider') value = await call(node.backendDOMNodeId, 'function() { return this.getAttribute("aria-valuetext"); }');
    rows.push([role, pressed ? `${name} [pressed=${pressed.value.value}]` : name, value]);
  }
  await cdp.detach();
  return rows;
}

// The value read out for the control named `name` ('' for none), or undefined if the tree has
// no such control.
async function valueOf(page, name) {
  const row = (await readOut(page)).find(([, n]) => n === name || n.startsWith(name + ' ['));
  return row && row[2];
}

// The name the control with the keyboard focus is read by, or null outside the bench.
function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return element.closest('#bench .client') ? element.getAttribute('aria-label') : null;
  });
}

async function press(page, key, focus) {
  await page.keyboard.press(key);
  await bench.until(async () => await focused(page) === focus, `${key} takes the focus to ${focus}`);
}

test('the bench as a screen reader has it: each control named in Russian, with its role and what it shows', async () => {
  const page = await bench.openBench(browser, server.url);
  assert.equal(await page.locator('html').getAttribute('lang'), 'ru');
  assert.equal(await page.locator('#bench .client').ariaSnapshot(), [
    '- slider "Реостат"',
    '- slider "ЭДС источника"',
    '- slider "Внутреннее сопротивление источника"',
    '- img "Амперметр"',
    '- slider "Замедление времени"',
    '- button "Источник ЭДС"',
    '- button "Ключ"',
    '- button "Вольтамперметр М2044"',
    '- img "Компас"',
  ].join('\n'));
  assert.deepEqual(await readOut(page), [
    ['slider', 'Реостат', '75 ом'],
    ['slider', 'ЭДС источника', '8 вольт'],
    ['slider', 'Внутреннее сопротивление источника', '10 ом'],
    ['image', 'Амперметр', '0,000 ампера'],
    ['slider', 'Замедление времени', '5'],
    ['button', 'Источник ЭДС [pressed=false]', 'выключен'],
    ['button', 'Ключ', 'прямое направление тока'],
    ['button', 'Вольтамперметр М2044', ''],
    ['image', 'Компас', 'стрелка указывает на север'],
  ]);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

// Keeps every line the page's polite live region receives from now on; resolves to a function
// that waits until they are `expected`, in order.
async function listen(page) {
  await page.evaluate(() => {
    const region = document.getElementById('announcements');
    window.heard = [];
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const node of change.addedNodes) for (const line of node.children) window.heard.push(line.textContent);
      }
    }).observe(region, { childList: true });
  });
  const heard = () => page.evaluate(() => window.heard);
  return async (expected, what) => {
    await bench.until(async () => (await heard()).length >= expected.length, what).catch(() => {});
    assert.deepEqual(await heard(), expected, what);
  };
}

// The student's path through the experiment with the keyboard alone, hearing what the bench
// shows: the source on, the reading, the switch reversed, the needle on the other side, the
// answers, the source off.
test('the whole experiment from the keyboard, read from the accessibility tree and announced', async () => {
  const page = await bench.openBench(browser, server.url);
  assert.equal(await page.locator('#announcements').getAttribute('aria-live'), 'polite');
  const heard = await listen(page);
  assert.equal(await focused(page), order[0]);
  for (const to of order.slice(1, 6)) await press(page, 'Tab', to);
  await page.keyboard.press('Space');
  await bench.until(async () => await valueOf(page, 'Амперметр') === '0,094 ампера', 'the ammeter reads 0,094 ампера');
  const rows = await readOut(page);
  assert.ok(rows.some(([, name]) => name === 'Источник ЭДС [pressed=true]'), 'the source is on');
  assert.ok(!rows.some(([, name]) => name === 'ЭДС источника' || name === 'Внутреннее сопротивление источника'),
    'the source\'s own sliders are hidden while it is on');
  const east = await valueOf(page, 'Компас');
  assert.match(east, /^стрелка отклонена на \d+° к востоку$/);
  const announced = ['Источник ЭДС: включён', 'Амперметр: 0,094 ампера', `Компас: ${east}`];
  await heard(announced, 'the source\'s state, the new reading and the needle are announced');

  await press(page, 'Tab', 'Ключ');
  await page.keyboard.press('Space');
  await bench.until(async () => await valueOf(page, 'Ключ') === 'обратное направление тока', 'the switch is reversed');
  const west = east.replace('востоку', 'западу');
  await bench.until(async () => await valueOf(page, 'Компас') === west, 'the needle turns as far to the west');
  announced.push('Ключ: обратное направление тока', `Компас: ${west}`);
  await heard(announced, 'the switch and the needle are announced');

  await press(page, 'Tab', 'Вольтамперметр М2044');
  await page.keyboard.press('Enter');
  const answers = await bench.until(async () => {
    const texts = (await readOut(page)).filter(([role]) => role === 'StaticText').map(([, text]) => text);
    return texts.length === 2 && texts;
  }, 'the answers are read');
  assert.match(answers[0], /^Горизонтальная составляющая индукции магнитного поля Земли: Bг = \d+,\d+ микротесла$/);
  assert.match(answers[1], /^Угол отклонения стрелки: α = -\d+,\d+ градуса$/);
  announced.push(answers[1], answers[0]);
  await heard(announced, 'the answers are announced as they appear');
  await bench.until(async () => !(await readOut(page)).some(([role]) => role === 'StaticText'),
    'the answers hide again', { timeout: 10000 });

  await press(page, 'Shift+Tab', 'Ключ');
  await press(page, 'Shift+Tab', 'Источник ЭДС');
  await page.keyboard.press('Space');
  await bench.until(async () => await valueOf(page, 'Амперметр') === '0,000 ампера', 'the ammeter reads 0 again');
  assert.ok((await readOut(page)).some(([, name]) => name === 'Источник ЭДС [pressed=false]'), 'the source is off');
  assert.equal(await valueOf(page, 'Компас'), 'стрелка указывает на север');
  announced.push('Источник ЭДС: выключен', 'Амперметр: 0,000 ампера', 'Компас: стрелка указывает на север');
  await heard(announced, 'the source\'s state, the ammeter and the needle at rest are announced');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('no keyboard trap: Shift+Tab before the first control and Tab after the last leave the bench, and come back', async () => {
  const page = await bench.openBench(browser, server.url);
  assert.equal(await focused(page), order[0]);
  await press(page, 'Shift+Tab', null);
  await press(page, 'Tab', order[0]);
  // With the source on, its own sliders are hidden and the keyboard passes them by.
  for (const to of order.slice(1, 6)) await press(page, 'Tab', to);
  await page.keyboard.press('Space');
  await page.waitForFunction(() => document.querySelector('#bench').classList.contains('locked'));
  const shown = order.filter((name) => name !== 'ЭДС источника' && name !== 'Внутреннее сопротивление источника');
  for (const to of shown.slice(4)) await press(page, 'Tab', to);
  await press(page, 'Tab', null);
  for (const to of shown.slice().reverse()) await press(page, 'Shift+Tab', to);
  await press(page, 'Shift+Tab', null);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the menus from the keyboard: F10 opens Файл, Alt and the key of «П» opens Помощь, Escape closes the About box and the authors window', async () => {
  const page = await bench.openBench(browser, server.url);
  const authorsShown = () => page.evaluate(() => document.querySelector('.window')?.style.visibility === 'visible');
  await page.keyboard.press('F10');
  await page.getByRole('menuitem', { name: 'Справка' }).waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('menuitem', { name: 'Справка' }).waitFor({ state: 'hidden' });
  await page.keyboard.press('Alt+g');
  await page.getByRole('menuitem', { name: 'О программе' }).waitFor();
  await page.keyboard.press('j');
  await page.waitForSelector('.veil .dialog');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('.veil'));
  assert.equal(await authorsShown(), false);

  await page.keyboard.press('Alt+g');
  await page.getByRole('menuitem', { name: 'Авторы' }).waitFor();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('.window')?.style.visibility === 'visible');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelector('.window').style.visibility === 'hidden');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
