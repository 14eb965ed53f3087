# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the lesson on a Wayland compositor: Debian's sway, headless
# (WLR_BACKENDS=headless, WLR_RENDERER=pixman) at 1366 × 768, tiling with borders and gaps, in
# a runtime directory of its own. sway refuses to run as root: run as root, the scripts make a
# user of their own for it (continents-check) and run sway and the lesson as that user.
# Needs scripts/wait-until.sh sourced first.
#
#   work=$(make_session_directory)   # or give_to_session_user "$work"
#   start_sway || exit 1          # sets sway_pid, wayland_display, sway_socket
#   in_session COMMAND...         # as sway's user, in its environment
#   stop_sway

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  # Another run may make the user at the same moment.
  id continents-check >/dev/null 2>&1 ||
    useradd --system --create-home --home-dir /var/tmp/continents-check --shell /usr/sbin/nologin \
      continents-check 2>/dev/null || id continents-check >/dev/null
  # setpriv runs the command itself, so that its process id is the command's.
  as_user=(setpriv --reuid=continents-check --regid=continents-check --init-groups)
fi
wayland_display=
sway_socket=
sway_pid=

# Gives files and directories, and all in them, to sway's user, when sway runs as a user of its
# own.
give_to_session_user() { [ ${#as_user[@]} -eq 0 ] || chown -R continents-check: "$@"; }

# A new directory that sway's user owns, for work to set to.
make_session_directory() {
  local directory
  directory=$(mktemp -d) || return 1
  give_to_session_user "$directory"
  chmod 700 "$directory"
  echo "$directory"
}

# Runs a command as the compositor's user, in the compositor's environment: its sockets once
# they are there (sway itself must not find them set, even empty).
session_environment() {
  session=(PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime")
  [ -n "$wayland_display" ] && session+=(WAYLAND_DISPLAY="$wayland_display")
  [ -n "$sway_socket" ] && session+=(SWAYSOCK="$sway_socket")
  true
}
in_session() {
  session_environment
  "${as_user[@]}" env -i "${session[@]}" "$@"
}

wayland_socket_made() { wayland_display=$(cd "$work/runtime" && ls wayland-? 2>/dev/null | head -1) && [ -n "$wayland_display" ]; }
sway_socket_made() { sway_socket=$(ls "$work"/runtime/sway-ipc.*.sock 2>/dev/null | head -1) && [ -n "$sway_socket" ]; }

# Starts sway headless with a runtime directory of its own; sets sway_pid, wayland_display and
# sway_socket.
start_sway() {
  rm -rf "$work/runtime" && mkdir -m 700 "$work/runtime"
  give_to_session_user "$work/runtime"
  cat >"$work/sway-config" <<'EOF'
output HEADLESS-1 resolution 1366x768
default_border normal 2
gaps outer 5
xwayland enable
EOF
  wayland_display= sway_socket=
  session_environment
  # Started so that its process id is sway's own.
  (exec "${as_user[@]}" env -i "${session[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway-config" </dev/null >"$work/sway.log" 2>&1) &
  sway_pid=$!
  if ! wait_until "sway's sockets" eval 'wayland_socket_made && sway_socket_made'; then
    echo "sway did not start:" >&2
    cat "$work/sway.log" >&2
    return 1
  fi
}

stop_sway() {
  kill "$sway_pid" 2>/dev/null || true
  wait "$sway_pid" 2>/dev/null || true
  sway_pid=
}
