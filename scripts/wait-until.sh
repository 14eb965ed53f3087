# SPDX-License-Identifier: MIT
# Sourced by the scripts that check the program in a real window: they wait for what they look
# for, never for a fixed time, so that a busy machine only makes them slower.
#
#   . scripts/wait-until.sh
#   wait_until "the window" xdotool search --name '^Continents$' || fail "..."

# Long enough for a program on a machine whose every core is busy with other jobs.
wait_timeout_s=20

# Runs the command, quietly, until it succeeds, and returns 0; returns 1 after wait_timeout_s,
# saying on the standard error what was waited for.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + wait_timeout_s))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "waited $wait_timeout_s s for $what in vain" >&2
      return 1
    fi
    sleep 0.05
  done
}
