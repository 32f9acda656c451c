#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark works: one round of bench/startup/measure on a
# virtual X server, on a plain desktop and on GNOME, must report every
# figure of the bare window and of the program, and the program's ratios.
#
#   startup_bench_test.sh MEASURE BUILD_DIR PROGRAM TITLE [BARE]
set -euo pipefail
export LC_ALL=C.UTF-8

measure=$1 build=$2 program=$3 title=$4
bare=()
[ $# -gt 4 ] && bare=(-w "$5")
table=$(timeout 120 xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24 -dpi 96' \
  "$measure" -n 1 -b "$build" "${bare[@]}" "$program" "$title" "" "XDG_CURRENT_DESKTOP=GNOME")
echo "$table"

source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
number='[0-9]+\.[0-9]'
figures="$number \($number to $number\)"
ratio='[0-9]+\.[0-9]{2}'
row() {  # row ENVIRONMENT WINDOW RATIOS
  grep -Eq "^\| $1 \| $2 \| $figures \| $figures \| $figures \| $3 \|$" <<<"$table"
}
name=$(basename "$program")
for environment in plain XDG_CURRENT_DESKTOP=GNOME; do
  check "$environment: the bare window's figures" row "$environment" 'bare Qt 6 window' ''
  check "$environment: the program's figures and ratios" row "$environment" "$name" "$ratio, $ratio, $ratio"
done
# Nothing starts in no time, and every window takes some memory.
no_zero() { ! grep -Eq '\| 0\.0 \(' <<<"$table"; }
check "no figure is zero" no_zero

end_checks
