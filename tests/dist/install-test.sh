#!/usr/bin/env bash
# Installs into a temporary DESTDIR and runs the installed programs from
# there, with the source and build trees out of reach (covered by empty
# folders in a mount namespace of their own where unshare can make one):
# ovtool makes a database, imports the installed sample family and exports
# it; orvelin opens a copy of the installed sample database offscreen and
# closes it on TERM. Then the desktop entry and the metainfo go through
# their validators where those are installed.
#   install-test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
src=$1 build=$2 version=$3
work=$(mktemp -d /tmp/orvelin-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEHLER: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /opt/orvelin >/dev/null
prefix="$work/root/opt/orvelin"
for f in bin/orvelin bin/ovtool share/orvelin/help/orvelin.html share/orvelin/Religion.lst \
         share/orvelin/foko-gv.lst share/orvelin/Beispiel.ged share/orvelin/sample/Orvelin.ov \
         share/orvelin/sample/media/baeckerei.png share/man/man1/ovtool.1.gz share/man/man1/orvelin.1.gz \
         share/bash-completion/completions/ovtool share/applications/de.orvelin.Orvelin.desktop \
         share/mime/packages/de.orvelin.Orvelin.xml share/metainfo/de.orvelin.Orvelin.metainfo.xml \
         share/icons/hicolor/scalable/apps/de.orvelin.Orvelin.svg \
         share/icons/hicolor/16x16/apps/de.orvelin.Orvelin.png share/icons/hicolor/256x256/apps/de.orvelin.Orvelin.png; do
  [[ -f "$prefix/$f" ]] || fail "nicht installiert: $f"
done
# The version is one in the program, the package's changelog and the metainfo.
zcat "$prefix/share/doc/orvelin/changelog.gz" | head -1 | grep -q "^orvelin ($version)" ||
  fail "changelog nicht mit der Version $version"

# Nothing of the trees may be named in what the programs read.
if grep -rl --exclude='*.png' --exclude='*.DB' -e "$src" -e "$build" "$prefix/share" >/dev/null; then
  fail "installierte Dateien nennen den Quell- oder Build-Baum: $(grep -rl -e "$src" -e "$build" "$prefix/share")"
fi

# The runs, as a script of their own so that they can go into the namespace.
cat > "$work/runs.sh" <<'RUNS'
set -euo pipefail
prefix=$1 work=$2 version=$3
fail() { echo "FEHLER: $*" >&2; exit 1; }
cd "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
unset ORVELIN_DATA_DIR
bin="$prefix/bin"
[[ "$("$bin/ovtool" --version)" == "Orvelin $version" ]] || fail "ovtool --version"
[[ "$("$bin/orvelin" --version)" == "Orvelin $version" ]] || fail "orvelin --version"
"$bin/ovtool" import --help | grep -q -- '--meldungsliste DATEI' || fail "ovtool import --help"

"$bin/ovtool" new "$work/neu" --title Neu >/dev/null
# The standard list came from the installed data directory.
cmp -s "$work/neu/religion.lst" "$prefix/share/orvelin/Religion.lst" || fail "religion.lst nicht aus share/orvelin"
"$bin/ovtool" import "$work/neu/Orvelin.ov" "$prefix/share/orvelin/Beispiel.ged" > "$work/import.txt"
grep -q '^Neue Personen: [1-9]' "$work/import.txt" || fail "Import: $(cat "$work/import.txt")"
"$bin/ovtool" export "$work/neu/Orvelin.ov" "$work/export.ged" >/dev/null
grep -q 'Johann Georg' "$work/export.ged" || fail "Export ohne die Beispielfamilie"

# orvelin on a copy of the installed sample: it records the file as opened,
# then TERM closes the database as "Beenden" does.
cp -r "$prefix/share/orvelin/sample" "$work/beispiel"
chmod -R u+w "$work/beispiel"
touch -d 2000-01-01 "$work/beispiel/selpers.lst"
touch "$work/vorher"
"$bin/orvelin" "$work/beispiel/Orvelin.ov" > "$work/orvelin.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  grep -qs "beispiel/Orvelin.ov" "$XDG_CONFIG_HOME/Orvelin/Orvelin.ini" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -qs "beispiel/Orvelin.ov" "$XDG_CONFIG_HOME/Orvelin/Orvelin.ini" || { kill "$pid" 2>/dev/null; fail "orvelin hat die Beispieldatenbank nicht geöffnet: $(cat "$work/orvelin.log")"; }
kill -TERM "$pid"
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  fail "orvelin endete nicht auf TERM: $(cat "$work/orvelin.log")"
fi
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "orvelin endete mit $status: $(cat "$work/orvelin.log")"
# Closing writes the selection file afresh.
[[ "$work/beispiel/selpers.lst" -nt "$work/vorher" ]] || fail "Datenbank nicht geschlossen"
echo "ok"
RUNS

# A container may allow a namespace but no mount in it: try both first.
mkdir "$work/probe"
if unshare -m sh -c "mount -t tmpfs none '$work/probe'" 2>/dev/null; then
  # The trees covered by empty folders: a program that still reaches into
  # them finds nothing there.
  how="im eigenen Mount-Namensraum, Quell- und Build-Baum verdeckt"
  script="mount -t tmpfs none '$src' && { [[ '$build' == '$src'/* ]] || mount -t tmpfs none '$build'; } && exec bash '$work/runs.sh' '$prefix' '$work' '$version'"
  unshare -m bash -c "$script" || fail "Lauf der installierten Programme"
else
  how="ohne Mount-Namensraum (unshare nicht möglich)"
  bash "$work/runs.sh" "$prefix" "$work" "$version" || fail "Lauf der installierten Programme"
fi
echo "Installierte Programme gelaufen, $how."

if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$prefix/share/applications/de.orvelin.Orvelin.desktop" 2>&1) || fail "desktop-file-validate: $out"
  [[ -z "$out" ]] || fail "desktop-file-validate: $out"
else
  echo "desktop-file-validate fehlt: Desktop-Eintrag nicht geprüft."
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/de.orvelin.Orvelin.metainfo.xml" >/dev/null 2>&1 ||
    fail "appstreamcli: $(appstreamcli validate --no-net "$prefix/share/metainfo/de.orvelin.Orvelin.metainfo.xml" 2>&1)"
  grep -q "<release version=\"$version\" date=\"" "$prefix/share/metainfo/de.orvelin.Orvelin.metainfo.xml" ||
    fail "Metainfo ohne die Version $version"
else
  echo "appstreamcli fehlt: Metainfo nicht geprüft."
fi
