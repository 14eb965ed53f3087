#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, installs it with apt-get as on a classroom machine, and checks the
# installed program: its files' places, its dependencies, its desktop entry, and that the
# entry's command starts it from an empty directory under a virtual display, where Esc at the
# title screen ends it with status 1. The package is removed again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

# What each package is for:
#   dpkg-dev             dpkg-shlibdeps, which CPack asks for the package's dependencies
#   desktop-file-utils   desktop-file-validate
#   xvfb, xauth          the virtual display (xvfb-run)
#   xdotool              finding the lesson's window and pressing Esc in it
needs=(dpkg-dev desktop-file-utils xvfb xauth xdotool)
missing=()
for package in "${needs[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

fail() {
  echo "check-package: $*" >&2
  exit 1
}

build=build/package
cmake --preset package
cmake --build --preset package -j "$(nproc)"
rm -f "$build"/continents_*.deb
cpack --preset package
debs=("$build"/continents_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, found: ${debs[*]}"

trap '$sudo apt-get remove -y -q continents >/dev/null' EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "./${debs[0]}"

# The files' places: exactly these, no more.
expected_files="/usr/bin/continents
/usr/share/applications/continents.desktop
/usr/share/continents/futural-ACKNOWLEDGEMENT.txt
/usr/share/continents/futural.jhf
/usr/share/continents/mworld3.bgi
/usr/share/icons/hicolor/256x256/apps/continents.png
/usr/share/man/man6/continents.6.gz"
installed_files=$(dpkg -L continents | while read -r path; do [ -d "$path" ] || echo "$path"; done | sort)
[ "$installed_files" = "$expected_files" ] ||
  fail "installed files differ: $(diff <(echo "$expected_files") <(echo "$installed_files"))"
[ -x /usr/bin/continents ] || fail "/usr/bin/continents is not executable"
cmp -s data/mworld3.bgi /usr/share/continents/mworld3.bgi || fail "the installed map is not data/mworld3.bgi"
zcat /usr/share/man/man6/continents.6.gz | grep -q '^\.TH CONTINENTS 6' || fail "no manual page in section 6"
depends=$(dpkg-query -W -f='${Depends}' continents)
echo "$depends" | grep -q 'libsdl2-2.0-0' || fail "the package does not depend on SDL2: $depends"
desktop-file-validate /usr/share/applications/continents.desktop

# The command of the desktop entry, from a directory with nothing in it. The lesson's own
# status is kept apart from xvfb-run's, which says 1 too when the display cannot start.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/continents.desktop)
empty=$(mktemp -d)
status_file=$(mktemp)
(cd "$empty" && timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  '"$command"' &
  lesson=$!
  window=$(xdotool search --sync --onlyvisible --name "^Continents$" | head -n 1)
  xdotool windowfocus --sync "$window" key Escape
  wait "$lesson"
  echo $? >"$0"
' "$status_file") || true
status=$(cat "$status_file")
rm -f "$status_file"
rmdir "$empty"
[ "$status" = 1 ] || fail "Esc at the title screen ended the lesson with status '$status', not 1"
echo "check-package: the package installs, and the lesson starts and ends on Esc as it should"
