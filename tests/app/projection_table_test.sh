#!/usr/bin/env bash
# Runs the Vistamat executable under its own Xvfb: opens the projection table from the window
# menu, double-clicks the 150 mm row, and closes; the calculator must then hold 150.0 mm,
# which the settings file shows after the close. A second run takes the next lens with Ctrl+T,
# Down and Enter; a third leaves the table with Escape and changes nothing. With the distance
# computed, Enter keeps the distance and Shift+Enter fills the screen.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

table_name='^AV Holvaro - Projectietabel$'

# table_window: waits for the table window of the running copy and prints its id.
table_window() {
  timeout 20 xdotool search --sync --all --onlyvisible --pid "$started_pid" --name "$table_name" |
    tail -1 || fail "no projection table window"
}

# table_closed: waits until the table window is gone.
table_closed() {
  for _ in $(seq 50); do
    xdotool search --all --onlyvisible --pid "$started_pid" --name "$table_name" >/dev/null ||
      return 0
    sleep 0.1
  done
  fail "projection table still open"
}

# selected_row_y WINDOW: the middle row of the pixels drawn in the selection colour.
selected_row_y() {
  import -window "$1" "$work/table.png"
  convert "$work/table.png" -depth 8 txt:- | grep -i '#308CC6' |
    awk -F'[,:]' '{ print $2 }' | sort -n | awk '{ y[NR] = $1 } END { if (NR) print y[int((NR + 1) / 2)] }'
}

# First run: the window menu (a right click in the margin left of the controls, then the
# item's access key), type-ahead to the 150 mm row, double-click it.
start "$program"
height=$(xdotool getwindowgeometry --shell "$started_window" | sed -n 's/^HEIGHT=//p')
act "$started_window" "mousemove --window $started_window 3 $((height / 2))" "click 3"
sleep 0.5
xdotool key p
table=$(table_window)
act "$table" "type 150"
sleep 0.5
y=$(selected_row_y "$table")
[ -n "$y" ] || fail "no selected row seen in the table"
xdotool mousemove --window "$table" 60 "$y" click --repeat 2 --delay 60 1
table_closed
close "$started_window" "$started_pid"
[ "$(value "$settings" 'Focal%20Length')" = 1500 ] ||
  fail "150 mm not taken: $(grep Focal "$settings")"

# table_run KEY...: a run that opens the table with Ctrl+T, presses the keys in it and closes.
table_run() {
  start "$program"
  act "$started_window" "key ctrl+t"
  table=$(table_window)
  act "$table" "$@"
  table_closed
  close "$started_window" "$started_pid"
}

# Second run: the row below the current one (180 mm), Enter.
table_run "key Down" "key Return"
[ "$(value "$settings" 'Focal%20Length')" = 1800 ] ||
  fail "180 mm not taken: $(grep Focal "$settings")"

# Third run: Escape leaves the table and the focal length as they were.
table_run "key Down" "key Escape"
[ "$(value "$settings" 'Focal%20Length')" = 1800 ] ||
  fail "Escape changed the focal length: $(grep Focal "$settings")"
# width_run KEY...: a run from the default settings that types 103 cm into the image width (the
# distance is computed: 2.663793 m, shown as 2.66 m), opens the table with Ctrl+T, moves to the
# 45 mm row by type-ahead, presses the keys in it and closes.
width_run() {
  rm -f "$settings"
  start "$program"
  act "$started_window" "key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab" "type 103" \
    "key Return" "key ctrl+t"
  table=$(table_window)
  act "$table" "type 45" "sleep 0.3" "$@"
  table_closed
  close "$started_window" "$started_pid"
}

# Fourth run: Enter on the 45 mm row gives what the row promised: 45 mm at 2.66 m, the image
# width computed (2.66 x 34.8 / 45 = 2.06 m).
width_run "key Return"
[ "$(value "$settings" 'Focal%20Length')" = 450 ] ||
  fail "45 mm not taken: $(grep Focal "$settings")"
[ "$(value "$settings" Distance)" = 266 ] || fail "the distance moved: $(grep Dist "$settings")"
[ "$(value "$settings" 'Result%20Type')" = 2 ] || fail "the image width is not computed"

# Fifth run: Shift+Enter on the 45 mm row fills the screen: 2.979359 x 45 / 34.8 = 3.85 m.
width_run "key shift+Return"
[ "$(value "$settings" 'Focal%20Length')" = 450 ] ||
  fail "45 mm not taken: $(grep Focal "$settings")"
[ "$(value "$settings" Distance)" = 385 ] || fail "the screen not filled: $(grep Dist "$settings")"
[ "$(value "$settings" 'Result%20Type')" = 1 ] || fail "the distance is not computed"
echo "projection table under X: every check passed"
