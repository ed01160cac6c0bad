// Before the program starts: the font the bench writes with and its pictures are loaded, so
// that the first frame is drawn whole, and the documents the page serves beside itself are
// listed in the program's documents folder, where the help menu looks for them.
Module['preRun'] = [].concat(Module['preRun'] || [], function() {
  var site = Module['benchSite'];
  addRunDependency('bench-resources');
  var loads = site.fonts.map(function(font) { return document.fonts.load(font); });
  site.pictures.forEach(function(name) {
    var picture = new Image();
    picture.src = name;
    BenchViews.pictures[name] = picture;
    loads.push(picture.decode());
  });
  Promise.allSettled(loads).then(function() { removeRunDependency('bench-resources'); });
  FS.mkdirTree(site.documentsFolder);
  site.documents.forEach(function(name) { FS.writeFile(site.documentsFolder + '/' + name, ''); });
});
