#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options and the exit statuses are kept in the manual page; --help, docs/usage.md and the
# README must agree with it. Fails naming what one of them has and the manual page has not, or
# the other way round.
#   bash tests/documented_options_test.sh PROGRAM [SOURCE_DIR]
set -euo pipefail
program=$1
cd "${2:-$(dirname "$0")/..}"
manual=packaging/continents.1

# The lines of one section of the manual page, .SH to the next .SH.
manual_section() { awk -v name="$1" '/^\.SH / { inside = ($0 == ".SH " name); next } inside' "$manual"; }
# One item a line, sorted and without repeats.
as_set() { sort -u | sed '/^$/d'; }

faults=0
same() { # what, the manual page's set, the other's name, the other's set
  if [ "$2" != "$4" ]; then
    echo "$1 differ between the manual page and $3:" >&2
    comm -23 <(echo "$2") <(echo "$4") | sed 's/^/  only in the manual page: /' >&2
    comm -13 <(echo "$2") <(echo "$4") | while read -r item; do echo "  only in $3: $item"; done >&2
    faults=1
  fi
}

# Options: the tags of the OPTIONS section's items (.TP then .B \-\-name, \- within a name).
manual_options=$(manual_section OPTIONS | grep -A1 '^\.TP' | sed -n 's/^\.B \(\\-\\-[a-z]*\(\\-[a-z]*\)*\).*/\1/p' |
  sed 's/\\-/-/g' | as_set)
[ -n "$manual_options" ] || {
  echo "the manual page's OPTIONS section names no option" >&2
  exit 1
}
help_options=$("$program" --help | grep -oE '^ +--[a-z-]+' | tr -d ' ' | as_set)
usage_options=$(grep -oE '^\| `--[a-z-]+`' docs/usage.md | grep -oE -- '--[a-z-]+' | as_set)
same "the options" "$manual_options" "--help" "$help_options"
same "the options" "$manual_options" "docs/usage.md" "$usage_options"
# The README names a few options only, but none that the program does not take.
for option in $(grep -oE -- '--[a-z][a-z-]+' README.md | as_set); do
  grep -qxF -- "$option" <<<"$manual_options" || {
    echo "the README names $option, which the manual page does not have" >&2
    faults=1
  }
done

# Exit statuses: the tags of the EXIT STATUS section's items (.B 0, .B 129, 130, 143).
manual_statuses=$(manual_section "EXIT STATUS" | grep -A1 '^\.TP' | sed -n 's/^\.B \([0-9][0-9, ]*\)$/\1/p' |
  tr ',' '\n' | tr -d ' ' | as_set)
usage_statuses=$(awk '/^## Exit statuses/ { inside = 1; next } /^## / { inside = 0 } inside' docs/usage.md |
  sed -n 's/^| \([0-9][0-9, ]*\) |.*/\1/p' | tr ',' '\n' | tr -d ' ' | as_set)
same "the exit statuses" "$manual_statuses" "docs/usage.md" "$usage_statuses"

[ "$faults" = 0 ] || exit 1
echo "documented options: --help, docs/usage.md and the README agree with the manual page"
