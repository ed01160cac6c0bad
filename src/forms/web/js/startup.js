// Before the program starts: the fonts and pictures the page began to load are ready, so that
// the first frame is drawn whole; the documents the page serves beside itself are listed in the
// program's documents folder, where the program looks for them; and errors that reach the page
// are shown on it (js/faults.js).
//
// The page gives the front end Module.formsSite: the id of its main window's element (window);
// the name of the program's WebAssembly (wasm) and where a file is found (url); the pictures it
// loads by name (images) and a promise that they and the fonts are ready (ready); the documents
// it serves (documents) and the folder to list them in (documentsFolder); the user's preferred
// languages, most preferred first (languages); what it says when the program cannot start or
// fails (says); and how it says that the program cannot start (fail).
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var site = Module['formsSite'];
  FormsFaults.listen();
  addRunDependency('forms-resources');
  Object.assign(FormsViews.pictures, site.images);
  site.ready.then(function() { removeRunDependency('forms-resources'); });
  // Looked up while the font and the pictures are still on their way.
  FormsPage.decimalSeparator();
  FS.mkdirTree(site.documentsFolder);
  site.documents.forEach(function(name) { FS.writeFile(site.documentsFolder + '/' + name, ''); });
});

// The program's WebAssembly, fetched from beside the page (or taken from the page that carries
// everything) and compiled as it arrives. When it cannot be fetched or run, the page says which
// and what to do, instead of staying blank.
Module['instantiateWasm'] = function(imports, receive) {
  var site = Module['formsSite'];
  var name = site.wasm;
  var unreachable = site.says.unreachable(name);
  fetch(site.url(name)).catch(function() {
    throw { said: unreachable };
  }).then(function(response) {
    if (!response.ok) {
      throw { said: site.says.notServed(name, response.status) };
    }
    // Compiled while it arrives when the server names it WebAssembly, as it should.
    if (response.headers.get('Content-Type') === 'application/wasm')
      return WebAssembly.instantiateStreaming(response, imports);
    return response.arrayBuffer().catch(function() {
      throw { said: unreachable };
    }).then(function(bytes) {
      return WebAssembly.instantiate(bytes, imports);
    });
  }).then(function(result) {
    receive(result.instance);
  }, function(error) {
    if (error && error.said) {
      site.fail(error.said);
      return;
    }
    console.error('Программа не запустилась:', error);
    site.fail(site.says.notRun(name, FormsFaults.text(error)));
  });
  return {};
};

// The program has stopped on an error of its own (a trap in the WebAssembly code).
Module['onAbort'] = function(what) {
  FormsFaults.stop(what);
};
