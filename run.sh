#!/usr/bin/env bash
# Builds Orvelin and starts the desktop program. Without arguments it opens
# the sample database, which the first start builds under build/sample from
# the sample GEDCOM file (so that the files in the repository stay as they are).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/build"
if [[ $# -eq 0 ]]; then
  sample="$top/build/sample"
  if [[ ! -f "$sample/Orvelin.ov" ]]; then
    "$top/scripts/make-sample" "$top/build/cli/ovtool" "$sample"
  fi
  set -- "$sample/Orvelin.ov"
fi
exec "$top/build/app/orvelin" "$@"
