#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2 and its ttf, image and mixer companions,
# FreeType, pugixml, zlib, and the header-only nlohmann-json and tweeny) from Debian's own source
# packages with emcmake, into a prefix outside the source tree. A library whose stamp is in the
# prefix is not built again. Emscripten's ports are not used: Debian freezes their cache, and
# they would download.
#
# Usage: web/build_libraries.sh PREFIX
set -euo pipefail

prefix=$1
sources=$prefix/src
mkdir -p "$prefix" "$sources"
jobs=$(nproc)

# Every object in a threaded wasm module must be built with atomics and bulk memory.
export CFLAGS="-pthread -O2"
export CXXFLAGS="-pthread -O2"
export NODE_PATH=/usr/share/nodejs

unpacked() {  # source package -> its unpacked folder
  local package=$1
  local folder
  folder=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
  if [ -z "$folder" ]; then
    (cd "$sources" && apt-get source -qq "$package" >/dev/null 2>&1 ||
      { echo "apt-get source $package failed (is a deb-src entry there?)" >&2; exit 1; })
    folder=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
  fi
  echo "$folder"
}

# A library's stamp names its source and its options: a change of either builds it again.
built() { [ "$(cat "$prefix/stamps/$1" 2>/dev/null)" = "$2" ]; }
stamp() { mkdir -p "$prefix/stamps" && echo "$2" >"$prefix/stamps/$1"; }

build() {  # source package, then its CMake options
  local package=$1
  shift
  local folder
  folder=$(unpacked "$package")
  built "$package" "$(basename "$folder") $*" && return
  echo "building $package for the web ($(basename "$folder"))"
  local build_dir=$folder/build-web
  rm -rf "$build_dir"
  emcmake cmake -S "$folder" -B "$build_dir" -G Ninja -Wno-dev \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release "$@" >"$build_dir.log" 2>&1 ||
    { tail -n 30 "$build_dir.log" >&2; exit 1; }
  cmake --build "$build_dir" -j "$jobs" --target install >>"$build_dir.log" 2>&1 ||
    { tail -n 30 "$build_dir.log" >&2; exit 1; }
  stamp "$package" "$(basename "$folder") $*"
}

# Debian's zlib source leaves out the Windows resource its CMake file names: its own configure
# script builds the static library.
folder=$(unpacked zlib)
if ! built zlib "$(basename "$folder")"; then
  echo "building zlib for the web ($(basename "$folder"))"
  (cd "$folder" && emconfigure ./configure --static --prefix="$prefix" >"$folder.log" 2>&1 &&
    emmake make -j "$jobs" install >>"$folder.log" 2>&1) || { tail -n 30 "$folder.log" >&2; exit 1; }
  stamp zlib "$(basename "$folder")"
fi
build nlohmann-json3 -DJSON_BuildTests=OFF
build tweeny -DTWEENY_BUILD_EXAMPLES=OFF -DTWEENY_BUILD_DOCUMENTATION=OFF
build pugixml -DPUGIXML_BUILD_TESTS=OFF
# FreeType reads gzip-packed fonts with the zlib above, not with a second copy of its own.
build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_REQUIRE_ZLIB=ON
build libsdl2 -DSDL_THREADS=ON -DSDL_PTHREADS=ON -DSDL_ATOMIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
  -DSDL2IMAGE_SAMPLES=OFF
build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_SAMPLES=OFF
echo "web libraries ready in $prefix"
