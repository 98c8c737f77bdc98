#!/bin/bash
# What an import followed by a GEDCOM 5.5 export loses, on ten varied corpus
# files: for each file the share of (tag path, value) pairs of the original
# found in their place in the export and the share of values found anywhere
# in it (build/bench/ged_compare), for ovtool and, where gramps is installed,
# for Gramps' own export of the same file from its command line. Gramps is
# never a dependency of the build or the tests; without it its columns say "-".
#   bench/gedcom_loss.sh [BUILD_DIR] [CORPUS_DIR] [--gedcom 7]   (build ../shared/gedcom)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
corpus=${2:-$top/../shared/gedcom}
version=5.5
if [[ "${3:-}" == "--gedcom" ]]; then version=${4:-7}; fi
files=(torture/TGC55C.ged features/allged.ged features/gramps-example-sample.ged
  features/gedcom4j/customtagstorture.ged features/gedcom-go/ancestry-2025-export.ged
  features/gedcom-go/rootsmagic-2026-export.ged features/gedcom-go/vendor-legacy.ged
  real/kennedy_ancestris.ged real/bourbon.ged encoding/ANSEL.GED)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
gramps=no
command -v gramps >/dev/null 2>&1 && gramps=yes
share() {  # "pairs N  in place P %  anywhere A %" -> "P A"
  awk '{print $5, $8}'
}
printf '%-28s %6s  %17s  %17s\n' file pairs "ovtool place/any" "gramps place/any"
sumPairs=0; sumOp=0; sumOa=0; sumGp=0; sumGa=0
for f in "${files[@]}"; do
  name=$(basename "$f" .ged)
  if [[ ! -f "$corpus/$f" ]]; then
    printf '%-28s missing\n' "$name"
    continue
  fi
  rm -rf "$dir/ov" "$dir/gh"
  "$build/cli/ovtool" new "$dir/ov" >/dev/null
  "$build/cli/ovtool" import "$dir/ov/Orvelin.ov" "$corpus/$f" >/dev/null
  "$build/cli/ovtool" export "$dir/ov/Orvelin.ov" "$dir/ov.ged" --charset UTF-8 --gedcom "$version" >/dev/null
  line=$("$build/bench/ged_compare" "$corpus/$f" "$dir/ov.ged")
  pairs=$(awk '{print $2}' <<<"$line")
  read -r op oa < <(share <<<"$line")
  gp=-; ga=-
  if [[ $gramps == yes ]]; then
    mkdir -p "$dir/gh"
    if GRAMPSHOME="$dir/gh" gramps -y -i "$corpus/$f" -e "$dir/gr.ged" >"$dir/gr.out" 2>&1 && [[ -f "$dir/gr.ged" ]]; then
      read -r gp ga < <("$build/bench/ged_compare" "$corpus/$f" "$dir/gr.ged" | share)
      rm -f "$dir/gr.ged"
    fi
  fi
  printf '%-28s %6s  %7s %7s %%  %7s %7s %%\n' "$name" "$pairs" "$op" "$oa" "$gp" "$ga"
  sumPairs=$((sumPairs + pairs))
  sumOp=$(awk -v s="$sumOp" -v p="$op" -v n="$pairs" 'BEGIN {print s + p * n / 100}')
  sumOa=$(awk -v s="$sumOa" -v p="$oa" -v n="$pairs" 'BEGIN {print s + p * n / 100}')
  if [[ $gp != - ]]; then
    sumGp=$(awk -v s="$sumGp" -v p="$gp" -v n="$pairs" 'BEGIN {print s + p * n / 100}')
    sumGa=$(awk -v s="$sumGa" -v p="$ga" -v n="$pairs" 'BEGIN {print s + p * n / 100}')
  fi
done
awk -v n="$sumPairs" -v op="$sumOp" -v oa="$sumOa" -v gp="$sumGp" -v ga="$sumGa" -v g="$gramps" 'BEGIN {
  if (n == 0) exit
  if (g == "yes") printf "%-28s %6d  %7.1f %7.1f %%  %7.1f %7.1f %%\n", "all", n, 100*op/n, 100*oa/n, 100*gp/n, 100*ga/n
  else printf "%-28s %6d  %7.1f %7.1f %%  %7s %7s %%\n", "all", n, 100*op/n, 100*oa/n, "-", "-" }'
