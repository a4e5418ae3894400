#!/usr/bin/env bash
# Measures the game in a web browser (headless chromium): load to the title, the site's
# compressed size, the cost of each waiting screen, the game clock, the same screens as
# the native game. Builds the site and the native game first.
# Usage: bench/web-page.sh [seconds per screen] [seconds of the clock check, 0: none]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build-web.sh" >/dev/null
cmake --build "$top/build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target trollwick >/dev/null
(cd "$top/tests/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
exec node "$top/bench/web_page.mjs" "$@"
