#!/usr/bin/env bash
# Runs the Vistamat executable under its own Xvfb: opens the room plan from the window menu,
# writes the set-up sheet as PDF from it and reads the tilt on its second page; changes the
# distance in the calculator with the room plan open, writes the sheet again and reads the
# new tilt; a lens height typed in the room plan is in the settings file after the close.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

command -v pdftotext >/dev/null || fail "pdftotext (poppler-utils) is not installed"

# window_named PATTERN: waits for a visible window of the running copy and prints its id.
window_named() {
  timeout 20 xdotool search --sync --all --onlyvisible --pid "$started_pid" --name "$1" |
    tail -1 || fail "no window named $1"
}

# sheet_from ROOM NAME: the room plan's "PDF..." button, the file typed into the save dialog;
# prints the text of the sheet's second page.
sheet_from() {
  act "$1" "key alt+p"
  local save
  save=$(window_named '^Opstelblad als PDF opslaan$')
  act "$save" "key ctrl+a" "type --delay 20 '$work/$2'" "key Return"
  for _ in $(seq 100); do [ -s "$work/$2" ] && break; sleep 0.1; done
  sleep 0.5 # the writer ends the file
  [ -s "$work/$2" ] || fail "no PDF $2 written"
  [ "$(pdfinfo "$work/$2" | sed -n 's/^Pages: *//p')" = 2 ] || fail "$2 has not two pages"
  pdftotext -f 2 -l 2 -raw "$work/$2" -
}

start "$program"
# The window menu (a right click in the margin left of the controls), then "&Zaalplan...".
height=$(xdotool getwindowgeometry --shell "$started_window" | sed -n 's/^HEIGHT=//p')
act "$started_window" "mousemove --window $started_window 3 $((height / 2))" "click 3"
sleep 0.5
xdotool key z
room=$(window_named '^AV Holvaro - Zaalplan$')

# 7 m from the screen, the lens at 1.20 m, the image's centre at 2.00 m: atan(0.8 / 7).
first=$(sheet_from "$room" een.pdf)
grep -q 'Kantelhoek 6.5°' <<<"$first" || fail "tilt at 7 m not 6.5°: $first"
grep -q 'Zitplaatsen 140' <<<"$first" || fail "seats not 140: $first"

# The distance typed in the calculator (the room plan stays open): 4 m, atan(0.8 / 4).
act "$started_window" "$to_distance" "key ctrl+a" "type 4" "key Tab"
second=$(sheet_from "$room" twee.pdf)
grep -q 'Kantelhoek 11.3°' <<<"$second" || fail "tilt at 4 m not 11.3°: $second"
grep -q 'Beeld (B × H) 1.55 m × 1.04 m' <<<"$second" || fail "image at 4 m: $second"

# A lens height typed in the room plan (its sixth input) is saved in a section of its own.
act "$room" "key alt+j" "key ctrl+a" "type 2,5" "key Return"
act "$room" "key Escape"
close "$started_window" "$started_pid"
grep -q '^\[Room%20Plan\]$' "$settings" || fail "no room plan section: $(cat "$settings")"
[ "$(value "$settings" 'Lens%20Height')" = 250 ] ||
  fail "lens height not saved: $(cat "$settings")"
[ "$(value "$settings" 'Distance')" = 400 ] || fail "distance not saved: $(cat "$settings")"
echo "room plan under X: every check passed"
