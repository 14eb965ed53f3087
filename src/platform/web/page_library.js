// SPDX-License-Identifier: MIT
// The page's half of the web display (docs/web.md), linked in with --js-library: the canvas,
// the keys the lesson takes, and the waits. page.h declares these functions for the C++ half.

mergeInto(LibraryManager.library, {
  $page: {
    context: null,
    // DOM key name (KeyboardEvent.key) to its index in the C++ key table.
    names: null,
    // Keys typed and not yet taken, as page_take_key gives them.
    keys: [],
    // Ends the wait in progress, if any.
    wake: null,
    watching_for_end: false,
  },

  $page_toggle_full_screen: function() {
    if (document.fullscreenElement)
      document.exitFullscreen();
    else
      document.documentElement.requestFullscreen().catch(function() {});
  },

  // The key as page_take_key gives it, or null for a key that is not the lesson's. Chords of
  // Ctrl or Meta stay the browser's; AltGr, which also sets ctrlKey on some systems, types.
  $page_key_of__deps: ['$page'],
  $page_key_of: function(event) {
    if ((event.ctrlKey || event.metaKey) && !event.getModifierState('AltGraph'))
      return null;
    var characters = Array.from(event.key);
    if (characters.length === 1)
      return characters[0].codePointAt(0);
    var index = page.names.get(event.key);
    return index === undefined ? null : -1 - index;
  },

  // Held keys repeat, as on a PC keyboard; a held Alt+Enter switches only once.
  $page_key_down__deps: ['$page', '$page_key_of', '$page_toggle_full_screen'],
  $page_key_down: function(event) {
    if (event.key === 'Enter' && event.altKey) {
      event.preventDefault();
      if (!event.repeat)
        page_toggle_full_screen();
      return;
    }
    var key = page_key_of(event);
    if (key === null)
      return;
    event.preventDefault();
    page.keys.push(key);
    if (page.wake)
      page.wake();
  },

  // When main returns after a wait, its status reaches the promise of Asyncify.whenDone and not
  // exit(); this passes it on, so that the page's onExit hears of every end. An error thrown
  // on the way ends the page as a crash.
  $page_watch_for_end__deps: ['$page', '$callUserCallback', 'exit'],
  $page_watch_for_end: function() {
    if (page.watching_for_end)
      return;
    page.watching_for_end = true;
    Asyncify.whenDone().then(function(status) {
      callUserCallback(function() { _exit(status); });
    }, function(error) {
      abort(error);
    });
  },

  page_open__deps: ['$page', '$page_key_down'],
  page_open: function(key_names) {
    if (page.context)
      return 1;
    var canvas = document.getElementById('screen');
    var context = canvas && canvas.getContext('2d');
    if (!context)
      return 0;
    page.context = context;
    page.names = new Map(UTF8ToString(key_names).split(' ').map(function(name, index) {
      return [name, index];
    }));
    canvas.addEventListener('keydown', page_key_down);
    return 1;
  },

  page_present__deps: ['$page'],
  page_present: function(rgba) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    page.context.putImageData(new ImageData(pixels, 640, 480), 0, 0);
  },

  page_keys_waiting__deps: ['$page'],
  page_keys_waiting: function() {
    return page.keys.length;
  },

  page_take_key__deps: ['$page'],
  page_take_key: function() {
    return page.keys.shift();
  },

  page_wait__deps: ['$page', '$page_watch_for_end'],
  page_wait: function(deadline_ms) {
    return Asyncify.handleSleep(function(wake_up) {
      var timer = null;
      page.wake = function() {
        clearTimeout(timer);
        page.wake = null;
        wake_up();
      };
      if (deadline_ms !== Infinity)
        timer = setTimeout(page.wake, Math.max(0, deadline_ms - performance.now()));
      page_watch_for_end();
    });
  },
});
