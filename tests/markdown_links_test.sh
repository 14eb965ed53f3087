#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every relative link in the project's Markdown files leads somewhere: the file or directory
# exists, and an anchor (#a-heading) names a heading of the page it points into, as the
# repository's web view makes anchors from headings. Links to other sites are not followed.
#   bash tests/markdown_links_test.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The anchor a heading gets: lower case, punctuation dropped, spaces made hyphens.
anchors_of() {
  awk '/^ *```/ { fenced = !fenced; next } !fenced && /^#+ / { sub(/^#+ +/, ""); print }' "$1" |
    tr '[:upper:]' '[:lower:]' |
    sed -E 's/[^[:alnum:] _-]//g; s/ /-/g'
}

# Every ](target) outside fenced code, one "file<TAB>target" a line.
links_of() {
  awk '/^ *```/ { fenced = !fenced; next } !fenced' "$1" |
    grep -oE '\]\([^)[:space:]]+\)' | sed -E 's/^\]\((.*)\)$/\1/' |
    while read -r target; do printf '%s\t%s\n' "$1" "$target"; done
}

broken=0
while IFS=$'\t' read -r page target; do
  case "$target" in
    http://* | https://* | mailto:*) continue ;;
  esac
  path=${target%%#*}
  anchor=""
  [ "$path" = "$target" ] || anchor=${target#*#}
  if [ -z "$path" ]; then
    resolved=$page
  else
    resolved=$(dirname "$page")/$path
  fi
  if [ ! -e "$resolved" ]; then
    echo "$page: the link to $target leads to no file" >&2
    broken=1
  elif [ -n "$anchor" ] && ! anchors_of "$resolved" | grep -qxF "$anchor"; then
    echo "$page: the link to $target names no heading of $resolved" >&2
    broken=1
  fi
done < <(find . -name '*.md' -not -path './build*' -not -path '*/node_modules/*' \
  -not -path './.git/*' | sed 's|^\./||' | sort | while read -r page; do links_of "$page"; done)

[ "$broken" = 0 ] || exit 1
echo "markdown links: every relative link leads to a file and heading that exist"
