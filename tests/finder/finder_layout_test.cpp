// SPDX-License-Identifier: GPL-3.0-or-later
// The finder as a desktop window: it starts quiet, keeps still while typed
// into, opens within the screen, keeps its table across edits, and has the
// desktop's menu bar, keys, clipboard and pointer habits.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <functional>

#include "curve_picture.h"
#include "finder_support.h"
#include "reason_label.h"
#include "step_table_model.h"
#include "stretched_columns.h"
#include "window_placement.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

const QStringList kInputs = {"voltage", "frequency", "load", "wanted", "step"};

// Where every control of the window is, by name (or kind and place in the
// list for those without one), in the window's coordinates.
QMap<QString, QRect> Geometry(const finder::FinderWindow& window) {
    QMap<QString, QRect> places;
    int i = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QRadioButton*>(w) ||
                             qobject_cast<QPushButton*>(w) || qobject_cast<QGroupBox*>(w) ||
                             qobject_cast<QLabel*>(w) || qobject_cast<QTableView*>(w) ||
                             qobject_cast<finder::FindingPicture*>(w) || qobject_cast<QMenuBar*>(w) ||
                             qobject_cast<QStatusBar*>(w);
        // A reason's line is there, said or not.
        const bool shown = w->isVisible() || qobject_cast<finder::ReasonLabel*>(w);
        if (!control || w->parentWidget() == nullptr || !shown) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const QString name = QString::fromLatin1(w->metaObject()->className()) + "/" +
                             (!w->objectName().isEmpty() ? w->objectName()
                              : label && label->buddy() ? label->buddy()->objectName() + "Caption"
                                                        : QString::number(i));
        places.insert(name, QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
        ++i;
    }
    return places;
}

QTableView* Table(const finder::FinderWindow& window) { return qobject_cast<QTableView*>(Child(window, "table")); }

finder::StepTableModel* Model(const finder::FinderWindow& window) {
    return qobject_cast<finder::StepTableModel*>(Table(window)->model());
}

QAction* Action(const finder::FinderWindow& window, const QString& name) {
    return window.findChild<QAction*>(name);
}

}  // namespace

class FinderLayoutTest : public FinderTest {
    Q_OBJECT

private slots:
    // Nothing typed yet: no problem shown, the mains filled in, the load
    // and the wanted value blank, every result a dash; the voltage box has
    // the focus with its text selected, so typing replaces it.
    void startsClean() {
        for (const QString& name : kInputs)
            QVERIFY2(window_->findChild<finder::ReasonLabel*>(name + "Problem")->reason().isEmpty(), qPrintable(name));
        QCOMPARE(Box(*window_, "voltage")->text(), QStringLiteral("220"));
        QCOMPARE(Box(*window_, "frequency")->text(), QStringLiteral("50"));
        QCOMPARE(Box(*window_, "load")->text(), QString());
        QCOMPARE(Box(*window_, "wanted")->text(), QString());
        for (const char* name : {"angle", "time", "share", "power", "fullPower", "classAMax"})
            QCOMPARE(Box(*window_, name)->text(), QStringLiteral("—"));
        QCOMPARE(FocusName(), QStringLiteral("voltage"));
        QTest::keyClicks(QApplication::focusWidget(), "230");
        QCOMPARE(Box(*window_, "voltage")->text(), QStringLiteral("230"));
    }

    // A voltage of 400 V or more (a doubled keystroke) is computed and
    // warned of under its box, dark on yellow as the calculator warns, the
    // box itself not marked as wrong; a voltage put right ends it.
    void doubledVoltageIsWarnedOf() {
        TypeInto(Box(*window_, "load"), "1000");
        Choose(*window_, "wantedShare");
        TypeInto(Box(*window_, "wanted"), "50");
        QLineEdit* voltage = Box(*window_, "voltage");
        TypeInto(voltage, "220230");
        auto* line = window_->findChild<finder::ReasonLabel*>("voltageProblem");
        QVERIFY(line->isVisible());
        QCOMPARE(line->reason(), QStringLiteral("превышено допустимое напряжение"));
        QCOMPARE(line->palette().color(QPalette::Window), QColor(255, 255, 0));
        QVERIFY(line->autoFillBackground());
        QCOMPARE(Box(*window_, "angle")->text(), QStringLiteral("90"));
        QCOMPARE(voltage->palette().color(QPalette::Base), QApplication::palette(voltage).color(QPalette::Base));
        TypeInto(voltage, "230");
        QVERIFY(line->reason().isEmpty());
        QVERIFY(!line->autoFillBackground());
        TypeInto(voltage, "-5");  // a problem is red again, not yellow
        QVERIFY(!line->autoFillBackground());
        QVERIFY(!line->reason().isEmpty());
    }

