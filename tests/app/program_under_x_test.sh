#!/usr/bin/env bash
# Runs the Vistamat executable under its own Xvfb with an empty settings folder: types a
# distance and closes with Escape; types an image width and reads the field back; starts
# again and closes; starts a renamed copy. After
# each run the settings file must hold what the run showed.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# First run: the typed distance is saved with every other key.
run "$program" "$to_distance" "type 12,5" "key Tab"
check_complete "$settings"
[ "$(value "$settings" Distance)" = 1250 ] || fail "distance not saved: $(cat "$settings")"

# A typed image width is shown as typed: the field's text, copied to the clipboard, reads
# 205 after Enter (not 204, the binary artefact of 2.05 m).
start "$program"
act "$started_window" "key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab" "type 205" \
  "key Return" "key ctrl+a" "key ctrl+c"
shown=$(timeout 5 xclip -o -selection clipboard) || fail "nothing copied from the image width"
close "$started_window" "$started_pid"
[ "$shown" = 205 ] || fail "typed image width 205 shows as '$shown'"
[ "$(value "$settings" Distance)" = 530 ] || fail "distance not computed from 205 cm"
sed -i 's/^Distance=.*/Distance=1250/; s/^Result%20Type=.*/Result%20Type=2/' "$settings"

# Second run: the stored distance is shown and saved back unchanged.
run "$program"
[ "$(value "$settings" Distance)" = 1250 ] || fail "distance not loaded again"

# A renamed copy keeps settings of its own name.
cp "$program" "$work/Diaprojectie"
run "$work/Diaprojectie"
[ -f "$XDG_CONFIG_HOME/AV Holvaro/Diaprojectie.conf" ] || fail "renamed copy used another file"
[ "$(value "$settings" Distance)" = 1250 ] || fail "renamed copy wrote the original's file"
# The stored picture is loaded and drawn at the start, and its path saved back as it was.
shows_colour() { # window colour: at least 100 pixels of it
  local count
  count=$(import -window "$1" -depth 8 txt:- | grep -ci " $2 ") || true
  [ "${count:-0}" -ge 100 ] || fail "window shows $2 in ${count:-0} pixels"
}
picture_dir="$work/Dia's van één reis"
mkdir -p "$picture_dir"
picture="$picture_dir/blauw beeld.bmp"
# A 2 x 2 24-bit bitmap, every pixel RGB 51, 102, 204.
{
  printf 'BM\x46\0\0\0\0\0\0\0\x36\0\0\0'
  printf '\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x10\0\0\0'
  printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
  printf '\xcc\x66\x33\xcc\x66\x33\0\0\xcc\x66\x33\xcc\x66\x33\0\0'
} >"$picture"
[ "$(stat -c %s "$picture")" = 70 ] || fail "test picture not written whole"
sed -i '/^Last%20Image%20File=/d' "$settings"
echo "Last%20Image%20File=$picture" >>"$settings"
start "$program"
shows_colour "$started_window" "#3366CC"
close "$started_window" "$started_pid"
[ "$(value "$settings" 'Last%20Image%20File' | tr -d '"')" = "$picture" ] ||
  fail "picture path not saved back: $(grep Image "$settings")"
echo "program under X: every check passed"
