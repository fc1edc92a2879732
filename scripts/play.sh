#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zelvar.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCH=OFF >/dev/null
cmake --build build/play --target zelvar-uci
exec build/play/app/zelvar-uci "$@"
