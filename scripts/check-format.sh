#!/usr/bin/env bash
# Checks the C++ sources changed since the last commit (and new ones) against .clang-format.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
command -v clang-format >/dev/null || { echo "clang-format not found; formatting not checked"; exit 0; }
mapfile -t changed < <({ git diff --name-only HEAD 2>/dev/null; git ls-files --others --exclude-standard; } |
  sort -u | grep -E '\.(cpp|h)$' || true)
existing=()
for file in "${changed[@]}"; do [ -f "$file" ] && existing+=("$file"); done
[ ${#existing[@]} -eq 0 ] && { echo "format: no changed sources"; exit 0; }
clang-format --dry-run --Werror "${existing[@]}"
echo "format: ${#existing[@]} changed sources checked"

# The naming rules, as advice: the game's own names (ByteCodeConstant, Traits) come first.
if command -v clang-tidy >/dev/null && [ -f build/compile_commands.json ]; then
  sources=()
  for file in "${existing[@]}"; do [[ "$file" == *.cpp ]] && sources+=("$file"); done
  [ ${#sources[@]} -gt 0 ] && clang-tidy -p build --quiet "${sources[@]}" 2>/dev/null | grep -E 'warning:' || true
fi
