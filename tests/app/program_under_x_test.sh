#!/usr/bin/env bash
# Runs the Vistamat executable under its own Xvfb with an empty settings folder: types a
# distance and closes with Escape; starts again and closes; starts a renamed copy. (A Shift
# held through XTEST does not show in the pointer's modifier state under Xvfb, so the Shift
# start is left to the widget tests, which replace the key state.) After each run the settings file must hold what the run showed.
# Last, it starts with a stored picture in a folder with spaces and accents in its name.
set -euo pipefail
program=$1
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program, waits for its window, runs the given xdotool key actions (or, after
# "sh ", shell commands, which see the window's id as $window), then Escape, and waits for
# the process to end.
run() {
  local exe=$1; shift
  "$exe" >"$work/run.log" 2>&1 &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^AV Holvaro - Vistamat$' | tail -1) ||
    fail "no window from $exe"
  sleep 0.5
  xdotool windowfocus --sync "$window"
  for action in "$@"; do
    case $action in
      sh\ *) eval "${action#sh }" ;;
      *) eval "xdotool $action" ;;
    esac
  done
  xdotool key Escape
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$exe still runs after Escape"
  wait "$pid" || fail "$exe ended with status $?"
}

# Whether the window shows at least a hundred pixels of the colour (#RRGGBB).
shows_colour() { # window colour
  local count
  count=$(import -window "$1" -depth 8 txt:- | grep -ci " $2 ") || true
  [ "${count:-0}" -ge 100 ] || fail "window shows $2 in ${count:-0} pixels"
}

value() { # file key
  grep -E "^$2=" "$1" | head -1 | cut -d= -f2
}

settings="$XDG_CONFIG_HOME/AV Holvaro/Vistamat.conf"

# First run: ten Tabs lead from the screen width to the distance field.
run "$program" "key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab" "type 12,5" "key Tab"
[ -f "$settings" ] || fail "no settings file after the first run"
[ "$(value "$settings" Distance)" = 1250 ] || fail "distance not saved: $(cat "$settings")"
[ "$(grep -c '=' "$settings")" = 32 ] || fail "not every key saved"

# Second run: the stored distance is shown and saved back unchanged.
run "$program"
[ "$(value "$settings" Distance)" = 1250 ] || fail "distance not loaded again"

# A renamed copy keeps settings of its own name.
cp "$program" "$work/Diaprojectie"
run "$work/Diaprojectie"
[ -f "$XDG_CONFIG_HOME/AV Holvaro/Diaprojectie.conf" ] || fail "renamed copy used another file"
[ "$(value "$settings" Distance)" = 1250 ] || fail "renamed copy wrote the original's file"
# The stored picture is loaded and drawn at the start, and its path saved back as it was.
picture_dir="$work/Dia's van één reis"
mkdir -p "$picture_dir"
picture="$picture_dir/blauw beeld.bmp"
# A 2 x 2 24-bit bitmap, every pixel RGB 51, 102, 204.
{
  printf 'BM\x46\0\0\0\0\0\0\0\x36\0\0\0'
  printf '\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x10\0\0\0'
  printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
  printf '\xcc\x66\x33\xcc\x66\x33\0\0\xcc\x66\x33\xcc\x66\x33\0\0'
} >"$picture"
[ "$(stat -c %s "$picture")" = 70 ] || fail "test picture not written whole"
sed -i '/^Last%20Image%20File=/d' "$settings"
echo "Last%20Image%20File=$picture" >>"$settings"
run "$program" 'sh shows_colour "$window" "#3366CC"'
[ "$(value "$settings" 'Last%20Image%20File' | tr -d '"')" = "$picture" ] ||
  fail "picture path not saved back: $(grep Image "$settings")"
echo "program under X: every check passed"
