#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-package.sh BUILD_DIR VERSION
# cpack -G DEB into a temporary folder; the package must carry real
# dependencies, install everything under /usr, carry its licence where
# Debian and AppStream look for it, pass lintian, appstreamcli and
# desktop-file-validate, and run once unpacked.
set -euo pipefail

build=$1
version=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

arch=$(dpkg --print-architecture)
"${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log" >&2; fail "cpack -G DEB"; }
deb=$tmp/out/corvair_${version}_${arch}.deb
[ -f "$deb" ] || { ls -l "$tmp/out" >&2; fail "no $(basename "$deb")"; }

dpkg-deb --info "$deb" > "$tmp/info"
field() { sed -n "s/^ $1: //p" "$tmp/info"; }
[ "$(field Package)" = corvair ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
grep -q '^  ' "$tmp/info" || fail "no long description"

# Libraries found by dpkg-shlibdeps, plus what Qt loads by name at run time.
depends=$(field Depends)
[ -n "$depends" ] || fail "empty Depends"
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite fonts-liberation2; do
  echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$dep" || fail "Depends lacks $dep: $depends"
done
# Every dependency must be a package this machine knows (the build installed them all).
for dep in $(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//'); do
  dpkg-query -W -f='${Status}' "$dep" 2>/dev/null | grep -q 'install ok installed' \
    || fail "Depends names $dep, which is not an installed package here"
done

dpkg-deb --contents "$deb" > "$tmp/contents"
paths=$(awk '{print $6}' "$tmp/contents")
outside=$(echo "$paths" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
for p in ./usr/bin/corvair ./usr/bin/corvair-sim ./usr/lib/corvair/corvair \
         ./usr/lib/corvair/DataBase/BitmapTable.bdf ./usr/lib/corvair/DataBase/ArrowTable_800x600.bdf \
         ./usr/lib/corvair/Help/Corv_Air.html \
         ./usr/lib/corvair/Help/Corv_Air.de.html ./usr/lib/corvair/translations/corvair_de.qm \
         ./usr/lib/corvair/Help/Corv_Air.es.html ./usr/lib/corvair/translations/corvair_es.qm \
         ./usr/lib/corvair/Help/Corv_Air.fr.html ./usr/lib/corvair/translations/corvair_fr.qm \
         ./usr/share/applications/corvair.desktop ./usr/share/applications/corvair-lesson.desktop \
         ./usr/share/mime/packages/io.github.corvane_air.calorift.xml \
         ./usr/lib/corvair/Lessons/01-morning-startup.cvlesson \
         ./usr/share/metainfo/io.github.corvane_air.calorift.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/corvair.svg \
         ./usr/share/icons/hicolor/48x48/apps/corvair.png \
         ./usr/share/doc/corvair/model.md \
         ./usr/share/doc/corvair/copyright ./usr/share/doc/corvair/changelog.gz \
         ./usr/share/man/man1/corvair.1.gz ./usr/share/man/man1/corvair-sim.1.gz; do
  echo "$paths" | grep -qx -- "$p" || fail "the package lacks $p"
done
for p in ./usr/bin/corvair ./usr/bin/corvair-sim ./usr/lib/corvair/corvair; do
  awk -v p="$p" '$6 == p {print $1}' "$tmp/contents" | grep -q '^-rwxr-xr-x$' || fail "$p is not executable"
done
if awk '$6 ~ /^\.\/usr\// {print $2}' "$tmp/contents" | grep -qv '^root/root$'; then
  fail "files not owned by root/root"
fi

# What apt would do with it here: nothing missing.
if ! apt-get install -s "$deb" > "$tmp/apt.log" 2>&1; then
  cat "$tmp/apt.log" >&2
  fail "apt-get install -s $(basename "$deb")"
fi

# lintian (offline): no errors and no warnings; what the package overrides
# carries its reason in the overrides file. Infos are shown, not failed on.
if ! lintian --fail-on error,warning --display-info --show-overrides "$deb" > "$tmp/lintian.log" 2>&1; then
  cat "$tmp/lintian.log" >&2
  fail "lintian $(basename "$deb")"
fi
grep -v '^running with root privileges' "$tmp/lintian.log" || true

dpkg-deb -x "$deb" "$tmp/root"
doc=$tmp/root/usr/share/doc/corvair
metainfo=$tmp/root/usr/share/metainfo/io.github.corvane_air.calorift.metainfo.xml
desktop=$tmp/root/usr/share/applications/corvair.desktop

# The licence as AppStream shows it: the program's and the metadata's own.
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo has no project_license GPL-3.0-or-later"
grep -q '<metadata_license>FSFAP</metadata_license>' "$metainfo" || fail "the metainfo has no metadata_license FSFAP"
# Errors and warnings fail; pedantic remarks are shown.
appstreamcli validate-tree --pedantic --no-net "$tmp/root" || fail "appstreamcli validate-tree on the unpacked package"
desktop-file-validate "$desktop" || fail "desktop-file-validate on the packaged desktop entry"

# The copyright file in the machine-readable format: the program under the
# GPL, version 3 or later, by the holders the program names; the metainfo
# under its metadata licence.
copyright=$doc/copyright
[ "$(sed -n 1p "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "the copyright file is not in the machine-readable format"
stanza() { awk -v files="Files: $1" '$0 == files {on = 1} on && /^$/ {exit} on' "$copyright"; }
stanza '*' | grep -qx 'License: GPL-3+' || fail "the copyright file does not put the program under GPL-3+"
stanza packaging/io.github.corvane_air.calorift.metainfo.xml | grep -qx 'License: FSFAP' \
  || fail "the copyright file does not give the metainfo's licence"
grep -q '"/usr/share/common-licenses/GPL-3"' "$copyright" || fail "the copyright file does not point to the GPL-3 text"

# The changelog's newest entry is this version, released on the day the
# metainfo gives.
zcat "$doc/changelog.gz" > "$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Source)" = corvair ] || fail "the changelog is not corvair's"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] || fail "the changelog's newest entry is not $version"
release_date=$(sed -n "s/.*<release version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p" "$metainfo")
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$tmp/changelog" -S Date)" +%F)
[ "$changelog_date" = "$release_date" ] || fail "the changelog dates $version $changelog_date, the metainfo '$release_date'"

# Unpacked anywhere, the programs run.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/bin/corvair" --version) \
  || fail "unpacked corvair --version exited with $?"
[ "$(sed -n 1p <<< "$out")" = "corvair $version" ] || fail "unpacked corvair --version printed '$out'"
grep -q '^Licence GPL-3.0-or-later: ' <<< "$out" || fail "unpacked corvair --version does not name the licence: '$out'"
holders=$(stanza '*' | sed -n 's/^Copyright: //p')
grep -qxF "Copyright (C) $holders" <<< "$out" || fail "corvair --version and the copyright file name different holders"
"$tmp/root/usr/bin/corvair-sim" --ticks 1 > sim.csv || fail "unpacked corvair-sim exited with $?"
[ "$(wc -l < sim.csv)" -eq 3 ] || fail "unpacked corvair-sim gave $(wc -l < sim.csv) lines"

echo "package OK: $(basename "$deb"), Depends: $depends"
