#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program without a desktop: one line that says what it needs, or which
# display does not answer, and exit status 1, never Qt's abort; a platform
# that needs no display opens. In English here: the languages are the
# locale cases' test.
#   no_desktop_test.sh PROGRAM
set -uo pipefail
program=$1
program_name=$(basename "$program")  # the messages begin with it
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
status=0


# run SECONDS ENV... -- ARGS...: runs the program without a desktop's
# variables, with ENV... and ARGS..., for at most SECONDS; its standard error
# in $scratch/err, its exit status in $status (124: still running).
run() {
  local seconds=$1; shift
  local envs=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do envs+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "${envs[@]}" \
    timeout "$seconds" "$program" "$@" </dev/null >/dev/null 2>"$scratch/err"
  status=$?
}

# refuses NAME ONLY|LAST MESSAGE ENV... -- ARGS...: the program exits with
# 1 and its standard error is the message (ONLY) or ends with it (LAST,
# after Qt's own notes on what failed).
refuses() {
  local name=$1 where=$2 message=$3 lines; shift 3
  run 20 "$@"
  if [ "$where" = ONLY ]; then lines=$(cat "$scratch/err"); else lines=$(tail -n 1 "$scratch/err"); fi
  if [ $status -ne 1 ] || [ "$lines" != "$program_name: $message" ]; then
    fail "$name: status $status, standard error:"; cat "$scratch/err"
  else
    pass "$name"
  fi
}

# opens NAME ENV... -- ARGS...: the program is still running after 3 s.
opens() {
  local name=$1; shift
  run 3 "$@"
  if [ $status -ne 124 ]; then
    fail "$name: ended with status $status before it was stopped:"; cat "$scratch/err"
  else
    pass "$name"
  fi
}

needs='the program needs a graphical desktop: set the variable DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)'
refuses "neither variable set" ONLY "$needs"
refuses "empty variables" ONLY "$needs" DISPLAY= WAYLAND_DISPLAY=
refuses "X11 asked for, no DISPLAY" ONLY "$needs" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0
refuses "Wayland asked for" ONLY "$needs" QT_QPA_PLATFORM=wayland
refuses "-platform xcb over an offscreen QT_QPA_PLATFORM" ONLY "$needs" QT_QPA_PLATFORM=offscreen -- -platform xcb
refuses "a display that does not answer" LAST "the X11 display :987 (DISPLAY) does not answer" DISPLAY=:987
refuses "a Wayland display that does not answer" LAST "the Wayland display nosuch-0 (WAYLAND_DISPLAY) does not answer" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch-0 XDG_RUNTIME_DIR="$scratch"
refuses "a platform plugin that cannot start" LAST "the window system platform nosuch could not start" \
  DISPLAY=:987 QT_QPA_PLATFORM=nosuch
opens "offscreen needs no display" QT_QPA_PLATFORM=offscreen
opens "-platform minimal needs no display" -- -platform minimal
opens "a list that starts with offscreen" "QT_QPA_PLATFORM=offscreen;xcb"

end_checks
