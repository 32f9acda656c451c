// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvel: opens the calculator window; closing it ends the program.
#include <QApplication>

#include "desktop.h"
#include "desktop_theme.h"
#include "form_tarvel.h"
#include "translation.h"

int main(int argc, char* argv[]) {
    // For the message when there is no desktop; the window is Russian by design.
    tarvel::SetUpTranslation();
    if (!tarvel::desktopReachable(argc, argv, "tarvel")) return 1;
    tarvel::useDesktopThemeOnlyIfChosen(argc, argv);
    QApplication app(argc, argv);
    // The name of the program's desktop entry, by which a Wayland desktop
    // finds the launcher's name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVEL_APP_ID));
    tarvel::FormTarvel window;
    window.show();
    return QApplication::exec();
}
