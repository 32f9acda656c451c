// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's results as a user gets them, typing into its boxes: the same
// digits as the real tarvel-table with --grid for the same inputs, what the
// mains sees in a known case, a cut-off that the calculator itself turns
// into the wanted power, and for a bad input the placeholder in every
// result with the reason beside the box.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

#include "calculator_driver.h"
#include "finder_support.h"
#include "reason_label.h"
#include "number_text.h"
#include "result_rows.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// The text table's columns by heading (in one line or more), beside the
// values of its one row.
QMap<QString, QString> TextRow(const QByteArray& text) {
    const QStringList lines = TextTableLines(text);
    QMap<QString, QString> row;
    if (lines.size() < 2) return row;
    const QStringList headings = TextTableHeadings(lines, lines.size() - 1);
    const QStringList values = TextRowValues(text);
    for (qsizetype i = 0; i < headings.size() && i < values.size(); ++i) row[headings[i]] = values[i];
    return row;
}

cutoff::LoadKind KindOf(const QString& kind) {
    if (kind == QLatin1String("current")) return cutoff::LoadKind::kCurrent;
    if (kind == QLatin1String("resistance")) return cutoff::LoadKind::kResistance;
    return cutoff::LoadKind::kPower;
}

const QStringList kResults = {QStringLiteral("angle"),        QStringLiteral("time"),
                              QStringLiteral("share"),        QStringLiteral("power"),
                              QStringLiteral("voltageAfter"), QStringLiteral("currentAfter"),
                              QStringLiteral("fullPower"),    QStringLiteral("apparentPower"),
                              QStringLiteral("powerFactor"),  QStringLiteral("thd"),
                              QStringLiteral("classAMax")};
// Results that only a load gives.
const QStringList kNeedLoad = {QStringLiteral("power"),     QStringLiteral("voltageAfter"),
                               QStringLiteral("currentAfter"), QStringLiteral("fullPower"),
                               QStringLiteral("apparentPower")};
const QStringList kInputs = {QStringLiteral("voltage"), QStringLiteral("frequency"), QStringLiteral("load"),
                             QStringLiteral("wanted"), QStringLiteral("step")};

}  // namespace

