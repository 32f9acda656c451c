#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations against the sources as they are now: every English text
# that the sources mark has a finished Russian translation (none missing,
# none fuzzy), the English texts hold no Cyrillic, and a translation keeps
# the values ({1}, {2}, ... and Qt's %1, %2, ...) of its English text.
#   translations_test.sh SOURCE_DIR
set -uo pipefail
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
export LC_ALL=C.UTF-8
po=$top/po/ru.po

if ! bash "$top/po/collect_texts.sh" "$top" "$scratch/tarvel.pot"; then
  fail "xgettext reads the sources"
  end_checks
fi
count=$(grep -c '^msgid ' "$scratch/tarvel.pot")
# The header is one entry; a handful of texts at least, or the keywords
# went astray.
check "the sources mark $((count - 1)) texts" test "$count" -gt 10

check "every text of the sources has a Russian translation" msgcmp "$po" "$scratch/tarvel.pot"
statistics=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)
check "ru.po is finished and well formed ($statistics)" \
  bash -c '[[ $1 =~ ^[0-9]+\ translated\ messages\.$ ]]' _ "$statistics"

# The English texts (msgid and msgid_plural, continuation lines included).
msgcat --no-wrap "$scratch/tarvel.pot" |
  awk '/^msgid/ { inside = 1 } /^msgstr/ { inside = 0 } inside' >"$scratch/english"
cyrillic=$(grep -P '[\x{0400}-\x{04FF}]' "$scratch/english")
check "the English texts hold no Cyrillic${cyrillic:+: $cyrillic}" test -z "$cyrillic"

# msgexec hands each translation on standard input, its English text in
# MSGEXEC_MSGID; the header (empty msgid) has none.
# shellcheck disable=SC2016
mismatches=$(msgexec -i "$po" bash -c '
  [ -z "$MSGEXEC_MSGID" ] && exit 0
  values() { grep -oE "\{[1-9]\}|%[1-9]" | sort -u | tr -d "\n"; }
  english=$(printf %s "$MSGEXEC_MSGID" | values)
  russian=$(values)
  [ "$english" = "$russian" ] || printf "%s\n" "$MSGEXEC_MSGID"
')
check "every translation keeps its values${mismatches:+; not: $mismatches}" test -z "$mismatches"

end_checks
