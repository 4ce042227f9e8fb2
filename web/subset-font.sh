#!/bin/sh
# subset-font.sh FONT TEXT_DIR OUT: writes to OUT only the glyphs of FONT that the texts in
# TEXT_DIR (*.txt) use, plus CJK punctuation. Without pyftsubset no font is written, and the
# game logs that its fallback font is missing.
set -eu
font=$1 texts=$2 out=$3
command -v pyftsubset >/dev/null || { echo "subset-font: no pyftsubset, $out left out"; exit 0; }
chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
cat "$texts"/*.txt 2>/dev/null > "$chars" || true
printf '%s' '，。！？：；、（）「」…' >> "$chars"
# Named as the game looks for it; FreeType reads a font file by its contents, not its name.
pyftsubset "$font" --font-number=0 --text-file="$chars" --output-file="$out" --no-hinting --desubroutinize
