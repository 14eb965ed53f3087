#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with Debian's hardening flags, checks it as a distribution would
# (lintian, hardening-check, appstreamcli validate and compose), installs it with apt-get as on
# one classroom machine, then from the apt repository that the build writes beside it, as on a
# room of them, and checks the installed program: its files' places, its dependencies, its
# desktop entry, its command-line options, and that it starts from an empty directory under a
# virtual display, where Esc at the title screen ends it with status 1. At the end the machine
# has the continents package it had before, or none, and apt knows no source it did not know.
# packaging/README.md lists what is checked and why.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

# The build's packages and the checkers (scripts/packages says what each is for).
bash scripts/install-missing --for package

fail() {
  echo "check-package: $*" >&2
  exit 1
}
step() { printf '\n== %s\n' "$*"; }

app_id=org.example.continents
icon_sizes_px=(16 24 32 48 64 128 256)
work=$(mktemp -d)
apt=(apt-get -q -o DPkg::Lock::Timeout=900)
# The machine is left as it was found: a continents package that was installed before is put
# back (from a copy made of it before ours replaced it), and ours is removed.
installed_before=""
installed_ours=""
xvfb_pid=""
# The apt repository is served on this machine alone, and apt knows its source only while the
# check installs from it. An apt-get update of every source would go out to the network, so the
# lists that this source brought are deleted instead; apt makes its cache afresh from the rest.
source_entry=/etc/apt/sources.list.d/continents-check.list
source_lists=""
server_pid=""
forget_repository() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  if [ -n "$source_lists" ]; then
    $sudo rm -f "$source_entry" "$apt_lists_dir$source_lists"* "${apt_lists_dir}partial/$source_lists"*
  fi
  server_pid=""
  source_lists=""
}
put_back() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  forget_repository
  if [ -n "$installed_ours" ]; then
    if [ -n "$installed_before" ]; then
      echo "check-package: putting back the continents $installed_before that was installed before"
      $sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --reinstall --allow-downgrades \
        "$work"/before/continents_*.deb >/dev/null
    else
      $sudo "${apt[@]}" remove -y continents >/dev/null
    fi
  fi
  # apt's download directory in it is root's and _apt's.
  $sudo rm -rf "$work"
}
trap put_back EXIT

