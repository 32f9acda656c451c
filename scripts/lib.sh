# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the project's scripts: installs what is missing and configures
# and builds a CMake preset. Safe to run again: it installs only what is
# missing and rebuilds only what changed.

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages needed to build and run the programs: gzip compresses
# the manual pages and changelog for installing; the table program reads
# its command line with CLI11 and writes JSON with nlohmann-json, both
# header-only; gettext's tools collect and compile the translations (the
# library itself is glibc's).
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config gzip gettext qt6-base-dev fonts-liberation
  nlohmann-json3-dev libcli11-dev)
# Further packages for the tests and benchmarks (locales: the tests make
# the Russian locale of their own with its localedef; Qt's own Russian
# texts, qt6-translations-l10n, which the finder loads and its package
# only recommends, for the tests and the start-up benchmark's figures as a
# user with them sees them); the package test also
# makes the Debian package (dpkg-dev, and file for its library
# dependencies), validates its desktop entry and metainfo, renders its
# manual pages (man-db, groff-base), runs lintian on it, and looks at its
# window on a virtual X server (x11-utils). The start-up benchmark watches
# the window's first drawing through X's DAMAGE extension
# (libxcb-damage0-dev); the theme test starts the program on a GNOME
# desktop with Qt's GTK theme plugin at hand (qt6-gtk-platformtheme), the
# Wayland test as a native client of a headless Weston (weston,
# qt6-wayland).
TEST_PACKAGES=(googletest locales qt6-translations-l10n libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev xvfb xauth
  dpkg-dev file desktop-file-utils appstream man-db groff-base lintian x11-utils libxcb-damage0-dev
  qt6-gtk-platformtheme weston qt6-wayland)
# Further packages for scripts/package: CPack's Debian package needs
# dpkg-dev, and file for the libraries' dependencies.
PACKAGE_PACKAGES=(dpkg-dev file)
# Further packages for scripts/screenshot: a virtual X server and the tools
# that find, focus and capture the window.
SCREENSHOT_PACKAGES=(xvfb xauth xdotool imagemagick)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages NAME...: installs those of the Debian packages that are missing.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# build_preset NAME [TARGET...]: configures and builds a preset. Configuring
# every time takes a moment and keeps an existing build tree in step with
# the preset's settings.
build_preset() {
  local preset=$1; shift
  cd "$TOP"
  cmake --preset "$preset" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --target "$@"
  else
    cmake --build --preset "$preset"
  fi
}

# screenshot_window PROGRAM TITLE_PATTERN SCREEN OUT: opens the program on a
# virtual X server of SCREEN (WIDTHxHEIGHT), waits for its window (the
# pattern as xdotool matches names), gives it the keyboard focus (there is
# no window manager to do so), runs the caller's function type_case with
# the window's id if there is one, lets it draw, and saves the window alone
# as the PNG OUT.
screenshot_window() {
  local program=$1 pattern=$2 screen=$3 out=$4
  # xvfb-run is a POSIX sh script, which drops exported bash functions:
  # hand the functions over as text.
  xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24 -dpi 96" \
    bash -c "$(declare -f shoot_inside type_case || true)
shoot_inside \"\$@\"" \
    shoot "$program" "$pattern" "$out"
  echo "Saved $out"
}

# The part of screenshot_window inside the virtual server.
shoot_inside() {
  local program=$1 pattern=$2 out=$3 pid wid status=0
  "$program" &
  pid=$!
  if ! wid=$(timeout 30 xdotool search --sync --onlyvisible --name "$pattern" | head -n 1); then
    echo "screenshot: the window of $program did not appear" >&2
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  xdotool windowfocus --sync "$wid"
  if declare -F type_case >/dev/null; then
    sleep 0.5
    type_case "$wid"
  fi
  sleep 1
  import -silent -window "$wid" -strip "png:$out" || status=$?
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return "$status"
}
