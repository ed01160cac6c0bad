// Figures of the bench's web page, served on the loopback address and opened in Debian's
// Chromium: the transfer size of the first load (gzip) and the size of the page that carries
// everything, the time from navigation to the first drawn frame, and the processor time of the
// browser's processes while the charges run at slowdown 5, while the page is idle, and for a
// bare canvas changed as often; and the time a journal of 1000 runs takes to open from its file,
// against a bare table of as many rows built in the same page. Prints figures; never fails on them.
//
//   node bench/web_figures.js [site folder, default build-web/site]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const bench = require('../tests/web/support');

const siteDir = path.resolve(process.argv[2] || bench.siteDir);
const loads = 7;
// Processor time is taken over several windows of a few seconds; the machine's other work
// shows as windows far off the others, so the median is given with the range.
const windows = 5;
const window_ = 4;

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
}

// What a fresh load fetches, from navigation until the bench is shown and the network has been
// quiet for half a second, each file as a server compressing it would send it (gzip -9), with
// whatever the file carries in it (data URLs) counted as part of it.
async function firstLoad(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, locale: 'ru-RU' });
  const page = await context.newPage();
  const fetched = new Set();
  page.on('requestfinished', (request) => {
    const address = new URL(request.url());
    if (address.protocol === 'http:') fetched.add(decodeURIComponent(address.pathname).replace(/\/$/, '/index.html'));
  });
  await page.goto(url, { waitUntil: 'networkidle' });
  await page.waitForSelector('#bench:not([hidden])');
  await context.close();
  const files = [...fetched].sort().map((name) => [name.slice(1), gzipSize(path.join(siteDir, name))]);
  return { total: files.reduce((sum, [, size]) => sum + size, 0), files };
}

const kib = (bytes) => (bytes / 1024).toFixed(1);

// Milliseconds from navigation to the first frame painted after the bench is shown.
async function firstFrame(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, locale: 'ru-RU' });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.benchFirstFrame = new Promise((resolve) => {
      new MutationObserver((_, observer) => {
        const element = document.getElementById('bench');
        if (element && !element.hidden) {
          observer.disconnect();
          requestAnimationFrame(() => resolve(performance.now()));
        }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['hidden'] });
    });
  });
  await page.goto(url);
  const ms = await page.evaluate(() => window.benchFirstFrame);
  await context.close();
  return ms;
}

// Processor seconds of the browser's processes by kind, cumulative.
async function processorTimes(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  const times = {};
  for (const p of processInfo) times[p.type] = (times[p.type] || 0) + p.cpuTime;
  return times;
}

// Share of one core (percent) per kind of process over `seconds`.
async function processorShare(cdp, seconds) {
  const before = await processorTimes(cdp);
  const start = Date.now();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const elapsed = (Date.now() - start) / 1000;
  const after = await processorTimes(cdp);
  const share = {};
  let total = 0;
  for (const type of Object.keys(after)) {
    share[type] = 100 * (after[type] - (before[type] || 0)) / elapsed;
    total += share[type];
  }
  share.all = total;
  return share;
}

// The median share per kind of process over the windows, with the renderer's range.
async function processorShares(cdp) {
  const shares = [];
  for (let i = 0; i < windows; ++i) shares.push(await processorShare(cdp, window_));
  const median = {};
  for (const type of Object.keys(shares[shares.length - 1])) {
    const values = shares.map((share) => share[type] || 0).sort((a, b) => a - b);
    median[type] = values[values.length >> 1];
  }
  const renderer = shares.map((share) => share.renderer || 0);
  return `${format(median)} (renderer from ${Math.min(...renderer).toFixed(1)} to ${Math.max(...renderer).toFixed(1)} %)`;
}

function format(share) {
  return Object.entries(share).map(([type, percent]) => `${type} ${percent.toFixed(1)} %`).join(', ');
}

