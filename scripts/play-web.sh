#!/usr/bin/env bash
# Serves the web build (build-web/, made by scripts/build-web.sh) on 127.0.0.1 and prints the
# address to open. PORT picks the port (default 8080). Ctrl-C stops it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$root/build-web
port=${PORT:-8080}
[ -f "$site/nubbo.wasm" ] || { echo "play-web: no web build in $site; run scripts/build-web.sh first" >&2; exit 1; }
echo "play-web: open http://127.0.0.1:$port/"
# .wasm must be served as application/wasm for the browser to compile it while it downloads; each
# file goes out gzipped where the build left a copy so (file.gz) and the browser takes gzip.
exec python3 - "$site" "$port" <<'PY'
import functools, http.server, os, sys
site, port = sys.argv[1], int(sys.argv[2])

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        packed = path + '.gz'
        if 'gzip' not in self.headers.get('Accept-Encoding', '') or not os.path.isfile(packed):
            return super().send_head()
        stamp = self.date_time_string(int(os.path.getmtime(packed)))
        if self.headers.get('If-Modified-Since') == stamp:
            self.send_response(304)
            self.end_headers()
            return None
        body = open(packed, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Last-Modified', stamp)
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body

handler = functools.partial(Handler, directory=site)
http.server.ThreadingHTTPServer(('127.0.0.1', port), handler).serve_forever()
PY
