// SPDX-License-Identifier: GPL-3.0-or-later
// The finder without a mouse and through a screen reader: Tab visits every
// box, button group, result and button in the order they are seen, arrows
// choose a mode, Enter changes nothing, and every input and result is
// named by the caption beside it, its value read with it.
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

#include "finder_support.h"
#include "result_rows.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QString();
}

// What every box and option button shows, to see that a key changed nothing.
QStringList Everything(const finder::FinderWindow& window) {
    QStringList state;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) state << box->objectName() + "=" + box->text();
    for (QRadioButton* b : window.findChildren<QRadioButton*>())
        state << b->objectName() + (b->isChecked() ? "=on" : "=off");
    return state;
}

}  // namespace

class FinderKeyboardTest : public FinderTest {
    Q_OBJECT

private slots:
    void tabVisitsEverythingInOrder_data() {
        QTest::addColumn<QString>("loadButton");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QStringList>("order");
        const QStringList inputs = {"voltage", "frequency"};
        const QStringList rest = {"step", "table", "copy", "saveCsv", "saveHeader", "voltage"};
        QTest::newRow("with a load") << "loadPower" << "1000"
                                     << inputs + QStringList{"loadPower", "load", "wantedPower", "wanted", "controllerPhase"} + rest;
        QTest::newRow("current chosen, no load: only the cut-off's results")
            << "loadCurrent" << ""
            << inputs + QStringList{"loadCurrent", "load", "wantedPower", "wanted", "controllerPhase"} + rest;
        // The period and the rule only for burst firing, the chosen way's
        // button standing for both ways.
        QTest::newRow("burst firing: its period and rule after the ways")
            << "controllerBurst" << "1000"
            << inputs +
                   QStringList{"loadPower", "load", "wantedPower", "wanted", "controllerBurst", "period", "spreadEven"} +
                   rest;
    }
    void tabVisitsEverythingInOrder() {
        QFETCH(QString, loadButton);
        QFETCH(QString, load);
        QFETCH(QStringList, order);
        Choose(*window_, loadButton);
        TypeInto(Box(*window_, "load"), load);
        Box(*window_, "voltage")->setFocus(Qt::OtherFocusReason);
        QStringList visited{FocusName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited, order);
        // And back again.
        QStringList back{FocusName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            back << FocusName();
        }
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, order);
    }

    void arrowsChooseTheModes() {
        auto* power = qobject_cast<QRadioButton*>(Child(*window_, "loadPower"));
        power->setFocus(Qt::TabFocusReason);
        QTest::keyClick(power, Qt::Key_Right);
        QCOMPARE(FocusName(), QStringLiteral("loadCurrent"));
        QVERIFY(qobject_cast<QRadioButton*>(Child(*window_, "loadCurrent"))->isChecked());
        QCOMPARE(Box(*window_, "load")->accessibleName(), QStringLiteral("Нагрузка, А"));
        auto* wanted = qobject_cast<QRadioButton*>(Child(*window_, "wantedPower"));
        wanted->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wanted, Qt::Key_Down);
        QVERIFY(qobject_cast<QRadioButton*>(Child(*window_, "wantedShare"))->isChecked());
        QCOMPARE(Box(*window_, "wanted")->accessibleName(), QStringLiteral("Желаемая доля полной мощности, %"));
    }

    void enterChangesNothing() {
        TypeCase(*window_, "220", "50", "power", "1000", "watts", "500");
        const QStringList before = Everything(*window_);
        const QStringList stops = {"voltage", "frequency", "loadPower", "load", "wantedPower", "wanted",
                                   "angle",   "step",      "table",     "copy", "saveCsv",     "saveHeader"};
        for (const QString& name : stops) {
            QWidget* w = Child(*window_, name);
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(name));
            QCOMPARE(FocusName(), name);
        }
        QCOMPARE(Everything(*window_), before);
        QCOMPARE(Box(*window_, "angle")->text(), QStringLiteral("90"));
    }

    void namedByTheirCaptions_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("voltage") << "voltage" << "Напряжение сети, В" << "220";
        QTest::newRow("frequency") << "frequency" << "Частота сети, Гц" << "50";
        QTest::newRow("load") << "load" << "Нагрузка, Вт" << "1000";
        QTest::newRow("wanted") << "wanted" << "Желаемая мощность после регулировки, Вт" << "500";
        QTest::newRow("angle") << "angle" << "Угол отсечки, градусы" << "90";
        QTest::newRow("time") << "time" << "Время отсечки, мс" << "5";
        QTest::newRow("share") << "share" << "Доля полной мощности, %" << "50";
        QTest::newRow("power") << "power" << "Мощность после регулировки, Вт" << "500";
        QTest::newRow("voltage after") << "voltageAfter" << "Напряжение после регулировки, В" << "155.6";
        QTest::newRow("current after") << "currentAfter" << "Ток после регулировки, А" << "3.21";
        QTest::newRow("P0") << "fullPower" << "Мощность без регулировки P₀, Вт" << "1000";
        QTest::newRow("apparent power") << "apparentPower" << "Полная мощность, ВА" << "707.1";
        QTest::newRow("power factor") << "powerFactor" << "Коэффициент мощности" << "0.707";
        QTest::newRow("distortion") << "thd" << "Искажения тока (THD), %" << "63.9";
        // 758.7 W at 230 V, for the square of the voltage.
        QTest::newRow("largest load within Class A (a Latin A)")
            << "classAMax" << "Наибольшая нагрузка в пределах класса A, Вт" << "725.7";
        QTest::newRow("step") << "step" << "Шаг таблицы, %" << "10";
    }
    void namedByTheirCaptions() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QFETCH(QString, value);
        TypeCase(*window_, "220", "50", "power", "1000", "watts", "500");
        QLineEdit* edit = Box(*window_, box);
        QCOMPARE(AccessibleText(edit, QAccessible::Name), name);
        QCOMPARE(AccessibleText(edit, QAccessible::Value), value);
        // The caption seen beside it says the same, perhaps in two lines,
        // and points to it.
        bool captioned = false;
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            const QString shown = label->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
            captioned = captioned || (label->buddy() == edit && shown == name && label->isVisible());
        }
        QVERIFY(captioned);
    }

    // Every result the window lists has a box, named by its caption.
    void everyResultIsNamed() {
        TypeCase(*window_, "220", "50", "power", "1000", "watts", "500");
        for (const finder::ResultRow& row : finder::resultRows()) {
            QLineEdit* box = Box(*window_, QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
            QVERIFY(box);
            QCOMPARE(AccessibleText(box, QAccessible::Name), QString::fromStdString(finder::resultName(row)));
            QVERIFY(!AccessibleText(box, QAccessible::Name).contains(QLatin1Char('\n')));
            QVERIFY(box->isReadOnly());
        }
    }

    // Class A is named with the Latin capital A of the standard's name in
    // every text of the window, the Cyrillic А staying the ampere's.
    void classAIsALatinA() {
        for (const QString& loadKind : {QStringLiteral("power"), QStringLiteral("none")}) {
            TypeCase(*window_, "230", "50", loadKind, "1000", "share", "50");
            QStringList texts;
            for (QWidget* w : window_->findChildren<QWidget*>()) {
                texts << w->accessibleName() << w->accessibleDescription() << w->toolTip()
                      << AccessibleText(w, QAccessible::Name) << AccessibleText(w, QAccessible::Description);
                if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
                if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
            }
            const QString all = texts.join(QLatin1Char('\n'));
            QVERIFY(all.contains(QStringLiteral("класса A")));
            QVERIFY2(!all.contains(QStringLiteral("класса \u0410")), qPrintable(loadKind));
            for (const QString& start : {QStringLiteral("Коэффициент мощности"), QStringLiteral("Искажения тока"),
                                         QStringLiteral("Наибольшая нагрузка в пределах класса A")})
                QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(start); }),
                         qPrintable(start));
        }
    }
};

QTEST_MAIN(FinderKeyboardTest)
#include "finder_keyboard_test.moc"
