# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the program on X servers of their own (Debian's xvfb).

# The first display number from next_free_display on (90 unless the caller sets it) with
# neither a lock nor a socket; sets free_number, and the next call looks past it.
next_free_display=${next_free_display:-90}
take_free_display_number() {
  while [ -e "/tmp/.X$next_free_display-lock" ] || [ -e "/tmp/.X11-unix/X$next_free_display" ]; do
    next_free_display=$((next_free_display + 1))
  done
  free_number=$next_free_display
  next_free_display=$((next_free_display + 1))
}

# Starts Xvfb with one screen of the given size and depth (1280x1024x24), and any further
# Xvfb options, on a free display, and waits until it listens. Sets display_number and
# xvfb_pid; returns 1, with Xvfb's own words on the standard error, when it does not start
# within 5 s.
start_virtual_display() {
  local screen=$1
  shift
  take_free_display_number
  display_number=$free_number
  local log
  log=$(mktemp)
  Xvfb ":$display_number" "$@" -screen 0 "$screen" -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [ -S "/tmp/.X11-unix/X$display_number" ]; then
      rm -f "$log"
      return 0
    fi
    sleep 0.05
  done
  cat "$log" >&2
  rm -f "$log"
  return 1
}
