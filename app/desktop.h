// SPDX-License-Identifier: GPL-3.0-or-later
// A window needs a desktop to open on. Without one, Qt prints its message
// and aborts, which desktops' crash reporters record as a crash; the program
// says instead, in one line in the user's language, what it needs (or which
// display does not answer), and exits with status 1. Shared by the
// project's window programs.
#pragma once

#include <string_view>

namespace tarvel {

// Call before the application is created, with main's arguments. False,
// once the user has been told, when the platform to be used needs a display
// that the environment does not name: X11 (DISPLAY), Wayland
// (WAYLAND_DISPLAY) or Qt's default here, either of them. A platform that
// needs none (QT_QPA_PLATFORM or -platform offscreen, minimal, ...) is left
// alone. From then on, a platform plugin that cannot start ends the
// program with status 1 and a message naming the display that does not
// answer. Messages begin with the program's name; call after the language
// is set up.
bool desktopReachable(int argc, char** argv, std::string_view program);

}  // namespace tarvel
