// Build steps of the page's site (src/web/CMakeLists.txt runs them with node):
//
//   node site.js text <source> <served copy>
//     A text document as the site serves it: UTF-8 with a byte-order mark, which the browser
//     reads as UTF-8 whatever charset the server names, or when it names none.
//
//   node site.js picture <source> <served copy>
//     An SVG picture as the site serves it: without its comments (notes for whoever draws it),
//     the XML declaration and the indentation, which draw nothing. A fifth less to fetch.
//
//   node site.js page <source> <served copy>
//     The page as the site serves it: without the lines of its scripts that hold only a comment
//     (notes for whoever edits it). A sixth less to fetch.
//
//   node site.js style <source> <served copy>
//     The style sheet as the site serves it: without its comments (notes for whoever edits it)
//     and the lines they leave empty.
//
//   node site.js single <site folder> <page> <file>...
//     The page that carries everything, for a page opened from its folder (file://), where the
//     browser fetches nothing beside the page: the site's index.html, as served, with the style
//     sheet and the program (bench.js) written into it, and the files named (the WebAssembly,
//     the font, the pictures) as data URLs the page takes instead of fetching them.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const types = { '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.svg': 'image/svg+xml' };

function dataUrl(file) {
  const type = types[path.extname(file)];
  if (!type) throw new Error(`${file}: no type known to embed it as`);
  return `data:${type};base64,${fs.readFileSync(file).toString('base64')}`;
}

// `text` with `from` replaced by `to`, where `from` must occur exactly once.
function replaceOnce(text, from, to) {
  const at = text.indexOf(from);
  if (at < 0 || text.indexOf(from, at + 1) >= 0) throw new Error(`index.html: expected ${from} once`);
  return text.slice(0, at) + to + text.slice(at + from.length);
}

// `text` without the part from `start` up to `end`, both of which must be there.
function cut(text, start, end) {
  const from = text.indexOf(start);
  const to = from < 0 ? -1 : text.indexOf(end, from);
  if (to < 0) throw new Error(`index.html: expected ${start} and then ${end}`);
  return text.slice(0, from) + text.slice(to);
}

function textDocument(source, served) {
  const text = fs.readFileSync(source);
  const bom = Buffer.from([0xef, 0xbb, 0xbf]);
  fs.writeFileSync(served, text.subarray(0, 3).equals(bom) ? text : Buffer.concat([bom, text]));
}

// Whitespace between elements draws nothing, and a text element draws a run of spaces as one
// (none of the pictures asks for xml:space="preserve").
function picture(source, served) {
  const svg = fs.readFileSync(source, 'utf8')
    .replace(/<\?xml[^>]*\?>/, '')
    .replace(/<!--[\s\S]*?-->/g, '')
    .replace(/>\s+</g, '><')
    .replace(/\s+/g, ' ')
    .trim();
  fs.writeFileSync(served, svg + '\n');
}

// No line of the page outside its scripts starts with //, and none of its scripts holds a string
// or a regular expression that runs on over a line.
function page(source, served) {
  fs.writeFileSync(served, fs.readFileSync(source, 'utf8').replace(/^[ \t]*\/\/.*\n/gm, ''));
}

// A comment in the style sheet ends at the first */ (none holds a string with /* in it).
function style(source, served) {
  const css = fs.readFileSync(source, 'utf8')
    .replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/\n\s*\n/g, '\n')
    .trim();
  fs.writeFileSync(served, css + '\n');
}

function singlePage(site, page, names) {
  const read = (name) => fs.readFileSync(path.join(site, name), 'utf8');
  const program = read('bench.js');
  // The program goes into the page as the text of a script element, which its own text must
  // not end early.
  if (/<\/script/i.test(program)) throw new Error('bench.js holds "</script": it cannot go into the page as it is');
  const embedded = Object.fromEntries(names.map((name) => [name, dataUrl(path.join(site, name))]));

  let html = read('index.html');
  html = html.replace(/<link rel="preload"[^>]*>\n/g, '');
  // The page that sends a page opened from its folder here.
  html = cut(html, '<script>\nif (location.protocol === \'file:\')', '<link rel="icon"');
  html = replaceOnce(html, '<link rel="stylesheet" href="bench.css">', `<style>\n${read('bench.css')}</style>`);
  html = replaceOnce(html, '<link rel="icon" href="images/icon.svg">',
    `<link rel="icon" href="${dataUrl(path.join(site, 'images', 'icon.svg'))}">`);
  html = replaceOnce(html, '<script>\nvar Module = {',
    `<script>\nvar benchEmbedded = ${JSON.stringify(embedded)};\n</script>\n` +
    `<script type="text/plain" id="bench-program">${program}</script>\n` +
    '<script>\nvar Module = {');
  fs.writeFileSync(page, html);
}

const [command, ...args] = process.argv.slice(2);
if (command === 'text' && args.length === 2) textDocument(...args);
else if (command === 'picture' && args.length === 2) picture(...args);
else if (command === 'page' && args.length === 2) page(...args);
else if (command === 'style' && args.length === 2) style(...args);
else if (command === 'single' && args.length >= 2) singlePage(args[0], args[1], args.slice(2));
else {
  console.error('usage: site.js text|picture|page|style <source> <served copy> | single <site folder> <page> <file>...');
  process.exit(2);
}
