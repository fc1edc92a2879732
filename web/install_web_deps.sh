#!/usr/bin/env bash
# Installs the Debian packages the web build needs, when any is missing, and the deb-src entry
# that `apt-get source` reads; with --tests also Chromium, for the end-to-end tests. As root it
# installs them; otherwise it prints the commands and stops.
set -euo pipefail

packages=(emscripten node-acorn cmake ninja-build python3 dpkg-dev brotli librsvg2-bin fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
  packages+=(chromium)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

# Debian's images list only binary packages; the source entry copies the main one.
deb_src=/etc/apt/sources.list.d/zelvar-deb-src.sources
need_sources=0
if ! grep -rqs '^\(Types:.*deb-src\|deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_sources=1
fi

if [ ${#missing[@]} -eq 0 ] && [ "$need_sources" -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing for the web build. Run as root:"
  [ "$need_sources" -eq 1 ] &&
    echo "  sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > $deb_src"
  echo "  apt-get update && apt-get install -y ${missing[*]}"
  exit 1
fi
if [ "$need_sources" -eq 1 ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$deb_src"
fi
echo "Installing for the web build: ${missing[*]}"
apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
