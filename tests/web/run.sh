#!/usr/bin/env bash
# Runs the browser tests: the site in build-web/site (scripts/build-web.sh) in Debian's
# chromium, driven by playwright-core, against the native game in build/ where they compare.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
"$top/scripts/ensure-packages.sh" "$top/scripts/packages-web.txt"
if ! command -v npm >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null
  else
    echo "The browser tests need npm: sudo apt-get install npm"
    exit 1
  fi
fi
cd "$here"
npm ci --no-audit --no-fund --loglevel=error >/dev/null
exec node --test --test-concurrency=1 "$@"
