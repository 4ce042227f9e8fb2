#!/usr/bin/env bash
# Contact sheets of the levels as a player first sees them: for every level of a range, its first
# frame beside the frame of its hint's win, tiled into labelled pages per mode. After a build:
#   tools/contact_sheet.sh OUT_DIR [--mode save|destroy|both] [--from A --to B] [--jobs N]
#                          [--per-page N] [--first-at S] [--after-win S] [--nubbo PATH]
# Needs Xvfb and imagemagick's montage. Writes OUT_DIR/MODE/ (one frame pair and report per level)
# and OUT_DIR/sheet-MODE-A-B.png, one page per --per-page levels.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() { sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

out=""
modes=(save destroy)
from=1 to=100
jobs=$(nproc)
per_page=10
first_at=1.0   # the level has grown in and its lesson note shows
after_win=0.5  # the winning frame itself is often mid-impact
nubbo="$root/build/nubbo"
while (($#)); do
  case "$1" in
    --mode) case "$2" in both) modes=(save destroy) ;; save | destroy) modes=("$2") ;; *) usage ;; esac; shift 2 ;;
    --from) from=$2; shift 2 ;;
    --to) to=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --per-page) per_page=$2; shift 2 ;;
    --first-at) first_at=$2; shift 2 ;;
    --after-win) after_win=$2; shift 2 ;;
    --nubbo) nubbo=$2; shift 2 ;;
    -h | --help) usage ;;
    -*) usage ;;
    *) [[ -z $out ]] || usage; out=$1; shift ;;
  esac
done
[[ -n $out ]] || usage
[[ -x $nubbo ]] || { echo "no game at $nubbo: build first" >&2; exit 1; }
for tool in Xvfb montage python3; do
  command -v "$tool" > /dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
case "$(realpath -m "$out")/" in
  "$root"/*) echo "write the sheets outside the repository" >&2; exit 1 ;;
esac
mkdir -p "$out"
out=$(cd "$out" && pwd)

# One display for every run: starting a server per screenshot costs more than the screenshot.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$display_file" 2> /dev/null &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 50); do [[ -s $display_file ]] && break; sleep 0.1; done
[[ -s $display_file ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$display_file")"
export DISPLAY

# Shoots one level: its first frame, then its hint played once to learn when it wins and again to
# the frame just after. Prints "LEVEL OUTCOME TIME" for the labels.
shoot() {
  local mode=$1 level=$2 dir=$3
  local data base="$dir/$level"
  data=$(mktemp -d)
  "$nubbo" --headless --data-dir "$data" --level "$level" --mode "$mode" \
    --screenshot "$base-first.png" --at "$first_at" --seconds "$first_at" > /dev/null 2>&1 || true
  "$nubbo" --headless --data-dir "$data" --level "$level" --mode "$mode" --play-hint \
    --seconds 30 --report "$base-report.json" > /dev/null 2>&1 || true
  local outcome time
  read -r outcome time < <(python3 - "$base-report.json" << 'EOF'
import json, sys
try:
    r = json.load(open(sys.argv[1]))
    print(r.get("outcome", "none"), r.get("time") or 30)
except (OSError, ValueError):
    print("error", 30)
EOF
  )
  local at
  at=$(awk -v t="$time" -v a="$after_win" 'BEGIN { print (t < 30 ? t : 30) + a }')
  "$nubbo" --headless --data-dir "$data" --level "$level" --mode "$mode" --play-hint \
    --screenshot "$base-hint.png" --at "$at" --seconds "$at" > /dev/null 2>&1 || true
  rm -rf "$data"
  echo "$level $outcome $time"
}
export -f shoot
export nubbo first_at after_win

for mode in "${modes[@]}"; do
  dir="$out/$mode"
  mkdir -p "$dir"
  echo "$mode: levels $from to $to on $jobs jobs" >&2
  # shellcheck disable=SC2016  # expanded by the inner shell
  seq "$from" "$to" | xargs -P "$jobs" -n1 bash -c 'shoot "$1" "$3" "$2"' _ "$mode" "$dir" > "$dir/outcomes.txt"
  for ((a = from; a <= to; a += per_page)); do
    b=$((a + per_page - 1 < to ? a + per_page - 1 : to))
    tiles=()
    for ((level = a; level <= b; level++)); do
      read -r _ outcome time < <(grep "^$level " "$dir/outcomes.txt" || echo "$level error 0")
      for frame in first hint; do
        file="$dir/$level-$frame.png"
        [[ -s $file ]] || file="xc:gray"  # a missing frame shows as a grey tile
        if [[ $frame == first ]]; then label="$level"; else label="$level $outcome $(printf '%.1f' "$time") s"; fi
        tiles+=(-label "$label" "$file")
      done
    done
    sheet="$out/sheet-$mode-$a-$b.png"
    montage "${tiles[@]}" -tile "$((2 * (b - a + 1 < 5 ? b - a + 1 : 5)))x" -geometry 216x384+6+6 \
      -pointsize 18 -title "$mode $a-$b" "$sheet"
    echo "$sheet"
  done
  grep -v " win " "$dir/outcomes.txt" | sed "s/^/$mode: hint does not win: level /" >&2 || true
done
