// SPDX-License-Identifier: GPL-3.0-or-later
// Burst firing in the finder as a user gets it: the results of each way
// against the core's own functions case by case, the known 2 kW heater
// (phase angle over Class A, burst at 100 cycles over the flicker limits,
// the curve's mark at the side-by-side's Pst), the period judged, the table
// of steps and its files following the chosen way, the pictures' mapping
// of values to pixels, stale curves dropped, a layout that keeps still
// when the way changes, and the Russian captions (the tests run in Russian).
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "burst_background.h"
#include "burst_columns.h"
#include "burst_compare.h"
#include "burst_results.h"
#include "burst_texts.h"
#include "finder_support.h"
#include "number_text.h"
#include "pattern_picture.h"
#include "period_picture.h"
#include "plot_frame.h"
#include "reason_label.h"
#include "step_table_model.h"
#include "table_copy.h"
#include "translation.h"

using namespace tarvel;
using namespace tarvel::testing;
using table::BurstColumn;

namespace {

std::string Cell(const burst::BurstFigures& f, BurstColumn column) {
    std::string text;
    table::AppendCell(text, f, column, table::CellStyle::kText);
    return text;
}

// The boxes of burst firing's results and the core's column each shows.
const std::pair<const char*, BurstColumn> kColumnBoxes[] = {
    {"burstOnCycles", BurstColumn::kOnCycles}, {"burstShare", BurstColumn::kShare},
    {"burstPower", BurstColumn::kPower},       {"burstVoltage", BurstColumn::kVoltage},
    {"burstCurrent", BurstColumn::kCurrent},   {"burstChanges", BurstColumn::kChanges},
    {"burstStep", BurstColumn::kStep},         {"burstPst", BurstColumn::kPst},
    {"burstPlt", BurstColumn::kPlt},           {"burstPstMax", BurstColumn::kPstMax},
    {"burstPltMax", BurstColumn::kPltMax},
};

template <typename T>
T* Find(const finder::FinderWindow& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

void ChooseBurst(const finder::FinderWindow& window, const QString& period, const QString& spread) {
    Choose(window, QStringLiteral("controllerBurst"));
    Choose(window, spread == QLatin1String("block") ? QStringLiteral("spreadBlock") : QStringLiteral("spreadEven"));
    TypeInto(Box(window, QStringLiteral("period")), period);
}

// Lets the background finish and delivers what it found.
void Settle(const finder::FinderWindow& window) {
    window.background().waitForIdle();
    QCoreApplication::processEvents();
}

}  // namespace

class FinderBurstTest : public FinderTest {
    Q_OBJECT

private slots:
    // 230 V, 50 Hz, 2000 W, 1000 W wanted: phase angle over Class A; burst
    // firing at 100 cycles gives the side-by-side's Pst, Plt and verdict,
    // and the curve's mark stands at its Pst, its points at the Pst of the
    // side by side over the curve's periods for this heater, exactly.
    void knownHeater() {
        TypeCase(*window_, "230", "50", "power", "2000", "watts", "1000");
        QCOMPARE(window_->finding().spectrum->verdict, cutoff::ClassAVerdict::kOver);
        QVERIFY2(window_->comparisonText().startsWith(QStringLiteral("Фазовое управление: выше пределов класса A")),
                 qPrintable(window_->comparisonText()));
        ChooseBurst(*window_, "100", "even");
        const cutoff::Mains mains{50, 230};
        const cutoff::Load heater{cutoff::LoadKind::kPower, 2000};
        // The real tarvel-table's side by side over the curve's periods, run
        // beside the rest (minutes under the sanitizers).
        const std::vector<std::int64_t>& periods = finder::curvePeriods();
        QStringList list;
        for (const std::int64_t m : periods) list << QString::number(m);
        const std::unique_ptr<QProcess> tableRun = StartTable(
            {"-u", "230", "-p", "2000", "--watts", "1000", "--compare", "--periods", list.join(u','), "--format", "json"});
        const burst::Comparison c = burst::Compare(mains, heater, 50, burst::kReferenceImpedance, periods);
        const auto at = [&c](std::int64_t m, burst::Spread spread) -> std::optional<burst::BurstFigures> {
            for (const burst::BurstFigures& b : c.burst)
                if (b.pattern.period_cycles == m && b.pattern.spread == spread) return b;
            return std::nullopt;
        };
        const burst::BurstFigures even100 = *at(100, burst::Spread::kEven);
        QCOMPARE(Box(*window_, "burstPst")->text(), QString::fromStdString(Cell(even100, BurstColumn::kPst)));
        QCOMPARE(Box(*window_, "burstPlt")->text(), QString::fromStdString(Cell(even100, BurstColumn::kPlt)));
        // The standard's meter reads about 1.4 for this heater on any even
        // pattern at half power: over both limits.
        QVERIFY(std::fabs(even100.pst - 1.4) < 0.1);
        QCOMPARE(Box(*window_, "burstVerdict")->text(), QStringLiteral("Выше норм фликера: Pst выше 1,0, Plt выше 0,65"));
        QVERIFY(window_->comparisonText().contains(QStringLiteral("Пакетное управление с периодом 100: выше норм фликера")));

        Settle(*window_);
        auto* picture = Find<finder::PeriodPicture>(*window_, "periodCurve");
        QVERIFY(!picture->computing());
        const PlotFrameCheck mark{picture->frame(), *picture->markerPoint()};
        QCOMPARE(mark.point, mark.frame.toPixel(100, even100.pst));
        // The curve is the heater's own: every point, both rules, the Pst
        // of the side by side over the curve's periods to the last digit,
        // stored and plotted, and what the real tarvel-table prints for
        // the same list (the shortest figure that reads back as the double).
        const std::optional<finder::PeriodCurve>& curve = window_->background().curve();
        QVERIFY(curve && curve->heater);
        QCOMPARE(curve->periods, periods);
        QString error;
        const QJsonObject table = QJsonDocument::fromJson(FinishTable(*tableRun, &error, 600'000)).object();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray rows = table["burst"].toArray();
        QCOMPARE(c.burst.size(), 2 * periods.size());
        QCOMPARE(std::size_t(rows.size()), 2 * periods.size());
        QJsonObject tableEven;
        for (std::size_t i = 0; i < 2 * periods.size(); ++i) {
            const burst::BurstFigures& b = c.burst[i];
            const QJsonObject row = rows[qsizetype(i)].toObject();
            const std::int64_t m = periods[i / 2];
            const burst::Spread spread = i % 2 == 0 ? burst::Spread::kEven : burst::Spread::kBlock;
            const QString where = QStringLiteral("M = %1, %2").arg(m).arg(row["spread"].toString());
            QCOMPARE(b.pattern.period_cycles, m);
            QCOMPARE(row["period_cycles"].toInteger(), m);
            QVERIFY(b.pattern.spread == spread);
            QCOMPARE(row["spread"].toString(),
                     spread == burst::Spread::kEven ? QStringLiteral("even") : QStringLiteral("block"));
            const double point = (spread == burst::Spread::kEven ? curve->even : curve->block)[i / 2];
            QVERIFY2(point == b.pst, qPrintable(where));
            QVERIFY2(point == row["pst"].toDouble(), qPrintable(where));
            const QPointF plotted = *picture->curvePoint(spread, i / 2);
            const QPointF expected = mark.frame.toPixel(static_cast<double>(m), b.pst);
            QVERIFY2(plotted.x() == expected.x() && plotted.y() == expected.y(), qPrintable(where));
            if (m == 100 && spread == burst::Spread::kEven) {
                tableEven = row;
                QVERIFY(plotted == mark.point);  // through the mark
            }
        }
        // And the real tarvel-table's side by side gives the mark's Pst,
        // the boxes' figures and the shortest block periods.
        QCOMPARE(tableEven["spread"].toString(), QStringLiteral("even"));
        QCOMPARE(tableEven["pst"].toDouble(), even100.pst);
        QCOMPARE(tableEven["plt"].toDouble(), even100.plt);
        QCOMPARE(tableEven["within_flicker"].toBool(), false);
        QCOMPARE(table["phase_angle"].toObject()["within_class_a"].toBool(), false);
        QVERIFY(std::fabs(mark.frame.yAt(mark.point.y()) - tableEven["pst"].toDouble()) < 1e-9);
        QCOMPARE(table["block_period_for_pst_cycles"].toInt(), int(*c.block_period_for_pst_cycles));
        QCOMPARE(table["block_period_for_plt_cycles"].toInt(), int(*c.block_period_for_plt_cycles));
        // The shortest block periods as the side-by-side finds them; about
        // 960 and 3,800 cycles.
        QCOMPARE(Box(*window_, "blockForPst")->text(), QString::number(*c.block_period_for_pst_cycles));
        QCOMPARE(Box(*window_, "blockForPlt")->text(), QString::number(*c.block_period_for_plt_cycles));
        QVERIFY(std::abs(*c.block_period_for_pst_cycles - 960) < 100);
        QVERIFY(std::abs(*c.block_period_for_plt_cycles - 3800) < 400);
        QCOMPARE(Box(*window_, "blockForPltSeconds")->text(),
                 QString::fromStdString(FormatNumber(RoundToDigits(*c.block_period_for_plt_cycles / 50.0, 1))));
        QVERIFY2(window_->comparisonText().contains(
                     QStringLiteral("позволил бы период блоком %1 периодов").arg(*c.block_period_for_plt_cycles)),
                 qPrintable(window_->comparisonText()));
    }

    // Every burst result is the core's figure for the same inputs, rounded
    // as tarvel-table's burst rows; without a load only the pattern's.
    void resultsAreTheCores_data() {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("wantedKind");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("spread");
        QTest::newRow("half, even over 100") << "230" << "50" << "2000" << "share" << "50" << "100" << "even";
        QTest::newRow("half, block over 10") << "230" << "50" << "2000" << "share" << "50" << "10" << "block";
        QTest::newRow("500 W of 1500, block over 1000") << "230" << "50" << "1500" << "watts" << "500" << "1000" << "block";
        QTest::newRow("a third, rounded to the lower power at a half") << "220" << "50" << "1000" << "share" << "12.5" << "4" << "even";
        QTest::newRow("120 V, 60 Hz: no verdict") << "120" << "60" << "1500" << "share" << "30" << "50" << "even";
        QTest::newRow("no load: the pattern alone") << "230" << "50" << "" << "share" << "25" << "8" << "even";
    }
    void resultsAreTheCores() {
        QFETCH(QString, voltage);
        QFETCH(QString, frequency);
        QFETCH(QString, load);
        QFETCH(QString, wantedKind);
        QFETCH(QString, wanted);
        QFETCH(QString, period);
        QFETCH(QString, spread);
        TypeCase(*window_, voltage, frequency, load.isEmpty() ? "none" : "power", load, wantedKind, wanted);
        ChooseBurst(*window_, period, spread);
        const cutoff::Mains mains{frequency.toDouble(), voltage.toDouble()};
        const cutoff::Load heater = load.isEmpty() ? cutoff::Load{}
                                                   : cutoff::Load{cutoff::LoadKind::kPower, load.toDouble()};
        const double share = wantedKind == QLatin1String("watts") ? 100 * wanted.toDouble() / load.toDouble()
                                                                  : wanted.toDouble();
        const burst::Pattern p = burst::PatternForShare(
            spread == QLatin1String("block") ? burst::Spread::kBlock : burst::Spread::kEven, period.toLongLong(), share);
        const burst::BurstFigures core = burst::FiguresFor(mains, heater, p, burst::kReferenceImpedance);
        for (const auto& [name, column] : kColumnBoxes) {
            const bool needsLoad = column != BurstColumn::kOnCycles && column != BurstColumn::kShare &&
                                   column != BurstColumn::kChanges;
            const QString expected = needsLoad && load.isEmpty() ? QStringLiteral("—")
                                                                 : QString::fromStdString(Cell(core, column));
            QCOMPARE(Box(*window_, name)->text(), expected);
        }
        QCOMPARE(Box(*window_, "burstVerdict")->text(),
                 load.isEmpty() ? QStringLiteral("—") : QString::fromStdString(finder::flickerVerdictText(core)));
        if (voltage == QLatin1String("120"))
            QCOMPARE(Box(*window_, "burstVerdict")->text(),
                     QString::fromStdString(table::FlickerScopeText(burst::FlickerScope::kVoltageOutside)));
    }

    // The period is whole, from 1 to 100,000 cycles, judged by the checks
    // that tarvel-table's options go through; a bad one says so under its
    // box and leaves burst firing's results without a value.
    void periodIsJudged_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("right");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1.5") << "1.5" << false;
        QTest::newRow("100001") << "100001" << false;
        QTest::newRow("1e9") << "1e9" << false;
        QTest::newRow("letters") << "ten" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("100000") << "100000" << true;
    }
    void periodIsJudged() {
        QFETCH(QString, period);
        QFETCH(bool, right);
        TypeCase(*window_, "230", "50", "power", "2000", "share", "50");
        ChooseBurst(*window_, period, "even");
        QCOMPARE(window_->finding().problem(finder::Input::kPeriod).empty(), right);
        QCOMPARE(window_->finding().burst.has_value(), right);
        QCOMPARE(qobject_cast<finder::ReasonLabel*>(Child(*window_, "periodProblem"))->reason().isEmpty(), right);
        if (!right) {
            QCOMPARE(Box(*window_, "burstPst")->text(), QString::fromUtf8(NoValueText.data(), NoValueText.size()));
            QVERIFY(!window_->finding().table);
        }
        table::Settings s;
        bool ok = false;
        s.burst.period = period.toDouble(&ok);
        if (ok) QCOMPARE(table::Check(s).Of(table::Setting::kBurst) == nullptr, right);
    }

    // The table of steps shows burst rows in tarvel-table's burst columns;
    // copied tab-separated, saved as CSV and as the C header of the
    // on-cycles.
    void tableFollowsTheWay() {
        TypeCase(*window_, "230", "50", "power", "2000", "share", "50");
        auto* view = window_->findChild<QTableView*>(QStringLiteral("table"));
        QCOMPARE(view->model()->columnCount(), 6);
        ChooseBurst(*window_, "100", "block");
        QCOMPARE(view->model()->columnCount(), 14);
        QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("доля, %"));
        const QString csv = window_->tableText(table::Format::kCsv);
        const QStringList lines = csv.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.front(), QStringLiteral("share_percent,on_cycles,period_cycles,power_w,voltage_v,current_a,"
                                               "changes_per_minute,voltage_change_percent,pst,pst_analytic,plt,"
                                               "within_flicker,pst_max_w,plt_max_w"));
        QCOMPARE(lines.size(), 13);  // the headings, 11 rows, and after the last CRLF nothing
        // 50 % of 100 cycles in a block: 50 on, 120·50/100 changes a minute.
        const QStringList half = lines[6].split(u',');
        QCOMPARE(half.mid(0, 3), (QStringList{"50", "50", "100"}));
        QCOMPARE(half[6], QStringLiteral("60"));
        QCOMPARE(half[11], QStringLiteral("false"));
        // 0 % switches nothing: no flicker at all.
        QCOMPARE(lines[1].split(u',')[8], QStringLiteral("0"));

