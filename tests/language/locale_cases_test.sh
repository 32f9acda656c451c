#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs speak the language that gettext's rules give for the
# environment, whether the Russian locale is installed or not: each case of
# the table, with ru_RU.UTF-8 made for the test and without it, against
# each program's texts in both languages.
#   locale_cases_test.sh REPLAY TARVEL FINDER TABLE FINDER_PROBE
set -uo pipefail
replay=$1 tarvel=$2 finder=$3 table=$4 probe=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/russian_locale.sh"
mkdir "$scratch/installed" "$scratch/none"
if ! make_russian_locale "$scratch/installed"; then
  fail "ru_RU.UTF-8 could not be made (is the package locales installed?)"
  end_checks
fi

# The cases: the language they must give, then the environment.
cases=(
  "en LANG=C.UTF-8"
  "ru LANG=C.UTF-8 LANGUAGE=ru"
  "ru LANG=ru_RU.UTF-8"
  "en LANG=ru_RU.UTF-8 LANGUAGE=en"
  "en LANG=C LANGUAGE=ru"
  "ru LC_ALL=ru_RU.UTF-8 LANG=C.UTF-8"
  "en LC_MESSAGES=C LANG=ru_RU.UTF-8 LANGUAGE=ru"
)

# The subjects: a name, what the program says in English and in Russian,
# and the command (a line of bash) whose standard error (the last line)
# says it; what a program writes on standard output is taken to standard
# error by the command.
subjects=(
  "tarvel-replay's usage"
  "usage: tarvel-replay [SCRIPT]"
  "использование: tarvel-replay [СЦЕНАРИЙ]"
  "$replay one two"

  "the calculator without a desktop"
  "tarvel: the program needs a graphical desktop: set the variable DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"
  "tarvel: программе нужен графический рабочий стол: задайте переменную DISPLAY (X11) или WAYLAND_DISPLAY (Wayland)"
  "$tarvel"

  "the finder without a desktop"
  "tarvel-finder: the program needs a graphical desktop: set the variable DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"
  "tarvel-finder: программе нужен графический рабочий стол: задайте переменную DISPLAY (X11) или WAYLAND_DISPLAY (Wayland)"
  "$finder"

  "the finder on a display that does not answer"
  "tarvel-finder: the X11 display :987 (DISPLAY) does not answer"
  "tarvel-finder: дисплей X11 :987 (DISPLAY) не отвечает"
  "env DISPLAY=:987 $finder"

  "tarvel-table's help"
  "Usage:"
  "Использование:"
  "$table --help | head -n 1 >&2"

  "tarvel-table with a bad option"
  "tarvel-table: unknown option “--bad” (help: tarvel-table --help)"
  "tarvel-table: неизвестный параметр «--bad» (справка: tarvel-table --help)"
  "$table --bad"

  "a text table's header"
  "share, %  angle, °  time, ms"
  "доля, %  угол, °  время, мс"
  "$table --angle 90 | head -n 1 >&2"

  "--harmonics' verdict"
  "Above the Class A limits: harmonics 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39."
  "Выше пределов класса A гармоники 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39."
  "$table -u 230 -p 1000 --angle 90 --harmonics | awk 'verdict { print; verdict = 0 } /^\$/ { verdict = 1 }' | tail -n 1 >&2"

  "the finder's window title"
  "Cut-off finder"
  "Подбор отсечки"
  "QT_QPA_PLATFORM=offscreen $probe title"

  "a result's accessible name in the finder"
  "Largest load within Class A, W"
  "Наибольшая нагрузка в пределах класса A, Вт"
  "QT_QPA_PLATFORM=offscreen $probe result"
)

for ((s = 0; s < ${#subjects[@]}; s += 4)); do
  subject=${subjects[s]} english=${subjects[s + 1]} russian=${subjects[s + 2]}
  command=${subjects[s + 3]}
  for entry in "${cases[@]}"; do
    read -r language environment <<<"$entry"
    read -ra variables <<<"$environment"
    if [ "$language" = ru ]; then expected=$russian; else expected=$english; fi
    for locales in installed none; do
      said=$(env -i PATH="$PATH" LOCPATH="$scratch/$locales" "${variables[@]}" \
        timeout 20 bash -c "$command" 2>&1 >/dev/null </dev/null | tail -n 1)
      if [ "$said" = "$expected" ]; then
        pass "$subject, $environment (ru_RU.UTF-8 $locales): $language"
      else
        fail "$subject, $environment (ru_RU.UTF-8 $locales): expected $language, said: $said"
      fi
    done
  done
done

end_checks
