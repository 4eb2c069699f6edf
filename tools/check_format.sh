#!/usr/bin/env bash
# Fails, naming each file, where a C++ source does not match the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r -d '' f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z '*.cpp' '*.h')
if [ ${#bad[@]} -ne 0 ]; then
  printf 'not formatted: %s\n' "${bad[@]}" >&2
  echo "Run: clang-format -i ${bad[*]}" >&2
  exit 1
fi
echo "format: every C++ file matches .clang-format"