    // A wanted value typed without a load: then the missing load is said.
    void missingLoadIsSaidOnceItMatters() {
        TypeInto(Box(*window_, "wanted"), "500");
        QVERIFY(!window_->findChild<finder::ReasonLabel*>("loadProblem")->reason().isEmpty());
    }

    void clickSelectsTheText_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("voltage") << "voltage";
        QTest::newRow("step") << "step";
    }
    void clickSelectsTheText() {
        QFETCH(QString, box);
        Box(*window_, "load")->setFocus(Qt::OtherFocusReason);
        QLineEdit* edit = Box(*window_, box);
        const QString before = edit->text();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QCoreApplication::processEvents();
        QCOMPARE(edit->selectedText(), before);
        QTest::keyClicks(edit, "5");
        QCOMPARE(edit->text(), QStringLiteral("5"));
    }

    // Every control keeps its place through edits that bring problems,
    // longer captions, results and tables and take them away again.
    void nothingMovesWhileTyping() {
        const QMap<QString, QRect> start = Geometry(*window_);
        QVERIFY(start.size() > 40);
        const QString longText(300, QLatin1Char('x'));
        const std::vector<std::pair<QString, std::function<void()>>> edits = {
            {"a load", [&] { TypeInto(Box(*window_, "load"), "2000"); }},
            {"a wanted power", [&] { TypeInto(Box(*window_, "wanted"), "1000"); }},
            {"a power beyond the load", [&] { TypeInto(Box(*window_, "wanted"), "99999"); }},
            {"a long wrong load", [&] { TypeInto(Box(*window_, "load"), longText); }},
            {"no load", [&] { TypeInto(Box(*window_, "load"), ""); }},
            {"a current", [&] { Choose(*window_, "loadCurrent"); }},
            {"a current typed", [&] { TypeInto(Box(*window_, "load"), "9"); }},
            {"a resistance", [&] { Choose(*window_, "loadResistance"); }},
            {"a share", [&] { Choose(*window_, "wantedShare"); }},
            {"a fine step", [&] { TypeInto(Box(*window_, "step"), "0.5"); }},
            {"a wrong step", [&] { TypeInto(Box(*window_, "step"), "0"); }},
            {"no voltage", [&] { TypeInto(Box(*window_, "voltage"), ""); }},
            {"a doubled voltage", [&] { TypeInto(Box(*window_, "voltage"), "220230"); }},
            {"a wrong frequency", [&] { TypeInto(Box(*window_, "frequency"), longText); }},
            {"all put right", [&] {
                 TypeInto(Box(*window_, "voltage"), "230");
                 TypeInto(Box(*window_, "frequency"), "50");
                 TypeInto(Box(*window_, "step"), "10");
                 Choose(*window_, "loadPower");
             }},
        };
        for (const auto& [what, edit] : edits) {
            edit();
            QCoreApplication::processEvents();
            const QMap<QString, QRect> now = Geometry(*window_);
            QCOMPARE(now.keys(), start.keys());
            for (auto it = start.begin(); it != start.end(); ++it) {
                const QRect r = now.value(it.key());
                const QRect was = it.value();
                QVERIFY2(r == was, qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6, was %7,%8 %9x%10")
                                                  .arg(what, it.key())
                                                  .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                                  .arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height())));
            }
        }
    }

    // Burst firing's pages come after the first frame: every control
    // shown keeps its place when they arrive.
    void burstPagesArriveWithoutMoving() {
        finder::FinderWindow window;
        window.show();
        QVERIFY(!window.burstPartsBuilt());
        const QMap<QString, QRect> before = Geometry(window);
        QVERIFY(before.size() > 40);
        QTRY_VERIFY(window.burstPartsBuilt());
        QCoreApplication::processEvents();
        QCOMPARE(Geometry(window), before);
        // And the burst way, chosen then, shows its own parts in their room.
        const QMap<QString, QRect> phase = Geometry(window);
        Child(window, "controllerBurst")->setFocus();
        qobject_cast<QRadioButton*>(Child(window, "controllerBurst"))->click();
        QCoreApplication::processEvents();
        const QMap<QString, QRect> burst = Geometry(window);
        for (const char* name : {"QRadioButton/controllerPhase", "QLineEdit/voltage", "QLineEdit/wanted",
                                    "QTableView/table", "QStatusBar/status"})
            QCOMPARE(burst.value(name), phase.value(name));
    }

    // Burst firing chosen before its pages have come: they are made at
    // once, and show what a window that had them all along shows.
    void burstChosenRightAfterStart() {
        auto settled = std::make_unique<finder::FinderWindow>();
        settled->buildBurstParts();
        finder::FinderWindow early;
        early.show();
        QVERIFY(!early.burstPartsBuilt());
        for (finder::FinderWindow* w : {&early, settled.get()}) {
            qobject_cast<QRadioButton*>(Child(*w, "controllerBurst"))->click();
            QVERIFY(w->burstPartsBuilt());
            TypeInto(Box(*w, "load"), "2000");
            TypeInto(Box(*w, "wanted"), "1000");
        }
        QVERIFY(Child(early, "burstOnCycles") && Child(early, "burstOnCycles")->isVisible());
        int compared = 0;
        for (QLineEdit* box : settled->findChildren<QLineEdit*>()) {
            if (!box->isReadOnly() || box->objectName().isEmpty()) continue;
            QLineEdit* same = Box(early, box->objectName());
            QVERIFY2(same, qPrintable(box->objectName()));
            QCOMPARE(same->text(), box->text());
            ++compared;
        }
        QVERIFY(compared > 20);
        QVERIFY(!Box(early, "burstPst")->text().isEmpty());
    }

    // The opening size where the screen has room, smaller where it has
    // not, never below the minimum, and within the area given.
    void placementFitsTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1040) << QSize(1280, 740);
        QTest::newRow("full HD at 1.5") << QRect(0, 0, 1280, 690) << QSize(1264, 642);
        QTest::newRow("a panel on the left") << QRect(64, 0, 1216, 800) << QSize(1200, 740);
        QTest::newRow("too small for the minimum") << QRect(0, 0, 640, 480) << QSize(900, 600);
    }
    void placementFitsTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        const QSize minimum(900, 600);
        const QRect placed = finder::placeWithin(finder::FinderWindow::kOpeningSize, minimum, available);
        QCOMPARE(placed.size(), size);
        const QRect frame = placed.adjusted(-finder::kFrameAllowance.width() / 2,
                                            -(finder::kFrameAllowance.height() - finder::kFrameAllowance.width() / 2),
                                            finder::kFrameAllowance.width() / 2,
                                            finder::kFrameAllowance.width() / 2);
        QCOMPARE(frame.size(), size + finder::kFrameAllowance);
        QVERIFY(frame.left() >= available.left() && frame.top() >= available.top());
        if (size.width() + finder::kFrameAllowance.width() <= available.width())
            QVERIFY(available.contains(frame));
    }

    // The window itself on the screen it was opened on (run at 1920 × 1080
    // scaled by 1.5 as well as on the plain offscreen screen).
    void opensWithinTheScreen() {
        const QRect available = window_->screen()->availableGeometry();
        const QSize minimum = window_->minimumSizeHint();
        QVERIFY(window_->size().width() >= minimum.width() && window_->size().height() >= minimum.height());
        // Full HD scaled by 1.5 is 1280 × 720: the window fits it.
        if (available.width() >= 1280 && available.height() >= 720)
            QVERIFY(minimum.height() + finder::kFrameAllowance.height() <= available.height());
        if (minimum.width() + finder::kFrameAllowance.width() <= available.width() &&
            minimum.height() + finder::kFrameAllowance.height() <= available.height())
            QVERIFY2(available.contains(window_->geometry()),
                     qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                    .arg(window_->width())
                                    .arg(window_->height())
                                    .arg(window_->x())
                                    .arg(window_->y())
                                    .arg(available.width())
                                    .arg(available.height())));
        if (available.width() >= 1400 && available.height() >= 900) QCOMPARE(window_->size(), QSize(1280, 740));
    }

    // At its minimum size every control still has its own minimum.
    void minimumSizeClipsNothing() {
        QCOMPARE(window_->minimumSize(), window_->minimumSizeHint());
        window_->resize(window_->minimumSize());
        QCoreApplication::processEvents();
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QRadioButton*>(w) ||
                                 qobject_cast<QPushButton*>(w) || qobject_cast<QTableView*>(w) ||
                                 (qobject_cast<QLabel*>(w) && !w->objectName().endsWith("Problem"));
            if (!control || !w->isVisible()) continue;
            const QSize hint = w->minimumSizeHint();
            QVERIFY2(w->width() >= hint.width() && w->height() >= hint.height(),
                     qPrintable(w->objectName() + " " + w->metaObject()->className()));
            QVERIFY2(window_->rect().contains(QRect(w->mapTo(window_.get(), QPoint(0, 0)), w->size())),
                     qPrintable(w->objectName()));
        }
    }

    // The columns as wide as their headings and values need, none clipped,
    // and, where the table has more room, all of it shared among them.
    void columnsStretch() {
        TypeInto(Box(*window_, "load"), "1000");
        QCoreApplication::processEvents();
        QTableView* table = Table(*window_);
        const int columns = table->model()->columnCount();
        QCOMPARE(columns, 6);
        const auto total = [table, columns] {
            int sum = 0;
            for (int c = 0; c < columns; ++c) sum += table->columnWidth(c);
            return sum;
        };
        const auto unclipped = [table, columns] {
            for (int c = 0; c < columns; ++c)
                if (table->columnWidth(c) < table->horizontalHeader()->sectionSizeHint(c)) return false;
            return true;
        };
        QVERIFY(unclipped());
        window_->resize(window_->minimumSize().width() + 600, window_->height());
        QCoreApplication::processEvents();
        const int wide = total();
        QVERIFY(unclipped());
        QCOMPARE(wide, table->viewport()->width());
        window_->resize(window_->width() + 200, window_->height());
        QCoreApplication::processEvents();
        QVERIFY(total() > wide);
        QCOMPARE(total(), table->viewport()->width());
    }

    // The columns' natural widths are measured once for what the table
    // shows, and again when a value changes or other rows come into view,
    // so that a resize after either never clips the new widest value.
    void columnsFollowTheirValues() {
        // More rows than the view measures beyond those in view.
        const int rows = 3000;
        QStandardItemModel model(rows, 2);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 2; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("1")));
        const QString wide(60, u'8');
        model.item(rows - 1, 1)->setText(wide);  // out of view until scrolled to
        QTableView view;
        view.setModel(&model);
        new finder::StretchedColumns(view);
        view.resize(120, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto needed = [&view](int column) {
            return qobject_cast<const QAbstractItemView*>(&view)->sizeHintForColumn(column);
        };
        QVERIFY(view.columnWidth(1) < 100);
        model.item(0, 0)->setText(wide);  // in view
        view.resize(121, 200);
        QCoreApplication::processEvents();
        QVERIFY(needed(0) > 300);
        QVERIFY(view.columnWidth(0) >= needed(0));
        view.scrollToBottom();
        view.resize(122, 200);
        QCoreApplication::processEvents();
        QVERIFY(needed(1) > 300);
        QVERIFY(view.columnWidth(1) >= needed(1));
    }

    // The table is built again only when what its rows show changes: the
    // wanted value moves the mark alone, and the user's selection stays.
    void tableKeepsItsSelection() {
        TypeInto(Box(*window_, "load"), "1000");
        Choose(*window_, "wantedShare");
        TypeInto(Box(*window_, "wanted"), "33");
        QTableView* table = Table(*window_);
        QCOMPARE(Model(*window_)->markedRow(), 3);  // 30 % of 0, 10, … 100
        table->selectRow(7);
        QSignalSpy resets(table->model(), &QAbstractItemModel::modelReset);
        for (const char* wanted : {"36", "1", "99.9", "", "50"}) TypeInto(Box(*window_, "wanted"), wanted);
        Choose(*window_, "wantedPower");
        TypeInto(Box(*window_, "wanted"), "640");
        QCOMPARE(resets.count(), 0);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().front().row(), 7);
        // 640 W of 1000 W is nearest to 60 %; the mark is bold.
        QCOMPARE(Model(*window_)->markedRow(), 6);
        QVERIFY(table->model()->index(6, 0).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!table->model()->index(3, 0).data(Qt::FontRole).isValid());
        TypeInto(Box(*window_, "wanted"), "");
        QCOMPARE(Model(*window_)->markedRow(), -1);
        // What the rows show: a new table at each keystroke.
        TypeInto(Box(*window_, "load"), "2000");
        QCOMPARE(resets.count(), 4);
        TypeInto(Box(*window_, "step"), "20");
        QCOMPARE(resets.count(), 6);
    }

    void sharesHaveTheStepsDecimals_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("share");
        QTest::newRow("0.0001") << "0.0001" << 1 << "0.0001";
        QTest::newRow("0.0001, row 12345") << "0.0001" << 12345 << "1.2345";
        QTest::newRow("0.0005") << "0.0005" << 3 << "0.0015";
        QTest::newRow("0.125") << "0.125" << 3 << "0.375";
        QTest::newRow("10") << "10" << 3 << "30";
    }
    void sharesHaveTheStepsDecimals() {
        QFETCH(QString, step);
        QFETCH(int, row);
        QFETCH(QString, share);
        TypeInto(Box(*window_, "step"), step);
        QCOMPARE(Table(*window_)->model()->index(row, 0).data().toString(), share);
    }

    // Файл and Справка with their keys; Ctrl+C copies the table where the
    // table has the focus, and the text of a box where a box has it.
    void menuBarHasTheUsualEntries() {
        auto* bar = window_->findChild<QMenuBar*>("menuBar");
        QVERIFY(bar);
        QStringList menus;
        for (QAction* a : bar->actions()) menus << a->text();
        QCOMPARE(menus, QStringList({"&Файл", "&Справка"}));
        const QList<std::pair<QString, QKeySequence>> keys = {
            {"copyAction", QKeySequence(Qt::CTRL | Qt::Key_C)},
            {"saveCsvAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"saveHeaderAction", QKeySequence()},
            {"quitAction", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"guideAction", QKeySequence(Qt::Key_F1)},
            {"aboutAction", QKeySequence()},
        };
        for (const auto& [name, key] : keys) {
            QAction* action = Action(*window_, name);
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(action->shortcut(), key);
        }
        QVERIFY(finder::FinderWindow::guidePath().endsWith("/share/doc/tarvel/guide.ru.md"));
        // The table's actions follow the table, whether the menu was opened
        // or not: a wrong step takes it away, a right one gives it back.
        TypeInto(Box(*window_, "step"), "0");
        for (const char* name : {"copyAction", "saveCsvAction", "saveHeaderAction"})
            QVERIFY2(!Action(*window_, name)->isEnabled(), name);
        TypeInto(Box(*window_, "step"), "5");
        for (const char* name : {"copyAction", "saveCsvAction", "saveHeaderAction"})
            QVERIFY2(Action(*window_, name)->isEnabled(), name);
        QVERIFY(Action(*window_, "quitAction")->isEnabled());
    }

    void ctrlCCopiesTheTableWhereItHasTheFocus() {
        TypeInto(Box(*window_, "load"), "1000");
        QGuiApplication::clipboard()->clear();
        QTableView* table = Table(*window_);
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0].split('\t').size(), 6);
        QCOMPARE(lines[6], QStringLiteral("50\t90\t5\t500\t155.6\t3.21"));
        QCOMPARE(qobject_cast<QStatusBar*>(Child(*window_, "status"))->currentMessage(),
                 QStringLiteral("Скопировано строк таблицы: 11"));

        QLineEdit* voltage = Box(*window_, "voltage");
        voltage->setFocus(Qt::TabFocusReason);
        voltage->selectAll();
        QTest::keyClick(voltage, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("220"));
    }

    // Hovering over the curve shows the angle and the power there; a click
    // makes that power the wanted one. At 90° a resistive load gets half
    // its full power.
    void curveAnswersThePointer_data() {
        QTest::addColumn<QString>("load");
        QTest::addColumn<double>("full");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("checked");
        QTest::newRow("with a load") << "1000" << 1000.0 << "Вт" << "wantedPower";
        QTest::newRow("without") << "" << 100.0 << "%" << "wantedShare";
    }
    void curveAnswersThePointer() {
        QFETCH(QString, load);
        QFETCH(double, full);
        QFETCH(QString, unit);
        QFETCH(QString, checked);
        TypeInto(Box(*window_, "load"), load);
        auto* curve = window_->findChild<finder::CurvePicture*>("curve");
        const QPoint at(qRound(curve->frame().toPixel(90, 0).x()), qRound(curve->frame().area().center().y()));
        QTest::mouseMove(curve, at);
        // The angle there, and the power of a resistive load cut off at α:
        // P0·(1 − α/π + sin 2α / 2π).
        const QRegularExpressionMatch shown =
            QRegularExpression(QStringLiteral("^угол (\\d+\\.\\d)°: ([0-9.]+) (.+)$")).match(curve->hoverText());
        QVERIFY2(shown.hasMatch(), qPrintable(curve->hoverText()));
        const double angle = shown.captured(1).toDouble();
        // Near 90°, as near as a scaled screen maps the pointer.
        QVERIFY2(std::abs(angle - 90) < 3, qPrintable(curve->hoverText() + QStringLiteral(" %1x%2").arg(curve->width()).arg(curve->height())));
        const double a = angle * M_PI / 180;
        const double value = full * (1 - a / M_PI + std::sin(2 * a) / (2 * M_PI));
        const int decimals = load.isEmpty() ? 2 : 1;
        QVERIFY2(std::abs(shown.captured(2).toDouble() - value) <= 0.5 * std::pow(10, -decimals) + 1e-9,
                 qPrintable(curve->hoverText()));
        QCOMPARE(shown.captured(3), unit);

        // A click there: the cut-off found is the point's (a scaled screen
        // may map the click a pixel off the move).
        QTest::mouseClick(curve, Qt::LeftButton, {}, at);
        QVERIFY(qobject_cast<QRadioButton*>(Child(*window_, checked))->isChecked());
        const double found = Box(*window_, "angle")->text().toDouble() * M_PI / 180;
        QVERIFY(std::abs(found * 180 / M_PI - 90) < 3);
        const double picked = full * (1 - found / M_PI + std::sin(2 * found) / (2 * M_PI));
        QVERIFY2(std::abs(Box(*window_, "wanted")->text().toDouble() - picked) < 2e-4 * full,
                 qPrintable(Box(*window_, "wanted")->text()));
        if (std::abs(found * 180 / M_PI - angle) < 0.05) QCOMPARE(Box(*window_, "wanted")->text(), shown.captured(2));
        // Off the plotting area nothing is shown.
        QTest::mouseMove(curve, QPoint(1, 1));
        QCOMPARE(curve->hoverText(), QString());
    }

    // Results are passed over by Tab but read with the mouse.
    void resultsAreSelectableWithTheMouse() {
        TypeInto(Box(*window_, "load"), "1000");
        TypeInto(Box(*window_, "wanted"), "500");
        QLineEdit* angle = Box(*window_, "angle");
        QCOMPARE(angle->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!angle->accessibleName().isEmpty());
        QTest::mouseDClick(angle, Qt::LeftButton, {}, QPoint(6, angle->height() / 2));
        QCOMPARE(angle->selectedText(), QStringLiteral("90"));
    }
};

QTEST_MAIN(FinderLayoutTest)
#include "finder_layout_test.moc"
