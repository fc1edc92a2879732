#!/usr/bin/env python3
"""Serves the web build's site folder: the right MIME types (application/wasm for the program), the
cross-origin isolation headers its threads need, the brotli or gzip form of a file laid beside it
when the browser accepts one, and revalidation by ETag so a reload costs no transfer.

Usage: web/serve.py --root build/web/site [--host 127.0.0.1] [--port 8080]"""
import argparse
import email.utils
import http.server
import os
import socketserver
import sys
from pathlib import Path

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
}
# The encodings a file may be laid beside in, best first.
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root: Path
    server_version = 'ZelvarSite'
    # Keep-alive: the page's files come over one connection.
    protocol_version = 'HTTP/1.1'

    def do_HEAD(self):
        self.respond(send_body=False)

    def do_GET(self):
        self.respond(send_body=True)

    def file_for(self, path):
        name = path.split('?', 1)[0].split('#', 1)[0]
        name = name.lstrip('/') or 'index.html'
        target = (self.root / name).resolve()
        if self.root not in target.parents or not target.is_file() or target.suffix not in TYPES:
            return None
        return target

    def respond(self, send_body):
        target = self.file_for(self.path)
        if target is None:
            self.send_error(404)
            return
        accepted = {part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        encoding, body = None, target
        for name, suffix in ENCODINGS:
            packed = target.with_name(target.name + suffix)
            if name in accepted and packed.is_file():
                encoding, body = name, packed
                break
        status = body.stat()
        tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}-{encoding or "identity"}"'
        self.send_response(304 if self.headers.get('If-None-Match') == tag else 200)
        self.send_header('Content-Type', TYPES[target.suffix])
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cross-Origin-Resource-Policy', 'same-origin')
        self.send_header('X-Content-Type-Options', 'nosniff')
        # Always asked again, cheaply: the service worker keeps the copies for offline starts.
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('ETag', tag)
        self.send_header('Last-Modified', email.utils.formatdate(status.st_mtime, usegmt=True))
        self.send_header('Vary', 'Accept-Encoding')
        if encoding:
            self.send_header('Content-Encoding', encoding)
        if self.headers.get('If-None-Match') == tag:
            self.end_headers()
            return
        self.send_header('Content-Length', str(status.st_size))
        self.end_headers()
        if send_body:
            with open(body, 'rb') as file:
                self.wfile.write(file.read())

    def log_message(self, format, *args):
        if os.environ.get('ZELVAR_SERVE_QUIET') != '1':
            sys.stderr.write('%s %s\n' % (self.address_string(), format % args))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--root', required=True, type=Path)
    parser.add_argument('--host', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=8080)
    options = parser.parse_args()
    SiteHandler.root = options.root.resolve()
    if not (SiteHandler.root / 'index.html').is_file():
        sys.exit(f'{options.root} holds no index.html: build the site first (scripts/web.sh --build-only)')
    with Server((options.host, options.port), SiteHandler) as server:
        print(f'Zelvar is served on http://{options.host}:{server.server_address[1]}/', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
