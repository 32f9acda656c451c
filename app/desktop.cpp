// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qt_options.h"
#include "translation.h"

namespace tarvel {
namespace {

// Written whole before Qt starts, so that the handler below, which runs
// inside Qt's failing start-up, only prints them.
std::string noDesktopMessage;
std::string noAnswerMessage;

void say(const std::string& message) { std::fputs(message.c_str(), stderr); }

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The platforms asked for, as Qt reads them: -platform NAME (also
// --platform), else QT_QPA_PLATFORM; empty for Qt's default.
std::string_view requestedPlatforms(int argc, char** argv) {
    if (const int at = qtOptionAt(argc, argv, "platform"); at && at + 1 < argc) return argv[at + 1];
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    return variable ? variable : "";
}

// Whether one of the platforms of the list ("wayland;xcb", each perhaps
// with ":options"; Qt tries them in turn) may start: X11 needs DISPLAY,
// Wayland WAYLAND_DISPLAY, Qt's default here either; any other platform is
// left to Qt.
bool mayStart(std::string_view platforms) {
    if (platforms.empty()) return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        const std::string_view entry = platforms.substr(0, end);
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name == "xcb" ? isSet("DISPLAY") : name.starts_with("wayland") ? isSet("WAYLAND_DISPLAY") : true)
            return true;
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return false;
}

// What a platform that could not start most likely means: the display that
// the first platform of the list to be tried names does not answer, or, for
// a platform that needs none, that platform itself.
std::string noAnswerReason(std::string_view platforms, const std::string& name) {
    // Unset, Wayland's display is Qt's default one.
    const auto display = [](const char* variable, const char* otherwise) {
        const char* value = std::getenv(variable);
        return std::string(value && *value ? value : otherwise);
    };
    const std::string_view first = platforms.substr(0, platforms.find(';'));
    const std::string_view platform = first.substr(0, first.find(':'));
    if (platform.empty() ? isSet("DISPLAY") : platform == "xcb")
        return Filled(_("{1}: the X11 display {2} (DISPLAY) does not answer"), {name, display("DISPLAY", "")});
    if (platform.empty() || platform.starts_with("wayland"))
        return Filled(_("{1}: the Wayland display {2} (WAYLAND_DISPLAY) does not answer"),
                      {name, display("WAYLAND_DISPLAY", "wayland-0")});
    return Filled(_("{1}: the window system platform {2} could not start"), {name, std::string(platforms)});
}

void composeMessages(std::string_view program, std::string_view platforms) {
    const std::string name(program);
    noDesktopMessage = Filled(_("{1}: the program needs a graphical desktop: set the variable DISPLAY (X11) or "
                                "WAYLAND_DISPLAY (Wayland)"),
                              {name}) +
                       '\n';
    if (mayStart(platforms)) noAnswerMessage = noAnswerReason(platforms, name) + '\n';
}

QtMessageHandler qtHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A fatal message while the application starts up is Qt's "no platform
    // plugin could be initialized", after which it would abort.
    if (type == QtFatalMsg && QCoreApplication::startingUp() && !QCoreApplication::closingDown()) {
        say(noAnswerMessage);
        // Out of a start-up that Qt left half done: no destructors, no exit
        // handlers.
        std::_Exit(1);
    }
    qtHandler(type, context, message);
}

}  // namespace

bool desktopReachable(int argc, char** argv, std::string_view program) {
    const std::string_view platforms = requestedPlatforms(argc, argv);
    composeMessages(program, platforms);
    if (!mayStart(platforms)) {
        say(noDesktopMessage);
        return false;
    }
    qtHandler = qInstallMessageHandler(onQtMessage);
    return true;
}

}  // namespace tarvel
