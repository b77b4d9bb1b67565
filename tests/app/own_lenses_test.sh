#!/usr/bin/env bash
# Runs the Vistamat executable under its own Xvfb: adds a 70-120 mm zoom in "Mijn objectieven"
# (window menu, keys only), opens the projection table, which lists it first, copies its row,
# and, opened again, takes it with Enter. At the defaults (slide 34.8 x 23.4 mm, screen 3 x 2 m, 7 m) the
# image fills the screen's height at 7 x 34.8 / (2 x 34.8 / 23.4 + 0.005) = 81.76 mm, inside
# the zoom's range: the saved focal length is 81.8 mm.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# window NAME: waits for a window of the running copy with that title and prints its id.
window() {
  timeout 20 xdotool search --sync --all --onlyvisible --pid "$started_pid" --name "^$1\$" |
    tail -1 || fail "no window $1"
}

# gone NAME: waits until the window with that title is closed.
gone() {
  for _ in $(seq 50); do
    xdotool search --all --onlyvisible --pid "$started_pid" --name "^$1\$" >/dev/null || return 0
    sleep 0.1
  done
  fail "$1 still open"
}

start "$program"
# The window menu (a right click in the margin left of the controls), its item's access key.
height=$(xdotool getwindowgeometry --shell "$started_window" | sed -n 's/^HEIGHT=//p')
act "$started_window" "mousemove --window $started_window 3 $((height / 2))" "click 3"
sleep 0.5
xdotool key m
list=$(window 'AV Holvaro - Mijn objectieven')
# Toevoegen, the name, Zoom, from and to, then Tab to the buttons and Enter for OK.
act "$list" "key alt+t" "sleep 0.5" "type Vario" "key Tab Down Tab" "type 70" "key Tab" \
  "type 120" "key Tab" "key Return"
gone 'AV Holvaro - Mijn objectieven'
[ "$(value "$settings" 'Lens%2001%20Kind')" = '"Zoom"' ] || fail "zoom not saved: $(cat "$settings")"
[ "$(value "$settings" 'Lens%2001%20From')" = 700 ] || fail "zoom's 70 mm not saved"
[ "$(value "$settings" 'Lens%2001%20To')" = 1200 ] || fail "zoom's 120 mm not saved"

act "$started_window" "key ctrl+t"
table=$(window 'AV Holvaro - Projectietabel')
act "$table" "key alt+k"
sleep 0.5
copied=$(timeout 5 xclip -o -selection clipboard) || fail "nothing copied from the table"
row=$(printf '%s\n' "$copied" | sed -n 2p)
case "$row" in
Vario$'\t'81.8$'\t'5.99\ -\ 10.27$'\t'297$'\t'200$'\t'99*) ;;
*) fail "the zoom's row reads: $row" ;;
esac
act "$table" "key Escape"
gone 'AV Holvaro - Projectietabel'
# Opened again, the table has the keyboard on its only row: Enter takes it.
act "$started_window" "key ctrl+t"
table=$(window 'AV Holvaro - Projectietabel')
act "$table" "key Return"
gone 'AV Holvaro - Projectietabel'
close "$started_window" "$started_pid"
[ "$(value "$settings" 'Focal%20Length')" = 818 ] ||
  fail "the fill setting not taken: $(grep Focal "$settings")"
[ "$(value "$settings" 'Distance')" = 700 ] || fail "the distance moved: $(grep Distance "$settings")"
echo "own lenses under X: every check passed"
