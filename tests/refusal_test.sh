#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A test catalogue with one fault must be refused by the build's step that looks for it: the
# command fails, and its standard error has each line of the catalogue's "# refused: "
# comments, each somewhere in one of its lines.
#   bash tests/refusal_test.sh CATALOGUE COMMAND [ARGUMENT...]
set -uo pipefail
catalogue=$1
shift
mapfile -t expected < <(sed -n 's/^# refused: //p' "$catalogue")
if [ ${#expected[@]} -eq 0 ]; then
  echo "$catalogue has no '# refused: ' line to look for" >&2
  exit 1
fi
said=$("$@" 2>&1 >/dev/null)
status=$?
if [ $status -eq 0 ]; then
  echo "$catalogue was let through; expected: ${expected[0]}" >&2
  exit 1
fi
faults=0
for line in "${expected[@]}"; do
  if ! grep -qF -- "$line" <<<"$said"; then
    echo "refused without the line: $line" >&2
    faults=1
  fi
done
if [ $faults -ne 0 ]; then
  echo "what it said (status $status):" >&2
  echo "$said" >&2
  exit 1
fi
echo "refused, as expected: ${expected[*]}"
