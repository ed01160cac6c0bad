// The bench for a student who cannot see the screen or works without a mouse: every control the
// student uses is in the page's accessibility tree with its Russian name, its role and what it
// shows, as Chrome hands them to a screen reader.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const bench = require('./support');

let server;
let browser;

before(async () => {
  server = await bench.serveSite();
  browser = await bench.launchBrowser();
});

after(async () => {
  await browser.close();
  await server.close();
});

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

test('the bench as a screen reader has it: each control named in Russian, with its role and what it shows', async () => {
  const page = await bench.openBench(browser, server.url);
  assert.equal(await page.locator('html').getAttribute('lang'), 'ru');
  assert.equal(await page.locator('#bench .client').ariaSnapshot(), [
    '- slider "Замедление времени"',
    '- img "Амперметр"',
    '- slider "Внутреннее сопротивление источника"',
    '- slider "ЭДС источника"',
    '- slider "Реостат"',
    '- button "Вольтамперметр М2044"',
    '- button "Ключ"',
    '- button "Источник ЭДС"',
    '- img "Компас"',
  ].join('\n'));
  assert.deepEqual(await readOut(page), [
    ['slider', 'Замедление времени', '5'],
    ['image', 'Амперметр', '0,000 А'],
    ['slider', 'Внутреннее сопротивление источника', '10 Ом'],
    ['slider', 'ЭДС источника', '8 В'],
    ['slider', 'Реостат', '75 Ом'],
    ['button', 'Вольтамперметр М2044', ''],
    ['button', 'Ключ', 'прямое направление тока'],
    ['button', 'Источник ЭДС [pressed=false]', ''],
    ['image', 'Компас', 'стрелка указывает на север'],
  ]);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
