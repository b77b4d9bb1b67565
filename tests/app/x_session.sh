# shellcheck shell=bash disable=SC2034 # the variables are for the sourcing test
# Sourced by the tests of the real program: its own Xvfb, an empty settings folder, and
# helpers that start the program, drive it with xdotool and read its settings file.
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=program_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/program_checks.sh"
# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb "$work"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

settings="$XDG_CONFIG_HOME/AV Holvaro/Vistamat.conf"

# start EXE [OPTION...]: starts a copy and waits for its window; sets started_pid and
# started_window.
start() {
  "$@" >>"$work/run.log" 2>&1 &
  started_pid=$!
  started_window=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$started_pid" \
    --name '^AV Holvaro - Vistamat$' | tail -1) || fail "no window from $1"
  sleep 0.5
}

# act WINDOW ACTION...: focuses the window and runs each xdotool action in it.
act() {
  local window=$1; shift
  xdotool windowfocus --sync "$window"
  for action in "$@"; do
    eval "xdotool $action"
  done
}

# close WINDOW PID: Escape in the window, then the program ends.
close() {
  act "$1" "key Escape"
  ended "$2"
}

# run EXE ACTION...: one whole run, from start to Escape.
run() {
  local exe=$1; shift
  start "$exe"
  act "$started_window" "$@"
  close "$started_window" "$started_pid"
}

# The ten Tabs that lead from the screen width (focused at start) to the distance field.
to_distance="key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab"
