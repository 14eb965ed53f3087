# SPDX-License-Identifier: MIT
# Writes the page's service worker (docs/web.md#installing) into the page's folder, from its
# template: every file of the folder with its SHA-256, except the single file, which is not part
# of the page, and the worker itself; the version is a hash of them all.
#   cmake -DWEB_DIR=DIR -DTEMPLATE=service-worker.js -P service_worker.cmake
file(GLOB names RELATIVE ${WEB_DIR} ${WEB_DIR}/*)
list(REMOVE_ITEM names continents.html service-worker.js)
list(SORT names)
set(files "")
set(all_hashes "")
foreach(name IN LISTS names)
  file(SHA256 ${WEB_DIR}/${name} hash)
  string(APPEND files "\n  '${name}': '${hash}',")
  string(APPEND all_hashes "${name} ${hash}\n")
endforeach()
string(SHA256 version "${all_hashes}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} worker)
string(REPLACE "{{{ VERSION }}}" ${version} worker "${worker}")
string(REPLACE "{/* {{{ FILES }}} */}" "{${files}\n}" worker "${worker}")
file(WRITE ${WEB_DIR}/service-worker.js "${worker}")
