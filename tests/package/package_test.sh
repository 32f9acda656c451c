#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a desktop user gets it. Builds it with CPack from
# the build tree, unpacks it into a scratch root (the machine itself is left
# alone), and checks its control fields, that every file lies where a
# desktop looks for it and that `cmake --install` installs the same files,
# that the desktop entry and the AppStream metainfo pass their validators
# and fit together, the manual pages, the licence and the changelog, that
# lintian finds nothing that is not explained, and that the installed
# program starts and stays up: on the offscreen platform, and on a virtual X
# server, where its window must appear with the title, class and icon that a
# launcher matches it by. The finder, the package's second window program,
# is checked like the calculator: its entry, its pages, its start.
#
#   package_test.sh BUILD_DIR CMAKE CPACK APP_ID VERSION "ICON SIZES"
set -euo pipefail
# Texts are UTF-8: lengths in characters, Cyrillic ranges in patterns.
export LC_ALL=C.UTF-8

build=$1 cmake=$2 cpack=$3 id=$4 version=$5 sizes=$6 finder_id=$7
sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
title='ТАРВЕЛ_1.2'  # the window's title, also the launcher's name
finder_title='Подбор отсечки'

source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
not_grep() { ! grep -q "$@"; }  # not_grep [OPTION...] PATTERN FILE: no line matches

for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog desktop-file-validate appstreamcli \
    man lexgrog groff gzip lintian xvfb-run xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/lib.sh installs it)" >&2; exit 1; }
done

scratch=$(mktemp -d)
lintian_dir=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  rm -rf "$scratch" ${lintian_dir:+"$lintian_dir"}
}
trap cleanup EXIT

# ---- Building it ----------------------------------------------------------------
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb="$scratch/out/tarvel_${version}-1_${arch}.deb"
[ -f "$deb" ] || { ls -l "$scratch/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }
pass "cpack made $(basename "$deb")"

# ---- Its control fields ---------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
check "Package is tarvel" test "$(field Package)" = tarvel
check "Version is $version-1" test "$(field Version)" = "$version-1"
check "Architecture is $arch" test "$(field Architecture)" = "$arch"
check "Maintainer is a name and an address" \
  grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$(field Maintainer)"
description=$(field Description)
check "Description has a summary and a longer text" \
  test "$(wc -l <<<"$description")" -ge 2 -a -n "$(head -n 1 <<<"$description")"
lines_fit() { local line; while IFS= read -r line; do [ "${#line}" -le 80 ] || return 1; done <<<"$1"; }
check "Description lines fit 80 columns" lines_fit "$description"

# Depends: the libraries' packages as dpkg-shlibdeps found them, and the
# font of the window; each of them a package that this machine has.
depends=$(field Depends)
echo "Depends: $depends"
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation; do
  check "Depends names $needed" grep -Eq "(^|, )$needed( |,|$)" <<<"$depends"
done
while read -r name; do
  check "dependency $name is a known package" dpkg-query -W "$name" >/dev/null
done < <(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/^ +//; s/ +$//' | grep -v '^$')
# Recommends: Qt's Wayland platform, so that a Wayland desktop runs the
# program as a native client rather than through XWayland.
check "Recommends names qt6-wayland" grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$(field Recommends)"

# ---- Its files ------------------------------------------------------------------
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"

# Nothing but the program, what a desktop reads of it, its manual pages, its
# licence, history and user guide, and lintian's overrides.
packaged_files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | sort)
expected_files="bin/tarvel
bin/tarvel-table
bin/tarvel-finder
share/applications/$id(\.Finder)?\.desktop
share/metainfo/$id\.metainfo\.xml
share/icons/hicolor/[^/]+/apps/$id\.(png|svg)
share/man/man1/tarvel(-table|-finder)?\.1\.gz
share/man/ru/man1/tarvel(-table|-finder)?\.1\.gz
share/locale/ru/LC_MESSAGES/tarvel\.mo
share/doc/tarvel/copyright
share/doc/tarvel/changelog\.Debian\.gz
share/doc/tarvel/guide\.(en|ru)\.md
share/lintian/overrides/tarvel"
unexpected=$(grep -Exv -f <(echo "$expected_files") <<<"$packaged_files" || true)
check "the package holds nothing else" test -z "$unexpected"
[ -z "$unexpected" ] || echo "$unexpected" >&2

# A plain install from the build tree puts the same files below its prefix.
"$cmake" --install "$build" --prefix "$scratch/installed" >"$scratch/install.log" 2>&1 ||
  cat "$scratch/install.log" >&2
installed_files=$(cd "$scratch/installed" && find . ! -type d | sed 's|^\./||' | sort)
check "cmake --install installs the files of the package" test "$installed_files" = "$packaged_files"
diff <(echo "$packaged_files") <(echo "$installed_files") >&2 || true

check "usr/bin/tarvel is an executable" test -x "$root/usr/bin/tarvel" -a -f "$root/usr/bin/tarvel"
check "the program is stripped" without_debug_info "$root/usr/bin/tarvel"
check "usr/bin/tarvel-table is an executable" test -x "$root/usr/bin/tarvel-table" -a -f "$root/usr/bin/tarvel-table"
check "tarvel-table is stripped" without_debug_info "$root/usr/bin/tarvel-table"
check "usr/bin/tarvel-finder is an executable" test -x "$root/usr/bin/tarvel-finder" -a -f "$root/usr/bin/tarvel-finder"
check "tarvel-finder is stripped" without_debug_info "$root/usr/bin/tarvel-finder"
# The companion needs nothing but the C++ runtime: no Qt.
check "tarvel-table links no Qt" not_grep -q 'libQt6' <(readelf -d "$root/usr/bin/tarvel-table")
table_args=(-p 1000 --watts 0:1000:100 --format csv)
check "the packaged tarvel-table answers as the built one does" \
  test "$("$root/usr/bin/tarvel-table" "${table_args[@]}")" = "$("$build/tools/tarvel-table" "${table_args[@]}")"
# The installed programs find the installed translation, beside their bin
# folder, whatever the locales of the machine.
says_without_desktop() {  # says_without_desktop MESSAGE ENV...: the calculator's one line
  test "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE "${@:2}" \
    "$root/usr/bin/tarvel" 2>&1 </dev/null)" = "tarvel: $1"
}
check "the packaged calculator says it needs a desktop in English" says_without_desktop \
  'the program needs a graphical desktop: set the variable DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)' LANG=C.UTF-8
check "the packaged calculator says it needs a desktop in Russian" says_without_desktop \
  'программе нужен графический рабочий стол: задайте переменную DISPLAY (X11) или WAYLAND_DISPLAY (Wayland)' \
  LANG=C.UTF-8 LANGUAGE=ru

# PNG header: width, height, bit depth, colour type (2: RGB without alpha).
png_header() { od -An -tu1 -j16 -N10 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8, $9, $10}'; }
for size in $sizes; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ -f "$icon" ]; then
    check "icon ${size}x${size} is an opaque ${size} by ${size} PNG" test "$(png_header "$icon")" = "$size $size 8 2"
  else
    fail "no icon $icon"
  fi
