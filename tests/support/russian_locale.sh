# SPDX-License-Identifier: GPL-3.0-or-later
# A fresh Debian has only the C, POSIX and C.UTF-8 locales. Sourced by the
# shell tests that need ru_RU.UTF-8: make_russian_locale DIR compiles it
# (from the package locales' sources) into DIR, for LOCPATH=DIR; false when
# it cannot.
make_russian_locale() {
  localedef -i ru_RU -f UTF-8 "$1/ru_RU.UTF-8" >/dev/null 2>&1
  [ -e "$1/ru_RU.UTF-8/LC_MESSAGES" ]
}
