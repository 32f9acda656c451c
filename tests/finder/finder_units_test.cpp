// SPDX-License-Identifier: GPL-3.0-or-later
// Switching a unit in the finder carries the number over to the same
// heater and the same power: each pair of the load's units both ways, the
// wanted power and share both ways, and what happens where nothing can be
// carried over. Expected figures are computed by hand: P = U·I = U²/R, a
// share is the power over the load's full power.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>

#include "finder_support.h"
#include "reason_label.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

QString ButtonOf(const QString& unit) {
    if (unit == "W") return QStringLiteral("loadPower");
    if (unit == "A") return QStringLiteral("loadCurrent");
    return QStringLiteral("loadResistance");
}

QString Problem(const finder::FinderWindow& window, const QString& box) {
    return window.findChild<finder::ReasonLabel*>(box + "Problem")->reason();
}

}  // namespace

class FinderUnitsTest : public FinderTest {
    Q_OBJECT

private slots:
    void loadKeepsTheHeater_data() {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown");
        // 2000 W at 230 V: 2000/230 = 8.695652… A, 230²/2000 = 26.45 Ω.
        QTest::newRow("W to A") << "230" << "W" << "2000" << "A" << "8.69565";
        QTest::newRow("W to Ohm") << "230" << "W" << "2000" << "Ohm" << "26.45";
        // 10 A at 230 V: 2300 W, 23 Ω.
        QTest::newRow("A to W") << "230" << "A" << "10" << "W" << "2300";
        QTest::newRow("A to Ohm") << "230" << "A" << "10" << "Ohm" << "23";
        // 48.4 Ω at 220 V: 1000 W, 4.545454… A.
        QTest::newRow("Ohm to W") << "220" << "Ohm" << "48.4" << "W" << "1000";
        QTest::newRow("Ohm to A") << "220" << "Ohm" << "48.4" << "A" << "4.54545";
        // Six significant digits of a large and a small load.
        QTest::newRow("745 kW to A") << "230" << "W" << "745000" << "A" << "3239.13";
        QTest::newRow("0.5 W to Ohm") << "230" << "W" << "0.5" << "Ohm" << "105800";
    }
    void loadKeepsTheHeater() {
        QFETCH(QString, voltage);
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        TypeInto(Box(*window_, "voltage"), voltage);
        Choose(*window_, ButtonOf(from));
        TypeInto(Box(*window_, "load"), typed);
        QVERIFY(window_->finding().hasLoad());
        const double full = cutoff::FullPowerW(*window_->finding().mains, *window_->finding().load);

        Choose(*window_, ButtonOf(to));
        QCOMPARE(Box(*window_, "load")->text(), shown);
        QCOMPARE(Problem(*window_, "load"), QString());
        // The same heater, to the six digits written.
        QVERIFY(window_->finding().hasLoad());
        QVERIFY(std::abs(cutoff::FullPowerW(*window_->finding().mains, *window_->finding().load) - full) <
                1e-5 * full);

        // And back: the number typed.
        Choose(*window_, ButtonOf(from));
        QCOMPARE(Box(*window_, "load")->text(), typed);
    }

    // A value written by a switch converts on as a typed one does: the
    // chain 8.69565 A → 26.45 Ω → 2000 W at 230 V, each step exact enough
    // to land on the next round figure.
    void convertedValuesConvertOn() {
        TypeInto(Box(*window_, "voltage"), "230");
        Choose(*window_, "loadCurrent");
        TypeInto(Box(*window_, "load"), "8.69565");
        Choose(*window_, "loadResistance");
        QCOMPARE(Box(*window_, "load")->text(), QStringLiteral("26.45"));
        TypeInto(Box(*window_, "load"), "26.45");  // as if typed: nothing to give back
        Choose(*window_, "loadPower");
        QCOMPARE(Box(*window_, "load")->text(), QStringLiteral("2000"));
    }

