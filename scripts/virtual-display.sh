# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the program on X servers of their own (Debian's xvfb).
#
#   . scripts/virtual-display.sh
#   start_virtual_display 1280x1024x24 [XVFB_OPTION...] || exit 1
#   export DISPLAY=":$display_number"      # ...; kill "$xvfb_pid" when done
#
# The server picks its display number itself (-displayfd): it takes the first number whose
# sockets it can make, and the abstract one (@/tmp/.X11-unix/XN) has one owner at a time, which
# no other server, of this script or any other, can take from it. So two callers never share a
# display, however close together they start.
#
# The server never resets (-noreset). By default an X server starts afresh when its last client
# goes, and a client that connects during that, as a program that closes its display and opens
# it again does, fails; the settings made with xset or xmodmap would go too.

# How long a server may take to report its number, on a machine busy with other jobs.
virtual_display_timeout_s=20

# Starts Xvfb with one screen of the given size and depth (WIDTHxHEIGHTxDEPTH), and any further
# Xvfb options, on a display number of its own, and waits until it reports that number, which
# it does once it listens. Sets display_number and xvfb_pid. Returns 1, with Xvfb's own words on
# the standard error, when the server ended first or said nothing within the timeout; a server
# that did not answer in time is ended.
start_virtual_display() {
  local screen=$1
  shift
  local dir
  dir=$(mktemp -d) || return 1
  mkfifo "$dir/number" || { rm -rf "$dir"; return 1; }
  # Opening the pipe waits for both ends; the server's end closes when it writes the number or
  # ends, so the read below returns either way.
  Xvfb -displayfd 3 -noreset "$@" -screen 0 "$screen" -nolisten tcp \
    3>"$dir/number" </dev/null >/dev/null 2>"$dir/log" &
  xvfb_pid=$!
  display_number=
  read -r -t "$virtual_display_timeout_s" display_number <"$dir/number" || true
  if [[ "$display_number" =~ ^[0-9]+$ ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
    rm -rf "$dir"
    return 0
  fi
  if kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb reported no display number within $virtual_display_timeout_s s" >&2
    kill "$xvfb_pid" 2>/dev/null
  else
    echo "Xvfb ended before it reported a display number" >&2
  fi
  wait "$xvfb_pid" 2>/dev/null
  cat "$dir/log" >&2
  rm -rf "$dir"
  display_number=
  return 1
}
