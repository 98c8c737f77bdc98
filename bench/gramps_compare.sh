#!/bin/bash
# Times ovtool's GEDCOM import beside the command-line import of Gramps (a
# peer open-source genealogy program) on the same synthetic file, round by
# round in turn, wall clock and processor time (user + system) of each whole
# process. Skips, and says so, when gramps is not installed; it is never a
# dependency of the build or the tests.
# FILE "rich" takes the synthetic file with sources, occupations and notes on
# most persons instead of the plain one.
#   bench/gramps_compare.sh [BUILD_DIR] [PERSONS] [ROUNDS] [plain|rich]   (build 10000 3 plain)
set -euo pipefail
build=${1:-build}
persons=${2:-10000}
rounds=${3:-3}
kind=${4:-plain}
case "$kind" in
  plain) richOption=() ;;
  rich) richOption=(--rich) ;;
  *) echo "the fourth argument is plain or rich, not $kind" >&2; exit 2 ;;
esac
if ! command -v gramps >/dev/null 2>&1; then
  echo "gramps is not installed: comparison skipped"
  exit 0
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
file="$dir/synthetic.ged"
"$build/bench/synthetic_gedcom" --out "$file" --persons "$persons" "${richOption[@]}" >/dev/null
# One import not timed warms the cache for both programs.
"$build/cli/ovtool" new "$dir/warm" >/dev/null
"$build/cli/ovtool" import "$dir/warm/Orvelin.ov" "$file" >/dev/null
rm -rf "$dir/warm"
echo "file ($kind): $persons persons, $(wc -l <"$file") lines, $(du -m "$file" | cut -f1) MB"
echo "ovtool: $build/cli/ovtool import PROJECT.ov FILE (into a new database)"
echo "gramps: GRAMPSHOME=NEW_DIR gramps -y -C bench -i FILE (a new family tree, SQLite)"
for round in $(seq "$rounds"); do
  rm -rf "$dir/ov" "$dir/gh"
  mkdir -p "$dir/gh"
  "$build/cli/ovtool" new "$dir/ov" >/dev/null
  # Each program starts with the other's writing on disk, so neither waits
  # for the other's pages being flushed while it syncs its own.
  sync
  /usr/bin/time -f "%e %U %S %M" -o "$dir/ov.time" "$build/cli/ovtool" import "$dir/ov/Orvelin.ov" "$file" >/dev/null
  sync
  GRAMPSHOME="$dir/gh" /usr/bin/time -f "%e %U %S %M" -o "$dir/gr.time" \
    gramps -y -C bench -i "$file" >"$dir/gr.out" 2>&1
  if ! grep -q "Cleaning up" "$dir/gr.out"; then
    echo "gramps did not finish its import:"
    tail -5 "$dir/gr.out"
    exit 1
  fi
  read -r ow ou os om <"$dir/ov.time"
  read -r gw gu gs gm <"$dir/gr.time"
  awk -v r="$round" -v ow="$ow" -v oc="$(echo "$ou $os" | awk '{print $1 + $2}')" -v om="$om" \
      -v gw="$gw" -v gc="$(echo "$gu $gs" | awk '{print $1 + $2}')" -v gm="$gm" 'BEGIN {
    printf "round %d: ovtool %.2f s (processor %.2f s, %d MB), gramps %.2f s (processor %.2f s, %d MB): %.0f x faster (processor %.0f x)\n",
      r, ow, oc, om / 1024, gw, gc, gm / 1024, gw / ow, gc / oc }'
done
