#!/usr/bin/env bash
# Fills a folder with the sample photos, the fuzzer's starting points.
set -euo pipefail
out="$1"
corpus="$(cd "$(dirname "$0")/.." && pwd)/tests/data"
mkdir -p "$out"
i=0
while IFS= read -r -d '' f; do
  cp "$f" "$out/seed_$i"
  i=$((i + 1))
done < <(find "$corpus" -type f \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.tif' -o -iname '*.tiff' \) -print0)
# The photos with XMP and IPTC twins (IPTC over two segments among them) and
# the containers with their XMP, so that the twin readers start from files
# of their kind.
fixtures="$(dirname "$corpus")/fixtures"
while IFS= read -r -d '' f; do
  cp "$f" "$out/seed_$i"
  i=$((i + 1))
done < <(find "$fixtures/twins" "$fixtures/containers" -type f ! -name '*.sh' ! -name '*.py' -print0)
echo "$i seeds from $corpus and $fixtures"