        const QString header = window_->tableText(table::Format::kC);
        QVERIFY(header.contains(QStringLiteral("#define BURST_ON_CYCLES_PERIOD 100\n")));
        QVERIFY(header.contains(QStringLiteral("static const uint16_t burst_on_cycles[11] = {\n")));
        QVERIFY(header.contains(QStringLiteral("In one block")));
        QStringList entries;
        for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\\n +(\\d+), /\\*")).globalMatch(header))
            entries << m.captured(1);
        QCOMPARE(entries, (QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));

        // Byte for byte what the real tarvel-table writes for the same inputs.
        const QStringList arguments = TableArguments("230", "50", "power", "2000") +
                                      QStringList{"--burst", "100", "--spread", "block", "--share", "0:100:10", "--format"};
        QString error;
        QCOMPARE(QString::fromUtf8(RunTable(arguments + QStringList{"csv"}, &error)), csv);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(QString::fromUtf8(RunTable(arguments + QStringList{"c"}, &error)), header);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const auto* model = qobject_cast<const finder::StepTableModel*>(view->model());
        const QStringList copied = finder::tabSeparated(*model).split(u'\n');
        QCOMPARE(copied.front().split(u'\t').size(), 14);
        QCOMPARE(copied[6].split(u'\t').mid(0, 3), (QStringList{"50", "50", "100"}));
        // And back to phase angle: the cut-offs' table again.
        Choose(*window_, QStringLiteral("controllerPhase"));
        QCOMPARE(view->model()->columnCount(), 6);
        QVERIFY(window_->tableText(table::Format::kC).contains(QStringLiteral("cutoff_delay_us")));
    }

