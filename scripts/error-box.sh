# SPDX-License-Identifier: MIT
# Sourced, after scripts/check-prologue.sh, by the checks that meet the message box of an
# ending, which a program whose standard error is no terminal shows on its display. They need
# x11-utils (xwininfo), xdotool and imagemagick.
#
#   answer_error_box || fail "no message box"

# The message box's window id, when there is one.
error_box() { xwininfo -root -tree | awk '/"Continents: error"/ { print $1 }'; }
box_or_end() { [ -n "$(error_box)" ] || program_ended; }

# Waits for the program's message box and presses Return in it, keeping a screenshot of it in
# $work/shot.png; false when the program ended, or went on, without one.
answer_error_box() {
  wait_until "a message box or the program's end" box_or_end 2>&3 || return 1
  local box
  box=$(error_box)
  [ -n "$box" ] || return 1
  import -window root "$work/shot.png"
  xdotool windowfocus --sync "$box" key Return
}
