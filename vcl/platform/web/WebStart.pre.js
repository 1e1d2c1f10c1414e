// The page starts the program once its embedded faces are ready, so that
// the first texts are measured in them and not in a fallback.
Module['preRun'] = [function() {
  addRunDependency('faces');
  Promise.allSettled(Array.from(document.fonts, function(face) { return face.load(); })).then(function() {
    removeRunDependency('faces');
  });
}];