    // Values to pixels and back: the logarithmic axis of periods, the
    // strip's cells and the magnified terminal voltage.
    void picturesMapValues() {
        finder::PlotAxis log{1, 100'000, {}, {}};
        log.logarithmic = true;
        QCOMPARE(log.fraction(1), 0.0);
        QCOMPARE(log.fraction(100'000), 1.0);
        QVERIFY(std::fabs(log.fraction(std::sqrt(1e5)) - 0.5) < 1e-12);
        QVERIFY(std::fabs(log.valueAt(0.4) - 100) < 1e-9);

        TypeCase(*window_, "230", "50", "power", "2000", "share", "25");
        ChooseBurst(*window_, "8", "even");
        auto* pattern = Find<finder::PatternPicture>(*window_, "pattern");
        QCOMPARE(pattern->shownCycles(), 8);
        // Two of eight, evenly: cycles 3 and 7 (⌊(k+1)·2/8⌋ > ⌊k·2/8⌋).
        for (int k = 0; k < 8; ++k) QCOMPARE(pattern->isOn(k), k == 3 || k == 7);
        const QRectF first = pattern->cellRect(0);
        QVERIFY(std::fabs(pattern->cellRect(7).left() - (first.left() + 7 * first.width())) < 1e-9);
        QVERIFY(std::fabs(pattern->cellRect(7).right() - pattern->voltageFrame().area().right()) < 1e-9);
        // The step to scale: from 230 V to 230·(1 − d), 1/1.6 of the
        // magnified axis's height.
        const finder::PlotFrame f = pattern->voltageFrame();
        const double d = window_->finding().burst->step_percent / 100;
        QVERIFY(std::fabs(*pattern->onVoltage() - 230 * (1 - d)) < 1e-9);
        const double drop = f.toPixel(0, *pattern->onVoltage()).y() - f.toPixel(0, pattern->offVoltage()).y();
        QVERIFY(std::fabs(drop - f.area().height() / 1.6) < 1e-6);
        TypeInto(Box(*window_, "period"), "1000");
        QCOMPARE(pattern->shownCycles(), 100);

        auto* period = Find<finder::PeriodPicture>(*window_, "periodCurve");
        const finder::PlotFrame p = period->frame();
        QVERIFY(std::fabs(p.toPixel(10, 0).x() - (p.area().left() + p.area().width() / 5)) < 1e-9);
        QVERIFY(std::fabs(p.xAt(p.toPixel(3000, 0).x()) - 3000) < 1e-6);
        QVERIFY(std::fabs(period->markerPoint()->x() - p.toPixel(1000, 0).x()) < 1e-9);
    }

    // The single Pst first, the curve once computed; an edit that makes a
    // curve stale drops it, and the picture says it is computing. A heater
    // of another power on the same share gets the curve at 1 % scaled at
    // once and its own after it; one computed for a heater typed over
    // never lands.
    void staleCurvesAreDropped() {
        TypeCase(*window_, "230", "50", "power", "2000", "share", "50");
        ChooseBurst(*window_, "100", "even");
        auto* picture = Find<finder::PeriodPicture>(*window_, "periodCurve");
        QVERIFY(picture->markerPoint().has_value());
        QVERIFY(picture->computing());
        QCOMPARE(Box(*window_, "blockForPst")->text(), QStringLiteral("расчёт…"));
        TypeInto(Box(*window_, "wanted"), "30");
        Settle(*window_);
        const finder::BurstBackground& background = window_->background();
        QVERIFY(!picture->computing());
        QCOMPARE(background.curve()->key.share_percent, 30.0);
        QVERIFY(background.curve()->heater.has_value());

        // Whenever anything arrives from now on, a heater's own curve is the
        // one in the load box then.
        int wrongHeater = 0;
        const QMetaObject::Connection watch = connect(&background, &finder::BurstBackground::updated, this, [&] {
            const finder::Finding& f = window_->finding();
            const std::optional<finder::PeriodCurve>& curve = background.curve();
            if (curve && curve->heater && (!f.hasLoad() || *curve->heater != finder::curveHeaterFor(*f.mains, *f.load)))
                ++wrongHeater;
        });
        TypeInto(Box(*window_, "load"), "1000");
        QVERIFY(!picture->computing());
        QVERIFY(!background.curve()->heater.has_value());
        QCOMPARE(Box(*window_, "blockForPst")->text(), QStringLiteral("расчёт…"));
        // Scaled, the curve at 100 cycles is within 1 % of the mark, the
        // meter's own reading for this heater.
        const std::vector<std::int64_t>& periods = finder::curvePeriods();
        const std::size_t at100 = std::size_t(std::find(periods.begin(), periods.end(), 100) - periods.begin());
        const double mark = window_->finding().burst->pst;
        QVERIFY(std::fabs(picture->frame().yAt(picture->curvePoint(burst::Spread::kEven, at100)->y()) - mark) <=
                0.01 * mark);
        // 1000 W's own curve computed but not yet delivered when the load
        // changes again: dropped.
        window_->background().waitForThreads();
        QVERIFY(background.busy());
        TypeInto(Box(*window_, "load"), "1500");
        Settle(*window_);
        disconnect(watch);
        QCOMPARE(wrongHeater, 0);
        QVERIFY(Box(*window_, "blockForPst")->text() != QStringLiteral("расчёт…"));
        const cutoff::Load heater{cutoff::LoadKind::kPower, 1500};
        QVERIFY(background.curve()->heater == finder::curveHeaterFor(cutoff::Mains{50, 230}, heater));
        QVERIFY(picture->curvePoint(burst::Spread::kEven, at100) == picture->markerPoint());
    }

    // Switching the way moves none of the boxes both share, nor the window.
    void switchingTheWayMovesNothing() {
        TypeCase(*window_, "230", "50", "power", "2000", "watts", "1000");
        const QStringList shared = {"voltage", "frequency", "load", "wanted", "step"};
        const auto geometries = [&] {
            QList<QRect> g;
            for (const QString& name : shared) g << Box(*window_, name)->geometry();
            g << QRect(QPoint(), window_->size());
            g << Child(*window_, "comparison")->geometry();
            return g;
        };
        const QList<QRect> before = geometries();
        Choose(*window_, QStringLiteral("controllerBurst"));
        QCoreApplication::processEvents();
        QCOMPARE(geometries(), before);
        TypeInto(Box(*window_, "period"), "ten");
        QCoreApplication::processEvents();
        QCOMPARE(geometries(), before);
        Choose(*window_, QStringLiteral("controllerPhase"));
        QCoreApplication::processEvents();
        QCOMPARE(geometries(), before);
    }

    // The Russian captions, with the language set to Russian (as the other
    // tests run, but said here where the captions are the point).
    void russianCaptions() {
        UseLanguage(Language::Russian);
        window_ = OpenFinder();
        QVERIFY(window_);
        QCOMPARE(Find<QRadioButton>(*window_, "controllerPhase")->text(), QStringLiteral("Фазовое управление"));
        QCOMPARE(Find<QRadioButton>(*window_, "controllerBurst")->text(),
                 QStringLiteral("Пакетное управление (целые периоды)"));
        QCOMPARE(Find<QRadioButton>(*window_, "spreadEven")->text(), QStringLiteral("равномерно"));
        QCOMPARE(Find<QRadioButton>(*window_, "spreadBlock")->text(), QStringLiteral("блоком"));
        QCOMPARE(Box(*window_, "period")->accessibleName(), QStringLiteral("Период, периодов сети"));
        TypeCase(*window_, "230", "50", "power", "2000", "share", "50");
        ChooseBurst(*window_, "5000", "block");
        QCOMPARE(Box(*window_, "burstVerdict")->text(), QStringLiteral("В пределах норм фликера"));
        Settle(*window_);
    }

private:
    struct PlotFrameCheck {
        finder::PlotFrame frame;
        QPointF point;
    };
};

QTEST_MAIN(FinderBurstTest)
#include "finder_burst_test.moc"
