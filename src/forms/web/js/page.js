// What the program asks of the page itself: the screen's size and density, the browser's
// decimal separator, the user's preferred languages, a document opened in a new tab, and the
// end of the program.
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

  web_pixelRatio__deps: ['$BenchFaults'],
  web_pixelRatio: function() {
    return BenchFaults.guard(function() {
      return window.devicePixelRatio || 1;
    }, 1);
  },

  web_screenWidth__deps: ['$BenchFaults'],
  web_screenWidth: function() {
    return BenchFaults.guard(function() {
      return document.documentElement.clientWidth;
    }, 0);
  },

  web_screenHeight__deps: ['$BenchFaults'],
  web_screenHeight: function() {
    return BenchFaults.guard(function() {
      return window.innerHeight;
    }, 0);
  },

  web_decimalSeparator__deps: ['$BenchPage', '$BenchFaults'],
  web_decimalSeparator: function(out, size) {
    BenchFaults.guard(function() {
      stringToUTF8(BenchPage.decimalSeparator(), out, size);
    });
  },

  // The languages the page chose the bench's language from (index.html: the address's ?lang=,
  // then the browser's), a comma between each.
  web_preferredLanguages__deps: ['$BenchFaults'],
  web_preferredLanguages: function(out, size) {
    BenchFaults.guard(function() {
      stringToUTF8(Module['benchSite'].languages.join(','), out, size);
    });
  },

  // Opens a document served beside the page in a new tab.
  web_openDocument__deps: ['$BenchFaults'],
  web_openDocument: function(name) {
    return BenchFaults.guard(function() {
      return window.open(encodeURIComponent(UTF8ToString(name)), '_blank') ? 1 : 0;
    }, 0);
  },

  // The program has ended: the page takes no more events and shows that it is over.
  web_end__deps: ['$BenchQueue', '$BenchTimers', '$BenchFaults'],
  web_end: function() {
    BenchFaults.guard(function() {
      BenchQueue.ended = true;
      Object.keys(BenchTimers.running).forEach(function(id) { BenchTimers.stop(id); });
      document.body.classList.add('ended');
    });
  }
});