done
svg="$share/icons/hicolor/scalable/apps/$id.svg"
check "scalable icon is an SVG" grep -q '<svg' "$svg"

# ---- The desktop entry and the metainfo -----------------------------------------
desktop="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "$metainfo"

# A program's launcher: valid, named in English and, for Russian, by its
# window's Russian title, every text in English without Cyrillic and in
# Russian, in Utility and Calculator, with the installed icon, running the
# installed program, whose name is its window's class.
entry_checks() {  # entry_checks WHOSE ENTRY NAME TITLE PROGRAM
  local whose=$1 entry=$2 name=$3 title=$4 program=$5 key
  field() { sed -n "s/^$1=//p" "$entry"; }
  check "desktop-file-validate accepts $whose entry" desktop-file-validate "$entry"
  check "$whose entry's name is $name" test "$(field Name)" = "$name"
  check "$whose entry's Russian name is its window's title" test "$(field 'Name\[ru\]')" = "$title"
  for key in GenericName Comment Keywords; do
    check "$whose entry's $key is in English" \
      grep -qP '^[A-Za-z][A-Za-z\p{P}\p{Zs}0-9]+$' <<<"$(field "$key")"
    check "$whose entry's $key[ru] is in Russian" \
      grep -qP '^\p{Cyrillic}[\p{Cyrillic}\p{P}\p{Zs}]+$' <<<"$(field "$key\\[ru\\]")"
  done
  check "$whose entry is a Utility and a Calculator" test "$(field Categories)" = "Utility;Calculator;"
  check "$whose entry has the installed icon" test "$(field Icon)" = "$id"
  check "$whose entry runs the installed $program" test "$(field Exec)" = "$program" -a -x "$root/usr/bin/$program"
  check "$whose entry matches its window's class" test "$(field StartupWMClass)" = "$program"
}
entry_checks "the calculator's" "$desktop" Tarvel "$title" tarvel
entry_checks "the finder's" "$share/applications/$finder_id.desktop" "Cut-off finder" "$finder_title" tarvel-finder

