#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-install.sh BUILD_DIR VERSION HAS_GUI
# Installs BUILD_DIR into a temporary prefix, moves the prefix (the tree must
# not remember where it was installed), and runs the installed programs from
# an unrelated working directory.
set -euo pipefail

build=$1
version=$2
has_gui=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
need_file() { [ -f "$1" ] || fail "missing $1"; }
need_exec() { [ -f "$1" ] && [ -x "$1" ] || fail "missing or not executable: $1"; }

"${CMAKE:-cmake}" --install "$build" --prefix "$tmp/first" > "$tmp/install.log" || { cat "$tmp/install.log" >&2; fail "cmake --install"; }
mv "$tmp/first" "$tmp/prefix"
prefix=$tmp/prefix
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"

# corvair-sim: header plus one row per system and tick.
need_exec "$prefix/bin/corvair-sim"
"$prefix/bin/corvair-sim" --ticks 2 > sim.csv 2> sim.err || fail "corvair-sim --ticks 2 exited with $?"
[ ! -s sim.err ] || fail "corvair-sim wrote to stderr: $(cat sim.err)"
[ "$(wc -l < sim.csv)" -eq 5 ] || fail "corvair-sim --ticks 2 gave $(wc -l < sim.csv) lines, expected 5"
head -n1 sim.csv | grep -q '^tick,system,supply_c,fan_rpm,duct_pa,energy_kw,temp0,' || fail "corvair-sim header: $(head -n1 sim.csv)"
[ "$(sed -n 5p sim.csv | cut -d, -f1,2)" = "2,high" ] || fail "corvair-sim last row: $(sed -n 5p sim.csv)"
"$prefix/bin/corvair-sim" --version | grep -qx "corvair-sim $version" || fail "corvair-sim --version"

if [ "$has_gui" != 1 ]; then
  echo "corvair is not part of this build; checked corvair-sim only"
  exit 0
fi

