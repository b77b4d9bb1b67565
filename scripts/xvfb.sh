# shellcheck shell=bash
# Sourced by scripts that run Vistamat under a virtual X server of their own.
# start_xvfb FOLDER [SIZE]: starts Xvfb on a free display (a screen of SIZE, 1024x768 unless
# given), noting its number in FOLDER; sets xvfb_pid (for the caller's cleanup) and exports
# DISPLAY for the xcb platform.
start_xvfb() {
  exec 3>"$1/display"
  # Without -noreset the server resets whenever its last client disconnects, and a reset
  # lets go of every key: a Shift pressed by one xdotool would be gone before the program
  # starts.
  Xvfb -displayfd 3 -noreset -screen 0 "${2:-1024x768}x24" -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$1/display" ] && break; sleep 0.1; done
  DISPLAY=":$(head -1 "$1/display")"
  export DISPLAY
  export QT_QPA_PLATFORM=xcb
}