class FinderResultsTest : public FinderTest {
    Q_OBJECT

private slots:
    void resultsAreTheTableProgramsDigits_data() {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("wantedKind");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("1000 W, 500 W wanted") << "220" << "50" << "power" << "1000" << "watts" << "500";
        QTest::newRow("2 kW heater, 1500 W") << "220" << "50" << "power" << "2000" << "watts" << "1500";
        QTest::newRow("10 A at 230 V 60 Hz, 1200 W") << "230" << "60" << "current" << "10" << "watts" << "1200";
        QTest::newRow("48.4 Ohm at 230 V, 25 %") << "230" << "50" << "resistance" << "48.4" << "share" << "25";
        QTest::newRow("7 Ohm at 240 V 16.7 Hz, 3.3 %") << "240" << "16.7" << "resistance" << "7" << "share" << "3.3";
        QTest::newRow("no load, 33.3 %") << "220" << "50" << "none" << "" << "share" << "33.3";
        QTest::newRow("no load, 100 %") << "220" << "60" << "none" << "" << "share" << "100";
        QTest::newRow("share 0: the whole half-wave") << "220" << "50" << "power" << "1000" << "share" << "0";
        QTest::newRow("0 W wanted") << "220" << "50" << "current" << "4.1" << "watts" << "0";
        QTest::newRow("the full power itself") << "220" << "50" << "power" << "1000" << "watts" << "1000";
        QTest::newRow("blanks around, an exponent") << " 120 " << "60 " << "power" << " 1.5e3" << "watts" << "750 ";
        QTest::newRow("a tiny share") << "220" << "50" << "power" << "1000" << "share" << "0.001";
        QTest::newRow("230 V, 1000 W at half: above Class A") << "230" << "50" << "power" << "1000" << "share" << "50";
        QTest::newRow("230 V, 758 W at half: within") << "230" << "50" << "power" << "758" << "watts" << "379";
        QTest::newRow("5 kW at 230 V: above 16 A") << "230" << "50" << "power" << "5000" << "watts" << "2500";
        QTest::newRow("a sine: no cut-off") << "240" << "50" << "resistance" << "30" << "share" << "100";
        QTest::newRow("next to 180°: the smallest share") << "230" << "50" << "power" << "1000" << "share"
                                                          << "0.00001";
        QTest::newRow("no load, no current") << "230" << "50" << "none" << "" << "share" << "0";
    }
    void resultsAreTheTableProgramsDigits() {
        QFETCH(QString, voltage);
        QFETCH(QString, frequency);
        QFETCH(QString, loadKind);
        QFETCH(QString, load);
        QFETCH(QString, wantedKind);
        QFETCH(QString, wanted);
        TypeCase(*window_, voltage, frequency, loadKind, load, wantedKind, wanted);

        const QStringList mainsAndLoad = TableArguments(voltage, frequency, loadKind, load);
        QString error;
        const QByteArray found = RunTable(
            mainsAndLoad + QStringList{wantedKind == QLatin1String("share") ? "--share" : "--watts", wanted, "--grid"},
            &error);
        QVERIFY2(!found.isNull(), qPrintable(error));
        const QMap<QString, QString> row = TextRow(found);
        const bool withLoad = loadKind != QLatin1String("none");
        QCOMPARE(row.size(), withLoad ? 10 : 6);

        const QMap<QString, QString> headingOf = {
            {"angle", "угол, °"},
            {"time", "время, мс"},
            {"share", "доля, %"},
            {"power", "мощность, Вт"},
            {"voltageAfter", "напряжение, В"},
            {"currentAfter", "ток, А"},
            {"apparentPower", "полная мощность, ВА"},
            {"powerFactor", "коэф. мощности"},
            {"thd", "искажения тока, %"},
            {"classAMax", "наиб. нагрузка класса A, Вт"},
        };
        for (auto it = headingOf.begin(); it != headingOf.end(); ++it) {
            QLineEdit* box = Box(*window_, it.key());
            QVERIFY2(box, qPrintable(it.key()));
            // Every result keeps its row; what needs a load is a dash without.
            QVERIFY2(box->isVisible(), qPrintable(it.key()));
            QCOMPARE(box->text(), withLoad || !kNeedLoad.contains(it.key()) ? row.value(it.value()) : "—");
            // Undefined is a dash, never inf or nan.
            QVERIFY2(!box->text().contains("inf") && !box->text().contains("nan"), qPrintable(it.key()));
        }
        // P0: tarvel-table's power at a share of 100 %, no cut-off at all.
        QLineEdit* full = Box(*window_, "fullPower");
        QVERIFY(full->isVisible());
        if (!withLoad) QCOMPARE(full->text(), "—");
        if (withLoad) {
            const QByteArray whole = RunTable(mainsAndLoad + QStringList{"--share", "100"}, &error);
            QVERIFY2(!whole.isNull(), qPrintable(error));
            QCOMPARE(full->text(), TextRow(whole).value("мощность, Вт"));
        }
        for (const QString& name : kInputs) {
            auto* problem = window_->findChild<finder::ReasonLabel*>(name + "Problem");
            QVERIFY2(problem && problem->isHidden() && problem->reason().isEmpty(), qPrintable(name));
        }
    }

