// Runs inside nubbo.js before the game starts. The data folder (/data) lives in the browser's
// IndexedDB: it is read in before main, and written back after each save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('nubbo-saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('nubbo: could not read the saved data', error);
    removeRunDependency('nubbo-saves');
  });
});

// One sync at a time: saves made while one runs are written by a single next one.
(function () {
  var running = false, again = false;
  function sync() {
    running = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) console.error('nubbo: could not store the saved data', error);
      running = false;
      Module.savesSynced = (Module.savesSynced || 0) + 1;
      if (again) sync();
    });
  }
  Module.persistSaves = function () {
    if (running) again = true;
    else sync();
  };
})();
