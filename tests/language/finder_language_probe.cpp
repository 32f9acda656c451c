// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the finder's window as tarvel-finder does, with the language
// decided from the environment, and says on standard error one of its
// texts: its title (title) or the accessible name of a result (result,
// the largest load within Class A, whose caption takes two lines).
#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <cstring>

#include "finder_window.h"
#include "translation.h"

int main(int argc, char* argv[]) {
    tarvel::SetUpTranslation();
    if (argc != 2 || (std::strcmp(argv[1], "title") != 0 && std::strcmp(argv[1], "result") != 0)) {
        std::fputs("usage: finder_language_probe title|result\n", stderr);
        return 2;
    }
    const bool title = std::strcmp(argv[1], "title") == 0;
    QApplication app(argc, argv);
    tarvel::finder::FinderWindow window;
    QString text = window.windowTitle();
    if (!title) {
        const auto* box = window.findChild<QLineEdit*>(QStringLiteral("classAMax"));
        text = box ? box->accessibleName() : QStringLiteral("no result classAMax");
    }
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 0;
}