    // What the mains sees in known cases at 230 V: at half the full power
    // a 1000 W heater draws 707.1 VA at a power factor of 0.707 with 63.9 %
    // distortion, and Class A holds up to 758.7 W; without a cut-off the
    // current is a sine and the 16 A bound holds (3680 W); through the
    // whole half-wave no current flows, and the ratios have no value.
    void gridValuesOfKnownCases_data() {
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("apparentPower");
        QTest::addColumn<QString>("powerFactor");
        QTest::addColumn<QString>("thd");
        QTest::addColumn<QString>("classAMax");
        QTest::newRow("half") << "power" << "50" << "707.1" << "0.707" << "63.9" << "758.7";
        QTest::newRow("no cut-off") << "power" << "100" << "1000" << "1" << "0" << "3680";
        QTest::newRow("the whole half-wave") << "power" << "0" << "0" << "—" << "—" << "3680";
        QTest::newRow("no load, half") << "none" << "50" << "" << "0.707" << "63.9" << "758.7";
    }
    void gridValuesOfKnownCases() {
        QFETCH(QString, loadKind);
        QFETCH(QString, share);
        QFETCH(QString, apparentPower);
        QFETCH(QString, powerFactor);
        QFETCH(QString, thd);
        QFETCH(QString, classAMax);
        TypeCase(*window_, "230", "50", loadKind, "1000", "share", share);
        QCOMPARE(Box(*window_, "apparentPower")->text(), apparentPower.isEmpty() ? "—" : apparentPower);
        QCOMPARE(Box(*window_, "powerFactor")->text(), powerFactor);
        QCOMPARE(Box(*window_, "thd")->text(), thd);
        QCOMPARE(Box(*window_, "classAMax")->text(), classAMax);
    }

    // The angle found, typed into the calculator in its angle mode, gives
    // the wanted power: the whole watts it shows, and its unrounded power
    // to within a billionth of the full power.
    void wantedPowerComesBackThroughTheCalculator_data() {
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("voltage");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<double>("full");
        QTest::newRow("1000 W, 500 W") << "power" << 1000.0 << 220.0 << 50.0 << 500.0 << 1000.0;
        QTest::newRow("2000 W, 137 W") << "power" << 2000.0 << 230.0 << 50.0 << 137.0 << 2000.0;
        QTest::newRow("10 A, 1800 W") << "current" << 10.0 << 220.0 << 60.0 << 1800.0 << 2200.0;
        QTest::newRow("26.45 Ohm, 1234 W") << "resistance" << 26.45 << 230.0 << 50.0 << 1234.0 << 2000.0;
        QTest::newRow("12.34 A, 3 W") << "current" << 12.34 << 120.0 << 60.0 << 3.0 << 1480.8;
    }
    void wantedPowerComesBackThroughTheCalculator() {
        QFETCH(QString, loadKind);
        QFETCH(double, load);
        QFETCH(double, voltage);
        QFETCH(double, frequency);
        QFETCH(double, wanted);
        QFETCH(double, full);
        const auto text = [](double v) { return QString::fromStdString(ShortestText(v)); };
        TypeCase(*window_, text(voltage), text(frequency), loadKind, text(load), "watts", text(wanted));
        const auto& row = window_->finding().row;
        QVERIFY(row);
        QVERIFY(row->angle_deg > 0 && row->angle_deg < 180);

        DrivenCalculator driven({frequency, voltage}, {KindOf(loadKind), load}, CutoffMode::kAngle,
                                row->angle_deg);
        QCOMPARE(QString::fromStdString(driven.calculator.Text(Field::Text9)),
                 QString::fromStdString(FormatNumber(RoundToDigits(wanted, 0))));
        QVERIFY2(std::fabs(driven.calculator.PowerAfter() - wanted) <= 1e-9 * full,
                 qPrintable(QString::number(driven.calculator.PowerAfter(), 'g', 17)));
        // And the window shows that angle as the table rounds it.
        QCOMPARE(Box(*window_, "angle")->text(), QString::fromStdString(FormatNumber(RoundToDigits(row->angle_deg, 2))));
    }

