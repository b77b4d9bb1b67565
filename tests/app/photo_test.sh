#!/usr/bin/env bash
# Vistamat under its own Xvfb opens a JPEG photograph: chosen in the file dialog (its path
# typed into the dialog's name field), it fills the preview's image, and is saved as the last
# picture and shown again at the next start; another, dragged from another program and
# dropped on the window, takes its place. Arguments: the program, the drag source
# (vistamat_drag_file_source).
drag_source=$2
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

# A green one dragged from another program (at the screen's top-left corner, beside the
# calculator) and dropped on the calculator's window.
green="$work/Foto's/groene dia.jpg"
convert -size 120x80 xc:'rgb(40,170,60)' -quality 95 "$green"
"$drag_source" "$green" >>"$work/run.log" 2>&1 &
source_pid=$!
source_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$source_pid" \
  --name '^sleepbron$' | tail -1) || fail "no drag source"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$started_window")"
xdotool mousemove --window "$source_window" 40 40 mousedown 1
sleep 0.2
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove $((X + WIDTH * step / 16)) $((Y + HEIGHT * step / 16))
  sleep 0.1
done
for d in 0 1 2 3 4 5; do
  xdotool mousemove $((X + WIDTH / 4 + d)) $((Y + HEIGHT / 4))
  sleep 0.2
done
xdotool mouseup 1
ended "$source_pid" # the drop was taken as a copy
shows_near "$started_window" 40 170 60
close "$started_window" "$started_pid"
[ "$(value "$settings" 'Last%20Image%20File' | tr -d '"')" = "$green" ] ||
  fail "the dropped photograph's path is not saved: $(grep Image "$settings")"
echo "photograph: every check passed"