step "build with Debian's hardening flags"
# The flags a Debian package build uses, all hardening on (bindnow and PIE too). CMake reads
# CXXFLAGS and LDFLAGS when it configures afresh; it has no CPPFLAGS, so they go in CXXFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
# Every time stamp in the package is the release's date, from the last entry of CHANGELOG.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l CHANGELOG -S Timestamp)
export SOURCE_DATE_EPOCH
# Builds the package afresh in a build directory; the tools' output goes to the standard
# error, the package's path to the standard output.
build_package() {
  {
    cmake --preset package --fresh -B "$1"
    cmake --build "$1" -j "$(nproc)"
    rm -f "$1"/continents_*.deb
    (cd "$1" && cpack -G DEB --config CPackConfig.cmake)
  } >&2
  local made=("$1"/continents_*.deb)
  [ ${#made[@]} -eq 1 ] || fail "expected one package in $1, found: ${made[*]}"
  echo "${made[0]}"
}
build=build/package
deb=$(build_package "$build")
version=$(dpkg-deb -f "$deb" Version)

step "the same package, byte for byte, from a second build in another directory"
# Another directory and a later time: only what the package is made from may count.
second_deb=$(build_package "$work/second-build")
if ! cmp "$deb" "$second_deb"; then
  cp "$second_deb" "$build/second-build.deb"
  fail "two builds of the same tree made different packages; diffoscope $deb $build/second-build.deb shows how"
fi
diff -r "$build/repository" "$work/second-build/repository" ||
  fail "two builds of the same tree made different apt repositories"
ar t "$deb" | grep -qx data.tar.xz || fail "the package's files are not xz-compressed: $(ar t "$deb")"

step "the release's version and date, the same everywhere"
changelog_version=$(dpkg-parsechangelog -l CHANGELOG -S Version)
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l CHANGELOG -S Date)" +%F)
[ "$changelog_version" = "$version" ] ||
  fail "CHANGELOG's last entry is $changelog_version, the package $version"
grep -q "^\.TH CONTINENTS 1 $changelog_date \"Continents $version\"" packaging/continents.1 ||
  fail "the manual page's .TH line does not give $changelog_date and $version"
grep -q "<release version=\"$version\" date=\"$changelog_date\">" \
  packaging/$app_id.metainfo.xml || fail "the metainfo's first release is not $version of $changelog_date"

step "lintian: no error and no warning"
# Informational tags are shown; packaging/README.md says why each one that is left stays.
lintian --fail-on error,warning --display-info "$deb" ||
  fail "lintian found errors or warnings in $deb"

step "AppStream: the metainfo and the catalog entry made from the package"
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
metainfo=$tree/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net --pedantic --explain "$metainfo" | tee "$work/validate.txt"
! grep -Eq '^(E|W):' "$work/validate.txt" || fail "appstreamcli validate found errors or warnings"
appstreamcli compose --no-net --no-color --print-report=full --origin=continents \
  --result-root="$work/catalog" --hints-dir="$work/hints" "$tree" | tee "$work/compose.txt"
catalog=$(zcat "$work"/catalog/usr/share/swcatalog/xml/continents.xml.gz)
for part in "<id>$app_id</id>" "<name>Continents</name>" "<summary>" "<description>" \
  "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "<category>Education</category>" \
  "<icon type=\"cached\" width=\"64\"" "<screenshots>" "<content_rating type=\"oars-1.1\"" \
  "<project_license>MIT</project_license>" "<release " "<url type=\"homepage\">"; do
  grep -qF "$part" <<<"$catalog" || fail "the composed catalog entry has no $part"
done
! grep -Eq '^ *(E|W):' "$work/compose.txt" || fail "appstreamcli compose reported errors or warnings"
# Each language of po/LINGUAS, in the menu entry and in what a software centre shows: msgfmt
# passes over, without a word, a language or a text that it finds no translation of.
for language in $(sed 's/#.*//' po/LINGUAS); do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$tree/usr/share/applications/$app_id.desktop" ||
      fail "the menu entry has no ${key}[$language]"
  done
  for element in name summary developer_name description caption keywords; do
    grep -qF "<$element xml:lang=\"$language\">" <<<"$catalog" ||
      fail "the composed catalog entry has no <$element> in $language"
  done
done

step "install from the package file, as on one machine"
if dpkg-query -W -f='${Status}' continents 2>/dev/null | grep -q "install ok installed"; then
  installed_before=$(dpkg-query -W -f='${Version}' continents)
  mkdir "$work/before"
  (cd "$work/before" && $sudo dpkg-repack continents >/dev/null) ||
    fail "cannot keep a copy of the continents $installed_before that is installed"
  echo "continents $installed_before is installed; a copy is kept, to be put back at the end"
fi
installed_ours=yes
$sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --reinstall --allow-downgrades "./$deb"

step "install from the apt repository, as on a room of machines"
# The build's repository/ folder, served by a web server as a school's would serve it, here on
# 127.0.0.1 and a port that the server picks itself. apt reads only this source, so that nothing
# leaves the machine; the package's dependencies are installed already, by the step before. It
# downloads into a directory of the check's own, where no copy from before can stand in for the
# download and from which none stays behind.
. scripts/wait-until.sh
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$build/repository" \
  >"$work/server.out" 2>"$work/server.log" &
server_pid=$!
wait_until "the repository's web server" grep -q '^Serving HTTP on 127.0.0.1 port ' "$work/server.out" ||
  fail "the repository's web server did not start: $(cat "$work/server.log")"
port=$(sed -n 's/^Serving HTTP on 127\.0\.0\.1 port \([0-9]*\) .*/\1/p' "$work/server.out")
# The lists' directory, ending in a slash.
eval "$(apt-config shell apt_lists_dir Dir::State::lists/d)"
source_lists="127.0.0.1:${port}_"
echo "deb [trusted=yes] http://127.0.0.1:$port/ ./" | $sudo tee "$source_entry"
only_this_source=(-o "Dir::Etc::SourceList=$source_entry" -o Dir::Etc::SourceParts=- -o APT::Get::List-Cleanup=0)
# apt downloads as its own user, _apt, which must reach the directory.
chmod 755 "$work"
mkdir "$work/archives"
$sudo "${apt[@]}" "${only_this_source[@]}" update
$sudo "${apt[@]}" remove -y continents >/dev/null
$sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" "${only_this_source[@]}" \
  -o "Dir::Cache::Archives=$work/archives" install -y continents
grep -qF "\"GET /./$(basename "$deb") HTTP/1.1\" 200" "$work/server.log" ||
  fail "apt-get did not fetch the package from the repository: $(cat "$work/server.log")"
forget_repository
policy=$(apt-cache policy)
! grep -qF "127.0.0.1:$port" <<<"$policy" || fail "apt still knows the repository's source: $policy"

step "the installed files"
# Exactly these, no more.
expected_files="/usr/bin/continents
/usr/share/applications/$app_id.desktop
/usr/share/continents/mworld3.bgi
/usr/share/doc/continents/changelog.gz
/usr/share/doc/continents/copyright"
for size_px in "${icon_sizes_px[@]}"; do
  expected_files+=$'\n'"/usr/share/icons/hicolor/${size_px}x${size_px}/apps/$app_id.png"
done
expected_files+="
/usr/share/man/man1/continents.1.gz
/usr/share/metainfo/$app_id.metainfo.xml"
expected_files=$(sort <<<"$expected_files")
installed_files=$(dpkg -L continents | while read -r path; do [ -d "$path" ] || echo "$path"; done | sort)
[ "$installed_files" = "$expected_files" ] ||
  fail "installed files differ: $(diff <(echo "$expected_files") <(echo "$installed_files"))"
[ -x /usr/bin/continents ] || fail "/usr/bin/continents is not executable"
cmp -s data/mworld3.bgi /usr/share/continents/mworld3.bgi || fail "the installed map is not data/mworld3.bgi"
for size_px in "${icon_sizes_px[@]}"; do
  icon=/usr/share/icons/hicolor/${size_px}x${size_px}/apps/$app_id.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size_px}x${size_px}" ] ||
    fail "$icon is not ${size_px}x${size_px} pixels"
