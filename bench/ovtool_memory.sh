#!/bin/sh
# ovtool_memory.sh: the peak memory (resident, /usr/bin/time -v) and the
# time of every batch command of ovtool on one large database, as a table
# for bench/README.md. Run on demand; it never fails on a figure.
#   bench/ovtool_memory.sh OVTOOL PROJECT_FILE WORKDIR [COMMAND...]
# PROJECT_FILE is copied into WORKDIR first (commands that write change the
# copy only); WORKDIR is kept with every output for a look. Without
# COMMANDs every command below runs; else those of the given names. The
# limit of each run is 30 minutes (LIMIT=seconds to change it).
# A database of 1,000,000 persons:
#   build/bench/duplicate_check_bench --persons 1000000 --keep /tmp/db1m
# which leaves /tmp/db1m/db/Orvelin.ov.
set -u
if [ $# -lt 3 ]; then
  echo "usage: $0 OVTOOL PROJECT_FILE WORKDIR [COMMAND...]" >&2
  exit 2
fi
ovtool=$(realpath "$1")
source_dir=$(dirname "$(realpath "$2")")
project=$(basename "$2")
work=$3
shift 3
limit=${LIMIT:-1800}
mkdir -p "$work"
work=$(realpath "$work")
rm -rf "$work/db" && cp -r "$source_dir" "$work/db"
p="$work/db/$project"
# The synthetic databases number their persons from 1: the last one is the
# youngest, with the most ancestors.
last=$("$ovtool" info "$p" 2>/dev/null | sed -n 's/^Anzahl Personen: //p')
[ -n "$last" ] || last=1

echo "database: $p ($last persons)"
echo "load before: $(uptime | sed 's/.*load average: //')"
echo
echo "| command | peak MB | seconds | load |"
echo "|---|---:|---:|---:|"

wanted() {
  [ -z "$only" ] && return 0
  for w in $only; do [ "$w" = "$1" ] && return 0; done
  return 1
}
only="$*"

# name, then the ovtool arguments; output and messages go to WORKDIR/NAME.out.
run() {
  name=$1
  shift
  wanted "$name" || return 0
  /usr/bin/time -v -o "$work/$name.time" timeout "$limit" "$ovtool" "$@" >"$work/$name.out" 2>&1
  status=$?
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/$name.time")
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/$name.time")
  secs=$(echo "$wall" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; printf "%.1f", s }')
  load=$(cut -d' ' -f1 /proc/loadavg)
  note=""
  [ "$status" -eq 124 ] && note=" (stopped after ${limit} s)"
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && note=" (status $status)"
  echo "| $name$note | $((kb / 1024)) | $secs | $load |"
}

run info info "$p"
run search search "$p" Müller
run relation relation "$p" "$last" "$((last / 2))"
run select-ancestors select "$p" --ancestors "$last"
run statistics-1 statistics "$p" 1
run statistics-4 statistics "$p" 4
run statistics-6 statistics "$p" 6
run check check "$p"
run check-circular check "$p" --zirkulaer
run duplicates duplicates "$p" --standard
run sources sources "$p"
run graphic graphic "$p" --person "$last" --pdf "$work/graphic.pdf"
run export-5.5 export "$p" "$work/export55.ged"
run export-7 export "$p" "$work/export7.ged" --gedcom 7
run foko foko "$p" "$work/foko.txt"
run tinytafel tinytafel "$p" "$work/tinytafel.txt"
mkdir -p "$work/text"
run textexport textexport "$p" "$work/text" --ersetzen
run print-geburtsregister print "$p" geburtsregister --pdf "$work/geburtsregister.pdf"
run print-namensliste print "$p" namensliste --haeufigkeit --pdf "$work/namensliste.pdf"
run print-ortsliste print "$p" ortsliste --pdf "$work/ortsliste.pdf"
run print-vorfahrenliste print "$p" vorfahrenliste --person "$last" --pdf "$work/vorfahrenliste.pdf"
run print-nachkommenliste print "$p" nachkommenliste --person 1 --pdf "$work/nachkommenliste.pdf"
run backup backup "$p" "$work/backup.zip"
rm -rf "$work/restored"
run restore restore "$work/backup.zip" "$work/restored"
run keywords keywords "$p"
run repair repair "$p"
rm -rf "$work/imported"
if wanted import && "$ovtool" new "$work/imported" >/dev/null 2>&1; then
  run import import "$work/imported/Orvelin.ov" "$work/export55.ged"
fi
# The lists of every person last: they take longest.
run select-all select "$p" --all
run print-personenliste print "$p" personenliste --selected --pdf "$work/personenliste.pdf"
run print-ofb print "$p" ofb --pdf "$work/ofb.pdf"
echo
echo "load after: $(uptime | sed 's/.*load average: //')"