check "the metainfo has the id" grep -q "<id>$id</id>" "$metainfo"
check "the metainfo launches the entry" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
check "the metainfo launches the finder's entry" \
  grep -q "<launchable type=\"desktop-id\">$finder_id.desktop</launchable>" "$metainfo"
check "the metainfo provides the finder" grep -q '<binary>tarvel-finder</binary>' "$metainfo"
check "the metainfo names the program's licence" grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo"
check "the metainfo has the release $version" grep -q "<release version=\"$version\"" "$metainfo"
check "the metainfo shows the screenshot" grep -q '<image[^>]*>https://[^<]*/docs/screenshot\.png</image>' "$metainfo"
# What software centres show, in English and in Russian: as many texts of
# each, the English ones without Cyrillic, the Russian ones in Cyrillic.
metainfo_texts() {  # metainfo_texts en|ru: the name, summary, paragraphs and captions, one a line
  local lang=''
  [ "$1" = ru ] && lang=' xml:lang="ru"'
  tr '\n' ' ' <"$metainfo" | grep -oP "<(name|summary|p|caption)$lang>[^<]*</" | sed -E 's/ +/ /g'
}
check "the metainfo's texts are in English and in Russian alike" \
  test "$(metainfo_texts en | wc -l)" -eq "$(metainfo_texts ru | wc -l)" -a "$(metainfo_texts en | wc -l)" -ge 6
check "the metainfo's English holds no Cyrillic" not_grep -P '\p{Cyrillic}' <(metainfo_texts en)
check "the metainfo's Russian is in Russian" not_grep -vP '\p{Cyrillic}{4}' <(metainfo_texts ru)
check "the metainfo's Russian name is the window's title" grep -qF "<name xml:lang=\"ru\">$title</" "$metainfo"

