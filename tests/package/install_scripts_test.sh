#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's install commands, run as the README gives them: scripts/install
# into a scratch prefix and --uninstall again, and scripts/package, whose
# package apt must accept. Nothing is installed on the machine itself: apt
# only simulates.
#   install_scripts_test.sh SOURCE_DIR
set -euo pipefail
top=$1

source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

# ---- scripts/install and --uninstall --------------------------------------------
if ! "$top/scripts/install" "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  fail "scripts/install $prefix"
fi
check "the program is installed" test -x "$prefix/bin/tarvel"
check "the installed program is stripped" without_debug_info "$prefix/bin/tarvel"
check "its desktop entry is installed" test -f "$prefix/share/applications/io.github.tarvel.Tarvel.desktop"
manifest="$top/build/app/install_manifest_Unspecified.txt"
check "CMake listed what it installed" grep -qx "$prefix/bin/tarvel" "$manifest"
installed=$(find "$prefix" -type f | sort)
listed=$(sort "$manifest")
check "the list holds every installed file" test "$installed" = "$listed"
# The Debian package's own files stay in the package.
check "no lintian override outside the package" test ! -e "$prefix/share/lintian"
check "no Debian changelog outside the package" test ! -e "$prefix/share/doc/tarvel/changelog.Debian.gz"
check "the licence is installed" test -f "$prefix/share/doc/tarvel/copyright"
licence_named() { zcat "$prefix/share/man/man1/tarvel.1.gz" | grep -qF "$prefix/share/doc/tarvel/copyright"; }
check "the manual page names the licence where it is installed" licence_named

if ! "$top/scripts/install" --uninstall >"$scratch/uninstall.log" 2>&1; then
  cat "$scratch/uninstall.log" >&2
  fail "scripts/install --uninstall"
fi
check "--uninstall removed every file" test -z "$(find "$prefix" -type f)"

# ---- scripts/package -------------------------------------------------------------
if deb=$("$top/scripts/package" 2>"$scratch/package.log"); then
  pass "scripts/package made $deb"
  check "the package is a Debian package" dpkg-deb --info "$deb" >/dev/null
  if apt-get install --simulate -q "$deb" >"$scratch/apt.log" 2>&1; then
    pass "apt would install it"
  else
    cat "$scratch/apt.log" >&2
    fail "apt would not install $deb"
  fi
else
  cat "$scratch/package.log" >&2
  fail "scripts/package"
fi

end_checks
