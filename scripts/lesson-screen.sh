# SPDX-License-Identifier: MIT
# Sourced by the real-display checks that type at the lesson full screen on a 1280×1024 Xvfb
# and look at it (check-window-keys, check-typed-answers), after check-prologue.sh and once the
# program runs ($program_pid): keys for the characters typed, and the screen as the lesson's
# own picture.

# Gives each keysym list (as xmodmap writes one key's keysyms) a spare key of its own for the
# whole run: else xdotool maps one for a moment and takes it back, and a character may come
# without its key, or a letter that needs Shift without it.
give_keys_to() {
  local spare_keycodes keysyms i=0
  spare_keycodes=($(xmodmap -pke | awk 'NF == 3 { print $2 }' | sort -rn))
  for keysyms in "$@"; do
    xmodmap -e "keycode ${spare_keycodes[$i]} = $keysyms"
    i=$((i + 1))
  done
}

# The lesson's main thread: its state and how often it has been switched out. A thread that
# sleeps with the same counts before and after something has not run in between.
main_thread() {
  awk '/^State:|ctxt_switches:/ { printf "%s ", $2 }' "/proc/$program_pid/task/$program_pid/status"
}

# The screen as the lesson's own 640×480 picture: the middle 1280×960, halved.
shoot() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop 1280x960+0+32 +repage -sample 50% "$work/picture.png"
}

# A screenshot taken while the lesson sleeps and does not wake: what it left on the screen at
# its last wait, not a frame it is about to draw over.
shoot_still() {
  local before
  before=$(main_thread) && [[ "$before" == S* ]] && shoot && [ "$(main_thread)" = "$before" ]
}
