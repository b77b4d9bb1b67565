#!/usr/bin/env bash
# Vistamat under its own Xvfb opens a JPEG photograph: chosen in the file dialog (its path
# typed into the dialog's name field), it fills the preview's image, and is saved as the last
# picture and shown again at the next start.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# shows_near WINDOW R G B: at least 100 pixels of the window within 8 of that colour in each
# channel (a JPEG's flat colour is not always exact).
shows_near() {
  local count
  count=$(import -window "$1" -depth 8 txt:- | awk -v r="$2" -v g="$3" -v b="$4" -F'[(),]' '
    NR > 1 { d = ($3 > r ? $3 - r : r - $3); e = ($4 > g ? $4 - g : g - $4);
             f = ($5 > b ? $5 - b : b - $5); if (d <= 8 && e <= 8 && f <= 8) n++ }
    END { print n + 0 }')
  [ "$count" -ge 100 ] || fail "window shows ($2, $3, $4) in $count pixels"
}

photo="$work/Foto's/oranje dia.jpg"
mkdir -p "$(dirname "$photo")"
convert -size 120x80 xc:'rgb(230,120,30)' -quality 95 "$photo"
[ "$(head -c 2 "$photo" | od -An -tx1 | tr -d ' ')" = ffd8 ] || fail "no JPEG written"

start "$program"
eval "$(xdotool getwindowgeometry --shell "$started_window")"
xdotool mousemove --window "$started_window" $((WIDTH / 3)) $((HEIGHT / 3)) click 1
dialog=$(timeout 20 xdotool search --sync --onlyvisible --pid "$started_pid" --name '^Openen$' |
  tail -1) || fail "no file dialog"
for _ in $(seq 50); do [ "$(xdotool getwindowfocus -f)" = "$dialog" ] && break; sleep 0.1; done
xdotool key ctrl+a
xdotool type --delay 5 "$photo"
xdotool key Return
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --pid "$started_pid" | wc -l)" = 1 ] && break
  sleep 0.1
done
sleep 0.5
shows_near "$started_window" 230 120 30
close "$started_window" "$started_pid"
[ "$(value "$settings" 'Last%20Image%20File' | tr -d '"')" = "$photo" ] ||
  fail "the photograph's path is not saved: $(grep Image "$settings")"

# At the next start the photograph is there again.
start "$program"
shows_near "$started_window" 230 120 30
close "$started_window" "$started_pid"
echo "photograph: every check passed"