done
zcat /usr/share/man/man1/continents.1.gz | grep -q '^\.TH CONTINENTS 1 ' || fail "no manual page in section 1"
depends=$(dpkg-query -W -f='${Depends}' continents)
for dependency in libsdl2-2.0-0 hershey-fonts-data; do
  grep -q "$dependency" <<<"$depends" || fail "the package does not depend on $dependency: $depends"
done
desktop-file-validate /usr/share/applications/$app_id.desktop

step "hardening-check"
# Debian 12's flags have no control-flow protection (-fcf-protection); the rest must hold.
hardening-check --nocfprotection /usr/bin/continents

step "the command-line options"
# Each: the status, and what goes to the standard output and the standard error.
run() {
  set +e
  (cd "$work" && env -u DISPLAY /usr/bin/continents "$@" >"$work/out" 2>"$work/err")
  status=$?
  set -e
}
run --help
[ "$status" = 0 ] || fail "--help ended with status $status"
grep -q '^Usage: continents ' "$work/out" || fail "--help wrote no usage on the standard output"
grep -q -- '--window' "$work/out" || fail "--help does not name --window"
[ "$(tail -n 2 "$work/out" | head -n 1)" = "Report bugs to: developers@continents.example.org" ] ||
  fail "--help does not end with where to report bugs"
