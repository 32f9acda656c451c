#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Collects the texts that the sources mark for translation into a template:
#   collect_texts.sh SOURCE_DIR POT
# Every source of the programs but the calculator's window, which is
# Russian by design; the texts are UTF-8 and C++.
set -euo pipefail
top=$1 pot=$2
cd "$top"
find app core finder language table tools \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort |
  xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=P_:1,2 --keyword=qTr \
    --add-comments=TRANSLATORS: --package-name=tarvel --no-location --files-from=- -o "$pot"
