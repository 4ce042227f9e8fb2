#!/usr/bin/env bash
# Serves the web build (build-web/, made by scripts/build-web.sh) on 127.0.0.1 and prints the
# address to open. PORT picks the port (default 8080). Ctrl-C stops it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$root/build-web
port=${PORT:-8080}
[ -f "$site/nubbo.wasm" ] || { echo "play-web: no web build in $site; run scripts/build-web.sh first" >&2; exit 1; }
echo "play-web: open http://127.0.0.1:$port/"
# .wasm must be served as application/wasm for the browser to compile it while it downloads.
exec python3 - "$site" "$port" <<'PY'
import functools, http.server, sys
site, port = sys.argv[1], int(sys.argv[2])
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=site)
handler.func.extensions_map = {**handler.func.extensions_map, '.wasm': 'application/wasm'}
http.server.ThreadingHTTPServer(('127.0.0.1', port), handler).serve_forever()
PY
