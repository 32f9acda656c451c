// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's boxes' context menus follow the language that tarvel-finder
// decides at its start: with the calculator's own Russian switched off, a
// box's menu shows whatever translation of Qt the program installed, Qt's
// English where it installed none, Russian where it installed Qt's Russian
// texts. (The calculator's menus, Russian whatever the locale, are tested
// with its window.)
#include <QApplication>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "finder_support.h"
#include "text_box.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// The texts of the box's context menu, opened as the menu key opens it.
QStringList MenuTexts(QLineEdit* box) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    QStringList texts;
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        return texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text();
    menu->close();
    return texts;
}

bool AnyCyrillic(const QStringList& texts) {
    return texts.join(QLatin1Char(' ')).contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")));
}

}  // namespace

class FinderContextMenuTest : public FinderTest {
    Q_OBJECT

private slots:
    void initTestCase() { TextBox::setRussianContextMenu(false); }

    // In order: no translation of Qt first, then Qt's Russian installed.
    void englishWithoutQtsTranslation() {
        const QStringList texts = MenuTexts(Box(*window_, "voltage"));
        QVERIFY(!texts.isEmpty());
        QVERIFY2(!AnyCyrillic(texts), qPrintable(texts.join(QLatin1String(" | "))));
        QVERIFY2(texts.join(QLatin1Char(' ')).contains(QLatin1String("Paste")), qPrintable(texts.join(QLatin1String(" | "))));
    }

    void russianWithQtsRussianTexts() {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Russian texts (qt6-translations-l10n) are not installed");
        QCoreApplication::installTranslator(translator);
        const QStringList texts = MenuTexts(Box(*window_, "voltage"));
        QVERIFY(!texts.isEmpty());
        QVERIFY2(AnyCyrillic(texts), qPrintable(texts.join(QLatin1String(" | "))));
        QCoreApplication::removeTranslator(translator);
    }
};

QTEST_MAIN(FinderContextMenuTest)
#include "finder_context_menu_test.moc"
