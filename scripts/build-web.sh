#!/usr/bin/env bash
# Builds TROLLWICK for the web browser into build-web/site/: index.html and what it loads
# (the game as WebAssembly, its script, and the shipped files packed beside them). It uses
# Debian's emscripten and downloads nothing; the shipped files come from the native build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/ensure-packages.sh"
"$top/scripts/ensure-packages.sh" "$top/scripts/packages-web.txt"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# The shipped files, compiled by the native data tool.
cmake -S "$top" -B "$top/build" >/dev/null
cmake --build "$top/build" -j"$jobs" --target game_data >/dev/null
# Debian's emscripten tools find their JavaScript modules (acorn) in Debian's node folder.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake -S "$top" -B "$top/build-web" -DCMAKE_BUILD_TYPE=Release \
  -DTROLLWICK_WEB_GAME_DIR="$top/build/game" >/dev/null 2>&1 ||
  emcmake cmake -S "$top" -B "$top/build-web" -DTROLLWICK_WEB_GAME_DIR="$top/build/game"  # shows why
cmake --build "$top/build-web" -j"$jobs" >/dev/null
"$top/build/tools/trolldata" icon --source "$top/data" --size 32 --out "$top/build-web/site/icon.png"
echo "build-web/site: $(du -sh "$top/build-web/site" | cut -f1) ($(cd "$top/build-web/site" && ls | tr '\n' ' '))"
