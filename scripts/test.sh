#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: unit and reference tests under
# ASan+UBSan, the threaded tests again under TSan, and a bounded run of every fuzz target.
# ZELVAR_FUZZ_SECONDS sets the time per fuzz target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${ZELVAR_FUZZ_SECONDS:-20}

# Tests get their own data folders; nothing here may touch a real player's.
export ZELVAR_DATA_DIR="$(mktemp -d)"
trap 'rm -rf "$ZELVAR_DATA_DIR"' EXIT

stage() { printf '\n=== %s ===\n' "$1"; }

configure_and_build() {  # dir, extra cmake arguments...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

stage "reference tools (chess.js)"
if [ -f tests/reference/js/package.json ]; then
  npm install --silent --no-audit --no-fund --prefix tests/reference/js >/dev/null
fi

# One optimised ASan+UBSan build runs every test, reference checks included: a separate plain
# build would double the compile time on a 2-core machine and catch less.
stage "build and test (optimised, ASan + UBSan)"
configure_and_build build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVAR_SANITIZE=address,undefined
ctest --test-dir build/test -j "$jobs" --output-on-failure | tee build/test/ctest-summary.log

# Only the executables that hold threaded tests are rebuilt under TSan.
stage "TSan (threaded tests)"
threaded_targets=$(ctest --test-dir build/test -L threaded --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin).get("tests", [])
print(" ".join(sorted({os.path.basename(t["command"][0]) for t in tests if t.get("command")})))')
if [ -n "$threaded_targets" ]; then
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVAR_SANITIZE=thread -DZELVAR_BUILD_BENCH=OFF >/dev/null
  cmake --build build/tsan -j "$jobs" --target $threaded_targets
  ctest --test-dir build/tsan -j "$jobs" --output-on-failure -L threaded
else
  echo "no threaded tests yet"
fi

stage "fuzzing (${fuzz_seconds}s per target, ASan + UBSan)"
CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVAR_BUILD_FUZZ=ON \
  -DZELVAR_BUILD_TESTS=OFF -DZELVAR_BUILD_BENCH=OFF
fuzz/run_fuzzers.sh build/fuzz "$fuzz_seconds"

stage "summary"
total=$(grep -oE 'tests failed out of [0-9]+' build/test/ctest-summary.log | grep -oE '[0-9]+$' || echo 0)
echo "every stage passed"
echo "tests: ${total} passed, 0 failed"
