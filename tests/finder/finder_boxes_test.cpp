// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's boxes under pastes of a megabyte: a paste that large leaves
// no undo step behind (which would keep every such paste in memory), and
// the reason under the box quotes only the start of it on one line, so
// that the window keeps its width while the text is pasted and corrected.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "finder_support.h"
#include "reason_label.h"
#include "text_box.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

const QString kEllipsis(QChar(0x2026));

void PasteInto(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class FinderBoxesTest : public FinderTest {
    Q_OBJECT

private slots:
    // Independently of the box's code: the bound is the calculator's, so a
    // paste over its large edit has no undo, and a small one keeps it.
    void largePasteLeavesNoUndo() {
        QLineEdit* step = Box(*window_, "step");
        QVERIFY(qobject_cast<TextBox*>(step));
        const QString large(1024 * 1024, QLatin1Char('7'));
        for (int i = 0; i < 3; ++i) {
            PasteInto(step, large);
            QCOMPARE(step->text().size(), large.size());  // all of the paste kept
            QVERIFY(!step->isUndoAvailable());
        }
        // A small edit after it is undone as ever, back to the paste.
        QTest::keyClick(step, Qt::Key_End);
        QTest::keyClick(step, Qt::Key_5);
        QCOMPARE(step->text().size(), large.size() + 1);
        QVERIFY(step->isUndoAvailable());
        QTest::keyClick(step, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(step->text(), large);
        // Replacing all of it is a large edit too.
        PasteInto(step, "2.5");
        QCOMPARE(step->text(), QString("2.5"));
        QVERIFY(!step->isUndoAvailable());
    }

    void reasonKeepsTheWindowsWidth_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        const QString letters(1024 * 1024, QLatin1Char('x'));
        QTest::newRow("a megabyte of letters in the step") << "step" << letters;
        QTest::newRow("a megabyte of letters in the voltage") << "voltage" << letters;
        QTest::newRow("1000 characters in the frequency") << "frequency" << QString(1000, QLatin1Char('q'));
        QTest::newRow("a megabyte of wide letters in the load") << "load" << QString(1024 * 1024, QChar(0x0416));
        QTest::newRow("a range quoted twice in the step") << "step" << "1" + QString(100000, QLatin1Char('0'));
    }
    void reasonKeepsTheWindowsWidth() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QCoreApplication::processEvents();
        const int width = window_->width();
        const int minimum = window_->minimumSizeHint().width();
        const QString before = Box(*window_, box)->text();
        auto* reason = window_->findChild<finder::ReasonLabel*>(box + "Problem");
        QVERIFY(reason);
        const QString reasonBefore = reason->reason();

        PasteInto(Box(*window_, box), text);
        QCoreApplication::processEvents();
        QVERIFY(reason->isVisible());
        // The reason quotes the start and says so, on one line, inside the window.
        QVERIFY2(reason->reason().contains(text.left(finder::kQuoteChars) + kEllipsis), qPrintable(reason->reason()));
        QVERIFY2(reason->reason().size() < 300, qPrintable(QString::number(reason->reason().size())));
        QVERIFY(!reason->text().contains('\n'));
        QCOMPARE(reason->height(), reason->fontMetrics().height());
        QVERIFY(reason->geometry().right() < window_->width());
        QCOMPARE(window_->width(), width);
        QVERIFY(window_->minimumSizeHint().width() <= minimum);

        TypeInto(Box(*window_, box), before);
        QCoreApplication::processEvents();
        QCOMPARE(reason->reason(), reasonBefore);
        QCOMPARE(window_->width(), width);
        QCOMPARE(window_->minimumSizeHint().width(), minimum);
    }

    // What was typed is quoted as it is, on the line and in its tool tip.
    void markupInABoxIsShownAsText() {
        PasteInto(Box(*window_, "voltage"), "<b>bold</b>");
        auto* reason = window_->findChild<finder::ReasonLabel*>("voltageProblem");
        QVERIFY2(reason->text().contains("«<b>bold</b>»"), qPrintable(reason->text()));
        QCOMPARE(reason->textFormat(), Qt::PlainText);
        QVERIFY2(reason->toolTip().contains("&lt;b&gt;bold&lt;/b&gt;"), qPrintable(reason->toolTip()));
    }

    void shortReasonCutsLongQuotes_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shortened");
        const QString forty = QString(40, QLatin1Char('a'));
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // outside the BMP: two UTF-16 units
        QTest::newRow("no quote") << "шаг равен 0" << "шаг равен 0";
        QTest::newRow("a short quote kept") << "«1e-1» — не число" << "«1e-1» — не число";
        QTest::newRow("exactly the limit kept") << "«" + forty + "» — не число" << "«" + forty + "» — не число";
        QTest::newRow("one more cut") << "«" + forty + "b» — не число" << "«" + forty + kEllipsis + "» — не число";
        QTest::newRow("two quotes each cut")
            << "«" + forty + "1» в диапазоне «0:100:" + forty + "» слишком"
            << "«" + forty + kEllipsis + "» в диапазоне «0:100:" + forty.left(34) + kEllipsis + "» слишком";
        QTest::newRow("a pair of units never split")
            << "«" + QString(39, QLatin1Char('a')) + clef + "zz»" << "«" + QString(39, QLatin1Char('a')) + clef + kEllipsis + "»";
        QTest::newRow("a quote never closed") << "«" + forty + "tail" << "«" + forty + kEllipsis;
        QTest::newRow("a line break ends the line") << "первая\nвторая" << "первая" + kEllipsis;
    }
    void shortReasonCutsLongQuotes() {
        QFETCH(QString, reason);
        QFETCH(QString, shortened);
        QCOMPARE(finder::shortReason(reason), shortened);
    }
};

QTEST_MAIN(FinderBoxesTest)
#include "finder_boxes_test.moc"
