// SPDX-License-Identifier: GPL-3.0-or-later
// The text boxes under hostile input, in the real window on the offscreen
// platform: long pastes kept whole, the four-character limit counted in
// whole characters, and an undo history that stays small.
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <unistd.h>

#include <fstream>

#include "text_positions.h"
#include "text_rules.h"
#include "window_support.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

const QString kSmile = QStringLiteral("\U0001F600");
const QString kThumb = QStringLiteral("\U0001F44D");

void PasteByKeys(TextBox* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void PasteByContextMenu(TextBox* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(),
                            box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions())
        if (action->text().startsWith(paste)) action->trigger();
    menu->close();
}

// A key event that types text at once, as an emoji picker or a compose
// sequence does (QTest::keyClicks would send each UTF-16 unit alone).
void TypeAtOnce(TextBox* box, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
}

bool HasLoneSurrogate(const QString& text) { return !QStringView(text).isValidUtf16(); }

// Resident memory of this process in MiB.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

enum class Way { Keys, ContextMenu, TypedThenPasted };

}  // namespace

Q_DECLARE_METATYPE(Way)

class WindowTextBoxTest : public WindowTest {
    Q_OBJECT

private slots:
    void longPastesAreKeptWhole_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<int>("length");
        QTest::addColumn<Way>("way");
        // 32,767 UTF-16 units was Qt's default maximum.
        QTest::newRow("Text2, 32,768 by Ctrl+V") << Field::Text2 << 32'768 << Way::Keys;
        QTest::newRow("Text5, 100,000 by Ctrl+V") << Field::Text5 << 100'000 << Way::Keys;
        QTest::newRow("Text7, 100,000 by the context menu") << Field::Text7 << 100'000 << Way::ContextMenu;
        QTest::newRow("Text2, 1,000,000 by Ctrl+V") << Field::Text2 << 1'000'000 << Way::Keys;
        QTest::newRow("Text7, 40,000 typed onto") << Field::Text7 << 40'000 << Way::TypedThenPasted;
        QTest::newRow("output Text9, 100,000") << Field::Text9 << 100'000 << Way::Keys;
    }
    void longPastesAreKeptWhole() {
        QFETCH(Field, field);
        QFETCH(int, length);
        QFETCH(Way, way);
        TextBox* box = Box(*form_, field);
        FocusAndSelectAll(box);
        QString expected(length, QLatin1Char('7'));
        if (way == Way::ContextMenu)
            PasteByContextMenu(box, expected);
        else
            PasteByKeys(box, expected);
        if (way == Way::TypedThenPasted) {
            TypeIntoFocus(QStringLiteral("12"));
            expected += QStringLiteral("12");
        }
        QCOMPARE(box->text().size(), expected.size());
        QVERIFY(box->text() == expected);
        QCOMPARE(CoreText(*form_, field).size(), expected.size());
        QVERIFY(CoreText(*form_, field) == expected);
        QCOMPARE(form_->calculator().SelectionOf(field), (Selection{std::size_t(expected.size()), 0}));
    }

    void limitCountsWholeCharacters_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("start");   // typed into the emptied box
        QTest::addColumn<QString>("pasted");  // then pasted at the caret
        QTest::addColumn<QString>("typed");   // then typed at once
        QTest::addColumn<QString>("expected");
        const QString s = kSmile, t = kThumb;
        QTest::newRow("three characters in five units, pasted") << Field::Text1 << "" << "1" + s + t << "" << "1" + s + t;
        QTest::newRow("five characters pasted keep four") << Field::Text1 << "" << "1" + s + t + s + t << "" << "1" + s + t + s;
        QTest::newRow("pair after three") << Field::Text3 << "123" << s << "" << "123" + s;
        QTest::newRow("two pairs after three keep one") << Field::Text3 << "123" << t + s << "" << "123" + t;
        QTest::newRow("four pairs, then one typed") << Field::Text1 << "" << s + s + s + s << t << s + s + s + s;
        QTest::newRow("typed pair after three") << Field::Text3 << "123" << "" << s << "123" + s;
        QTest::newRow("typed pair when full") << Field::Text1 << "1234" << "" << s << "1234";
        QTest::newRow("typed five at once keep four") << Field::Text3 << "" << "" << "1" + s + "2" + t + "3" << "1" + s + "2" + t;
        QTest::newRow("combining mark counts as one") << Field::Text1 << "12" << QStringLiteral("e\u0301x") << "" << QStringLiteral("12e\u0301");
        QTest::newRow("Cyrillic") << Field::Text3 << "" << "ватт" << "ы" << "ватт";
        QTest::newRow("no limit for Text2") << Field::Text2 << "" << s + s + s + s + s << "" << s + s + s + s + s;
    }
    void limitCountsWholeCharacters() {
        QFETCH(Field, field);
        QFETCH(QString, start);
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TextBox* box = Box(*form_, field);
        FocusAndSelectAll(box);
        QTest::keyClick(box, Qt::Key_Delete);
        TypeIntoFocus(start);
        if (!pasted.isEmpty()) PasteByKeys(box, pasted);
        if (!typed.isEmpty()) TypeAtOnce(box, typed);
        QCOMPARE(box->text(), expected);
        QVERIFY(!HasLoneSurrogate(box->text()));
        QCOMPARE(CoreText(*form_, field), expected);
    }

    // A full box takes nothing more wherever the caret is: a character
    // typed at its start is dropped, and the text stays as it was.
    void fullBoxDropsACharacterTypedAtItsStart() {
        for (Field field : {Field::Text1, Field::Text3}) {
            TextBox* box = Box(*form_, field);
            FocusAndSelectAll(box);
            QTest::keyClick(box, Qt::Key_Delete);
            TypeIntoFocus(QStringLiteral("1234"));
            QTest::keyClick(box, Qt::Key_Home);
            QCOMPARE(box->cursorPosition(), 0);
            TypeIntoFocus(QStringLiteral("9"));
            QCOMPARE(box->text(), QStringLiteral("1234"));
            QCOMPARE(CoreText(*form_, field), QStringLiteral("1234"));
        }
    }

    // The calculator holds UTF-8, where half of a character cannot be: the box
    // shows what the calculator holds.
    void loneSurrogatesBecomeReplacementCharacters_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        const QChar high(char16_t(0xD83D)), low(char16_t(0xDE00));
        QTest::newRow("high half in Text7") << Field::Text7 << "1" + QString(high) + "2" << QStringLiteral("1\uFFFD2");
        QTest::newRow("low half first in Text3") << Field::Text3 << QString(low) + "1234" << QStringLiteral("\uFFFD123");
        QTest::newRow("both halves reversed in Text9") << Field::Text9 << QString(low) + high << QStringLiteral("\uFFFD\uFFFD");
        QTest::newRow("a whole pair stays") << Field::Text2 << QString(high) + low << kSmile;
    }
    void loneSurrogatesBecomeReplacementCharacters() {
        QFETCH(Field, field);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        TextBox* box = Box(*form_, field);
        FocusAndSelectAll(box);
        PasteByKeys(box, pasted);
        QCOMPARE(box->text(), expected);
        QCOMPARE(CoreText(*form_, field), expected);
    }

    // A text that starts with U+FEFF, which UTF-8 decoders like to drop as a
    // byte order mark, reaches the calculator and comes back whole.
    void leadingByteOrderMarkIsKept() {
        QCOMPARE(toQString("\xEF\xBB\xBF" "5"), QStringLiteral("\uFEFF5"));
        TextBox* box = Box(*form_, Field::Text7);
        box->setFocus(Qt::MouseFocusReason);
        PasteByKeys(box, QStringLiteral("\uFEFF60"));
        QCOMPARE(form_->calculator().Text(Field::Text7), std::string("\xEF\xBB\xBF" "60"));
        QCOMPARE(CoreText(*form_, Field::Text7), box->text());
    }

    void pasteOverASelectionKeepsTheRest() {
        TextBox* box = Box(*form_, Field::Text1);
        FocusAndSelectAll(box);
        PasteByKeys(box, "12" + kSmile + "4");
        box->setSelection(2, 2);  // the smile
        PasteByKeys(box, "ab");
        QCOMPARE(box->text(), QStringLiteral("12a4"));
        QCOMPARE(CoreText(*form_, Field::Text1), QStringLiteral("12a4"));
        QCOMPARE(form_->calculator().SelectionOf(Field::Text1), (Selection{3, 0}));
    }

    // What an input method or a drop inserts is cut by the validator,
    // which also keeps whole characters.
    void inputMethodTextKeepsWholeCharacters() {
        TextBox* box = Box(*form_, Field::Text3);
        box->setFocus(Qt::MouseFocusReason);
        TypeIntoFocus(QStringLiteral("12"));
        QInputMethodEvent commit;
        commit.setCommitString(kSmile + kThumb + kSmile);
        QApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), "12" + kSmile + kThumb);
        QCOMPARE(CoreText(*form_, Field::Text3), "12" + kSmile + kThumb);
    }

    void limitValidatorCutsBeforeTheCaret_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedPos");
        const QString s = kSmile;
        QTest::newRow("within the limit") << "1" + s + "2" << 4 << "1" + s + "2" << 4;
        QTest::newRow("insertion at the end") << "12" + s + s + s << 8 << "12" + s + s << 6;
        QTest::newRow("insertion in the middle") << "1" + s + s + "23" << 5 << "1" + s + "23" << 3;
        QTest::newRow("caret too early") << s + "12345" << 0 << s + "123" << 0;
    }
    void limitValidatorCutsBeforeTheCaret() {
        QFETCH(QString, input);
        QFETCH(int, pos);
        QFETCH(QString, expected);
        QFETCH(int, expectedPos);
        TextRules limit(4, nullptr);
        QCOMPARE(limit.validate(input, pos), QValidator::Acceptable);
        QCOMPARE(input, expected);
        QCOMPARE(pos, expectedPos);
    }

    void ordinaryEditsKeepTheirUndo() {
        TextBox* box = Box(*form_, Field::Text7);
        box->setFocus(Qt::MouseFocusReason);
        TypeIntoFocus(QStringLiteral("12"));
        PasteByKeys(box, QStringLiteral("34"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("123"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("1234"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(CoreText(*form_, Field::Text7), QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->text(), QStringLiteral("1234"));
    }

    // Every way of making a large edit leaves Qt's history empty; the next
    // small edit can be undone back to the text it left.
    void largeEditsKeepNoHistory_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("remaining");  // characters left of the 100,002
        QTest::newRow("paste over all") << "paste" << 30'000;
        QTest::newRow("typed over all") << "type" << 1;
        QTest::newRow("Delete") << "delete" << 0;
        QTest::newRow("Backspace") << "backspace" << 0;
        QTest::newRow("Ctrl+X") << "cut" << 0;
        QTest::newRow("Ctrl+Backspace, one long word") << "word" << 0;
        QTest::newRow("context menu Delete") << "menu delete" << 0;
    }
    void largeEditsKeepNoHistory() {
        QFETCH(QString, edit);
        QFETCH(int, remaining);
        TextBox* box = Box(*form_, Field::Text5);
        FocusAndSelectAll(box);
        PasteByKeys(box, QStringLiteral("12") + QString(100'000, QLatin1Char('9')));
        QCOMPARE(box->text().size(), 100'002);
        QVERIFY(!box->isUndoAvailable());
        if (edit != "word") QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        const QString before = box->text();
        if (edit == "paste") PasteByKeys(box, QString(30'000, QLatin1Char('3')));
        if (edit == "type") QTest::keyClick(box, Qt::Key_4);
        if (edit == "delete") QTest::keyClick(box, Qt::Key_Delete);
        if (edit == "backspace") QTest::keyClick(box, Qt::Key_Backspace);
        if (edit == "cut") QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        if (edit == "word") QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
        if (edit == "menu delete") {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, box->rect().center(),
                                    box->mapToGlobal(box->rect().center()));
            QApplication::sendEvent(box, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                if (action->text() == QCoreApplication::translate("QLineEdit", "Delete")) action->trigger();
            menu->close();
        }
        QCOMPARE(box->text().size(), remaining);
        QCOMPARE(CoreText(*form_, Field::Text5), box->text());
        QVERIFY(!box->isUndoAvailable());
        if (edit == "cut")
            QCOMPARE(QGuiApplication::clipboard()->text().size(), before.size() - remaining);
        // Undo starts again from here.
        TypeIntoFocus(QStringLiteral("5"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text().size(), remaining);
    }

    // Edits each below the large size, but many of them: the history is
    // dropped on the way, and so undo cannot go back to the start.
    void manyMiddleSizedEditsDropTheHistory() {
        TextBox* box = Box(*form_, Field::Text7);
        box->setFocus(Qt::MouseFocusReason);
        TypeIntoFocus(QStringLiteral("1"));
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            PasteByKeys(box, QString(10'000, QChar(u'0' + i)));
        }
        for (int i = 0; i < 30 && box->isUndoAvailable(); ++i)
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text().size(), 10'000);  // some paste, not the "1"
        QCOMPARE(CoreText(*form_, Field::Text7), box->text());
    }

    // Pasting scripts that no installed font covers makes Qt note the
    // missing OpenType tables of every font it tries; the window hides them.
    void fontFallbackNotesAreHidden() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("OpenType support missing")));
        TextBox* box = Box(*form_, Field::Text7);
        box->setFocus(Qt::MouseFocusReason);
        PasteByKeys(box, QStringLiteral("अआ កខ ଅ ა ሀ"));
        box->grab();
        qWarning("OpenType support missing for \"Liberation Sans\", script 11");
        QVERIFY(box->text().startsWith(QStringLiteral("अ")));
    }

    // 200 pastes of 1 MB over the whole frequency: Qt would keep every one
    // in its undo history (about 40 MB each).
    void repeatedLargePastesKeepMemoryFlat() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory in quarantine");
#endif
        TextBox* box = Box(*form_, Field::Text2);
        const QString megabyte(1'000'000, QLatin1Char('5'));
        QGuiApplication::clipboard()->setText(megabyte);
        FocusAndSelectAll(box);
        const double start = ResidentMb();
        double peak = start;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            peak = std::max(peak, ResidentMb());
        }
        qInfo("resident memory: %.1f MiB at the start, %.1f MiB after 200 pastes, %.1f MiB at the most",
              start, ResidentMb(), peak);
        QCOMPARE(box->text().size(), megabyte.size());
        QCOMPARE(CoreText(*form_, Field::Text2).size(), megabyte.size());
        QVERIFY2(peak - start < 64.0, qPrintable(QString::number(peak - start)));
        QVERIFY(!box->isUndoAvailable());
    }
};

QTEST_MAIN(WindowTextBoxTest)
#include "window_text_box_test.moc"
