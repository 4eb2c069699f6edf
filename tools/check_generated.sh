#!/usr/bin/env bash
# Regenerates every generated file (menu scenes and templates, maps, sprites, sounds, icons) from
# its generator in a scratch copy of the tree and fails, naming each file, where the committed
# output differs: a hand edit to a generated file would otherwise be lost on the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Tracked files and new ones not yet added, as they stand in the working tree.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$scratch"
(
  cd "$scratch"
  python3 tools/menugen.py >/dev/null
  python3 tools/mapgen.py >/dev/null
  python3 tools/artgen/artgen.py >/dev/null
)

status=0
for folder in assets packaging; do
  while IFS= read -r line; do
    status=1
    echo "generated file out of date: $line" >&2
  done < <(diff -rq "$folder" "$scratch/$folder" 2>&1 | sed -E \
      -e "s#^Files $folder/(.*) and .* differ\$#$folder/\1 (differs from what its generator writes)#" \
      -e "s#^Only in $scratch/($folder.*): (.*)\$#\1/\2 (written by a generator but not committed)#" \
      -e "s#^Only in ($folder.*): (.*)\$#\1/\2 (committed, not written by any generator)#" |
    grep -v "(committed, not written by any generator)" || true)
done
if [ "$status" -ne 0 ]; then
  echo "Run the generators (tools/menugen.py, tools/mapgen.py, tools/artgen/artgen.py) and commit their output." >&2
  exit 1
fi
echo "generated files: all match their generators"
