// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-off functions against the calculator itself, bit for bit, and the
// inverse: its exact ends, its bound over dense sweeps of shares, and that
// it falls with the share.
#include "cutoff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calculator_driver.h"
#include "number_text.h"

namespace tarvel::cutoff {
namespace {

using testing::CutoffMode;
using testing::DrivenCalculator;

struct Case {
    const char* name;
    Mains mains;
    Load load;
};

const Case kSetups[] = {
    {"1000 W at 220 V 50 Hz", {50, 220}, {LoadKind::kPower, 1000}},
    {"2000 W at 230 V 60 Hz", {60, 230}, {LoadKind::kPower, 2000}},
    {"10 A at 220 V 50 Hz", {50, 220}, {LoadKind::kCurrent, 10}},
    {"12.34 A at 120 V 60 Hz", {60, 120}, {LoadKind::kCurrent, 12.34}},
    {"48.4 Ohm at 220 V 50 Hz", {50, 220}, {LoadKind::kResistance, 48.4}},
    {"7 Ohm at 240 V 13.7 Hz", {13.7, 240}, {LoadKind::kResistance, 7}},
};

std::string Rounded(double value) { return FormatNumber(RoundToDigits(value, 1)); }

// Inside the half-wave the share, the power, and the current and voltage
// after regulation as the calculator shows them, are the calculator's own.
TEST(CutoffForward, AngleRowsAreTheCalculatorsBitForBit) {
    for (const Case& s : kSetups) {
        for (double angle : {1e-9, 0.5, 1.0, 17.3, 45.0, 60.0, 89.99, 90.0, 120.5, 170.0, 179.9,
                             179.99999}) {
            const Row row = RowAtAngle(s.mains, s.load, angle);
            DrivenCalculator driven(s.mains, s.load, CutoffMode::kAngle, angle);
            const Calculator& c = driven.calculator;
            EXPECT_EQ(row.time_ms, c.CutoffMs()) << s.name << ", " << angle;
            if (c.PeriodPercent() <= 0) {
                // The residue of the calculator's pi: nothing flows, in every figure.
                EXPECT_EQ(row.share_percent, 0) << s.name << ", " << angle;
                EXPECT_EQ(row.power_w, 0) << s.name << ", " << angle;
                EXPECT_EQ(row.current_a, 0) << s.name << ", " << angle;
                EXPECT_EQ(row.voltage_v, 0) << s.name << ", " << angle;
                continue;
            }
            EXPECT_EQ(row.share_percent, c.PeriodPercent()) << s.name << ", " << angle;
            EXPECT_EQ(row.power_w, c.PowerAfter()) << s.name << ", " << angle;
            EXPECT_EQ(Rounded(row.current_a), c.Text(Field::Text12)) << s.name << ", " << angle;
            EXPECT_EQ(Rounded(row.voltage_v), c.Text(Field::Text13)) << s.name << ", " << angle;
        }
    }
}

// Near the end of the half-wave the formulas give a share of 0 or below:
// the row lets nothing through, never a negative share or power.
TEST(CutoffForward, NoNegativeShareOrPowerNearTheEnd) {
    int residues = 0;
    for (const Case& s : kSetups) {
        for (double angle = 179.99; angle < 180; angle += 1e-6) {
            const Row row = RowAtAngle(s.mains, s.load, angle);
            const Row by_time = RowAtCutoffMs(s.mains, s.load, CutoffMsAtAngle(s.mains.frequency_hz, angle));
            for (const Row& r : {row, by_time}) {
                ASSERT_GE(r.share_percent, 0) << s.name << ", " << angle;
                ASSERT_GE(r.power_w, 0) << s.name << ", " << angle;
                if (r.share_percent == 0) {
                    EXPECT_EQ(r.power_w + r.current_a + r.voltage_v, 0) << angle;
                }
            }
            residues += PeriodPercentAt(s.mains.frequency_hz, row.time_ms) < 0;
        }
    }
    EXPECT_GT(residues, 0);  // the residue is there to be mended
}

TEST(CutoffForward, TimeRowsAreTheCalculatorsBitForBit) {
    for (const Case& s : kSetups) {
        const double half = HalfPeriodMs(s.mains.frequency_hz);
        for (double part : {1e-7, 0.05, 0.25, 0.5, 0.7351, 0.999}) {
            const double time = half * part;
            const Row row = RowAtCutoffMs(s.mains, s.load, time);
            DrivenCalculator driven(s.mains, s.load, CutoffMode::kTime, time);
            const Calculator& c = driven.calculator;
            EXPECT_EQ(row.share_percent, c.PeriodPercent()) << s.name << ", " << time;
            EXPECT_EQ(row.power_w, c.PowerAfter()) << s.name << ", " << time;
            EXPECT_EQ(Rounded(row.current_a), c.Text(Field::Text12)) << s.name << ", " << time;
            EXPECT_EQ(Rounded(row.voltage_v), c.Text(Field::Text13)) << s.name << ", " << time;
            EXPECT_GT(row.angle_deg, 0);
            EXPECT_LT(row.angle_deg, 180);
        }
    }
}

// No cut-off is the load as it is: the calculator's values before
// regulation, not the formulas' values at a cut-off of 0.
TEST(CutoffForward, NoCutoffIsTheLoadWithoutRegulation) {
    const double full_current[] = {1000.0 / 220, 2000.0 / 230, 10, 12.34, 220 / 48.4, 240.0 / 7};
    for (std::size_t i = 0; i < std::size(kSetups); ++i) {
        const Case& s = kSetups[i];
        for (const Row& row : {RowAtAngle(s.mains, s.load, 0), RowAtCutoffMs(s.mains, s.load, 0),
                               RowForShare(s.mains, s.load, 100),
                               RowForPower(s.mains, s.load, FullPowerW(s.mains, s.load))}) {
            EXPECT_EQ(row.share_percent, 100) << s.name;
            EXPECT_EQ(row.angle_deg, 0) << s.name;
            EXPECT_EQ(row.time_ms, 0) << s.name;
            EXPECT_EQ(row.power_w, FullPowerW(s.mains, s.load)) << s.name;
            EXPECT_EQ(row.voltage_v, s.mains.voltage_v) << s.name;
            EXPECT_EQ(row.current_a, full_current[i]) << s.name;
        }
    }
    EXPECT_EQ(FullPowerW({50, 220}, {LoadKind::kCurrent, 10}), 2200);
    EXPECT_EQ(FullPowerW({50, 220}, {LoadKind::kResistance, 10}), 4840);
}

// A whole half-wave cut off lets nothing through: 0, where the formulas
// leave the tiny negative residue of the calculator's pi.
TEST(CutoffForward, WholeHalfWaveIsZero) {
    for (const Case& s : kSetups) {
        const double half = HalfPeriodMs(s.mains.frequency_hz);
        for (const Row& row : {RowAtAngle(s.mains, s.load, 180), RowAtCutoffMs(s.mains, s.load, half),
                               RowForShare(s.mains, s.load, 0), RowForPower(s.mains, s.load, 0)}) {
            EXPECT_EQ(row.angle_deg, 180) << s.name;
            EXPECT_EQ(row.time_ms, half) << s.name;
            EXPECT_EQ(row.share_percent, 0) << s.name;
            EXPECT_EQ(row.power_w, 0) << s.name;
            EXPECT_EQ(row.voltage_v, 0) << s.name;
            EXPECT_EQ(row.current_a, 0) << s.name;
        }
        DrivenCalculator driven(s.mains, s.load, CutoffMode::kAngle, 180);
        EXPECT_LT(driven.calculator.PeriodPercent(), 0) << s.name;  // the residue
    }
}

// Half a period is the calculator's cut-off time of 180 degrees, which is
// not always 500 / F; a time just below it stays below 180 degrees.
TEST(CutoffForward, HalfPeriodIsTheCutoffTimeOf180Degrees) {
    int differing = 0;
    for (double f = 0.01; f < 100; f += 0.37) {
        const double half = HalfPeriodMs(f);
        EXPECT_EQ(half, CutoffMsAtAngle(f, 180));
        differing += half != 500 / f;
        EXPECT_EQ(AngleAtCutoffMs(f, half), 180) << f;
        double below = half;
        for (int i = 0; i < 4; ++i) {
            below = std::nextafter(below, 0.0);
            EXPECT_LE(AngleAtCutoffMs(f, below), 180) << f;
        }
    }
    EXPECT_GT(differing, 0);
}

double Error(double f, double share) {
    return std::fabs(PeriodPercentAt(f, CutoffMsAtAngle(f, AngleForShare(f, share))) - share);
}

TEST(CutoffInverse, EndsAreExact) {
    for (double f : {50.0, 60.0, 1.0, 400.0, 7.63}) {
        EXPECT_EQ(AngleForShare(f, 0), 180) << f;
        EXPECT_EQ(AngleForShare(f, 100), 0) << f;
        // Next to the ends the share is within the bound, the angle inside.
        for (double s : {std::numeric_limits<double>::denorm_min(), std::nextafter(100.0, 0.0)}) {
            const double angle = AngleForShare(f, s);
            EXPECT_GT(angle, 0) << f << ", " << s;
            EXPECT_LT(angle, 180) << f << ", " << s;
            EXPECT_LE(Error(f, s), 1e-9) << f << ", " << s;
        }
    }
}

// The bound for every share of a dense sweep, the angle falling with the
// share; and shares near the flat ends, where the slope vanishes.
TEST(CutoffInverse, WithinTheBoundAndFallingOverDenseSweeps) {
    const struct {
        double f;
        int steps;
    } sweeps[] = {{50, 1'000'000}, {60, 1'000'000}, {1, 100'000}, {7.63, 100'000}, {1e-3, 100'000}, {1e6, 100'000}};
    for (const auto& sweep : sweeps) {
        double worst = 0;
        double previous = 181;
        int rising = 0;
        for (int i = 0; i <= sweep.steps; ++i) {
            const double s = (100.0 * i) / sweep.steps;
            const double angle = AngleForShare(sweep.f, s);
            worst = std::max(worst, Error(sweep.f, s));
            rising += angle > previous;
            previous = angle;
        }
        EXPECT_LE(worst, 1e-9) << sweep.f;
        EXPECT_EQ(rising, 0) << sweep.f;
        for (double s : {1e-300, 1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 99.999, 100 - 1e-9, 100 - 1e-12})
            EXPECT_LE(Error(sweep.f, s), 1e-9) << sweep.f << ", " << s;
    }
}

// "To full precision": the angle found is the best that doubles allow,
// no neighbour a few units in the last place away comes closer by more
// than the share's own rounding noise.
TEST(CutoffInverse, NoNearbyAngleIsCloser) {
    for (double s : {0.5, 10.0, 33.3, 50.0, 66.6, 90.0, 99.5}) {
        const double f = 50;
        const double angle = AngleForShare(f, s);
        const double error = Error(f, s);
        double around = angle;
        for (int i = 0; i < 8; ++i) {
            around = std::nextafter(around, 0.0);
            EXPECT_GE(std::fabs(PeriodPercentAt(f, CutoffMsAtAngle(f, around)) - s) + 1e-13, error) << s;
        }
        EXPECT_LE(error, 1e-13) << s;
    }
}

}  // namespace
}  // namespace tarvel::cutoff
