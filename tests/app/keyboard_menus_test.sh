#!/usr/bin/env bash
# Vistamat under its own Xvfb: Qt's own texts are Dutch, and Shift+F10 opens from every
# control what the Menu key opens, with Escape closing only that menu. An edit's menu is
# driven by its Dutch access keys (Kopiëren, Plakken), the window menu by the one of
# "Informatie over Vistamat...", and the open-file dialog is found by its Dutch title.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

windows() { xdotool search --onlyvisible --pid "$started_pid" 2>/dev/null | wc -l; }

# expect_windows N WHAT: the program shows N windows (the calculator and its menus and
# dialogs) within 20 seconds (a sanitizer build on a busy machine is slow).
expect_windows() {
  for _ in $(seq 200); do [ "$(windows)" = "$1" ] && return; sleep 0.1; done
  fail "$2: $(windows) windows instead of $1"
}

# expect_titled TITLE: a window of the program with this title is shown and has the
# keyboard, soon.
expect_titled() {
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$started_pid" \
    --name "^$1\$" | tail -1) || fail "no window titled \"$1\""
  for _ in $(seq 50); do [ "$(xdotool getwindowfocus -f)" = "$window" ] && return; sleep 0.1; done
  fail "the window titled \"$1\" does not get the keyboard"
}

start "$program"
xdotool windowfocus --sync "$started_window"

# The screen width field has the focus: copy a typed width through its menu into the height.
xdotool type 217
xdotool key ctrl+a shift+F10
expect_windows 2 "Shift+F10 in the screen width"
xdotool key k # Kopiëren
expect_windows 1 "the copy item"
xdotool key Tab shift+F10
expect_windows 2 "Shift+F10 in the screen height"
xdotool key l # Plakken
expect_windows 1 "the paste item"

# Standaardmaten..., a push button: the window menu; Escape closes the menu only.
xdotool key Tab shift+F10
expect_windows 2 "Shift+F10 on a push button"
xdotool key Escape
expect_windows 1 "Escape in the window menu"
kill -0 "$started_pid" 2>/dev/null || fail "the Escape for the menu closed the calculator"
xdotool key Menu
expect_windows 2 "the Menu key on a push button"
xdotool key Escape
expect_windows 1 "Escape in the window menu opened by the Menu key"
xdotool key shift+F10
expect_windows 2 "Shift+F10 on a push button again"
xdotool key o # Informatie over Vistamat...
expect_titled "Info over Vistamat"
xdotool key Escape
expect_windows 1 "Escape in the about box"

# open_file_dialog TITLE: a click in the preview opens Qt's file dialog with this title;
# Escape closes it.
open_file_dialog() {
  eval "$(xdotool getwindowgeometry --shell "$started_window")"
  xdotool mousemove --window "$started_window" $((WIDTH / 3)) $((HEIGHT / 3)) click 1
  expect_titled "$1"
  xdotool key Escape
  expect_windows 1 "Escape in the file dialog"
}
open_file_dialog Openen

close "$started_window" "$started_pid"
[ "$(value "$settings" Screen%20Width)" = 217 ] || fail "typed width not saved: $(cat "$settings")"
[ "$(value "$settings" Screen%20Height)" = 217 ] || fail "width not pasted into the height"

# Without Qt's Dutch translation the program still runs, and Qt's own texts stay English:
# qt.conf beside a copy points Qt's translations at an empty folder, its plugins where
# they are.
mkdir -p "$work/without/translations"
cp "$program" "$work/without/Vistamat"
printf '[Paths]\nPlugins=%s\nTranslations=%s\n' "$(qtpaths6 --query QT_INSTALL_PLUGINS)" \
  "$work/without/translations" >"$work/without/qt.conf"
start "$work/without/Vistamat"
open_file_dialog Open
close "$started_window" "$started_pid"
echo "keyboard menus: every check passed"
