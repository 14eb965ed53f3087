// SPDX-License-Identifier: MIT
// Put in the page before its own scripts by the browser test in engines with no virtual time
// (tests/web/engines.py). The page's clocks become the test's: the calendar stays at the
// script's time, so that the quiz asks what the script answers; performance.now() and the
// timers stand still until lesson_clock.advance moves them, so that a pause passes at once and
// a shot taken inside one is always the same. Also a record of the keys that reach the window
// and whether the page kept them from the browser, a promise for the first frame that reaches
// the canvas, and a record of the errors that reach the page's top, as a classic WebDriver has
// no log.
//
// The test puts `const lesson_calendar_ms = N;` before this.
/* global lesson_calendar_ms */
(function() {
  'use strict';
  let now_ms = 0;
  let last_timer_id = 0;
  // By id, in the order they were set, which is the order of timers due at the same moment.
  const timers = new Map();

  Date.now = () => lesson_calendar_ms;
  performance.now = () => now_ms;
  window.setTimeout = (callback, delay_ms, ...args) => {
    last_timer_id += 1;
    timers.set(last_timer_id, {due_ms: now_ms + Math.max(0, Number(delay_ms) || 0), callback,
                               args});
    return last_timer_id;
  };
  window.clearTimeout = id => { timers.delete(id); };

  // A turn of the page's real event loop, so that what the last timer started gets done: a
  // message, which no browser delays as it delays nested timers.
  const turns = new MessageChannel();
  const a_turn = () => new Promise(resolve => {
    turns.port1.onmessage = () => resolve();
    turns.port2.postMessage(null);
  });

  window.lesson_clock = {
    // Moves the clock on by budget_ms, running each timer at its moment, as Chromium's virtual
    // time does with a budget.
    advance: async budget_ms => {
      const until_ms = now_ms + budget_ms;
      for (;;) {
        await a_turn();
        let next_id = null;
        for (const [id, timer] of timers) {
          if (timer.due_ms <= until_ms && (next_id === null ||
                                           timer.due_ms < timers.get(next_id).due_ms)) {
            next_id = id;
          }
        }
        if (next_id === null) {
          break;
        }
        const timer = timers.get(next_id);
        timers.delete(next_id);
        now_ms = timer.due_ms;
        timer.callback(...timer.args);
      }
      now_ms = until_ms;
    },
  };

  // Without the modifiers' own keys, which WebDriver presses as keys of their own and Chromium's
  // DevTools does not.
  const modifiers = new Set(['Alt', 'Control', 'Meta', 'Shift']);
  window.keys_seen = [];
  addEventListener('keydown', event => {
    if (!modifiers.has(event.key)) {
      window.keys_seen.push([event.key, event.defaultPrevented]);
    }
  });

  window.page_errors = [];
  addEventListener('error', event => window.page_errors.push(String(event.message)));
  addEventListener('unhandledrejection', event => window.page_errors.push(String(event.reason)));

  let frames_drawn = 0;
  const frame_waiters = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    put.apply(this, args);
    frames_drawn += 1;
    frame_waiters.splice(0).forEach(resolve => resolve());
  };
  window.first_frame = () => frames_drawn > 0 ? Promise.resolve()
                                              : new Promise(resolve => frame_waiters.push(resolve));
})();
