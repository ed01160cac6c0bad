// Before the program starts: the font the bench writes with and its pictures, which the page
// began to load, are ready, so that the first frame is drawn whole; the documents the page
// serves beside itself are listed in the program's documents folder, where the help menu looks
// for them; and errors that reach the page are shown on it (js/faults.js).
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var site = Module['benchSite'];
  BenchFaults.listen();
  addRunDependency('bench-resources');
  Object.assign(BenchViews.pictures, site.images);
  site.ready.then(function() { removeRunDependency('bench-resources'); });
  // Looked up while the font and the pictures are still on their way.
  BenchPage.decimalSeparator();
  FS.mkdirTree(site.documentsFolder);
  site.documents.forEach(function(name) { FS.writeFile(site.documentsFolder + '/' + name, ''); });
});

// The program's WebAssembly, fetched from beside the page (or taken from the page that carries
// everything) and compiled as it arrives. When it cannot be fetched or run, the page says which
// and what to do, instead of staying blank.
Module['instantiateWasm'] = function(imports, receive) {
  var site = Module['benchSite'];
  var name = 'bench.wasm';
  var again = site.text(' Обновите страницу (F5); если не поможет — проверьте подключение к сети или откройте стенд в другом браузере.');
  var unreachable = site.text('Не загрузилась программа стенда (файл %1): нет связи с сервером.', name) + again;
  fetch(site.url(name)).catch(function() {
    throw { said: unreachable };
  }).then(function(response) {
    if (!response.ok) {
      throw { said: site.text('Не загрузилась программа стенда: сервер не отдал файл %1 (ответ %2). ' +
        'Проверьте, что на сервере лежат все файлы стенда.', name, response.status) + again };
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
    console.error('Стенд: программа не запустилась:', error);
    site.fail(site.text('Браузер не смог запустить программу стенда (%1): %2.', name, BenchFaults.text(error)) + again);
  });
  return {};
};

// The program has stopped on an error of its own (a trap in the WebAssembly code).
Module['onAbort'] = function(what) {
  BenchFaults.stop(what);
};
