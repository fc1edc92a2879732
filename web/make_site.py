#!/usr/bin/env python3
"""Lays out the web site: the linked program (zelvar.js, .wasm, .data and its thread worker), the
page, the manifest, the icons drawn from one of assets/icons, and the service worker with the list
of every file under a version made of their contents. Each compressible file gets its gzip and
brotli forms beside it, kept when smaller, for servers that pick one by Accept-Encoding."""
import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
from pathlib import Path

PROGRAM_SUFFIXES = ['.js', '.wasm', '.data', '.worker.js']
PAGE_FILES = ['index.html', 'page.js', 'manifest.webmanifest']
COMPRESSIBLE = {'.html', '.js', '.wasm', '.data', '.webmanifest', '.svg'}
BACKGROUND = '#1E222B'
ACCENT = '#58B368'


def icon_svg(source: Path) -> str:
    """The app icon: the given 24x24 line icon in the accent colour, centred on the game's
    background, inside the middle 60% that a maskable icon's crop keeps."""
    text = source.read_text()
    inner = re.search(r'<svg[^>]*>(.*)</svg>', text, re.S).group(1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
            f'<rect width="512" height="512" fill="{BACKGROUND}"/>'
            f'<g transform="translate(136 136) scale(10)" fill="none" stroke="{ACCENT}" stroke-width="2"'
            f' stroke-linecap="round" stroke-linejoin="round">{inner}</g></svg>\n')


def compress(file: Path) -> None:
    data = file.read_bytes()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) < len(data):
        file.with_name(file.name + '.gz').write_bytes(packed)
    if shutil.which('brotli'):
        target = file.with_name(file.name + '.br')
        subprocess.run(['brotli', '-Z', '-f', '-o', str(target), str(file)], check=True)
        if target.stat().st_size >= len(data):
            target.unlink()


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--program', required=True, type=Path, help='the linked program without its suffix')
    parser.add_argument('--page', required=True, type=Path, help='the folder of the page files')
    parser.add_argument('--icon', required=True, type=Path)
    parser.add_argument('--rsvg', required=True)
    parser.add_argument('--out', required=True, type=Path)
    options = parser.parse_args()

    if options.out.exists():
        shutil.rmtree(options.out)
    options.out.mkdir(parents=True)
    for suffix in PROGRAM_SUFFIXES:
        source = options.program.with_name(options.program.name + suffix)
        shutil.copy2(source, options.out / source.name)
    for name in PAGE_FILES:
        shutil.copy2(options.page / name, options.out / name)
    (options.out / 'icon.svg').write_text(icon_svg(options.icon))
    for size in (192, 512):
        subprocess.run([options.rsvg, '-w', str(size), '-h', str(size), '-o',
                        str(options.out / f'icon-{size}.png'), str(options.out / 'icon.svg')], check=True)

    files = sorted(path.name for path in options.out.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + (options.out / name).read_bytes())
    worker = (options.page / 'service_worker.js').read_text()
    worker = worker.replace('__VERSION__', digest.hexdigest()[:16])
    worker = worker.replace('__FILES__', json.dumps(['./'] + files))
    (options.out / 'service_worker.js').write_text(worker)

    # Brotli's best takes seconds on the program and its data: the files are packed side by side
    # (zlib and the brotli processes leave Python's lock), one per core.
    with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        list(pool.map(compress, [path for path in sorted(options.out.iterdir()) if path.suffix in COMPRESSIBLE]))


if __name__ == '__main__':
    main()
