// Files and paper on the page: a text saved as a download, a file opened through the browser's
// own file chooser, a report printed through the browser's print view, and the browser's
// question before a page with unsaved work is left.
mergeInto(LibraryManager.library, {
  $FormsFiles: {
    // The bytes of the files the student chose, by the number of the program's request.
    opened: {},
    warn: function(event) { event.preventDefault(); event.returnValue = ''; },
    // The report in the page while the browser prints it; bench.css prints it alone.
    report: null
  },

  // While work is unsaved, leaving or reloading the page asks the browser's own question first.
  web_warnBeforeLeaving__deps: ['$FormsFiles'],
  web_warnBeforeLeaving: function(warn) {
    if (warn)
      window.addEventListener('beforeunload', FormsFiles.warn);
    else
      window.removeEventListener('beforeunload', FormsFiles.warn);
  },

  // The bytes as the program wrote them: decoding them to a string would drop a byte-order mark.
  web_download__deps: ['$FormsFaults'],
  web_download: function(name, content, size) {
    FormsFaults.guard(function() {
      var link = document.createElement('a');
      var bytes = HEAPU8.slice(content, content + size);
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/csv;charset=utf-8'}));
      link.download = UTF8ToString(name);
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 0);
    });
  },

  // The browser's file chooser, offering the files of the endings a file dialog's `filter` names
  // ("CSV (*.csv)" offers ".csv"). The answer queued for `id`: Chosen once the chosen file's
  // bytes are read, Cancelled if the student closed the chooser, Unreadable if the file could
  // not be read or is larger than `largest` bytes.
  web_openFile__deps: ['$FormsFiles', '$FormsQueue', '$FormsFaults'],
  web_openFile: function(id, filter, largest) {
    return FormsFaults.guard(function() {
      var answers = FormsProtocol.fileAnswers;
      var input = document.createElement('input');
      input.type = 'file';
      var endings = UTF8ToString(filter).match(/\*\.[^ ;)]+/g) || [];
      input.accept = endings.map(function(ending) { return ending.slice(1); }).join();
      input.hidden = true;
      var answer = function(value) {
        input.remove();
        FormsQueue.push(FormsProtocol.eventKinds.answer, id, value);
      };
      input.addEventListener('cancel', function() { answer(answers.cancelled); });
      input.addEventListener('change', function() {
        var file = input.files[0];
        if (!file) return answer(answers.cancelled);
        if (file.size > largest) return answer(answers.tooLarge);
        file.arrayBuffer().then(function(bytes) {
          FormsFiles.opened[id] = new Uint8Array(bytes);
          answer(answers.chosen);
        }, function() { answer(answers.unreadable); });
      });
      document.body.appendChild(input);
      input.click();
      return 1;
    }, 0);
  },

  // A draft in the browser's storage, which stays when the tab is closed or the browser ends.
  web_keepDraft__deps: ['$FormsFaults'],
  web_keepDraft: function(key, text) {
    return FormsFaults.guard(function() {
      try {
        var value = UTF8ToString(text);
        if (value) localStorage.setItem(UTF8ToString(key), value);
        else localStorage.removeItem(UTF8ToString(key));
        return 1;
      } catch (refused) {
        return 0;
      }
    }, 0);
  },
  web_keptDraftLength__deps: ['$FormsFaults'],
  web_keptDraftLength: function(key) {
    return FormsFaults.guard(function() {
      try {
        return lengthBytesUTF8(localStorage.getItem(UTF8ToString(key)) || '');
      } catch (refused) {
        return 0;
      }
    }, 0);
  },
  web_keptDraft__deps: ['$FormsFaults'],
  web_keptDraft: function(key, out, size) {
    FormsFaults.guard(function() {
      var value = '';
      try {
        value = localStorage.getItem(UTF8ToString(key)) || '';
      } catch (refused) {}
      stringToUTF8(value, out, size);
    });
  },

  // The length of the file chosen for `id`, then its bytes, copied to `out` and forgotten.
  web_openedLength__deps: ['$FormsFiles'],
  web_openedLength: function(id) {
    return FormsFiles.opened[id].length;
  },
  web_openedFile__deps: ['$FormsFiles'],
  web_openedFile: function(id, out) {
    HEAPU8.set(FormsFiles.opened[id], out);
    delete FormsFiles.opened[id];
  },

  // Prints `html` through the browser's print view, in which the report alone shows, its <svg>
  // pictures as the vector shapes they are. The report leaves the page once the browser has
  // printed it or the student has closed the print dialog.
  web_printReport__deps: ['$FormsFiles', '$FormsFaults'],
  web_printReport: function(title, html) {
    return FormsFaults.guard(function() {
      if (FormsFiles.report) FormsFiles.report.remove();
      // Parsed apart from the page, where nothing loads.
      var parsed = new DOMParser().parseFromString(UTF8ToString(html), 'text/html');
      var report = document.createElement('div');
      report.className = 'print-report';
      report.append.apply(report, Array.from(parsed.body.childNodes));
      document.body.appendChild(report);
      FormsFiles.report = report;
      // The page's title names the document the browser prints, or the PDF it saves.
      var pageTitle = document.title;
      document.title = UTF8ToString(title);
      window.addEventListener('afterprint', function() {
        report.remove();
        document.title = pageTitle;
      }, {once: true});
      // Once the program's call has returned: the print view holds the page while it is open.
      Promise.resolve().then(function() { window.print(); });
      return 1;
    }, 0);
  }
});
