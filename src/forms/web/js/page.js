// What the program asks of the page itself: the screen's size and density, whether the page is
// hidden, the browser's
// decimal separator, the user's preferred languages, a document opened in a new tab, and the
// end of the program.
mergeInto(LibraryManager.library, {
  $FormsPage: {
    separator: null,
    // The browser's decimal separator, looked up once.
    decimalSeparator: function() {
      if (FormsPage.separator === null) {
        var part = new Intl.NumberFormat().formatToParts(1.5).find(function(p) { return p.type === 'decimal'; });
        FormsPage.separator = part ? part.value : '.';
      }
      return FormsPage.separator;
    }
  },

  web_pixelRatio__deps: ['$FormsFaults'],
  web_pixelRatio: function() {
    return FormsFaults.guard(function() {
      return window.devicePixelRatio || 1;
    }, 1);
  },

  web_screenWidth__deps: ['$FormsFaults'],
  web_screenWidth: function() {
    return FormsFaults.guard(function() {
      return document.documentElement.clientWidth;
    }, 0);
  },

  web_screenHeight__deps: ['$FormsFaults'],
  web_screenHeight: function() {
    return FormsFaults.guard(function() {
      return window.innerHeight;
    }, 0);
  },

  // Whether the page is hidden (a tab behind another, a minimised browser): nothing drawn shows.
  web_pageHidden__deps: ['$FormsFaults'],
  web_pageHidden: function() {
    return FormsFaults.guard(function() {
      return document.visibilityState === 'hidden' ? 1 : 0;
    }, 0);
  },

  web_decimalSeparator__deps: ['$FormsPage', '$FormsFaults'],
  web_decimalSeparator: function(out, size) {
    FormsFaults.guard(function() {
      stringToUTF8(FormsPage.decimalSeparator(), out, size);
    });
  },

  // The languages the user prefers, most preferred first, as the page gives them
  // (Module.formsSite.languages), a comma between each.
  web_preferredLanguages__deps: ['$FormsFaults'],
  web_preferredLanguages: function(out, size) {
    FormsFaults.guard(function() {
      stringToUTF8(Module['formsSite'].languages.join(','), out, size);
    });
  },

  // Opens a document served beside the page in a new tab.
  web_openDocument__deps: ['$FormsFaults'],
  web_openDocument: function(name) {
    return FormsFaults.guard(function() {
      return window.open(encodeURIComponent(UTF8ToString(name)), '_blank') ? 1 : 0;
    }, 0);
  },

  // The program has ended: the page takes no more events and shows that it is over.
  web_end__deps: ['$FormsQueue', '$FormsTimers', '$FormsFaults'],
  web_end: function() {
    FormsFaults.guard(function() {
      FormsQueue.ended = true;
      Object.keys(FormsTimers.running).forEach(function(id) { FormsTimers.stop(id); });
      document.body.classList.add('ended');
    });
  }
});
