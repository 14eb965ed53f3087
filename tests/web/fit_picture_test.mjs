// SPDX-License-Identifier: MIT
// The page's fill (src/display/web/fit_picture.js), run as the page runs it, as a script, on
// the cases that it shares with the desktop window's (tests/fixtures/letterbox_cases.txt):
//   node --test tests/web/fit_picture_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import vm from 'node:vm';

const root = new URL('../../', import.meta.url);
const cases_path = new URL('tests/fixtures/letterbox_cases.txt', root);

function page_fill() {
  const page = {};
  vm.runInNewContext(fs.readFileSync(new URL('src/display/web/fit_picture.js', root), 'utf8'),
                     page);
  return page.fit_picture;
}

// The page's cases: each line's case, area and the page's box, its last column; the lines of
// the window's whole-number rule have "-" there.
function page_cases() {
  const numbers = column => column.trim().split(/\s+/).map(Number);
  return fs.readFileSync(cases_path, 'utf8').split('\n')
      .filter(line => line.trim() && !line.startsWith('#'))
      .map(line => line.split('|'))
      .filter(columns => columns.length !== 5 || columns[4].trim() !== '-')
      .map(columns => {
        assert.equal(columns.length, 5, `not a case of ${cases_path.pathname}: ${columns}`);
        const [x, y, width, height] = numbers(columns[4]);
        return {name: columns[0].trim(), area: numbers(columns[2]), box: {x, y, width, height}};
      });
}

const fit_picture = page_fill();
const cases = page_cases();

test('the table has cases of the page', () => {
  assert.ok(cases.length > 0, `no cases in ${cases_path.pathname}`);
});

for (const {name, area, box} of cases) {
  test(name, () => {
    assert.deepEqual({...fit_picture(area[0], area[1])}, box);
  });
}
