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

// The program has stopped on an error of its own (a trap in the WebAssembly code).
Module['onAbort'] = function(what) {
  BenchFaults.stop(what);
};
