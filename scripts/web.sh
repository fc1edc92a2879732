#!/usr/bin/env bash
# Builds the game for the web and serves it on http://127.0.0.1:8080.
#   --build-only   build, do not serve
#   --port N       serve on port N
#   --host H       listen on H (0.0.0.0 lets a phone on the same network open the page)
# Installs what is missing first: Debian's emscripten and the tools below, a deb-src entry, and the
# libraries built from Debian's source packages into ${ZELVAR_WEB_PREFIX:-~/.cache/zelvar-web},
# which later runs reuse.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port=8080
host=127.0.0.1
while [ $# -gt 0 ]; do
  case $1 in
    --build-only) serve=0 ;;
    --port) port=$2; shift ;;
    --host) host=$2; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N] [--host H]" >&2; exit 2 ;;
  esac
  shift
done

web/install_web_deps.sh
export ZELVAR_WEB_PREFIX=${ZELVAR_WEB_PREFIX:-$HOME/.cache/zelvar-web}
web/build_libraries.sh "$ZELVAR_WEB_PREFIX"

export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target zelvar_web_site
echo "the web build is in build/web/site"

if [ "$serve" -eq 1 ]; then
  exec python3 web/serve.py --root build/web/site --host "$host" --port "$port"
fi
