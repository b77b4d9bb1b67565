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

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
start_xvfb "$work"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

settings="$XDG_CONFIG_HOME/AV Holvaro/Vistamat.conf"

fail() { echo "FAIL: $*" >&2; exit 1; }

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

# ended PID: the program ends normally, soon.
ended() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && fail "program $1 still runs after it was closed"
  wait "$1" || fail "program $1 ended with status $?"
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

value() { # file key (as written, spaces escaped)
  grep -E "^$2=" "$1" | head -1 | cut -d= -f2-
}

# A whole settings file: one section with the 32 keys, each once, integers bare and the
# picture's path quoted, and nothing else.
check_complete() {
  local file=$1
  [ -f "$file" ] || fail "no settings file"
  [ "$(head -1 "$file")" = "[Settings]" ] || fail "file does not start with the section: $(cat "$file")"
  local keys=("Last%20Image%20File" "Focal%20Length" Distance "Slide%20Width" "Slide%20Height"
    "Screen%20Width" "Screen%20Height" "Result%20Type" "Max%20Focal%20Length" "Max%20Distance"
    "Max%20Image%20Width" "Lens%20Raster")
  for i in $(seq -w 0 19); do keys+=("Lens%20Pos%20$i"); done
  for key in "${keys[@]}"; do
    [ "$(grep -c -E "^$key=" "$file")" = 1 ] || fail "key $key not once in: $(cat "$file")"
  done
  local line='^(\[Settings\]|Last%20Image%20File="([^"\\]|\\.)*"|[A-Za-z0-9%]+=-?[0-9]+)$'
  [ "$(grep -c -v -E "$line" "$file")" = 0 ] ||
    fail "lines that do not parse: $(grep -v -E "$line" "$file")"
  [ "$(grep -c '=' "$file")" = 32 ] || fail "not exactly 32 keys: $(cat "$file")"
}

# The ten Tabs that lead from the screen width (focused at start) to the distance field.
to_distance="key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab"
