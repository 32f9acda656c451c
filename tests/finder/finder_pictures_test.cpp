// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's pictures: the curve's marker sits at the found angle and
// value by the picture's own mapping, and is drawn there; one mains period
// is filled from the cut-off to the end of each half-wave and not before;
// the harmonics' bars stand at the real tarvel-table's currents (or shares
// of the fundamental) with their limits marked, red exactly where an order
// is above its limit, under them the verdict of Class A in each situation.
// Run at scale 1 and 2, which checks the drawing in the screen's pixels,
// and on a virtual X server as the real window.
#include <QFontMetricsF>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

#include "class_a_note.h"
#include "curve_picture.h"
#include "finder_support.h"
#include "spectrum_picture.h"
#include "wave_picture.h"

using namespace tarvel;
using namespace tarvel::finder;
using namespace tarvel::testing;

namespace {

// The picture as drawn on the screen, in the screen's pixels.
QImage Drawn(QWidget& widget) { return widget.grab().toImage(); }

QColor PixelAt(const QImage& image, QPointF logical) {
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
}

int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

const QColor kRed(220, 60, 40);

// One order of tarvel-table's spectrum in CSV: numbers in their shortest
// exact form, an empty field where there is none.
struct Order {
    double percent = NAN;
    double current = NAN;
    double limit = NAN;
    QString within;  // "true", "false" or empty
};

QMap<int, Order> SpectrumOf(const QStringList& arguments, QString* error) {
    const QByteArray csv = RunTable(arguments + QStringList{"--harmonics", "--format", "csv"}, error);
    QMap<int, Order> orders;
    const QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(','));
        const auto number = [&](qsizetype k) { return k < f.size() && !f[k].isEmpty() ? f[k].toDouble() : NAN; };
        orders[f[0].toInt()] = {number(1), number(2), number(3), f.size() > 4 ? f[4] : QString()};
    }
    return orders;
}

// tarvel-table's verdict: the text spectrum's lines between the table's
// blank line and the note, joined (they are wrapped as the note is).
QString VerdictOf(const QStringList& arguments, QString* error) {
    const QStringList lines =
        QString::fromUtf8(RunTable(arguments + QStringList{"--harmonics"}, error)).split(QLatin1Char('\n'));
    const QString note = QString::fromUtf8(table::ClassANote().data(), qsizetype(table::ClassANote().size()));
    const qsizetype at = lines.indexOf(note.section(QLatin1Char('\n'), 0, 0));
    if (at <= 0) return {};
    qsizetype from = at;
    while (from > 0 && !lines[from - 1].isEmpty()) --from;
    return lines.mid(from, at - from).join(QLatin1Char(' '));
}

}  // namespace

class FinderPicturesTest : public FinderTest {
    Q_OBJECT

private:
    CurvePicture* curve() { return window_->findChild<CurvePicture*>("curve"); }
    WavePicture* wave() { return window_->findChild<WavePicture*>("wave"); }
    SpectrumPicture* spectrum() { return window_->findChild<SpectrumPicture*>("spectrum"); }
    QList<QWidget*> pictures() { return {curve(), wave(), spectrum()}; }

private slots:
    // The ticks of known axes, worked out by hand: one period at 50 Hz in
    // steps of 5 ms, powers up to 1 kW in steps of 200 W, a range across 0
    // through it, and one that starts off a tick.
    void ticksOfKnownAxes() {
        QCOMPARE(niceTicks(0, 20, 6), (std::vector<double>{0, 5, 10, 15, 20}));
        QCOMPARE(niceTicks(0, 1000, 5), (std::vector<double>{0, 200, 400, 600, 800, 1000}));
        QCOMPARE(niceTicks(-1.5, 1.5, 4), (std::vector<double>{-1, 0, 1}));
        QCOMPARE(niceTicks(0.13, 0.61, 5), (std::vector<double>{0.2, 0.3, 0.4, 0.5, 0.6}));
        QVERIFY(niceTicks(5, 5, 4).empty());
    }

