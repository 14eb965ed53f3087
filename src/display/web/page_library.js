// SPDX-License-Identifier: MIT
// The page's half of the web display (docs/web.md), linked in with --js-library: the canvas,
// the keys the lesson takes, and the waits. page.h declares these functions for the C++ half.

mergeInto(LibraryManager.library, {
  $page: {
    context: null,
    // DOM key name (KeyboardEvent.key) to its index in the C++ key table.
    names: null,
    // Keys typed and not yet taken, as page_take_key gives them. The program takes each as it
    // comes, unless it has ended: no more are kept than an answer holds (answer_buffer in
    // src/shared/run_state.h).
    keys: [],
    most_keys: 81,
    // Ends the wait in progress, if any.
    wake: null,
    // What the program waits for: 'time', 'key' or 'line', as page_waiting_for last said.
    waiting_for: 'time',
    watching_for_end: false,
    // The ImageData that page_present puts every frame on the canvas with: a view of the
    // program's frame.
    frame: null,
    // The page's data files by name, each {at, size_bytes}: where its bytes lie in the
    // program's memory, and how many. Filled by page_data_library.js, if linked, before main
    // starts.
    files: {},
  },

  $page_toggle_full_screen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      document.documentElement.requestFullscreen().catch(function() {});
    }
  },

  // The key as page_take_key gives it, or null for a key that is not the lesson's: the same
  // events as the desktop window's (docs/web.md). AltGr, which sets ctrlKey on some systems,
  // is no Ctrl or Alt: it types characters. Meta's chords and Ctrl with other characters (the
  // zoom) stay the browser's. The chord's pattern is tried last: the browser compiles a pattern
  // when first used, which on a slow device took a tenth of the first key's frame.
  $page_key_of__deps: ['$page'],
  $page_key_of: function(event) {
    if (event.metaKey) {
      return null;
    }
    var alt_gr = event.getModifierState('AltGraph');
    var key = {kind: 0, value: 0, shift: event.shiftKey, ctrl: event.ctrlKey && !alt_gr,
               alt: event.altKey && !alt_gr, repeat: event.repeat};
    var index = page.names.get(event.key);
    var characters = Array.from(event.key);
    if (index !== undefined) {
      key.kind = 1;
      key.value = index;
    } else if ((key.ctrl || key.alt) && /^[a-z]$/i.test(event.key)) {
      key.kind = 2;
      key.value = event.key.toLowerCase().charCodeAt(0);
    } else if (characters.length === 1 && !key.ctrl) {
      key.value = characters[0].codePointAt(0);
    } else {
      return null;
    }
    return key;
  },

  // A key for the lesson, from the keyboard or from the page's touch input (touch_library.js).
  $page_push_key__deps: ['$page'],
  $page_push_key: function(key) {
    if (page.keys.length >= page.most_keys) {
      return;
    }
    page.keys.push(key);
    if (page.wake) {
      page.wake();
    }
  },

  // Held keys repeat, as on a PC keyboard; a held Alt+Enter switches only once. A keydown of a
  // system's on-screen keyboard or of an input method (keyCode 229) comes with its text as
  // input to the hidden field instead (touch_library.js).
  $page_key_down__deps: ['$page_key_of', '$page_push_key', '$page_toggle_full_screen'],
  $page_key_down: function(event) {
    if (event['isComposing'] || event.keyCode === 229) {
      return;
    }
    if (event.key === 'Enter' && event.altKey) {
      event.preventDefault();
      if (!event.repeat) {
        page_toggle_full_screen();
      }
      return;
    }
    var key = page_key_of(event);
    if (key === null) {
      return;
    }
    event.preventDefault();
    page_push_key(key);
  },

  // When main returns after a wait, its status reaches the promise of Asyncify.whenDone and not
  // exit(); this passes it on, so that the page's onExit hears of every end. An error thrown
  // on the way ends the page as a crash.
  $page_watch_for_end__deps: ['$page', '$callUserCallback', 'exit'],
  $page_watch_for_end: function() {
    if (page.watching_for_end) {
      return;
    }
    page.watching_for_end = true;
    Asyncify.whenDone().then(function(status) {
      callUserCallback(function() { _exit(status); });
    }, function(error) {
      abort(error);
    });
  },

  page_open__deps: ['$page', '$page_key_down', '$touch_open'],
  page_open: function(key_names) {
    if (page.context) {
      return 1;
    }
    var canvas = document.getElementById('screen');
    var picture = document.getElementById('picture');
    var context = canvas && picture && picture.getContext('2d');
    if (!context) {
      return 0;
    }
    page.context = context;
    page.names = new Map(UTF8ToString(key_names).split(' ').map(function(name, index) {
      return [name, index];
    }));
    canvas.addEventListener('keydown', page_key_down);
    touch_open(canvas);
    return 1;
  },

  page_present__deps: ['$page'],
  // The frame goes to the canvas through an ImageData that is a view of the program's memory,
  // made once: it copies nothing, and allocates nothing that would bring a garbage collection,
  // which on a slow device takes longer than a frame (docs/performance.md).
  page_present: function(rgba) {
    var data = page.frame && page.frame.data;
    if (!data || data.buffer !== HEAPU8.buffer || data.byteOffset !== rgba) {
      page.frame = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640);
    }
    page.context.putImageData(page.frame, 0, 0);
    Module['show_picture']();
  },

  page_keys_waiting__deps: ['$page'],
  page_keys_waiting: function() {
    return page.keys.length;
  },

  // The fields of page_key in page.h.
  page_take_key__deps: ['$page'],
  page_take_key: function(into) {
    var key = page.keys.shift();
    HEAP32[into >> 2] = key.kind;
    HEAP32[(into >> 2) + 1] = key.value;
    HEAPU8.set([key.shift, key.ctrl, key.alt, key.repeat], into + 8);
  },

  page_waiting_for__deps: ['$page', '$touch_waiting_changed'],
  page_waiting_for: function(waiting) {
    var now = ['time', 'key', 'line'][waiting];
    if (now !== page.waiting_for) {
      page.waiting_for = now;
      touch_waiting_changed();
    }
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
      if (deadline_ms !== Infinity) {
        timer = setTimeout(page.wake, Math.max(0, deadline_ms - performance.now()));
      }
      page_watch_for_end();
    });
  },

  page_file__deps: ['$page'],
  page_file: function(name, size_bytes) {
    var file = page.files[UTF8ToString(name)];
    if (!file) {
      return 0;
    }
    HEAP32[size_bytes >> 2] = file.size_bytes;
    return file.at;
  },
});
