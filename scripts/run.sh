#!/usr/bin/env bash
# Installs what is missing, builds Vistamat and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release
if ! cmake --build --preset release --target Vistamat 2>/dev/null; then
  cmake --build --preset release
  echo "run: the program's window is not built yet; the libraries and tests are."
  exit 1
fi
exec ./build/release/src/app/Vistamat "$@"