    void markerSitsAtTheFoundAngle_data() {
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("wantedKind");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<double>("angle");  // as tarvel-table's README gives it, to 0.01°
        QTest::addColumn<double>("value");  // W with a load, % without
        QTest::newRow("1000 W, 500 W: the middle") << "power" << "1000" << "watts" << "500" << 90.0 << 500.0;
        QTest::newRow("2000 W, 500 W") << "power" << "2000" << "watts" << "500" << 113.83 << 500.0;
        QTest::newRow("2000 W, 1500 W") << "power" << "2000" << "watts" << "1500" << 66.17 << 1500.0;
        QTest::newRow("100 %: the left end") << "power" << "1000" << "share" << "100" << 0.0 << 1000.0;
        QTest::newRow("0 W: the right end") << "current" << "5" << "watts" << "0" << 180.0 << 0.0;
        QTest::newRow("no load, 25 %") << "none" << "" << "share" << "25" << 113.83 << 25.0;
    }
    void markerSitsAtTheFoundAngle() {
        QFETCH(QString, loadKind);
        QFETCH(QString, load);
        QFETCH(QString, wantedKind);
        QFETCH(QString, wanted);
        QFETCH(double, angle);
        QFETCH(double, value);
        TypeCase(*window_, "220", "50", loadKind, load, wantedKind, wanted);
        for (QSize size : {QSize(1000, 740), QSize(1400, 1000)}) {
            window_->resize(size);
            QTest::qWait(0);
            const std::optional<QPointF> marker = curve()->markerPoint();
            QVERIFY(marker);
            const PlotFrame frame = curve()->frame();
            const QRectF area = frame.area();
            // Angles run across the area from 0 at its left to 180 at its right.
            QVERIFY2(std::fabs(marker->x() - (area.left() + angle / 180 * area.width())) <= 0.005 / 180 * area.width(),
                     qPrintable(QString::number(frame.xAt(marker->x()), 'g', 10)));
            QVERIFY(std::fabs(frame.yAt(marker->y()) - value) <= 1e-9 * std::max(1.0, value));
            QVERIFY(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(*marker));
            // And the marker is drawn there.
            const QColor drawn = PixelAt(Drawn(*curve()), *marker);
            QVERIFY2(Distance(drawn, kRed) < 40, qPrintable(drawn.name()));
        }
    }

    void noMarkerWithoutACutoff() {
        TypeCase(*window_, "220", "50", "power", "1000", "watts", "1500");
        QVERIFY(!curve()->markerPoint());
        QVERIFY(!wave()->cutoffMs());
    }

