// SPDX-License-Identifier: MIT
// The page's own script (index.html): it lays out the picture and the page's keyboard, keeps
// the loading line, and ends the page with what happened. It sets up window.Module for the
// program's script, which runs after it.
/* global fit_picture */
'use strict';
(function() {
  // The program draws its 640 × 480 picture on the hidden canvas, and show_picture scales it
  // onto the screen.
  var canvas = document.getElementById('screen');
  var picture = document.getElementById('picture');
  var upscaled = document.createElement('canvas');
  var typing = document.getElementById('typing');
  var keyboard = document.getElementById('keyboard');
  var note = document.getElementById('focus-note');
  var loading = document.getElementById('loading');
  var ending = document.getElementById('ending');
  // What the program writes, for the ending after a fault.
  var output = [];
  var ended = false;
  // Set once the program's script has run through, and so is the program.
  var program_ready = false;

  // Where the picture goes, in CSS pixels: the page, or what the keyboard leaves (layout).
  var area = null;
  // Where fit() put the picture on the screen canvas, in canvas pixels.
  var drawn = null;

  // Crisp at any size: the picture scaled by the whole number at or above the scale without
  // smoothing, then down to its size with it, so that only the one device pixel on each seam
  // between two picture pixels is blended. At a whole-number scale nothing is smoothed.
  function show_picture() {
    var whole = Math.ceil(Math.max(drawn.width / 640, drawn.height / 480));
    var context = canvas.getContext('2d');
    var source = picture;
    if (drawn.width !== 640 * whole || drawn.height !== 480 * whole) {
      if (upscaled.width !== 640 * whole) {
        upscaled.width = 640 * whole;
        upscaled.height = 480 * whole;
      }
      var upscaling = upscaled.getContext('2d');
      upscaling.imageSmoothingEnabled = false;
      upscaling.drawImage(picture, 0, 0, upscaled.width, upscaled.height);
      source = upscaled;
    }
    context.imageSmoothingEnabled = source === upscaled;
    context.drawImage(source, drawn.x, drawn.y, drawn.width, drawn.height);
  }

  // The layout holds lengths in 64ths of a CSS pixel: a canvas whose edges it cannot hold on
  // whole device pixels is resampled by the browser, which blurs it.
  function on_device_pixels(edges_px, ratio) {
    return edges_px.every(function(px) { return Number.isInteger(px * 64 / ratio); });
  }

  // The screen canvas, one canvas pixel to a device pixel, holds as little as it can, as every
  // frame of it is handed to the browser's compositor, which on a slow device takes longer
  // than the frame's own drawing for a canvas as large as the page (docs/performance.md). So
  // it is the picture's box, or at a whole-number scale the picture itself, which the browser
  // scales up without smoothing; and only where the box's edges cannot fall on whole device
  // pixels, the whole area.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var left_px = Math.round(area.left * ratio);
    var top_px = Math.round(area.top * ratio);
    var box = fit_picture(Math.round(area.width * ratio), Math.round(area.height * ratio));
    var whole = Math.ceil(Math.max(box.width / 640, box.height / 480));
    var small = on_device_pixels([left_px + box.x, top_px + box.y, box.width, box.height], ratio);
    var as_it_is = small && box.width === 640 * whole && box.height === 480 * whole;
    if (small) {
      drawn = {x: 0, y: 0, width: as_it_is ? 640 : box.width,
               height: as_it_is ? 480 : box.height};
      place_box(canvas, (left_px + box.x) / ratio, (top_px + box.y) / ratio, box.width / ratio,
                box.height / ratio);
    } else {
      drawn = box;
      place_box(canvas, area.left, area.top, area.width, area.height);
    }
    var width = small ? drawn.width : Math.round(area.width * ratio);
    var height = small ? drawn.height : Math.round(area.height * ratio);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    canvas.classList.toggle('whole-number', as_it_is);
    canvas.style.visibility = 'visible';
    show_picture();
  }

  // The page's keyboard under the picture, ten keys a row, or beside it, five: keys as large as
  // a finger wants, at most 80 CSS pixels, in at most two fifths of the page's height or width.
  // Of the two, the one that leaves the larger picture: under it in portrait, beside it on a
  // wide phone.
  var keyboard_places = [
    {name: 'under', columns: 10, rows: 4},
    {name: 'beside', columns: 5, rows: 7},
  ];
  var largest_key_px = 80;

  function keyboard_box(place, width, height) {
    var key_px = Math.floor(place.name === 'under'
        ? Math.min(largest_key_px, width / place.columns, 0.4 * height / place.rows)
        : Math.min(largest_key_px, 0.4 * width / place.columns, height / place.rows));
    return {place: place.name, key_px: key_px, width: key_px * place.columns,
            height: key_px * place.rows};
  }

  function place_box(element, left, top, width, height) {
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
  }

  // While the page is used by touch (touch_library.js marks the body), the picture's area is
  // what the keyboard leaves, in CSS pixels, and the two together are centred; otherwise the
  // picture has the whole page.
  function layout() {
    var width = document.documentElement.clientWidth;
    var height = document.documentElement.clientHeight;
    if (document.body.getAttribute('data-keyboard') !== 'shown') {
      area = {left: 0, top: 0, width: width, height: height};
      fit();
      return;
    }
    var ratio = window.devicePixelRatio || 1;
    var best = null;
    keyboard_places.forEach(function(place) {
      var box = keyboard_box(place, width, height);
      var area_width = place.name === 'beside' ? width - box.width : width;
      var area_height = place.name === 'under' ? height - box.height : height;
      var picture = fit_picture(Math.round(area_width * ratio), Math.round(area_height * ratio));
      if (!best || picture.width > best.picture_width * ratio) {
        best = {box: box, picture_width: picture.width / ratio,
                picture_height: picture.height / ratio};
      }
    });
    var box = best.box;
    keyboard.classList.remove('under', 'beside');
    keyboard.classList.add(box.place);
    keyboard.style.setProperty('--key-px', box.key_px);
    if (box.place === 'under') {
      var top = Math.max(0, Math.floor((height - best.picture_height - box.height) / 2));
      area = {left: 0, top: top, width: width, height: best.picture_height};
      place_box(keyboard, (width - box.width) / 2, top + best.picture_height, box.width,
                box.height);
    } else {
      var left = Math.max(0, Math.floor((width - best.picture_width - box.width) / 2));
      area = {left: left, top: 0, width: best.picture_width, height: height};
      place_box(keyboard, left + best.picture_width, (height - box.height) / 2, box.width,
                box.height);
    }
    fit();
  }

  // The loading line changes at the browser's next frame, which lays the page out anyway:
  // changed at once, as the program starts, it would leave the page to be laid out again
  // before the first key could reach the lesson. The last change asked for wins.
  var loading_change = null;
  function change_loading(change) {
    if (!loading_change) {
      requestAnimationFrame(function() {
        var change = loading_change;
        loading_change = null;
        change();
      });
    }
    loading_change = change;
  }

  // The loading line, with what has arrived of the data where its size is known.
  function show_progress(arrived_bytes, total_bytes) {
    var kb = function(bytes) { return Math.ceil(bytes / 1024); };
    change_loading(function() {
      loading.textContent = 'The lesson is loading… ' + kb(arrived_bytes) +
          (total_bytes >= arrived_bytes ? ' of ' + kb(total_bytes) + ' KB' : ' KB');
    });
  }

  // The ending: what happened and, after a fault, what to do, with the technical detail in
  // small type. The first ending stays: a fault often brings others after it.
  function end(text, advice, detail) {
    if (ended) {
      return;
    }
    ended = true;
    canvas.hidden = true;
    note.hidden = true;
    loading.hidden = true;
    keyboard.hidden = true;
    typing.hidden = true;
    document.getElementById('ending-text').textContent = text;
    [['ending-advice', advice], ['ending-detail', detail]].forEach(function(line) {
      var element = document.getElementById(line[0]);
      element.textContent = line[1] || '';
      element.hidden = !line[1];
    });
    ending.hidden = false;
    document.getElementById('start-again').focus();
  }

  // The faults of loading, each in plain words with what to do. A file that does not arrive
  // from a folder opened as a file is the browser's refusal, not a missing file.
  var serve_the_folder = 'Put the whole folder that the lesson came in on the web server, ' +
      'every file of it, or open continents.html, which holds the whole lesson in one file.';

  function file_fault(name, what, detail) {
    if (location.protocol === 'file:') {
      end('A browser will not load the lesson from index.html opened as a file.',
          'Open continents.html instead: it holds the whole lesson and opens from a file.',
          detail);
    } else if (what === 'missing') {
      end('The lesson could not load one of its files: ' + name + '.', serve_the_folder, detail);
    } else if (what === 'web page') {
      end(name + ' is not the lesson\'s: the server sent a web page in its place.',
          serve_the_folder, detail);
    } else {
      end(name + ' is not the lesson\'s: it is damaged or cut short.', serve_the_folder, detail);
    }
  }

  // A page sandboxed without allow-same-origin, by a frame or by the server's policy, has an
  // origin of its own, which its files are not of: the browser fetches none of them for it.
  // A page opened as a file has none either, and is told so by file_fault.
  function sandbox_fault() {
    end('The lesson cannot load its own files here: it is in a sandbox without ' +
        'allow-same-origin, in a frame or by the web server\'s Content-Security-Policy.',
        'Open the lesson in a page of its own, or let whoever made the page around it add ' +
        'allow-same-origin to its sandbox.', 'origin: ' + window.origin + ' — ' + location.href);
  }

  // What the web server's Content-Security-Policy blocks that the lesson needs: its program, its
  // scripts, its look or its files. Its pictures (the icons) and its worker it can do without.
  // WebKit tells of a blocked WebAssembly program only in the error that its compiling ends in.
  var needed_directive = /^(script-src|style-src|connect-src|default-src)/;
  function policy_fault(blocked, detail) {
    end('The web server\'s security policy (its Content-Security-Policy) keeps the lesson ' +
        'from running: it blocks ' + blocked + '.',
        'Let whoever looks after the server give the lesson\'s folder the policy it needs: ' +
        'default-src \'self\'; script-src \'self\' \'wasm-unsafe-eval\'.', detail);
  }
  function policy_violation(event) {
    if (event.disposition === 'report' || !needed_directive.test(event.effectiveDirective)) {
      return;
    }
    policy_fault(/^(wasm-)?eval$/.test(event.blockedURI) ? 'its WebAssembly program'
                 : event.blockedURI.replace(/.*\//, '') || event.blockedURI,
                 event.effectiveDirective + ' blocked ' + event.blockedURI +
                 ' — Content-Security-Policy: ' + event.originalPolicy);
  }

  // Emscripten's own words end with advice for whoever builds the program.
  function page_fault(what) {
    end('The lesson stopped because of a fault in the page.',
        'Start again to take the lesson from the beginning.',
        String(what).replace(/\s*Build with -s ASSERTIONS=1 for more info\.?/, ''));
  }

  // The wasm is fetched by emscripten's own loader, which ends in an abort when it cannot.
  function abort_fault(what) {
    var words = String(what);
    if (/fetching of the wasm|wasm binary file/.test(words)) {
      file_fault('continents.wasm', 'missing', words);
    } else if (/expected magic word 00 61 73 6d, found 3c/.test(words)) {
      file_fault('continents.wasm', 'web page', words);
    } else if (/CompileError.*Content Security Policy/.test(words)) {
      policy_fault('its WebAssembly program', words);
    } else if (/CompileError/.test(words)) {
      file_fault('continents.wasm', 'damaged', words);
    } else {
      page_fault(words);
    }
  }

  // A script of the page that did not load (in the capture phase, as a resource's error does not
  // bubble), or that was a web page and not a program, which fails as it starts. A page without
  // its look (index.css) lays itself out again at its own resizing, which the browser tells of
  // as an error of the layout's ResizeObserver: no fault, as the next frame lays it out.
  window.addEventListener('error', function(event) {
    if (/^ResizeObserver loop/.test(event.message)) {
      event.preventDefault();
      return;
    }
    var source = event.target && event.target.src;
    if (source) {
      return file_fault(source.replace(/.*\//, ''), 'missing', 'it did not load — ' + source);
    }
    if (event.target !== window) {
      return;
    }
    if (ended) {
      event.preventDefault();
    } else if (program_ready) {
      page_fault(event.message);
    } else if (/\.js$/.test(event.filename)) {
      file_fault(event.filename.replace(/.*\//, ''), 'web page', event.message);
    }
  }, true);
  // After the ending, what the fault brings after it has been told.
  window.addEventListener('unhandledrejection', function(event) {
    if (ended) {
      event.preventDefault();
    } else if (program_ready) {
      page_fault(event.reason);
    }
  });
  if (window.origin === 'null' && location.protocol !== 'file:') {
    sandbox_fault();
  }
  (window.continents_blocked || []).forEach(policy_violation);
  document.addEventListener('securitypolicyviolation', policy_violation);

  // A touch screen has the keyboard from the first paint, so that the picture does not move when
  // the lesson starts; touch_library.js takes it from there.
  if (window.matchMedia('(pointer: coarse)').matches) {
    document.body.setAttribute('data-keyboard', 'shown');
  }
  layout();

  // A new ratio (the browser's zoom, another screen) resizes the window but not always the
  // page's box in CSS pixels.
  new ResizeObserver(layout).observe(document.documentElement);
  window.addEventListener('resize', layout);
  new MutationObserver(layout).observe(document.body, {attributeFilter: ['data-keyboard']});
  // The keys go to the picture, or to the hidden field while the page is used by touch.
  function on_blur(event) {
    note.hidden = canvas.hidden || event.relatedTarget === canvas ||
                  event.relatedTarget === typing;
  }
  canvas.addEventListener('blur', on_blur);
  typing.addEventListener('blur', on_blur);
  canvas.addEventListener('focus', function() { note.hidden = true; });
  typing.addEventListener('focus', function() { note.hidden = true; });
  document.addEventListener('mousedown', function(event) {
    if (!canvas.hidden && event.target !== canvas) {
      event.preventDefault();
      (document.body.getAttribute('data-keyboard') === 'shown' ? typing : canvas).focus();
    }
  });
  document.getElementById('start-again').addEventListener('click', function() {
    location.reload();
  });
  canvas.focus();

  window.Module = {
    // page_library.js calls it after each frame it puts on the picture; the first ends the
    // loading line, in the browser's frame that first shows the picture.
    show_picture: function() {
      if (!loading.hidden) {
        change_loading(function() { loading.hidden = true; });
      }
      show_picture();
    },
    // No terminal: a key read from the standard input finds its end at once.
    stdin: function() { return null; },
    print: function(line) { output.push(line); console.log(line); },
    printErr: function(line) { output.push(line); console.error(line); },
    // page_data_library.js calls these as the folder's data arrives, or does not.
    data_progress: show_progress,
    data_fault: function(what, detail) { file_fault('continents.data', what, detail); },
    preInit: function() { program_ready = true; },
    // Esc, "quit" and the normal end write nothing; a fault of the map says what went wrong,
    // as the desktop says it on the terminal.
    onExit: function(status) {
      end(status === 0 || status === 1 || output.length === 0 ? 'The lesson has ended.'
                                                              : output.join('\n'));
    },
    onAbort: abort_fault,
  };
})();