# ---- The manual pages ---------------------------------------------------------------
# Compressed as Debian wants them, gzip -9n: a gzip header without a name or a
# time stamp (flags 0, time 0) that says maximum compression (extra flags 2).
gzip_9n() { test "$(od -An -tu1 -N9 "$1" | xargs)" = "31 139 8 0 0 0 0 0 2"; }
# Renders as man itself does (lintian renders the same way), warnings on.
renders_cleanly() {
  local warnings
  warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null) &&
    [ -z "$warnings" ] || { echo "$warnings" >&2; return 1; }
}
# At most a tenth of the rendered page's letters are Latin (the program's and
# Qt's names, paths), or a fifth where options and formulas abound; the
# rest are Cyrillic.
in_russian() {  # in_russian PAGE [LATIN_SHARE_IN_TENTHS]
  local text cyrillic latin
  text=$(MANWIDTH=80 man -l "$1" 2>/dev/null)
  cyrillic=$(grep -oP '\p{Cyrillic}' <<<"$text" | wc -l)
  latin=$(grep -oP '[A-Za-z]' <<<"$text" | wc -l)
  echo "$1: $cyrillic Cyrillic and $latin Latin letters"
  [ "$cyrillic" -gt 1000 ] && [ $((latin * 10)) -le $((${2:-1} * (cyrillic + latin))) ]
}
whatis() { lexgrog "$1" | sed -E 's/^[^:]+: "(.*)"$/\1/'; }
headings() { zcat "$1" | sed -n 's/^\.SH //p' | tr -d '"'; }
manual="$share/man"
# Both pages of a program: compressed, rendering cleanly, of section 1.
compressed_pages() {  # compressed_pages PROGRAM TITLE
  local page name
  for page in "$manual/man1/$1.1.gz" "$manual/ru/man1/$1.1.gz"; do
    name=${page#"$root/"}
    check "$name is compressed with gzip -9n" gzip_9n "$page"
    check "$name renders without warnings" renders_cleanly "$page"
    check "$name is the page of section 1 for $1" grep -q "^\.TH $2 1 " <(zcat "$page")
  done
}
compressed_pages tarvel TARVEL
compressed_pages tarvel-table TARVEL-TABLE
compressed_pages tarvel-finder TARVEL-FINDER
# Every program has a full page in both languages: the Russian one in
# Russian, the English one in English, with the same sections and the same
# options; man finds the English page for every locale and the Russian one
# for Russian.
# Cyrillic only in what the page quotes of a Russian window, in «».
in_english() {  # in_english PAGE
  local text cyrillic latin
  text=$(MANWIDTH=80 man -l "$1" 2>/dev/null | tr '\n' ' ' | sed -e 's/«[^»]*»//g')
  cyrillic=$(grep -oP '\p{Cyrillic}' <<<"$text" | wc -l)
  latin=$(grep -oP '[A-Za-z]' <<<"$text" | wc -l)
  echo "$1: $cyrillic Cyrillic and $latin Latin letters"
  [ "$latin" -gt 1000 ] && [ "$cyrillic" -eq 0 ]
}
options() { zcat "$1" | grep -oE '\\-\\-[a-z]+(\\-[a-z]+)*' | sort -u; }
program_pages() {  # program_pages PROGRAM [LATIN_SHARE_IN_TENTHS]
  local english="$manual/man1/$1.1.gz" russian="$manual/ru/man1/$1.1.gz"
  check "the Russian page of $1 is in Russian" in_russian "$russian" "${2:-1}"
  check "the Russian page names $1 in Russian" \
    grep -qP "^$1 - [\\p{Cyrillic} ]+\$" <<<"$(whatis "$russian")"
  check "the Russian page's headings of $1 are Russian" \
    not_grep -P '[^\p{Cyrillic} .]' <(headings "$russian")
  check "the English page of $1 is in English" in_english "$english"
  check "the English page names $1 in English" \
    grep -qE "^$1 - [a-z -]+\$" <<<"$(whatis "$english")"
  check "the English page's headings of $1 are English" \
    test "$(headings "$english" | head -n 3 | xargs)" = "NAME SYNOPSIS DESCRIPTION"
  check "the English page of $1 has as many sections as the Russian one" \
    test "$(headings "$english" | wc -l)" -eq "$(headings "$russian" | wc -l)"
  check "the English page of $1 describes the options of the Russian one" \
    test "$(options "$english")" = "$(options "$russian")"
  check "man $1 finds the English page" test "$(MANPATH="$manual" man -w "$1")" = "$english"
  check "man -L ru $1 finds the Russian page" test "$(MANPATH="$manual" man -L ru -w "$1")" = "$russian"
}
program_pages tarvel
program_pages tarvel-table 2
program_pages tarvel-finder
check "the Russian page says what the window warns of" \
  grep -qF 'превышено допустимое напряжение' <(zcat "$manual/ru/man1/tarvel.1.gz")
check "the finder's Russian page names its window" \
  grep -qF "«$finder_title»" <(zcat "$manual/ru/man1/tarvel-finder.1.gz")

# ---- The licence and the changelog ------------------------------------------------------
copyright="$share/doc/tarvel/copyright"
check "the copyright file is machine-readable (DEP-5)" \
  test "$(head -n 1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
check "the copyright file puts every file under GPL-3+" \
  grep -Pzq '\nFiles: \*\nCopyright: [^\n]+\nLicense: GPL-3\+\n' "$copyright"
check "the copyright file points to Debian's copy of the licence" \
  grep -qF '"/usr/share/common-licenses/GPL-3"' "$copyright"
check "Debian's copy of the licence is the project's LICENSE" cmp -s /usr/share/common-licenses/GPL-3 "$sources/LICENSE"

changelog="$share/doc/tarvel/changelog.Debian.gz"
check "the changelog is compressed with gzip -9n" gzip_9n "$changelog"
zcat "$changelog" >"$scratch/changelog"
entry_field() { dpkg-parsechangelog -l "$scratch/changelog" -S "$1"; }
check "the changelog's last entry is for tarvel" test "$(entry_field Source)" = tarvel
check "the changelog's last entry is for $version-1" test "$(entry_field Version)" = "$version-1"

# ---- lintian -------------------------------------------------------------------------
# Each override in the package has a comment above it that says why.
overrides="$share/lintian/overrides/tarvel"
explained() { awk '/^[^#[:space:]]/ && previous !~ /^#/ { bare = 1 } { previous = $0 } END { exit bare }' "$1"; }
check "every lintian override has its reason above it" explained "$overrides"

# Every tag printed, the verdict read from them: an E: or W: line is a tag
# that is neither mended nor overridden (overridden ones print as O:). The
# profile and no configuration files keep the verdict the same on any
# machine. lintian unpacks the package and advises against doing that as
# root: run as root, the test runs it as the user nobody, on a copy of the
# package that nobody may read.
lintian_dir=$(mktemp -d)
chmod 0755 "$lintian_dir"
cp "$deb" "$lintian_dir/"
chmod 0644 "$lintian_dir/$(basename "$deb")"
mkdir -m 0700 "$lintian_dir/tmp"
as_lintian_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$lintian_dir/tmp"
  as_lintian_user=(runuser -u nobody --)
fi
status=0
# Run from the copy's folder: the build tree may lie where the user nobody
# cannot enter (under /root, say).
(cd "$lintian_dir" && "${as_lintian_user[@]}" env HOME="$lintian_dir/tmp" TMPDIR="$lintian_dir/tmp" \
  lintian --no-cfg --profile debian --fail-on none --display-level '>=pedantic' \
    --display-experimental --show-overrides "$lintian_dir/$(basename "$deb")") \
  >"$scratch/lintian.out" 2>&1 || status=$?
echo "lintian says:"
sed 's/^/  /' "$scratch/lintian.out"
check "lintian ran (status $status)" test "$status" -eq 0
check "lintian reports no error" not_grep '^E: ' "$scratch/lintian.out"
check "lintian reports no warning that is not overridden" not_grep '^W: ' "$scratch/lintian.out"
check "lintian uses every override" not_grep -E '(unused|mismatched)-override' "$scratch/lintian.out"
check "lintian has nothing to say of its own" not_grep -Ev '^[EWIPXON]: ' "$scratch/lintian.out"

# ---- The installed program runs ---------------------------------------------------
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# Started, each program keeps running until it is ended; a crash or an
# early exit fails.
for program in tarvel tarvel-finder; do
  QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" </dev/null >"$scratch/offscreen.out" 2>&1 &
  program_pid=$!
  sleep 2
  if kill -0 "$program_pid" 2>/dev/null; then
    pass "$program is up after 2 s on the offscreen platform"
    kill -TERM "$program_pid"
    status=0
    wait "$program_pid" || status=$?
    check "$program ended by the signal it was sent (status $status)" test "$status" -eq 143
  else
    status=0
    wait "$program_pid" || status=$?
    fail "$program ended by itself within 2 s, status $status"
  fi
  program_pid=
  check "$program printed nothing" test ! -s "$scratch/offscreen.out"
  cat "$scratch/offscreen.out" >&2
done

# On an X server: its window appears as a launcher expects it.
cat >"$scratch/on_x.sh" <<'EOF'
program=$1
unset QT_QPA_PLATFORM  # on the X server, whatever the caller chose
"$program" </dev/null >/dev/null 2>&1 &
pid=$!
for _ in $(seq 50); do
  line=$(xwininfo -root -tree | grep -F "\"$2\":" | head -n 1)
  [ -n "$line" ] && break
  sleep 0.2
done
echo "window: $line"
wid=$(awk '{print $1}' <<<"$line")
[ -n "$wid" ] && xprop -id "$wid" WM_CLASS _NET_WM_NAME _NET_WM_PID _NET_WM_ICON | head -n 5
kill -0 "$pid" && echo "running"
kill "$pid"
wait "$pid"
echo "status $?"
EOF
# The installed program on a virtual X server: its window with its title,
# its class (the program's name), perhaps its size, and its icon, until it
# is ended.
on_x_checks() {  # on_x_checks WHOSE PROGRAM TITLE SIZE|"" ICON
  local whose=$1 program=$2 title=$3 size=$4 icon=$5 class out
  class=$(basename "$program")
  out="$scratch/$class-x.out"
  # The finder's title in Russian, as the calculator's always is.
  LC_ALL=C.UTF-8 LANGUAGE=ru timeout 60 xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
    bash "$scratch/on_x.sh" "$program" "$title" >"$out" 2>&1 || true
  cat "$out"
  check "on X $whose window appears with its title and class${size:+ at $size}" \
    grep -qF "\"$title\": (\"$class\" \"$class\")${size:+  $size}" "$out"
  check "on X $whose window is the installed program's" grep -Eq '^_NET_WM_PID\(CARDINAL\) = [0-9]+' "$out"
  check "on X $whose window has its name" grep -qF "_NET_WM_NAME(UTF8_STRING) = \"$title\"" "$out"
  check "on X $whose window has the $icon icon" grep -qF "Icon ($icon)" "$out"
  check "on X $whose program ran until ended" grep -qx 'running' "$out"
}
on_x_checks "the calculator's" "$root/usr/bin/tarvel" "$title" 615x672 "142 x 142"
on_x_checks "the finder's" "$root/usr/bin/tarvel-finder" "$finder_title" "" "64 x 64"

end_checks
