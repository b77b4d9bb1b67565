#!/usr/bin/env bash
# Vistamat started with Shift held, or with --standaardwaarden, shows the built-in defaults
# instead of the stored settings, and at close writes them, with the changes made since,
# over the stored ones.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

# Stored settings in which every value differs from its default.
plant() {
  mkdir -p "$(dirname "$settings")"
  {
    echo '[Settings]'
    echo 'Last%20Image%20File="/nergens/dia.bmp"'
    printf '%s\n' 'Focal%20Length=1350' 'Distance=1250' 'Slide%20Width=360' \
      'Slide%20Height=240' 'Screen%20Width=400' 'Screen%20Height=300' 'Result%20Type=0' \
      'Max%20Focal%20Length=2500' 'Max%20Distance=4000' 'Max%20Image%20Width=1200' \
      'Lens%20Raster=0'
    for i in $(seq -w 0 19); do echo "Lens%20Pos%20$i=$((100 + 10#$i))"; done
  } >"$settings"
}

# Without Shift the stored settings are loaded and saved back (the focal length, which
# this result type computes, may move by its storage resolution).
plant
run "$program"
check_complete "$settings"
expect Distance 1250
expect Lens%20Pos%2007 107
expect Result%20Type 0

# The defaults, plus the screen width typed in this run (the window shown).
defaults_saved() {
  act "$started_window" "key ctrl+a" "type 250" "key Tab"
  close "$started_window" "$started_pid"
  check_complete "$settings"
  expect Last%20Image%20File '""'
  expect Focal%20Length 900
  expect Distance 700
  expect Slide%20Width 348
  expect Slide%20Height 234
  expect Screen%20Width 250
  expect Screen%20Height 200
  expect Result%20Type 2
  expect Max%20Focal%20Length 3000
  expect Max%20Distance 5000
  expect Max%20Image%20Width 1500
  expect Lens%20Raster 1
  defaults=(250 350 450 500 600 700 850 900 1050 1200 1350 1500 1800 2000 2500 3000 -1 0 0 0)
  for i in $(seq 0 19); do expect "Lens%20Pos%20$(printf %02d "$i")" "${defaults[$i]}"; done
}

# With Shift held.
plant
xdotool keydown shift
start "$program"
xdotool keyup shift
defaults_saved

# With --standaardwaarden, for desktops that show no key held before the window opens.
plant
start "$program" --standaardwaarden
defaults_saved
echo "defaults at start: every check passed"
