// Runs before the game starts, inside the game's script: the page's address gives the
// command line's options, the save folder lives in IndexedDB, one tab at a time holds the
// save, sound starts with the first gesture, and window.zelmorvaneReport() reads the run report.
(function () {
  var page = typeof window !== 'undefined' ? window : {};

  // ?level=2&mode=1&autopilot&seed=5 -> --level 2 --mode 1 --autopilot --seed 5
  function ArgumentsOf(search) {
    var args = [];
    (search || '').replace(/^\?/, '').split('&').forEach(function (pair) {
      if (!pair) return;
      var at = pair.indexOf('=');
      var name = decodeURIComponent(at < 0 ? pair : pair.slice(0, at)).replace(/\+/g, ' ');
      if (!/^[a-z][a-z0-9-]*$/.test(name)) return;  // only option names
      args.push('--' + name);
      if (at >= 0) args.push(decodeURIComponent(pair.slice(at + 1).replace(/\+/g, ' ')));
    });
    return args;
  }
  Module.arguments = ArgumentsOf(page.location ? page.location.search : '');

  var saveDir = '/save';
  var flushing = false, flushAgain = false;
  // Writes the save folder back to IndexedDB; a flush asked for during one runs after it.
  Module.zelmorvaneFlush = function () {
    if (flushing) { flushAgain = true; return; }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) console.warn('zelmorvane: the save could not be written to IndexedDB', error);
      Module.zelmorvaneFlushes = (Module.zelmorvaneFlushes || 0) + 1;
      if (flushAgain) { flushAgain = false; Module.zelmorvaneFlush(); }
    });
  };

  function HoldTheSave(start) {
    // A second tab on the same game is told so and never opens the save.
    if (!page.navigator || !navigator.locks) return start();
    navigator.locks.request('zelmorvane-save', { ifAvailable: true }, function (lock) {
      if (!lock) {
        if (page.zelmorvaneElsewhere) page.zelmorvaneElsewhere();
        return;
      }
      start();
      return new Promise(function () {});  // held as long as the page lives
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.ZELMORVANE_DATA_DIR = saveDir;
    ENV.ZELMORVANE_CONTENT_DIR = '/data';
    FS.mkdir(saveDir);
    FS.mount(IDBFS, {}, saveDir);
    addRunDependency('save');
    HoldTheSave(function () {
      FS.syncfs(true, function (error) {
        if (error) console.warn('zelmorvane: the save could not be read from IndexedDB', error);
        removeRunDependency('save');
      });
    });
  });

  // Browsers let sound play only after a gesture: resume it on the first one.
  function ResumeSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  }
  if (page.addEventListener) {
    ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (type) {
      page.addEventListener(type, ResumeSound, { capture: true, passive: true });
    });
    page.addEventListener('pagehide', function () { Module.zelmorvaneFlush(); });
    page.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') Module.zelmorvaneFlush();
    });
  }

  // Where a named object is (tests drive the page's controls by it); null when nowhere.
  page.zelmorvaneLocate = function (name) {
    if (!Module.calledRun || !Module._zelmorvane_locate) return null;
    return JSON.parse(ccall('zelmorvane_locate', 'string', ['string'], [String(name)]));
  };

  page.zelmorvaneReport = function () {
    if (!Module.calledRun || !Module._zelmorvane_report) return '{}';
    return UTF8ToString(Module._zelmorvane_report());
  };
})();
