// What the program asks of the page itself: the screen's size and density, the browser's
// decimal separator, a document opened in a new tab, and the end of the program.
mergeInto(LibraryManager.library, {
  $BenchPage: {
    separator: null,
    // The browser's decimal separator, looked up once.
    decimalSeparator: function() {
      if (BenchPage.separator === null) {
        var part = new Intl.NumberFormat().formatToParts(1.5).find(function(p) { return p.type === 'decimal'; });
        BenchPage.separator = part ? part.value : '.';
      }
      return BenchPage.separator;
    }
  },

  web_pixelRatio: function() {
    return window.devicePixelRatio || 1;
  },

  web_screenWidth: function() {
    return document.documentElement.clientWidth;
  },

  web_screenHeight: function() {
    return window.innerHeight;
  },

  web_decimalSeparator__deps: ['$BenchPage'],
  web_decimalSeparator: function(out, size) {
    stringToUTF8(BenchPage.decimalSeparator(), out, size);
  },

  // Opens a document served beside the page in a new tab.
  web_openDocument: function(name) {
    return window.open(encodeURIComponent(UTF8ToString(name)), '_blank') ? 1 : 0;
  },

  // The program has ended: the page takes no more events and shows that it is over.
  web_end__deps: ['$BenchQueue', '$BenchTimers'],
  web_end: function() {
    BenchQueue.ended = true;
    Object.keys(BenchTimers.running).forEach(function(id) { BenchTimers.stop(id); });
    document.body.classList.add('ended');
  }
});
