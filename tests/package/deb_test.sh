#!/usr/bin/env bash
# The Debian package of the release build: made with cpack, installed with dpkg alone (the
# project's install script has already installed everything it depends on), started as
# `vistamat` from the search path under Xvfb, closed, checked for its settings, and removed
# again whatever happens. Needs root or sudo; refuses to touch an installed Vistamat.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build/release"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if dpkg-query -W -f='${Status}' vistamat 2>/dev/null | grep -q 'install ok installed'; then
  echo "FAIL: a vistamat package is installed already; remove it first" >&2
  exit 1
fi

(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(Vistamat VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
deb="$build/vistamat_${version}_$(dpkg --print-architecture).deb"

# shellcheck source=../app/x_session.sh
source "$root/tests/app/x_session.sh" /usr/bin/vistamat
installed=
remove() {
  if [ -n "$installed" ]; then "${sudo_cmd[@]}" dpkg -r vistamat >/dev/null; fi
  cleanup
}
trap remove EXIT

[ -f "$deb" ] || fail "cpack made no $deb"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/vistamat ./usr/libexec/vistamat/Vistamat \
  ./usr/share/applications/vistamat.desktop ./usr/share/icons/hicolor/48x48/apps/vistamat.png; do
  grep -q " $file\$" <<<"$contents" || fail "$file not in the package: $contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libc6 qt6-translations-l10n fonts-liberation2 fonts-liberation \
  qt6-image-formats-plugins; do
  grep -qE "(^|, )$package( |,|\$)" <<<"$depends" ||
    fail "$package not among the dependencies: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "not in section graphics"

installed=yes
"${sudo_cmd[@]}" dpkg -i "$deb" >/dev/null || fail "dpkg -i failed"
[ "$(command -v vistamat)" = /usr/bin/vistamat ] || fail "vistamat not on the search path"
desktop-file-validate /usr/share/applications/vistamat.desktop || fail "desktop entry invalid"
[ "$(vistamat --version)" = "Vistamat $version" ] || fail "version: $(vistamat --version)"

run vistamat "key ctrl+a" "type 250" "key Tab"
check_complete "$settings"
expect Screen%20Width 250

"${sudo_cmd[@]}" dpkg -r vistamat >/dev/null
installed=
[ ! -e /usr/bin/vistamat ] || fail "vistamat left behind after dpkg -r"
echo "Debian package: every check passed"