    void wantedKeepsThePower_data() {
        QTest::addColumn<QString>("loadUnit");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("60 % of 2000 W") << "W" << "2000" << "share" << "60" << "1200";
        QTest::newRow("1200 W of 2000 W") << "W" << "2000" << "watts" << "1200" << "60";
        // 26.45 Ω at 220 V: 220²/26.45 = 1829.867… W; a third of it.
        QTest::newRow("a third of 26.45 Ohm") << "Ohm" << "26.45" << "share" << "33.3333" << "609.955";
        QTest::newRow("500 W of 10 A") << "A" << "10" << "watts" << "500" << "22.7273";
        // Beyond the full power it stays beyond, and says so.
        QTest::newRow("120 % of 2000 W") << "W" << "2000" << "share" << "120" << "2400";
    }
    void wantedKeepsThePower() {
        QFETCH(QString, loadUnit);
        QFETCH(QString, load);
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Choose(*window_, ButtonOf(loadUnit));
        TypeInto(Box(*window_, "load"), load);
        const bool share = from == "share";
        Choose(*window_, share ? "wantedShare" : "wantedPower");
        TypeInto(Box(*window_, "wanted"), typed);
        const bool found = window_->finding().row.has_value();
        const double power = found ? window_->finding().row->power_w : 0;

        Choose(*window_, share ? "wantedPower" : "wantedShare");
        QCOMPARE(Box(*window_, "wanted")->text(), shown);
        QCOMPARE(window_->finding().row.has_value(), found);
        if (found) QVERIFY(std::abs(window_->finding().row->power_w - power) < 1e-2 * std::max(1.0, power));
        else QVERIFY(!Problem(*window_, "wanted").isEmpty());

        Choose(*window_, share ? "wantedShare" : "wantedPower");
        QCOMPARE(Box(*window_, "wanted")->text(), typed);
    }

    // Where the number cannot be carried over the box is emptied and its
    // line says why; a blank box stays blank and quiet.
    void whatCannotBeCarriedIsEmptied_data() {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("why");
        QTest::newRow("load without a voltage") << "" << "2000" << "loadCurrent" << "load"
                                                << "значение не пересчитано: сначала укажите напряжение сети";
        // Where the load is wrong, the note quotes the load's own problem
        // ("" here: read from the window before the switch).
        QTest::newRow("load that is no number") << "230" << "2 кВт" << "loadResistance" << "load" << "";
        QTest::newRow("power without a load") << "230" << "" << "wantedShare" << "wanted"
                                              << "значение не пересчитано: не указана нагрузка";
        QTest::newRow("power with a zero load") << "230" << "0" << "wantedShare" << "wanted" << "";
    }
    void whatCannotBeCarriedIsEmptied() {
        QFETCH(QString, voltage);
        QFETCH(QString, load);
        QFETCH(QString, choose);
        QFETCH(QString, box);
        QFETCH(QString, why);
        TypeInto(Box(*window_, "voltage"), voltage);
        TypeInto(Box(*window_, "load"), load);
        TypeInto(Box(*window_, "wanted"), "1000");
        if (why.isEmpty()) {
            const QString loadProblem = Problem(*window_, "load");
            QVERIFY(!loadProblem.isEmpty());
            why = "значение не пересчитано: " + loadProblem;
        }
        Choose(*window_, choose);
        QCOMPARE(Box(*window_, box)->text(), QString());
        QCOMPARE(Problem(*window_, box), why);
        QVERIFY(!window_->finding().row);
        // Typing again ends the note.
        TypeInto(Box(*window_, box), "5");
        QVERIFY(Problem(*window_, box) != why);
    }

    void blankBoxStaysQuiet() {
        Choose(*window_, "loadResistance");
        Choose(*window_, "wantedShare");
        QCOMPARE(Box(*window_, "load")->text(), QString());
        QCOMPARE(Problem(*window_, "load"), QString());
        QCOMPARE(Problem(*window_, "wanted"), QString());
    }
};

QTEST_MAIN(FinderUnitsTest)
#include "finder_units_test.moc"
