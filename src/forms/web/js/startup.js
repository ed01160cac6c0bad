// Before the program starts: the fonts and pictures the page began to load are ready, so that
// the first frame is drawn whole; the documents the page serves beside itself are listed in the
// program's documents folder, where the program looks for them; and errors that reach the page
// are shown on it (js/faults.js).
//
// The page gives the front end Module.formsSite: the id of its main window's element (window);
// the name of the program's WebAssembly (wasm) and where a file is found (url); the pictures it
// loads by name (images), to which it may add before the program draws them, and a promise
// that the fonts and the pictures loading at the start are ready (ready); the documents
// it serves (documents) and the folder to list them in (documentsFolder); the user's preferred
// languages, most preferred first (languages); what it says when the program cannot start or
// fails (says); how it says that the program cannot start (fail); and how it may show how much
// of the program has arrived (progress, given the bytes received and the whole, 0 when the
// server does not say).
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var site = Module['formsSite'];
  FormsFaults.listen();
  addRunDependency('forms-resources');
  FormsViews.pictures = site.images;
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
    response = countedResponse(response, site.progress);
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

// The response with its body passed on as it arrives, `progress` told of each part; the same
// response where the page shows no progress or the browser cannot pass a body on.
function countedResponse(response, progress) {
  if (!progress || !response.body || typeof ReadableStream !== 'function') return response;
  var total = Number(response.headers.get('Content-Length')) || 0;
  var received = 0;
  var reader = response.body.getReader();
  progress(0, total);
  var body = new ReadableStream({
    pull: function(controller) {
      return reader.read().then(function(part) {
        if (part.done) {
          controller.close();
          return;
        }
        received += part.value.byteLength;
        progress(received, total);
        controller.enqueue(part.value);
      });
    },
    cancel: function(reason) { return reader.cancel(reason); }
  });
  return new Response(body, { status: response.status, statusText: response.statusText, headers: response.headers });
}

// The program has stopped on an error of its own (a trap in the WebAssembly code).
Module['onAbort'] = function(what) {
  FormsFaults.stop(what);
};
