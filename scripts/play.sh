#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to zelvar (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCH=OFF >/dev/null
cmake --build build/play --target zelvar
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here; run it headless instead: build/play/app/game/zelvar --headless --script FILE --stats"
  exit 1
fi
exec build/play/app/game/zelvar "$@"
