#!/usr/bin/env bash
# Builds Vistamat (or takes the executable given), starts it under a virtual X server with a
# generated landscape photograph (a 3000 x 2000 JPEG) as the last picture, and saves pictures
# of the calculator window as docs/screenshot.png, of its projection table as
# docs/projection-table.png, of its room plan as docs/room-plan.png and of the user's own
# lenses as docs/own-lenses.png.
set -euo pipefail
program=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
if [ -z "$program" ]; then
  cmake --preset release
  cmake --build --preset release --target Vistamat
  program=$PWD/build/release/src/app/Vistamat
fi

work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A slide of hills by a lake under an evening sky, drawn at 480 x 320, enlarged to a scan of
# 3000 x 2000 pixels with film grain and soft edges, as a JPEG of quality 90.
picture=$work/landschap.jpg
convert -size 480x320 gradient:'#4f86d4'-'#f7d6a4' \
  -fill '#fff2c2' -draw 'circle 360,112 360,82' \
  -fill '#7a9a62' -draw 'polygon 0,232 70,190 150,214 240,168 330,204 410,178 480,198 480,320 0,320' \
  -fill '#416d3c' -draw 'polygon 0,262 90,236 190,256 290,228 390,252 480,240 480,320 0,320' \
  -fill '#2c5a88' -draw 'rectangle 0,286 480,320' \
  -fill '#f3e3b0' -draw 'rectangle 344,292 376,294' -draw 'rectangle 350,300 370,302' \
  -draw 'rectangle 355,308 365,310' \
  -resize 3000x2000 -blur 0x3 -seed 16 -attenuate 0.6 +noise Gaussian \
  -quality 90 "$picture"

export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/AV Holvaro" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
quoted=$(printf '%s' "$picture" | sed 's/[\\"]/\\&/g')
printf '[Settings]\nLast%%20Image%%20File="%s"\n' "$quoted" >"$XDG_CONFIG_HOME/AV Holvaro/Vistamat.conf"
# Three lenses of one's own; the table shows the standard series.
cat >>"$XDG_CONFIG_HOME/AV Holvaro/Vistamat.conf" <<'LENSES'
[My%20Lenses]
Lens%2001%20Name="Leitz Colorplan 90 (geijkt)"
Lens%2001%20Kind=Fixed
Lens%2001%20From=912
Lens%2001%20To=912
Lens%2002%20Name="Vario 70-120"
Lens%2002%20Kind=Zoom
Lens%2002%20From=700
Lens%2002%20To=1200
Lens%2003%20Name="Clubbeamer"
Lens%2003%20Kind=Beamer
Lens%2003%20From=150
Lens%2003%20To=200
Lens%2003%20Format=16:9
Table%20Series=1
LENSES

# shellcheck source=xvfb.sh
source scripts/xvfb.sh
start_xvfb "$work" 1280x1024 # a screen the table window fits on

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$program_pid" \
  --name '^AV Holvaro - Vistamat$' | tail -1)
sleep 1 # the first paint
import -window "$window" "$work/window.png"
convert "$work/window.png" -strip PNG24:docs/screenshot.png
# The projection table, opened with Ctrl+T.
xdotool windowfocus --sync "$window" key ctrl+t
table=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$program_pid" \
  --name '^AV Holvaro - Projectietabel$' | tail -1)
sleep 1
import -window "$table" "$work/table.png"
convert "$work/table.png" -strip -colors 256 PNG8:docs/projection-table.png
xdotool windowfocus --sync "$table" key Escape
sleep 0.5
# The room plan, opened with Ctrl+R beside the calculator.
xdotool windowfocus --sync "$window" key ctrl+r
room=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$program_pid" \
  --name '^AV Holvaro - Zaalplan$' | tail -1)
sleep 1
import -window "$room" "$work/room.png"
convert "$work/room.png" -strip -colors 256 PNG8:docs/room-plan.png
xdotool windowfocus --sync "$room" key Escape
# The user's own lenses, from the window menu (a right click in the margin), the zoom chosen.
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
xdotool windowfocus --sync "$window" mousemove --window "$window" 3 $((height / 2)) click 3
sleep 0.5
xdotool key m
lenses=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$program_pid" \
  --name '^AV Holvaro - Mijn objectieven$' | tail -1)
xdotool windowfocus --sync "$lenses" key Down
sleep 1
import -window "$lenses" "$work/lenses.png"
convert "$work/lenses.png" -strip -colors 256 PNG8:docs/own-lenses.png
xdotool windowfocus --sync "$lenses" key Escape
sleep 0.5
xdotool windowfocus --sync "$window" key Escape
wait "$program_pid"
program_pid=
echo "screenshot: docs/screenshot.png ($(stat -c %s docs/screenshot.png) bytes)"
echo "screenshot: docs/projection-table.png ($(stat -c %s docs/projection-table.png) bytes)"
echo "screenshot: docs/room-plan.png ($(stat -c %s docs/room-plan.png) bytes)"
echo "screenshot: docs/own-lenses.png ($(stat -c %s docs/own-lenses.png) bytes)"
