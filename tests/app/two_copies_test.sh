#!/usr/bin/env bash
# Two copies of Vistamat run at once and are closed in either order: the settings file is
# then whole and holds exactly what the copy closed last showed, none of the other's.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# Copy A changes the distance and the screen width, copy B only the distance; both start
# from the defaults. Closes them in the given order, or both at once.
run_both() { # A, B or both
  rm -rf "$XDG_CONFIG_HOME"
  start "$program"; local a_window=$started_window a_pid=$started_pid
  start "$program"; local b_window=$started_window b_pid=$started_pid
  [ "$a_window" != "$b_window" ] || fail "both copies answer with one window"
  act "$a_window" "key ctrl+a" "type 250" "$to_distance" "type 3,5" "key Tab"
  act "$b_window" "$to_distance" "type 8,25" "key Tab"
  case $1 in
  A) close "$a_window" "$a_pid"; close "$b_window" "$b_pid" ;;
  B) close "$b_window" "$b_pid"; close "$a_window" "$a_pid" ;;
  both) act "$a_window" "key Escape"; act "$b_window" "key Escape"; ended "$a_pid"; ended "$b_pid" ;;
  esac
  check_complete "$settings"
}

run_both A
[ "$(value "$settings" Distance)" = 825 ] || fail "A then B: not B's distance: $(cat "$settings")"
[ "$(value "$settings" Screen%20Width)" = 300 ] || fail "A then B: A's screen width remains"

run_both B
[ "$(value "$settings" Distance)" = 350 ] || fail "B then A: not A's distance: $(cat "$settings")"
[ "$(value "$settings" Screen%20Width)" = 250 ] || fail "B then A: not A's screen width"
# Saved at the same moment: one copy's values whole, never a mixture.
run_both both
case "$(value "$settings" Distance) $(value "$settings" Screen%20Width)" in
"350 250" | "825 300") ;;
*) fail "both at once: a mixture: $(cat "$settings")" ;;
esac
echo "two copies: every check passed"
