#!/usr/bin/env bash
# Builds the web version (scripts/build-web.sh, cached in build-web/) and plays it in headless
# Chromium (web/test). Screenshots go to build-web/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh
(cd web/test && npm ci --no-audit --no-fund --loglevel=error)
node --test web/test/shims.test.mjs web/test/play.test.mjs web/test/phone.test.mjs
