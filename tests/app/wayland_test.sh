#!/usr/bin/env bash
# Vistamat on Wayland: under a headless weston of its own, with no X server to fall back
# to, the program connects natively (Qt's wayland platform), shows its window, and closed
# by SIGTERM saves its settings; --standaardwaarden works there as Shift cannot.
set -euo pipefail
program=$1
work=$(mktemp -d)
weston_pid=
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=program_checks.sh
source "$(dirname "$0")/program_checks.sh"

unset DISPLAY
export QT_QPA_PLATFORM=wayland
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config"
export WAYLAND_DISPLAY=vistamat-test
# Under the address sanitizer: full stacks for every allocation, so that the leaks the
# sanitizer's suppressions name by library (Mesa's EGL, which Qt's Wayland platform loads a
# driver through) are recognised by the library they come from.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
settings="$XDG_CONFIG_HOME/AV Holvaro/Vistamat.conf"

weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
  --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$work/weston.log")"

# run [OPTION...]: one run, from the window on the compositor to SIGTERM. The client's
# protocol log shows the window's title going to the compositor.
run() {
  local log="$work/wayland.log"
  WAYLAND_DEBUG=1 "$program" "$@" 2>"$log" &
  pid=$!
  for _ in $(seq 300); do
    grep -q 'set_title("AV Holvaro - Vistamat")' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q 'set_title("AV Holvaro - Vistamat")' "$log" ||
    fail "no window on the compositor: $(grep -v '^\[' "$log" | tail -5)"
  sleep 0.5
  kill -s TERM "$pid"
  ended "$pid"
}

# The stored distance (in a file that lacks the other keys) is read and saved back with
# every other key.
mkdir -p "$(dirname "$settings")"
printf '[Settings]\nDistance=1250\n' >"$settings"
run
check_complete "$settings"
expect Distance 1250

# --standaardwaarden: the defaults replace the stored distance.
run --standaardwaarden
check_complete "$settings"
expect Distance 700
echo "wayland: every check passed"
