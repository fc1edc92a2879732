// Joined to the program's own start-up code (--pre-js). The data folder lives in the page's
// IndexedDB: mounted at /data and read back before main() runs, written back after every save
// (Platform::FlushSavesToDevice calls Module.zelvarFlushDataFolder on the main thread).
if (typeof ENVIRONMENT_IS_PTHREAD == 'undefined' || !ENVIRONMENT_IS_PTHREAD) {
  Module['preRun'] = [].concat(Module['preRun'] || [], function mountDataFolder() {
    const folder = '/data';
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    ENV['ZELVAR_DATA_DIR'] = folder;
    addRunDependency('zelvar-data-folder');
    FS.syncfs(true, function (error) {
      if (error) err('The saved data could not be read back: ' + error);
      removeRunDependency('zelvar-data-folder');
    });
  });

  // One write-back at a time; saves made meanwhile are written by one more when it ends.
  let flushing = false;
  let flushAgain = false;
  Module['zelvarFlushes'] = 0;
  // Whether a write-back is running or asked for (the tests wait for none before a reload).
  Module['zelvarFlushing'] = () => flushing || flushAgain;
  Module['zelvarFlushDataFolder'] = function flushDataFolder() {
    if (flushing) {
      flushAgain = true;
      return;
    }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) err('The saved data could not be written back: ' + error);
      else Module['zelvarFlushes']++;
      if (flushAgain) {
        flushAgain = false;
        flushDataFolder();
      }
    });
  };
}
