#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs speak the language that gettext's rules give for the
# environment, whether the Russian locale is installed or not: each case of
# the table, with ru_RU.UTF-8 made for the test and without it, against
# each program's texts in both languages.
#   locale_cases_test.sh REPLAY TARVEL FINDER
set -uo pipefail
replay=$1 tarvel=$2 finder=$3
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
# and the command whose standard error (the last line) says it.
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
)

for ((s = 0; s < ${#subjects[@]}; s += 4)); do
  subject=${subjects[s]} english=${subjects[s + 1]} russian=${subjects[s + 2]}
  read -ra command <<<"${subjects[s + 3]}"
  for entry in "${cases[@]}"; do
    read -r language environment <<<"$entry"
    read -ra variables <<<"$environment"
    if [ "$language" = ru ]; then expected=$russian; else expected=$english; fi
    for locales in installed none; do
      said=$(env -i PATH="$PATH" LOCPATH="$scratch/$locales" "${variables[@]}" \
        timeout 20 "${command[@]}" 2>&1 >/dev/null </dev/null | tail -n 1)
      if [ "$said" = "$expected" ]; then
        pass "$subject, $environment (ru_RU.UTF-8 $locales): $language"
      else
        fail "$subject, $environment (ru_RU.UTF-8 $locales): expected $language, said: $said"
      fi
    done
  done
done

end_checks