[ ! -s "$work/err" ] || fail "--help wrote on the standard error: $(cat "$work/err")"
run --version
[ "$status" = 0 ] || fail "--version ended with status $status"
[ "$(head -n 1 "$work/out")" = "Continents $version" ] || fail "--version says: $(head -n 1 "$work/out")"
grep -q 'Natural Earth' "$work/out" || fail "--version gives no credits"
grep -qx 'There is NO WARRANTY, to the extent permitted by law.' "$work/out" ||
  fail "--version gives no warranty line"
[ ! -s "$work/err" ] || fail "--version wrote on the standard error: $(cat "$work/err")"
set +e
(cd "$work" && /usr/bin/continents --version >/dev/full 2>"$work/err")
status=$?
set -e
[ "$status" = 74 ] || fail "--version to a full disk ended with status $status, not 74"
[ "$(cat "$work/err")" = "continents: write error: No space left on device" ] ||
  fail "--version to a full disk said: $(cat "$work/err")"
for wrong in --bogus -x stray-argument; do
  run "$wrong"
  [ "$status" = 64 ] || fail "$wrong ended with status $status, not 64"
  grep -q '^Usage: continents ' "$work/err" || fail "$wrong gave no usage on the standard error"
  [ ! -s "$work/out" ] || fail "$wrong wrote on the standard output: $(cat "$work/out")"
done

# In a virtual display, from a directory with nothing in it: the lesson's window is found by
# its title, and Esc pressed in it. With --window on a 1280x1024 screen the window is the
# picture twice over, and it must show the title screen pixel for pixel: the installed program
# found its stroked font in hershey-fonts-data.
. scripts/virtual-display.sh
start_virtual_display 1280x1024x24 || fail "the virtual display did not start"
in_virtual_display() {
  local status_file=$work/status
  rm -f "$status_file"
  (cd "$work" && DISPLAY=":$display_number" timeout 60 bash -c '
    status_file=$0 shot=$1 expected=$2
    '"$1"' &
    lesson=$!
    window=$(xdotool search --sync --onlyvisible --name "^Continents$" | head -n 1)
    if [ -n "$shot" ]; then
      # Until the first frame has reached the window.
      for attempt in $(seq 100); do
        import -window "$window" "$shot"
        [ "$(compare -metric AE "$shot" "$expected" null: 2>&1)" = 0 ] && break
        sleep 0.1
      done
    fi
    xdotool windowfocus --sync "$window" key Escape
    wait "$lesson"
    echo $? >"$status_file"
  ' "$status_file" "${2:-}" "${3:-}") || true
  cat "$status_file" 2>/dev/null || echo "none"
}

step "the desktop entry's command, full screen"
command=$(sed -n 's/^Exec=//p' /usr/share/applications/$app_id.desktop)
status=$(in_virtual_display "$command")
[ "$status" = 1 ] || fail "Esc at the title screen ended the lesson with status '$status', not 1"

step "continents --window --integer-scale"
# The title screen at its own size in black borders, as the window on 1280 × 1024 shows it.
expected=$work/title-in-window.png
convert docs/screens/title.png -background black -gravity center -extent 1088x816 "$expected"
shot=$work/window.png
status=$(in_virtual_display "/usr/bin/continents --window --integer-scale" "$shot" "$expected")
[ "$status" = 1 ] || fail "Esc at the title screen of --window ended with status '$status', not 1"
[ "$(identify -format '%wx%h' "$shot")" = 1088x816 ] ||
  fail "the --window window is $(identify -format '%wx%h' "$shot"), not 1088x816"
difference=$(compare -metric AE "$shot" "$expected" null: 2>&1) || true
[ "$difference" = 0 ] || fail "the --window title screen differs from docs/screens/title.png in $difference pixels"

echo "check-package: the package passes lintian and AppStream, installs, and the lesson starts and ends as it should"
