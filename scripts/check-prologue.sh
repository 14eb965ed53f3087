# SPDX-License-Identifier: MIT
# Sourced first by each check that runs the lesson on a real display (scripts/check-*), from the
# repository's top, after it has named the Debian packages it needs:
#
#   needs=(xvfb xdotool ...)
#   . scripts/check-prologue.sh
#   start_xvfb 1280x1024x24
#   start_program; ...; wait_program; expect "Esc at the title" 1 ""
#   check_finished
#
# It installs the packages, reads scripts/virtual-display.sh and scripts/wait-until.sh, and
# sets check_name, root, program (build/tests/continents, which must be built) and work, a
# directory of the check's own. At the end every background job the check left running is
# ended and the work directory goes.
#
# The findings go to fd 3, the standard error as it was; the shell's own notes on the programs
# that signals end go nowhere, with the rest of the standard error.

bash scripts/install-missing "${needs[@]}"
. scripts/virtual-display.sh
. scripts/wait-until.sh

check_name=$(basename "$0")
root=$PWD
program=$root/build/tests/continents
[ -x "$program" ] || {
  echo "$check_name: build $program first (bash scripts/setup test)" >&2
  exit 1
}

exec 3>&2 2>/dev/null

work=$(mktemp -d)
program_pid=
failures=0
# The command the program is started under (check-wayland: as the compositor's user).
program_runner=()

check_cleanup() {
  local ended=$1 job
  [ "$ended" = 0 ] || [ "$failures" -gt 0 ] || echo "$check_name: stopped early (status $ended)" >&3
  [ -z "$program_pid" ] || kill -KILL "$program_pid" 2>/dev/null || true
  # A stopped server takes its signal once it runs on.
  for job in $(jobs -rp); do
    kill "$job" 2>/dev/null && kill -CONT "$job" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap 'check_cleanup $?' EXIT

fail() {
  echo "FAIL: $*" >&3
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# Keeps the last screenshot, $work/shot.png, beside the build, for a failure.
keep_shot() { # name
  local kept=$root/build/tests/$check_name-$1.png
  cp "$work/shot.png" "$kept" 2>/dev/null && echo "  the screenshot is in $kept" >&3
  true
}

# Says how the check went, and ends it.
check_finished() {
  if [ "$failures" -gt 0 ]; then
    echo "$check_name: $failures failed" >&3
    exit 1
  fi
  echo "$check_name: all passed"
}

# Starts Xvfb with the screen given (WIDTHxHEIGHTxDEPTH) and any further Xvfb options, and
# makes it the display of what follows; sets display_number and xvfb_pid. The check ends when
# the server does not start.
start_xvfb() {
  if ! start_virtual_display "$@" 2>&3; then
    echo "$check_name: Xvfb with the screen $1 did not start" >&3
    exit 1
  fi
  export DISPLAY=":$display_number"
}

stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}

# Starts the program in the background from the work directory, its standard output and error
# into $work/out and $work/err, with env's options and settings before it (-u DISPLAY, NAME=VALUE)
# and its own options after --; sets program_pid. A background job of a script starts with
# SIGINT ignored, which the program would keep; as from a terminal, it must not.
start_program() { # [ENV_OPTION_OR_SETTING...] [-- PROGRAM_OPTION...]
  local settings=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    settings+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  (cd "$work" && exec perl -e '$SIG{INT} = "DEFAULT"; exec @ARGV or die "exec: $!"' \
    "${program_runner[@]}" env "${settings[@]}" "$program" "$@" \
    </dev/null >"$work/out" 2>"$work/err") &
  program_pid=$!
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Whether the main thread of the program, or of the process given, sleeps, as it does in a wait
# for a key or a pause.
sleeping() { # [process id]
  [ "$(cut -d ' ' -f 3 "/proc/${1:-$program_pid}/stat" 2>/dev/null)" = S ]
}

# Waits for the program to end; sets status, or "timeout" when it runs on after the seconds
# given (wait_timeout_s unless given), and kills it.
wait_program() { # [seconds]
  local saved_timeout_s=$wait_timeout_s
  wait_timeout_s=${1:-$wait_timeout_s}
  if wait_until "the program to end" program_ended 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
  else
    kill -KILL "$program_pid"
    wait "$program_pid" || true
    status=timeout
  fi
  wait_timeout_s=$saved_timeout_s
  program_pid=
}

stop_program() {
  kill -KILL "$program_pid" 2>/dev/null || true
  wait_program
}

# Whether the program ended, as wait_program found, with the status given and, unless that is
# "", these words on its standard error.
expect() { # description, status, standard error
  local said
  said=$(cat "$work/err")
  if [ "$status" != "$2" ]; then
    fail "$1: status $status, not $2 (\"$said\")"
  elif [ -n "$3" ] && [ "$said" != "$3" ]; then
    fail "$1: said \"$said\", not \"$3\""
  else
    pass "$1: status $status${said:+, \"$said\"}"
  fi
}