    void waveIsFilledFromTheCutoff_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("wanted");  // % of full power
        QTest::addColumn<double>("cutoff");   // ms
        QTest::newRow("50 Hz, 50 %") << "50" << "50" << 5.0;
        QTest::newRow("60 Hz, 50 %") << "60" << "50" << 1000.0 / 60 / 4;
        QTest::newRow("50 Hz, 25 %") << "50" << "25" << 113.83 / 18;
    }
    void waveIsFilledFromTheCutoff() {
        QFETCH(QString, frequency);
        QFETCH(QString, wanted);
        QFETCH(double, cutoff);
        TypeCase(*window_, "220", frequency, "power", "1000", "share", wanted);
        QVERIFY(wave()->cutoffMs());
        QVERIFY(std::fabs(*wave()->cutoffMs() - cutoff) < 0.001);
        const double period = 1000 / frequency.toDouble();
        const double half = period / 2;
        const double peak = 220 * std::numbers::sqrt2;
        const auto under = [&](double t) {  // halfway between the zero line and the wave
            return wave()->frame().toPixel(t, peak * std::sin(2 * std::numbers::pi * t / period) / 2);
        };
        const QImage image = Drawn(*wave());
        // The background of the area, off the grid's lines: just inside its
        // top left corner.
        const QColor background = PixelAt(image, wave()->frame().area().topLeft() + QPointF(3, 3));
        for (double start : {0.0, half}) {
            const QPointF before = under(start + cutoff * 0.45);
            const QPointF after = under(start + cutoff + (half - cutoff) * 0.55);
            QVERIFY2(Distance(PixelAt(image, before), background) < 30,
                     qPrintable(PixelAt(image, before).name() + " " + background.name()));
            QVERIFY2(Distance(PixelAt(image, after), background) >= 30,
                     qPrintable(PixelAt(image, after).name() + " " + background.name()));
        }
    }

    // The known case as a user sees it: the window by its title, both
    // pictures on the screen, the cut-off of a quarter period.
    void knownCaseOnTheScreen() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Подбор отсечки"));
        TypeCase(*window_, "220", "50", "power", "1000", "watts", "500");
        QCOMPARE(Box(*window_, "angle")->text(), QStringLiteral("90"));
        QCOMPARE(Box(*window_, "time")->text(), QStringLiteral("5"));
        for (QWidget* picture : pictures()) {
            QVERIFY(picture->isVisible());
            QVERIFY2(picture->width() >= picture->minimumSizeHint().width() &&
                         picture->height() >= picture->minimumSizeHint().height(),
                     qPrintable(picture->objectName()));
        }
        QVERIFY(curve()->markerPoint());
        QCOMPARE(*wave()->cutoffMs(), 5.0);
        QVERIFY(spectrum()->barRect(3));
    }

    // Each order's bar from 0 up to its current in A (with a load) or its
    // share of the fundamental in % (without), by the picture's own
    // mapping, at the real tarvel-table's unrounded values; its limit
    // marked where Class A compares, and the bar red exactly where
    // tarvel-table says the order is above it. At two sizes of the window.
    void barsStandAtTheirCurrents_data() {
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("share");
        QTest::addColumn<bool>("limits");    // whether limits are marked
        QTest::addColumn<QString>("orders");  // those in red
        QTest::newRow("1000 W at half: 15 to 39 over")
            << "power" << "1000" << "50" << true << "15 17 19 21 23 25 27 29 31 33 35 37 39";
        QTest::newRow("758 W at half: within") << "power" << "758" << "50" << true << "";
        QTest::newRow("759 W at half: the 15th over") << "power" << "759" << "50" << true << "15";
        QTest::newRow("3 kW at half: every order over")
            << "power" << "3000" << "50" << true << "3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33 35 37 39";
        QTest::newRow("8.7 A at 80 %: 5 and 9 to 39 over")
            << "current" << "8.7" << "80" << true << "5 9 11 13 15 17 19 21 23 25 27 29 31 33 35 37 39";
        // Orders 15 to 39 within a per cent of their limits, on either side.
        QTest::newRow("4 A at 80 %: some high orders over")
            << "current" << "4" << "80" << true << "15 17 21 23 29 35";
        QTest::newRow("2 A at 80 %: within") << "current" << "2" << "80" << true << "";
        QTest::newRow("above 16 A: no limits") << "power" << "5000" << "50" << false << "";
        QTest::newRow("no load: % of the fundamental") << "none" << "" << "30" << false << "";
        QTest::newRow("no current flows") << "power" << "1000" << "0" << true << "";
    }
    void barsStandAtTheirCurrents() {
        QFETCH(QString, loadKind);
        QFETCH(QString, load);
        QFETCH(QString, share);
        QFETCH(bool, limits);
        QFETCH(QString, orders);
        TypeCase(*window_, "230", "50", loadKind, load, "share", share);
        QString error;
        const QMap<int, Order> table = SpectrumOf(TableArguments("230", "50", loadKind, load) + QStringList{"--share", share}, &error);
        QVERIFY2(table.size() == 20, qPrintable(error));
        const QStringList red = orders.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool amperes = loadKind != QLatin1String("none");
        QCOMPARE(spectrum()->inAmperes(), amperes);

        for (QSize size : {QSize(1280, 740), QSize(1600, 1000)}) {
            window_->resize(size);
            QTest::qWait(0);
            const PlotFrame frame = spectrum()->frame();
            const QImage image = Drawn(*spectrum());
            // The area's background, away from the bars: its top left corner.
            const QColor background = PixelAt(image, frame.area().topLeft() + QPointF(2, 2));
            const QColor ink = spectrum()->palette().color(QPalette::Text);
            int seenRed = 0, seenOther = 0;
            QVERIFY(!spectrum()->barRect(1) && !spectrum()->barRect(41));
            for (int n = 3; n <= 39; n += 2) {
                const Order& o = table[n];
                const double value = amperes ? o.current : o.percent;
                const std::optional<QRectF> bar = spectrum()->barRect(n);
                QVERIFY(bar);
                const double top = frame.yAt(frame.area().top());
                QVERIFY2(std::fabs(frame.yAt(bar->top()) - value) <= 1e-9 * top,
                         qPrintable(QStringLiteral("order %1: %2 against %3").arg(n).arg(frame.yAt(bar->top())).arg(value)));
                QVERIFY(std::fabs(frame.yAt(bar->bottom())) <= 1e-9 * top);
                QVERIFY(std::fabs(frame.xAt(bar->center().x()) - n) < 1e-9);
                const QRectF inside = frame.area().adjusted(-0.5, -0.5, 0.5, 0.5);
                QVERIFY(inside.contains(bar->topLeft()) && inside.contains(bar->bottomRight()));
                // Red exactly where above the limit.
                const bool over = red.contains(QString::number(n));
                QCOMPARE(o.within, !amperes || !limits ? QString() : over ? QStringLiteral("false") : QStringLiteral("true"));
                QCOMPARE(spectrum()->over(n), over);
                const std::optional<double> limitY = spectrum()->limitY(n);
                // The bar's colour off its limit's mark, which may cross it,
                // and off its antialiased edges: the lowest row inside the
                // bar that is clear of both, if the bar has one.
                const auto offMark = [&](double y) { return !limitY || std::fabs(y - *limitY) > 3; };
                std::optional<QPointF> sample;
                for (double y = bar->bottom() - 1.5; y >= bar->top() + 1.5 && !sample; y -= 1)
                    if (offMark(y)) sample = QPointF(bar->center().x(), y);
                if (sample) {
                    const QColor drawn = PixelAt(image, *sample);
                    QVERIFY2((Distance(drawn, kRed) < 40) == over, qPrintable(QString::number(n) + " " + drawn.name()));
                    QVERIFY(Distance(drawn, background) >= 60);
                    ++(over ? seenRed : seenOther);
                    // Drawn up to its top and no higher, off the limit's mark.
                    const QPointF under(bar->center().x(), bar->top() + 2), above(bar->center().x(), bar->top() - 3);
                    if (bar->height() >= 4 && offMark(under.y()))
                        QVERIFY(Distance(PixelAt(image, under), drawn) < 40);
                    if (offMark(above.y())) QVERIFY(Distance(PixelAt(image, above), drawn) >= 60);
                }
                // The limit's mark, wider than the bar: beside it, level with the limit.
                QCOMPARE(bool(limitY), limits);
                if (limitY) {
                    QVERIFY(std::fabs(frame.yAt(*limitY) - o.limit) <= 1e-9 * top);
                    const QPointF beside(bar->right() + 0.4 * (frame.toPixel(n + 0.85, 0).x() - bar->right()), *limitY);
                    QVERIFY2(Distance(PixelAt(image, beside), ink) < 60, qPrintable(QString::number(n)));
                }
            }
            // Where bars are seen at all, both kinds appear as they should.
            if (share != QLatin1String("0")) {
                QCOMPARE(seenRed > 0, !red.isEmpty());
                QVERIFY(seenOther > 0 || red.size() == 19);
            }
        }
    }

    // The verdict under the bars in each situation, as tarvel-table says it
    // in its text, and also told to a screen reader; the note on what the
    // comparison is is the picture's tooltip.
    void verdictInEachSituation_data() {
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("within") << "power" << "758" << "50" << "В пределах класса A: гармоники 3–39 не выше своих пределов.";
        QTest::newRow("over, the orders named")
            << "power" << "1000" << "50"
            << "Выше пределов класса A гармоники 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39.";
        QTest::newRow("over, one order") << "power" << "759" << "50" << "Выше пределов класса A гармоника 15.";
        QTest::newRow("not covered above 16 A")
            << "power" << "5000" << "50"
            << "Класс A здесь не определён: его пределы установлены для сети 220–240 В, 50 или 60 Гц, и оборудования "
               "с током до 16 А, а полный ток нагрузки 21.74 А.";
        QTest::newRow("no load") << "none" << "" << "50"
                                 << "Для сравнения с пределами класса A нужна нагрузка (мощность, ток или сопротивление).";
    }
    void verdictInEachSituation() {
        QFETCH(QString, loadKind);
        QFETCH(QString, load);
        QFETCH(QString, share);
        QFETCH(QString, verdict);
        TypeCase(*window_, "230", "50", loadKind, load, "share", share);
        QCOMPARE(spectrum()->verdict(), verdict);
        QString error;
        QCOMPARE(VerdictOf(TableArguments("230", "50", loadKind, load) + QStringList{"--share", share}, &error), verdict);
        QVERIFY(spectrum()->accessibleDescription().startsWith(verdict));
        QCOMPARE(spectrum()->toolTip(), QString::fromUtf8(table::ClassANote().data(), qsizetype(table::ClassANote().size())));

        // Written in whole under the frame, within the picture.
        for (QSize size : {QSize(1280, 740), QSize(1600, 1000)}) {
            window_->resize(size);
            QTest::qWait(0);
            const QRectF place = spectrum()->verdictRect();
            QVERIFY(place.top() > spectrum()->frame().area().bottom() + QFontMetricsF(spectrum()->font()).height());
            QVERIFY(QRectF(spectrum()->rect()).contains(place));
            const QRectF needed = QFontMetricsF(spectrum()->font())
                                      .boundingRect(QRectF(0, 0, place.width(), 1e6), Qt::TextWordWrap, verdict);
            QVERIFY(needed.height() <= place.height());
            // And something is drawn there: the ink of the letters.
            const QImage image = Drawn(*spectrum());
            const QColor background = PixelAt(image, place.topLeft() + QPointF(1, 1));
            int inked = 0;
            for (double y = place.top(); y < place.bottom(); y += 1)
                for (double x = place.left(); x < place.right(); x += 1)
                    inked += Distance(PixelAt(image, {x, y}), background) > 200;
            QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
        }
    }

    // Class A's scope, one table of cases through both programs, in and
    // just outside each of its edges: outside, the currents still show, but
    // the verdict says which of voltage, frequency and current is outside,
    // and no limit, verdict or largest load is given, by the window (results,
    // the picture's marks) nor by tarvel-table in any format.
    void classAScopeInBothPrograms_data() {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("outside");  // what the verdict names; empty within the scope
        QTest::newRow("219.99 V") << "219.99" << "50" << "power" << "700" << "напряжение 219.99 В";
        QTest::newRow("220 V") << "220" << "50" << "power" << "700" << "";
        QTest::newRow("240 V") << "240" << "50" << "power" << "700" << "";
        QTest::newRow("240.01 V") << "240.01" << "50" << "power" << "700" << "напряжение 240.01 В";
        QTest::newRow("49.9 Hz") << "230" << "49.9" << "power" << "700" << "частота 49.9 Гц";
        QTest::newRow("50 Hz") << "230" << "50" << "power" << "700" << "";
        QTest::newRow("60 Hz") << "230" << "60" << "power" << "700" << "";
        QTest::newRow("60.1 Hz") << "230" << "60.1" << "power" << "700" << "частота 60.1 Гц";
        QTest::newRow("16 A") << "230" << "50" << "current" << "16" << "";
        QTest::newRow("16.01 A") << "230" << "50" << "current" << "16.01" << "полный ток нагрузки 16.01 А";
        QTest::newRow("120 V, 60 Hz, 1500 W") << "120" << "60" << "power" << "1500" << "напряжение 120 В";
        QTest::newRow("10 kV") << "10000" << "50" << "power" << "1500" << "напряжение 10000 В";
        QTest::newRow("120 V without a load") << "120" << "60" << "none" << "" << "напряжение 120 В";
        QTest::newRow("all three") << "120" << "49.9" << "current" << "20" << "напряжение 120 В, частота 49.9 Гц, полный ток нагрузки 20 А";
    }
    void classAScopeInBothPrograms() {
        QFETCH(QString, voltage);
        QFETCH(QString, frequency);
        QFETCH(QString, loadKind);
        QFETCH(QString, load);
        QFETCH(QString, outside);
        const bool in = outside.isEmpty();
        const bool withLoad = loadKind != QLatin1String("none");
        const QString undefined = QStringLiteral(
            "Класс A здесь не определён: его пределы установлены для сети 220–240 В, 50 или 60 Гц, и оборудования "
            "с током до 16 А, а %1.").arg(outside);
        TypeCase(*window_, voltage, frequency, loadKind, load, "share", "50");
        // The window.
        QVERIFY(spectrum()->barRect(3));  // the currents still show
        if (in) {
            QVERIFY(!spectrum()->verdict().startsWith(QStringLiteral("Класс A здесь не определён")));
            QCOMPARE(bool(spectrum()->limitY(3)), withLoad);
            QVERIFY(Box(*window_, "classAMax")->text() != QStringLiteral("—"));
        } else {
            QCOMPARE(spectrum()->verdict(), undefined);
            QVERIFY(!spectrum()->limitY(3));
            for (int n = 3; n <= 39; n += 2) QVERIFY(!spectrum()->over(n));
            QCOMPARE(Box(*window_, "classAMax")->text(), QStringLiteral("—"));
        }
        // tarvel-table, every format, --harmonics and --grid.
        QString error;
        const QStringList args = TableArguments(voltage, frequency, loadKind, load) + QStringList{"--share", "50"};
        QCOMPARE(VerdictOf(args, &error), spectrum()->verdict());
        const QMap<int, Order> orders = SpectrumOf(args, &error);
        QCOMPARE(orders.size(), 20);
        for (auto it = orders.begin(); it != orders.end(); ++it) {
            if (withLoad) QVERIFY(it->current > 0);
            if (it.key() == 1 || !withLoad) continue;
            QCOMPARE(std::isnan(it->limit), !in);
            QCOMPARE(it->within.isEmpty(), !in);
        }
        const QJsonObject json =
            QJsonDocument::fromJson(RunTable(args + QStringList{"--harmonics", "--format", "json"}, &error)).object();
        QVERIFY2(!json.isEmpty(), qPrintable(error));
        QCOMPARE(json.value("class_a_max_w").isNull(), !in);
        if (withLoad) QCOMPARE(json.value("within_class_a").isNull(), !in);
        const QStringList grid = QString::fromUtf8(RunTable(args + QStringList{"--grid", "--format", "csv"}, &error))
                                     .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(grid.size(), 2);
        QCOMPARE(grid[0].section(',', -1), QStringLiteral("class_a_max_w"));
        QCOMPARE(grid[1].section(',', -1).isEmpty(), !in);
        const QString text = QString::fromUtf8(RunTable(args + QStringList{"--grid"}, &error));
        QCOMPARE(text.contains(QStringLiteral("Класс A здесь не определён")), !in);
    }

    // Without a cut-off (a wrong box) nothing is drawn and nothing concluded.
    void noBarsWithoutACutoff() {
        TypeCase(*window_, "230", "50", "power", "1000", "watts", "1500");
        QVERIFY(!spectrum()->barRect(3));
        QVERIFY(!spectrum()->limitY(3));
        QVERIFY(spectrum()->verdict().isEmpty());
    }

    // Drawn in the screen's own pixels: twice the logical size at scale 2.
    void drawnAtTheScreensDensity() {
        const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        for (QWidget* picture : pictures()) {
            const QImage image = Drawn(*picture);
            QCOMPARE(image.devicePixelRatio(), scale);
            QCOMPARE(image.width(), qRound(picture->width() * scale));
        }
    }
};

QTEST_MAIN(FinderPicturesTest)
#include "finder_pictures_test.moc"
