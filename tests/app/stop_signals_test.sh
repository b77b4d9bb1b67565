#!/usr/bin/env bash
# Vistamat told to stop by a signal (the session ending, the terminal closing, Ctrl+C)
# closes as Escape closes it: the field in hand is taken in, an open choice dialog or the
# projection table is cancelled, every setting is saved and the program ends normally.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# stop SIGNAL: sends the signal to the running copy, which then ends normally.
stop() {
  kill -s "$1" "$started_pid"
  ended "$started_pid"
}

# A typed and taken-in screen width survives SIGTERM.
start "$program"
act "$started_window" "key ctrl+a" "type 250" "key Tab"
stop TERM
check_complete "$settings"
expect Screen%20Width 250

# SIGHUP while the screen sizes are chosen: the choice is cancelled, the width typed
# before is saved.
start "$program"
act "$started_window" "key ctrl+a" "type 260" "key Tab Tab space"
timeout 10 xdotool search --sync --onlyvisible --pid "$started_pid" \
  --name '^AV Holvaro - Mobiele projectieschermen$' >/dev/null || fail "no choice dialog"
stop HUP
check_complete "$settings"
expect Screen%20Width 260

# SIGTERM over the projection table (Ctrl+T): the table is cancelled, the width kept.
start "$program"
act "$started_window" "key ctrl+a" "type 265" "key Tab" "key ctrl+t"
timeout 10 xdotool search --sync --onlyvisible --pid "$started_pid" \
  --name '^AV Holvaro - Projectietabel$' >/dev/null || fail "no projection table"
stop TERM
check_complete "$settings"
expect Screen%20Width 265

# SIGINT in the middle of typing: as Escape, the close takes in the field being edited.
# (A background job starts with SIGINT ignored; env gives the program its default.)
start env --default-signal=INT "$program"
act "$started_window" "key ctrl+a" "type 270"
stop INT
check_complete "$settings"
expect Screen%20Width 270
echo "stop signals: every check passed"
