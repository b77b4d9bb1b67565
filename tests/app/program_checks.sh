# shellcheck shell=bash
# Sourced by the tests of the real program: the program's end, and the settings file that
# $settings names.

fail() { echo "FAIL: $*" >&2; exit 1; }

# ended PID: the program ends normally, soon.
ended() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && fail "program $1 still runs after it was closed"
  wait "$1" || fail "program $1 ended with status $?"
}

value() { # file key (as written, spaces escaped)
  grep -E "^$2=" "$1" | head -1 | cut -d= -f2-
}

# A whole settings file: one section with the 32 keys, each once, integers bare and the
# picture's path quoted, and nothing else.
check_complete() {
  local file=$1
  [ -f "$file" ] || fail "no settings file"
  [ "$(head -1 "$file")" = "[Settings]" ] || fail "file does not start with the section: $(cat "$file")"
  local keys=("Last%20Image%20File" "Focal%20Length" Distance "Slide%20Width" "Slide%20Height"
    "Screen%20Width" "Screen%20Height" "Result%20Type" "Max%20Focal%20Length" "Max%20Distance"
    "Max%20Image%20Width" "Lens%20Raster")
  for i in $(seq -w 0 19); do keys+=("Lens%20Pos%20$i"); done
  for key in "${keys[@]}"; do
    [ "$(grep -c -E "^$key=" "$file")" = 1 ] || fail "key $key not once in: $(cat "$file")"
  done
  local line='^(\[Settings\]|Last%20Image%20File="([^"\\]|\\.)*"|[A-Za-z0-9%]+=-?[0-9]+)$'
  [ "$(grep -c -v -E "$line" "$file")" = 0 ] ||
    fail "lines that do not parse: $(grep -v -E "$line" "$file")"
  [ "$(grep -c '=' "$file")" = 32 ] || fail "not exactly 32 keys: $(cat "$file")"
}

# shellcheck disable=SC2154 # the sourcing test sets $settings
expect() { # key value: the settings file holds that value
  [ "$(value "$settings" "$1")" = "$2" ] ||
    fail "$1 is $(value "$settings" "$1"), not $2: $(cat "$settings")"
}
