#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes po/packaging/packaging.pot afresh from the texts of the desktop entry and the metainfo,
# and brings each language's catalogue of them up to it: msgmerge marks a changed text fuzzy,
# which the build refuses until a translator has looked at it. Run after changing either file's
# texts; the build refuses a template that does not hold them (packaging/translations.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."

template=po/packaging/packaging.pot
# xgettext's own header, up to the first blank line, gives way to the project's, which has no
# creation date, so that the template changes only when the texts do.
{
  cat <<'HEADER'
# SPDX-License-Identifier: MIT
# The texts of the desktop entry and the AppStream metainfo, for translators; made by
# packaging/update-texts.sh from the files that po/packaging/POTFILES lists. Each language's
# catalogue is po/packaging/LANG.po, and the build's msgfmt writes its texts into both files.
msgid ""
msgstr ""
"Project-Id-Version: continents\n"
"Report-Msgid-Bugs-To: developers@continents.example.org\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"

HEADER
  xgettext --from-code=UTF-8 --add-comments=Translators: --files-from=po/packaging/POTFILES -o - |
    sed '1,/^$/d'
} >"$template.new"
mv "$template.new" "$template"
for catalogue in po/packaging/*.po; do
  [ -e "$catalogue" ] || continue
  msgmerge --quiet --update --backup=none "$catalogue" "$template"
done
