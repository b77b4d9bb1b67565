#!/usr/bin/env bash
# Runs the Vistamat executable under its own Xvfb with an empty settings folder: types a
# distance and closes with Escape; starts again and closes; starts a renamed copy. After
# each run the settings file must hold what the run showed.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# First run: the typed distance is saved with every other key.
run "$program" "$to_distance" "type 12,5" "key Tab"
check_complete "$settings"
[ "$(value "$settings" Distance)" = 1250 ] || fail "distance not saved: $(cat "$settings")"

# Second run: the stored distance is shown and saved back unchanged.
run "$program"
[ "$(value "$settings" Distance)" = 1250 ] || fail "distance not loaded again"

# A renamed copy keeps settings of its own name.
cp "$program" "$work/Diaprojectie"
run "$work/Diaprojectie"
[ -f "$XDG_CONFIG_HOME/AV Holvaro/Diaprojectie.conf" ] || fail "renamed copy used another file"
[ "$(value "$settings" Distance)" = 1250 ] || fail "renamed copy wrote the original's file"
echo "program under X: every check passed"