// Milliseconds from a 1000-run journal handed to the file chooser to its last row in the table,
// the median of three fresh pages, and for comparison a plain table of as many rows of nine cells built in
// the same page.
async function journalOpening(browser, url) {
  const runs = 1000;
  let csv = '\uFEFFМесто;Лаборатория\r\nДата;14.12.2026\r\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\r\n';
  for (let i = 1; i <= runs; ++i) csv += `${i};8;10;${i % 90 + 10};0,229;21,5;22;21,75;20,4\r\n`;
  const times = [];
  let page;
  for (let i = 0; i < 3; ++i) {
    if (page) await page.context().close();
    page = await bench.openBench(browser, url, { width: 1400, height: 900 });
    await page.keyboard.press('Control+j');
    await page.getByRole('table', { name: 'Таблица измерений' }).waitFor();
    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Открыть…' }).click();
    const start = Date.now();
    await (await chooser).setFiles({ name: 'journal.csv', mimeType: 'text/csv', buffer: Buffer.from(csv) });
    await page.waitForFunction((count) => document.querySelector('table.grid tbody').rows.length === count, runs,
      { timeout: 60000 });
    times.push(Date.now() - start);
  }
  const bare = await page.evaluate((count) => {
    const start = performance.now();
    const table = document.createElement('table');
    for (let row = 0; row < count; ++row) {
      const line = table.insertRow();
      for (let cell = 0; cell < 9; ++cell) line.insertCell().textContent = String(row);
    }
    document.body.appendChild(table);
    table.getBoundingClientRect();
    const ms = performance.now() - start;
    table.remove();
    return ms;
  }, runs);
  await page.context().close();
  times.sort((a, b) => a - b);
  return `a journal of ${runs} runs opened from its file: median ${times[1]} ms of 3 (from ${times[0]} to ${times[2]} ms);` +
    ` a bare table of as many rows built in the page: ${bare.toFixed(0)} ms`;
}

(async () => {
  const server = await bench.serveSite(siteDir);
  const browser = await bench.launchBrowser();
  const load = await firstLoad(browser, server.url);
  console.log(`first load, gzip -9 of each file fetched: ${kib(load.total)} KiB in ${load.files.length} files` +
    ` (${load.files.map(([name, size]) => `${name} ${kib(size)}`).join(', ')})`);
  const single = path.join(siteDir, 'tangent-galvanometer.html');
  if (fs.existsSync(single)) {
    console.log(`the page that carries everything (tangent-galvanometer.html): ${kib(fs.statSync(single).size)} KiB,` +
      ` gzip -9 ${kib(gzipSize(single))} KiB`);
  }

  const frames = [];
  for (let i = 0; i < loads; ++i) frames.push(await firstFrame(browser, server.url));
  frames.sort((a, b) => a - b);
  console.log(`load to first drawn frame over ${loads} fresh loads: median ${frames[loads >> 1].toFixed(0)} ms,` +
    ` fastest ${frames[0].toFixed(0)} ms, slowest ${frames[loads - 1].toFixed(0)} ms`);

  console.log(await journalOpening(browser, server.url));
  await browser.close();

  // A fresh browser for the processor time, with no processes left over from the loads.
  const measuring = await bench.launchBrowser();
  const cdp = await measuring.newBrowserCDPSession();
  const page = await bench.openBench(measuring, server.url);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const over = `median of ${windows} windows of ${window_} s`;
  console.log(`idle page, processor share of a core, ${over}: ${await processorShares(cdp)}`);
  const g = await bench.layout(page);
  await bench.clickAt(page, g.sourceSpot);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  console.log(`charges running at slowdown 5, processor share of a core, ${over}: ${await processorShares(cdp)}`);
  await page.context().close();

  // For comparison, what the browser itself spends on showing a canvas of the bench's size
  // that changes as often (20 times a second), one strip drawn at a time.
  const baseline = await measuring.newPage({ viewport: { width: 1000, height: 700 } });
  await baseline.setContent(`<body style="margin:0"><canvas width="${g.W}" height="${Math.round(g.W * 450 / 800)}"></canvas>
    <script>
      const context = document.querySelector('canvas').getContext('2d');
      let odd = false;
      setInterval(() => { context.fillStyle = (odd = !odd) ? '#ebfd4a' : '#808080'; context.fillRect(450, 8, 300, 6); }, 50);
    </script></body>`);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  console.log(`a bare canvas of that size changed 20 times a second, ${over}: ${await processorShares(cdp)}`);
  await measuring.close();
  await server.close();
})();
