#!/usr/bin/env bash
# Makes the Debian package from a Release tree of its own (build-package/), laid out as
# Debian lays out a game: the programs in /usr/games, the shipped files in
# /usr/share/trollwick. Prints the package's path. CMAKE_BUILD_PARALLEL_LEVEL sets how
# many jobs build it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=$top/build-package
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
"$top/scripts/ensure-packages.sh"
cmake -S "$top" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DTROLLWICK_TESTS=OFF -DTROLLWICK_BENCHMARKS=OFF >/dev/null
cmake --build "$tree" -j"$jobs" >/dev/null
rm -f "$tree"/trollwick_*.deb
(cd "$tree" && cpack -G DEB >/dev/null)
ls "$tree"/trollwick_*.deb