    void badInputShowsThePlaceholderAndWhy_data() {
        QTest::addColumn<QString>("wantedKind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("two commas") << "watts" << "voltage" << "1,,5"
                                    << "«1,,5» — не число (пишите цифры с запятой или точкой, например 1,5)";
        QTest::newRow("a comma and a dot") << "watts" << "voltage" << "1.000,5"
                                           << "«1.000,5» — не число (пишите цифры с запятой или точкой, например 1,5)";
        QTest::newRow("unit after the number") << "watts" << "voltage" << "220 В"
                                               << "«220 В» — не число (пишите цифры с запятой или точкой, например 1,5)";
        QTest::newRow("no voltage") << "watts" << "voltage" << "0" << "напряжение 0 В вне пределов от 0.001 до 1000000 В";
        QTest::newRow("empty frequency") << "watts" << "frequency" << "" << "не задано число";
        QTest::newRow("negative frequency") << "watts" << "frequency" << "-50"
                                            << "частота -50 Гц вне пределов от 0.001 до 1000000 Гц";
        QTest::newRow("frequency beyond the range") << "watts" << "frequency" << "1e308"
                                                    << "частота 1e+308 Гц вне пределов от 0.001 до 1000000 Гц";
        QTest::newRow("an underflowing frequency") << "watts" << "frequency" << "1e-400"
                                                   << "«1e-400» — меньше наименьшего числа, с которым можно считать (2.2250738585072e-308)";
        QTest::newRow("no load for watts") << "watts" << "load" << ""
                                           << "нужна нагрузка (мощность, ток или сопротивление), чтобы пересчитать ватты в долю мощности";
        QTest::newRow("negative load") << "watts" << "load" << "-5"
                                       << "мощность нагрузки -5 Вт вне пределов от 1e-6 до 1000000000000 Вт";
        QTest::newRow("nan") << "watts" << "load" << "nan" << "«nan» — не конечное число";
        QTest::newRow("more than the load's full power") << "watts" << "wanted" << "1500"
                                                         << "мощность 1500 Вт больше полной мощности нагрузки 1000 Вт";
        QTest::newRow("negative power") << "watts" << "wanted" << "-1" << "мощность -1 Вт меньше 0";
        QTest::newRow("beyond a double") << "watts" << "wanted" << "1e999" << "«1e999» — слишком большое число";
        QTest::newRow("share above 100") << "share" << "wanted" << "101" << "доля 101 % вне пределов от 0 до 100 %";
        QTest::newRow("a share too small to find") << "share" << "wanted" << "0,000001"
                                                   << "доля 1e-6 % меньше 1e-5 %: так близко к 0 формулы не дают отсечку точно (0 % можно)";
        QTest::newRow("empty share") << "share" << "wanted" << "  " << "не задано число";
    }
    void badInputShowsThePlaceholderAndWhy() {
        QFETCH(QString, wantedKind);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TypeCase(*window_, "220", "50", "power", "1000", wantedKind, wantedKind == "share" ? "50" : "500");
        QCOMPARE(Box(*window_, "angle")->text(), QStringLiteral("90"));
        QLineEdit* bad = Box(*window_, box);
        const QString good = bad->text();
        TypeInto(bad, text);

        for (const QString& name : kInputs) {
            auto* problem = window_->findChild<finder::ReasonLabel*>(name + "Problem");
            QLineEdit* input = Box(*window_, name);
            const bool isBad = name == box;
            QCOMPARE(problem->isVisible(), isBad);
            QCOMPARE(problem->reason(), isBad ? message : QString());
            QCOMPARE(input->accessibleDescription(), isBad ? message : QString());
            // A tint marks the box.
            QCOMPARE(input->palette().color(QPalette::Base) != QApplication::palette(input).color(QPalette::Base),
                     isBad);
        }
        // A blank load box: what needs a load does not apply.
        const bool noLoad = Box(*window_, "load")->text().trimmed().isEmpty();
        for (const QString& name : kResults) {
            QLineEdit* result = Box(*window_, name);
            QCOMPARE(result->text(), noLoad && kNeedLoad.contains(name) ? QStringLiteral("—")
                                                                        : QString::fromLatin1(NoValueText.data()));
        }
        QVERIFY(!window_->finding().row);

        // Put right again, everything is back.
        TypeInto(bad, good);
        QVERIFY(window_->findChild<finder::ReasonLabel*>(box + "Problem")->reason().isEmpty());
        QCOMPARE(Box(*window_, "angle")->text(), QStringLiteral("90"));
        QCOMPARE(Box(*window_, "time")->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(FinderResultsTest)
#include "finder_results_test.moc"
