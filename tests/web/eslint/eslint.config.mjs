// SPDX-License-Identifier: MIT
// ESLint's rules for the project's JavaScript, run from the repository's top by the
// page_scripts_lint test (cmake/web.cmake): ESLint's recommended rules and braces on every
// if and loop, on the page's scripts, the service worker, emscripten's library files, and the
// tests' own scripts.
import fs from 'node:fs';
import {fileURLToPath} from 'node:url';

import js from '@eslint/js';
import globals from 'globals';

const root = fileURLToPath(new URL('../../../', import.meta.url));

// emscripten's library files, linked with --js-library: their functions run inside the
// program's script, beside its runtime.
const library_files = ['src/display/web/*_library.js', 'bench/web/bare_page.js'];

// What the runtime gives the libraries' functions, as far as they use it.
const emscripten_runtime = [
  'mergeInto', 'LibraryManager', 'Module', 'HEAPU8', 'HEAP32', 'UTF8ToString', 'Asyncify',
  'abort', 'addRunDependency', 'removeRunDependency', 'addOnPreMain', 'callUserCallback',
  '_exit', '_malloc',
];

// A library's $NAME is NAME to the functions of every library linked with it, as emscripten
// links them; its NAME__deps and the like are not.
function library_names() {
  const names = new Set();
  for (const folder of ['src/display/web', 'bench/web']) {
    for (const name of fs.readdirSync(root + folder)) {
      if (!name.endsWith('_library.js') && name !== 'bare_page.js') {
        continue;
      }
      const text = fs.readFileSync(`${root}${folder}/${name}`, 'utf8');
      for (const [, key] of text.matchAll(/^\s*\$(\w+)\s*:/gm)) {
        if (!key.includes('__')) {
          names.add(key);
        }
      }
    }
  }
  return [...names];
}

const readonly = names => Object.fromEntries(names.map(name => [name, 'readonly']));

export default [
  {ignores: ['build*/', '**/node_modules/']},
  js.configs.recommended,
  {
    linterOptions: {reportUnusedDisableDirectives: 'error'},
    rules: {
      curly: ['error', 'all'],
      eqeqeq: 'error',
    },
  },
  {
    files: ['src/**/*.js', 'tests/web/*.js', 'bench/**/*.js'],
    ignores: ['src/display/web/service-worker.js'],
    languageOptions: {sourceType: 'script', globals: globals.browser},
  },
  {
    files: library_files,
    languageOptions: {globals: readonly([...emscripten_runtime, ...library_names()])},
  },
  {
    files: ['src/display/web/service-worker.js'],
    languageOptions: {sourceType: 'script', globals: globals.serviceworker},
  },
  {
    files: ['**/*.mjs'],
    languageOptions: {sourceType: 'module', globals: globals.node},
  },
];
