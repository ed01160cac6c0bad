// Build steps of the page's site (src/forms/web/CMakeLists.txt runs them with node):
//
//   node site.js picture <source> <served copy>
//     An SVG picture as the site serves it: without its comments (notes for whoever draws it),
//     the XML declaration and the indentation, which draw nothing. A fifth less to fetch.
'use strict';
const fs = require('node:fs');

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

const [command, ...args] = process.argv.slice(2);
if (command === 'picture' && args.length === 2) picture(...args);
else {
  console.error('usage: site.js picture <source> <served copy>');
  process.exit(2);
}
