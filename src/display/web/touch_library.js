// SPDX-License-Identifier: MIT
// Touch and the on-screen keyboards (docs/web.md), linked in with --js-library beside
// page_library.js: a tap on the picture, the page's own keyboard, and text from the system's
// keyboards, dictation and handwriting, all into the page's queue as the same keys a keyboard
// types. The page (index.html) holds the keyboard's keys, the hidden field and the layout; this
// marks the page's body with data-keyboard="shown" while it is used by touch. Properties that
// the closure compiler may not know are named as strings.

mergeInto(LibraryManager.library, {
  $touch: {
    canvas: null,
    keyboard: null,
    // Holds the focus while the page is used by touch; what a system's keyboard types arrives
    // in it, and is taken out at once.
    typing: null,
    by_touch: false,
    shifted: false,
    composing: false,
    // The text of the composition in progress that has already gone to the lesson.
    sent: '',
    // The longest answer the lesson reads (answer_buffer in src/shared/run_state.h).
    longest_answer: 81,
  },

  // A key as a keyboard's keydown gives it, so that it goes the way the same key would.
  $touch_key__deps: ['$page_key_of', '$page_push_key'],
  $touch_key: function(name, shift) {
    var key = page_key_of({key: name, shiftKey: !!shift, ctrlKey: false, altKey: false,
                           metaKey: false, repeat: false,
                           getModifierState: function() { return false; }});
    if (key !== null) {
      page_push_key(key);
    }
  },

  // By touch: the page's keyboard shows, and the hidden field holds the focus. A keyboard's key
  // gives the focus back to the picture, and the page's keyboard steps aside.
  $touch_use__deps: ['$touch'],
  $touch_use: function(by_touch) {
    if (by_touch === touch.by_touch) {
      return;
    }
    touch.by_touch = by_touch;
    if (by_touch) {
      document.body.setAttribute('data-keyboard', 'shown');
      touch.typing.setAttribute('inputmode', 'none');
      touch.typing.focus();
    } else {
      document.body.removeAttribute('data-keyboard');
      touch.canvas.focus();
    }
  },

  // A tap on the picture answers a wait for a key as the space bar does. Where a line is typed,
  // it calls up the system's own keyboard instead, for its layouts, dictation and handwriting.
  $touch_tap__deps: ['$page', '$touch', '$touch_key'],
  $touch_tap: function() {
    if (page.waiting_for === 'key') {
      touch_key(' ');
    } else if (page.waiting_for === 'line') {
      touch.typing.setAttribute('inputmode', 'text');
      touch.typing.blur();
      touch.typing.focus();
    }
  },

  // The system's keyboard goes when the line is typed.
  $touch_waiting_changed__deps: ['$page', '$touch'],
  $touch_waiting_changed: function() {
    if (touch.typing && page.waiting_for !== 'line') {
      touch.typing.setAttribute('inputmode', 'none');
    }
  },

  // A key of the page's keyboard. Shift makes the next letter a capital.
  $touch_keyboard_key__deps: ['$touch', '$touch_key'],
  $touch_keyboard_key: function(name) {
    if (name === 'Shift') {
      touch.shifted = !touch.shifted;
    } else if (name.length === 1 && touch.shifted) {
      touch_key(name.toUpperCase(), true);
      touch.shifted = false;
    } else {
      touch_key(name);
    }
    touch.keyboard.classList.toggle('shifted', touch.shifted);
  },

  // What the hidden field holds goes to the lesson: the characters added since the last look,
  // and a Backspace for each one an input method took back. Outside a composition the field is
  // emptied again.
  $touch_take_typed__deps: ['$touch', '$touch_key'],
  $touch_take_typed: function() {
    var now = Array.from(touch.typing.value);
    var before = Array.from(touch.sent);
    var same = 0;
    while (same < now.length && same < before.length && now[same] === before[same]) {
      ++same;
    }
    for (var i = same; i < before.length; ++i) {
      touch_key('Backspace');
    }
    for (var j = same; j < now.length; ++j) {
      touch_key(now[j] === '\n' ? 'Enter' : now[j]);
    }
    touch.sent = touch.typing.value;
    if (!touch.composing) {
      touch.typing.value = '';
      touch.sent = '';
    }
  },

  // Text put in at once, as a paste, a drop or dictation gives it, is at most one answer: its
  // first line, with Enter where that ends, and no more of it than an answer holds. The rest is
  // never looked at: a character takes at most two UTF-16 units.
  $touch_type_line__deps: ['$touch', '$touch_key'],
  $touch_type_line: function(text) {
    var characters = Array.from(text.slice(0, 2 * touch.longest_answer + 2));
    var end = characters.findIndex(function(character) {
      return character === '\n' || character === '\r';
    });
    var line = end < 0 ? characters : characters.slice(0, end);
    line.slice(0, touch.longest_answer).forEach(function(character) { touch_key(character); });
    if (end >= 0 && end <= touch.longest_answer) {
      touch_key('Enter');
    }
  },

  // Enter and Backspace of a system's keyboard come as edits of the field; a Backspace in an
  // empty field edits nothing, and is the lesson's. Text inserted outside a composition goes to
  // the lesson without entering the field: the browser would put a paste of many lines into it
  // a line at a time, each with its input event.
  $touch_before_input__deps: ['$touch', '$touch_key', '$touch_type_line'],
  $touch_before_input: function(event) {
    var type = event['inputType'];
    var transfer = event['dataTransfer'];
    var text = event['data'] || (transfer && transfer.getData('text/plain'));
    if (type === 'insertLineBreak' || type === 'insertParagraph') {
      event.preventDefault();
      touch_key('Enter');
    } else if (type === 'deleteContentBackward' && touch.typing.value === '') {
      event.preventDefault();
      touch_key('Backspace');
    } else if (/^insert/.test(type) && text && !touch.composing && !event['isComposing']) {
      event.preventDefault();
      touch_type_line(text);
    }
  },

  // A key of a real keyboard: the same key from a system's on-screen keyboard comes with
  // keyCode 229, or as input to the field.
  $touch_is_keyboard_key: function(event) {
    return !event['isComposing'] && event.keyCode !== 229 && event.key !== 'Unidentified' &&
           event.key !== 'Process';
  },

  $touch_open__deps: ['$touch', '$touch_use', '$touch_tap', '$touch_keyboard_key',
                      '$touch_take_typed', '$touch_before_input', '$touch_is_keyboard_key',
                      '$page_key_down'],
  $touch_open: function(canvas) {
    var keyboard = document.getElementById('keyboard');
    var typing = document.getElementById('typing');
    if (!keyboard || !typing) {
      return;
    }
    touch.canvas = canvas;
    touch.keyboard = keyboard;
    touch.typing = typing;
    var is_touch = function(event) { return event['pointerType'] !== 'mouse'; };
    document.addEventListener('pointerdown', function(event) {
      if (is_touch(event)) {
        touch_use(true);
      }
    }, true);
    canvas.addEventListener('pointerdown', function(event) {
      if (!is_touch(event)) {
        return;
      }
      event.preventDefault();
      touch_tap();
    });
    keyboard.addEventListener('pointerdown', function(event) {
      event.preventDefault();
      var button = event.target.closest('button');
      if (!button) {
        return;
      }
      button.classList.add('pressed');
      touch_keyboard_key(button.getAttribute('data-key'));
    });
    var release = function(event) {
      var button = event.target.closest && event.target.closest('button');
      if (button) {
        button.classList.remove('pressed');
      }
    };
    ['pointerup', 'pointercancel', 'pointerout'].forEach(function(type) {
      keyboard.addEventListener(type, release);
    });
    // By touch, a long press is a press, not a menu for saving the picture or copying a key.
    [canvas, keyboard].forEach(function(element) {
      element.addEventListener('contextmenu', function(event) {
        if (touch.by_touch) {
          event.preventDefault();
        }
      });
    });
    typing.addEventListener('keydown', page_key_down);
    var hardware_key = function(event) {
      if (touch_is_keyboard_key(event)) {
        touch_use(false);
      }
    };
    typing.addEventListener('keydown', hardware_key);
    canvas.addEventListener('keydown', hardware_key);
    typing.addEventListener('beforeinput', touch_before_input);
    typing.addEventListener('input', touch_take_typed);
    typing.addEventListener('compositionstart', function() { touch.composing = true; });
    typing.addEventListener('compositionend', function() {
      touch.composing = false;
      touch_take_typed();
    });
    // A page on a touch screen starts with the keyboard (index.html).
    if (document.body.getAttribute('data-keyboard') === 'shown') {
      touch_use(true);
    }
  },
});
