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
    # A new database with the sample family; a failed import leaves nothing behind.
    rm -rf "$sample"
    if ! { "$top/build/cli/ovtool" new "$sample" --title Beispielfamilie >/dev/null &&
           cp "$top/sample/baeckerei.png" "$sample/media/" &&
           "$top/build/cli/ovtool" import "$sample/Orvelin.ov" "$top/sample/Beispiel.ged" \
             --meldungsliste "$sample/GedImport.txt" >/dev/null; }; then
      rm -rf "$sample"
      echo "Die Beispieldatenbank konnte nicht erstellt werden." >&2
      exit 1
    fi
    # The founder of the family opens with the database, as a favourite
    # marked for the start (the project file is in code page 1252).
    printf '[Favoriten]\r\nid0=1\r\nt0=Johann Georg M\xfcller (12.03.1852-03.11.1921), Winterthur [1]\r\nch0=1\r\n' \
      >> "$sample/Orvelin.ov"
  fi
  set -- "$sample/Orvelin.ov"
fi
exec "$top/build/app/orvelin" "$@"
