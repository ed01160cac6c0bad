// Processor time of Debian's Chromium (all its processes) with N tabs of the bench's page hidden
// behind a blank tab: the source on in every one (the charges running at slowdown 5), against
// the floor of N hidden tabs of a bare page whose timer runs every 10 ms (what a hidden tab that
// goes on working costs the browser at least), measured in the same run, and beside the same N
// tabs of the bench with the source off; and how soon a
// hidden tab, brought to the front, shows the bench as it is now. Prints figures; never fails
// on them. Chromium is driven through puppeteer-core, which opens pages as tabs of one window,
// so that all but the front one are hidden as a student's are.
//
//   node bench/hidden_tabs.js [tabs, default 10] [site folder, default build-web/site]
'use strict';
const path = require('node:path');
const puppeteer = require('../tests/web/node_modules/puppeteer-core');
const bench = require('../tests/web/support');

const tabs = Number(process.argv[2] || 10);
const siteDir = path.resolve(process.argv[3] || bench.siteDir);
const windows = 5;
const seconds = 4;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Processor seconds of all the browser's processes, cumulative.
async function processorTime(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
}

// The median share of one core (percent) over the windows, with the range.
async function share(cdp) {
  const shares = [];
  for (let i = 0; i < windows; ++i) {
    const before = await processorTime(cdp);
    const start = Date.now();
    await sleep(seconds * 1000);
    shares.push(100 * (await processorTime(cdp) - before) / ((Date.now() - start) / 1000));
  }
  shares.sort((a, b) => a - b);
  return { median: shares[shares.length >> 1], low: shares[0], high: shares[shares.length - 1] };
}

const shown = (s) => `${s.median.toFixed(1)} % (from ${s.low.toFixed(1)} to ${s.high.toFixed(1)} %)`;

// N tabs of the bench, each with the source switched on while it is in front (or not), or of
// the bare page, then a blank tab in front of them all.
async function hiddenTabs(browser, url, sourceOn) {
  const pages = [];
  for (let i = 0; i < tabs; ++i) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 700 });
    if (!url) {
      await page.setContent('<script>let ticks = 0; setInterval(() => { ++ticks; }, 10);</script>');
      pages.push(page);
      continue;
    }
    await page.goto(url);
    await bench.until(() => page.evaluate(() => !document.querySelector('#bench').hidden), 'the bench shows',
      { timeout: 60000 });
    if (sourceOn) {
      const g = await bench.layout(page);
      await bench.clickAt(page, g.sourceSpot);
      await bench.until(() => page.evaluate(() => document.querySelector('#bench').classList.contains('locked')),
        'the source is on', { timeout: 20000 });
    }
    pages.push(page);
  }
  const front = await browser.newPage();
  await front.goto('about:blank');
  const hidden = await Promise.all(pages.map((page) => page.evaluate(() => document.visibilityState)));
  if (hidden.some((state) => state !== 'hidden')) throw new Error(`tabs not hidden: ${hidden}`);
  return { pages, front };
}

// Brings a hidden tab with the source on to the front and times until its canvas shows a frame
// that differs from what it showed when it was hidden.
async function catchUp(page) {
  const before = await page.evaluate(() => document.querySelector('#bench .client > canvas').toDataURL());
  await sleep(1000);
  const start = Date.now();
  await page.bringToFront();
  await bench.until(() => page.evaluate((before) => document.querySelector('#bench .client > canvas').toDataURL() !== before, before),
    'the tab shows the bench as it is now', { timeout: 10000 });
  return Date.now() - start;
}

async function run(url, sourceOn) {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'] });
  try {
    const cdp = await browser.target().createCDPSession();
    const { pages } = await hiddenTabs(browser, url, sourceOn);
    await sleep(2000);
    const measured = await share(cdp);
    const late = sourceOn ? await catchUp(pages[0]) : null;
    return { measured, late };
  } finally {
    await browser.close();
  }
}

(async () => {
  const server = await bench.serveSite(siteDir);
  const floor = await run(null, false);
  const off = await run(server.url, false);
  const on = await run(server.url, true);
  const over = `median of ${windows} windows of ${seconds} s, share of one core`;
  console.log(`${tabs} hidden tabs of a bare page with a 10 ms timer (floor), ${over}: ${shown(floor.measured)}`);
  console.log(`${tabs} hidden tabs of the bench, the source off, ${over}: ${shown(off.measured)}`);
  console.log(`${tabs} hidden tabs of the bench, the source on in each, ${over}: ${shown(on.measured)}`);
  console.log(`ratio of the source on to the floor: ${(on.measured.median / Math.max(0.1, floor.measured.median)).toFixed(2)}`);
  console.log(`a hidden tab brought to the front shows the bench as it is now after ${on.late} ms`);
  await server.close();
})();
