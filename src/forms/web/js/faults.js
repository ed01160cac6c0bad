// What the page does with an error in its own code. Every page function the program calls
// (but web_awaitEvent, which only waits on a promise) runs under FormsFaults.guard: an error
// there would otherwise unwind the program's stack in the middle of a handler, and the program
// would answer no more. Instead the error is written to the browser's console, a line at the
// foot of the page says that something failed, and the program gets a harmless answer and goes
// on. An error in a page callback outside the program is shown in the same way; if the program
// itself has stopped, the line says so.
mergeInto(LibraryManager.library, {
  $FormsFaults__deps: ['$FormsQueue'],
  $FormsFaults: {
    // Messages already written to the console: an error repeated at every frame of the moving
    // charges is written once.
    logged: {},
    stopped: false,
    // Runs `work` and returns what it returns, or `fallback` if it throws.
    guard: function(work, fallback) {
      try {
        return work();
      } catch (error) {
        FormsFaults.report(error);
        return fallback;
      }
    },
    text: function(error) {
      var text = String(error && error.message !== undefined ? error.message : error);
      return text.length > 160 ? text.slice(0, 159) + '…' : text;
    },
    // An error the program survives.
    report: function(error) {
      var text = FormsFaults.text(error);
      if (!FormsFaults.logged[text]) {
        FormsFaults.logged[text] = true;
        console.error('Сбой на странице, программа продолжает работу:', error);
      }
      if (!FormsFaults.stopped) FormsFaults.show(Module['formsSite'].says.fault(text));
    },
    // The program has stopped: the page takes no more events and says so, in the middle of the
    // page if its main window never showed.
    stop: function(error) {
      if (FormsFaults.stopped) return;
      FormsFaults.stopped = true;
      console.error('Программа остановлена из-за сбоя:', error);
      FormsQueue.ended = true;
      document.body.classList.add('ended');
      var site = Module['formsSite'];
      var text = site.says.stopped(FormsFaults.text(error));
      if (document.getElementById(site.window).hidden) site.fail(text);
      else FormsFaults.show(text);
    },
    show: function(text) {
      var line = document.getElementById('status');
      if (!line) return;
      line.textContent = text;
      line.hidden = false;
    },
    // Errors that reach the page from outside the guards: a WebAssembly error means the program
    // itself has stopped.
    listen: function() {
      var line = document.getElementById('status');
      if (line) line.addEventListener('click', function() { line.hidden = true; });
      var caught = function(error) {
        if (error instanceof WebAssembly.RuntimeError) FormsFaults.stop(error);
        else FormsFaults.report(error);
      };
      window.addEventListener('error', function(event) { caught(event.error || event.message); });
      window.addEventListener('unhandledrejection', function(event) { caught(event.reason); });
    }
  }
});
