// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-finder: opens the window “Cut-off finder”; closing it ends the
// program. It keeps the desktop's theme: the theme brings the desktop's own
// file dialog for saving a table.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "desktop.h"
#include "finder_window.h"
#include "text_box.h"
#include "translation.h"

int main(int argc, char* argv[]) {
    const tarvel::Language language = tarvel::SetUpTranslation();
    if (!tarvel::desktopReachable(argc, argv, "tarvel-finder")) return 1;
    QApplication app(argc, argv);
    // The name of the program's desktop entry, by which a Wayland desktop
    // finds the launcher's name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVEL_FINDER_ID));
    // Qt's own texts (the file dialog, the message box's buttons, the
    // context menus) in the same language as the window's: Qt's own choice
    // could differ (a Russian locale that is not installed). English is
    // Qt's source language.
    QTranslator translator;
    if (language == tarvel::Language::Russian &&
        translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    // The boxes' context menus follow that choice too, not the calculator's
    // Russian.
    tarvel::TextBox::setRussianContextMenu(false);
    tarvel::finder::FinderWindow window;
    window.show();
    return QApplication::exec();
}