# The layout: the program with its database and help beside it.
need_exec "$prefix/bin/corvair"
need_exec "$prefix/lib/corvair/corvair"
need_file "$prefix/lib/corvair/DataBase/BitmapTable.bdf"
need_file "$prefix/lib/corvair/DataBase/ArrowTable_800x600.bdf"
need_file "$prefix/lib/corvair/Help/Corv_Air.html"
lessons=("$prefix"/lib/corvair/Lessons/*.cvlesson)
[ "${#lessons[@]}" -ge 5 ] && [ -f "${lessons[0]}" ] || fail "fewer than five lessons in lib/corvair/Lessons"
# Each language: its translation and its help file beside the program.
for lang in de es fr; do
  need_file "$prefix/lib/corvair/translations/corvair_$lang.qm"
  need_file "$prefix/lib/corvair/Help/Corv_Air.$lang.html"
done

# --help and --version need no display: no platform, no DISPLAY.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$prefix/bin/corvair" --version) || fail "corvair --version exited with $?"
# The version first, then who holds the copyright and under which licence.
[ "$(sed -n 1p <<< "$out")" = "corvair $version" ] || fail "corvair --version printed '$out'"
grep -q '^Copyright (C) [0-9]\{4\} .' <<< "$out" || fail "corvair --version has no copyright line: '$out'"
grep -qx 'Licence GPL-3.0-or-later: GNU General Public License, version 3 or later.' <<< "$out" \
  || fail "corvair --version does not name the licence: '$out'"
"${nodisplay[@]}" "$prefix/bin/corvair" --help > help.txt || fail "corvair --help exited with $?"
grep -q '^Usage: corvair' help.txt || fail "corvair --help: no usage line"
grep -q -- '--version' help.txt || fail "corvair --help does not list --version"

# Anything else: one line on stderr, nothing on stdout, status 2.
for args in "--bogus" "file.txt" "--version --help" "-platform offscreen"; do
  # shellcheck disable=SC2086
  if "${nodisplay[@]}" "$prefix/bin/corvair" $args > bad.out 2> bad.err; then
    fail "corvair $args succeeded"
  else
    status=$?
  fi
  [ "$status" -eq 2 ] || fail "corvair $args exited with $status, expected 2"
  [ ! -s bad.out ] || fail "corvair $args wrote to stdout"
  [ "$(wc -l < bad.err)" -eq 1 ] || fail "corvair $args: expected one line on stderr, got: $(cat bad.err)"
done

# Through a symlink to the launcher, as a packaging tool or a user might link it.
mkdir links
ln -s "$prefix/bin/corvair" links/corvair
out=$("${nodisplay[@]}" links/corvair --version) || fail "symlinked launcher exited with $?"
[ "$(sed -n 1p <<< "$out")" = "corvair $version" ] || fail "symlinked launcher printed '$out'"

# The real program, offscreen, until a moment after its first window shows.
run_gui() {
  env QT_QPA_PLATFORM=offscreen CORVAIR_QUIT_AFTER_SHOW_MS=1500 HOME="$tmp/home" \
    "$prefix/bin/corvair" > gui.out 2> gui.err
}
mkdir -p "$tmp/home"
run_gui || { status=$?; cat gui.err >&2; fail "installed corvair exited with $status after its first show"; }
# And in another language, with its translation found beside the installed program.
LANG=de_DE.UTF-8 run_gui || { status=$?; cat gui.err >&2; fail "installed corvair in German exited with $status"; }

# The database really came from beside the program: without it the program
# must refuse to start.
mv "$prefix/lib/corvair/DataBase" "$tmp/DataBase.away"
if run_gui; then
  fail "corvair started without DataBase/ beside it (did it read another one?)"
fi
# Its message says so in the user's language: the translation beside the
# installed program was found.
if LANG=es_ES.UTF-8 run_gui; then
  fail "corvair started without DataBase/ beside it"
fi
grep -q 'No se puede leer la tabla de datos' gui.err || fail "the message is not in Spanish: $(cat gui.err)"
mv "$tmp/DataBase.away" "$prefix/lib/corvair/DataBase"

# Every shipped lesson runs in corvair-sim, and the program starts with one.
for lesson in "${lessons[@]}"; do
  "$prefix/bin/corvair-sim" --ticks 3 --script "$lesson" > lesson.csv 2> lesson.err \
    || fail "corvair-sim on $(basename "$lesson"): $(cat lesson.err)"
done
env QT_QPA_PLATFORM=offscreen CORVAIR_QUIT_AFTER_SHOW_MS=1500 HOME="$tmp/home" \
  "$prefix/bin/corvair" --lesson "${lessons[0]}" > gui.out 2> gui.err \
  || fail "corvair --lesson $(basename "${lessons[0]}") exited with $?: $(cat gui.err)"

# Desktop integration.
desktop=$prefix/share/applications/corvair.desktop
metainfo=$prefix/share/metainfo/io.github.corvane_air.calorift.metainfo.xml
need_file "$desktop"
need_file "$metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

# The menu and the software centre say what the program is in each language.
for lang in de es fr; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
  done
  for element in name summary p li; do
    grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "the metainfo has no <$element xml:lang=\"$lang\">"
  done
done
# Opening a lesson file starts the program with it: the file type's glob
# gives the type the lesson entry opens, and that entry passes the file on.
lesson_desktop=$prefix/share/applications/corvair-lesson.desktop
mime_xml=$prefix/share/mime/packages/io.github.corvane_air.calorift.xml
need_file "$lesson_desktop"
need_file "$mime_xml"
desktop-file-validate "$lesson_desktop" || fail "desktop-file-validate $lesson_desktop"
xmllint --noout "$mime_xml" || fail "xmllint $mime_xml"
cp -r "$prefix/share/mime" "$tmp/mime"
update-mime-database "$tmp/mime" || fail "update-mime-database on the installed file type"
lesson_type=$(awk -F: '$2 == "*.cvlesson" {print $1}' "$tmp/mime/globs")
[ -n "$lesson_type" ] || fail "no file type for *.cvlesson"
grep -qx "MimeType=$lesson_type;" "$lesson_desktop" || fail "corvair-lesson.desktop does not open $lesson_type"
grep -qx 'Exec=corvair --lesson %f' "$lesson_desktop" || fail "corvair-lesson.desktop does not start corvair --lesson"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $(basename "$desktop")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

icons=$prefix/share/icons/hicolor
need_file "$icons/scalable/apps/$icon_name.svg"
for size in 16 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$icon_name.png
  need_file "$png"
  # PNG signature, then the IHDR width and height (big-endian) at bytes 16..23.
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  w=$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))
  h=$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))
  [ "$w" -eq "$size" ] && [ "$h" -eq "$size" ] || fail "$png is ${w}x${h}, expected ${size}x${size}"
done

echo "installed tree OK: $prefix"
