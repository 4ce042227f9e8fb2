#!/bin/sh
# subset-font.sh FONT TEXT_DIR OUT: writes to OUT only the glyphs of FONT that the texts in
# TEXT_DIR (*.txt) use, plus printable ASCII, Latin-1 and CJK punctuation (numbers and names
# typed in play). Without pyftsubset the whole font is copied, with a line saying so.
set -eu
font=$1 texts=$2 out=$3
if ! command -v pyftsubset >/dev/null; then
  echo "subset-font: no pyftsubset, all of $font goes into the download"
  cp "$font" "$out"
  exit 0
fi
chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
cat "$texts"/*.txt 2>/dev/null > "$chars" || true
printf '%s' '，。！？：；、（）「」…' >> "$chars"
# Named as the game looks for it; FreeType reads a font file by its contents, not its name.
pyftsubset "$font" --font-number=0 --text-file="$chars" --unicodes=U+0020-007E,U+00A0-00FF \
  --output-file="$out" --no-hinting --desubroutinize
