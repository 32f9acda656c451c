// SPDX-License-Identifier: GPL-3.0-or-later
// A burst-fired heater's flicker as the meter reads it: proportional to the
// step, the same over a short window where the pattern repeats quickly,
// the reference case, and the limits' scope.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "burst_compare.h"
#include "flickermeter.h"

namespace {

using namespace tarvel::burst;
using tarvel::cutoff::ClassAVerdict;
using tarvel::cutoff::Load;
using tarvel::cutoff::LoadKind;
using tarvel::cutoff::Mains;

constexpr Mains kMains{50, 230};

TerminalRatio RatioFor(const Mains& mains, double watts, const SupplyImpedance& z = kReferenceImpedance) {
    return TerminalRatioAt(z, mains.frequency_hz, mains.voltage_v * mains.voltage_v / watts);
}

double StepFor(const Mains& mains, double watts) {
    return VoltageStep(kReferenceImpedance, mains.frequency_hz, mains.voltage_v, watts);
}

// What lets one reading serve every heater: Pst over d is the same from
// 500 to 3000 W, within about 1 %.
TEST(BurstFlicker, PstIsProportionalToTheStep) {
    const Pattern patterns[] = {{Spread::kEven, 1, 2}, {Spread::kEven, 3, 10}, {Spread::kBlock, 5, 10},
                                {Spread::kBlock, 50, 100}, {Spread::kBlock, 250, 500}};
    for (const auto& p : patterns) {
        const double reference = PatternPst(p, kMains, RatioFor(kMains, 2000)) / StepFor(kMains, 2000);
        for (const double watts : {500.0, 1000.0, 1500.0, 2500.0, 3000.0}) {
            const double per_step = PatternPst(p, kMains, RatioFor(kMains, watts)) / StepFor(kMains, watts);
            EXPECT_NEAR(per_step / reference, 1, 0.01) << p.on_cycles << "/" << p.period_cycles << " at " << watts;
        }
    }
}

// Where a pattern repeats within a small part of the window, or a whole
// number of times and often, whole repeats of it read as the full 10
// minutes do, within 0.1 %.
TEST(BurstFlicker, ShortWindowReadsAsTheFullOne) {
    const Pattern patterns[] = {{Spread::kEven, 1, 2},  {Spread::kEven, 1, 3},   {Spread::kEven, 7, 10},
                                {Spread::kEven, 1, 50}, {Spread::kEven, 37, 60}, {Spread::kBlock, 1, 2},
                                {Spread::kBlock, 3, 7}, {Spread::kBlock, 30, 60}, {Spread::kBlock, 50, 100},
                                {Spread::kBlock, 1, 100}, {Spread::kBlock, 99, 100}, {Spread::kEven, 37, 100},
                                {Spread::kBlock, 7, 300}};
    for (const Mains& mains : {kMains, Mains{60, 120}}) {
        for (const auto& p : patterns) {
            const TerminalRatio ratio = RatioFor(mains, 2000);
            const double full = PatternPstFullWindow(p, mains, ratio);
            ASSERT_GT(full, 0.05);
            EXPECT_NEAR(PatternPst(p, mains, ratio) / full, 1, 0.001) << p.on_cycles << "/" << p.period_cycles;
        }
    }
}

TEST(BurstFlicker, AnalyticPstOfOneChangeAMinute) {
    // 2.3·d^3.2 s for each of 10 changes over 600 s: Pst = 1 at
    // d = (600 / 23)^(1/3.2) %.
    const double d = std::pow(600.0 / 23, 1 / 3.2) / 100;
    EXPECT_NEAR(AnalyticPst(d, 1), 1, 1e-12);
    EXPECT_NEAR(AnalyticPst(d, 8), 8 * 0 + std::pow(8.0, 1 / 3.2), 1e-12);
}

// The reference case: 2000 W on 230 V 50 Hz behind the reference impedance
// at 50 %. The figures expected are approximate, within a few percent.
TEST(BurstFlicker, ReferenceHeaterAtHalfPower) {
    const Load load{LoadKind::kPower, 2000};
    const Comparison c = Compare(kMains, load, 50, kReferenceImpedance);
    EXPECT_NEAR(c.phase_angle.angle_deg, 90, 1e-9);
    EXPECT_EQ(c.phase_angle.verdict, ClassAVerdict::kOver);
    EXPECT_NEAR(c.phase_angle.class_a_max_w, 758.7, 0.05);
    ASSERT_EQ(c.burst.size(), 14u);
    for (const BurstFigures& f : c.burst) {
        SCOPED_TRACE(testing::Message() << (f.pattern.spread == Spread::kEven ? "even " : "block ")
                                        << f.pattern.period_cycles);
        EXPECT_NEAR(f.step_percent, 1.494, 0.0005);
        EXPECT_DOUBLE_EQ(f.share_percent, 50);
        EXPECT_DOUBLE_EQ(f.power_w, 1000);
        EXPECT_EQ(f.scope, FlickerScope::kCovered);
        ASSERT_TRUE(f.within_flicker.has_value());
        EXPECT_EQ(*f.within_flicker, f.pst <= 1 && f.plt <= 0.65);
        EXPECT_EQ(f.plt, f.pst);
        if (f.pattern.spread == Spread::kEven) {
            EXPECT_DOUBLE_EQ(f.changes_per_minute, 3000);
            EXPECT_NEAR(f.pst, 1.4, 0.07);
            EXPECT_FALSE(*f.within_flicker);
            EXPECT_NEAR(f.pst_max_w, 1400, 50);
            EXPECT_TRUE(std::isnan(f.pst_analytic));  // changes 20 ms apart
        }
    }
    const auto block = [&](std::int64_t m) {
        for (const BurstFigures& f : c.burst)
            if (f.pattern.spread == Spread::kBlock && f.pattern.period_cycles == m) return f;
        return BurstFigures{};
    };
    EXPECT_NEAR(block(10).pst, 3.7, 0.15);
    EXPECT_NEAR(block(50).pst, 2.1, 0.1);
    EXPECT_NEAR(block(100).pst, 1.8, 0.1);
    // One change every 0.5 s at M = 50, every second at M = 100.
    EXPECT_TRUE(std::isnan(block(50).pst_analytic));
    EXPECT_NEAR(block(100).pst_analytic, AnalyticPst(StepFor(kMains, 2000), 60), 1e-12);
    ASSERT_TRUE(c.block_period_for_pst_cycles.has_value());
    ASSERT_TRUE(c.block_period_for_plt_cycles.has_value());
    EXPECT_NEAR(static_cast<double>(*c.block_period_for_pst_cycles), 960, 50);
    EXPECT_NEAR(static_cast<double>(*c.block_period_for_plt_cycles), 3800, 200);
}

// The shortest block period is where the meter crosses the limit.
TEST(BurstFlicker, ShortestBlockPeriodIsWhereTheLimitIsCrossed) {
    struct Case {
        double watts, share, limit;
    };
    for (const Case& c : {Case{2000, 50, 1.0}, Case{2000, 50, 0.65}, Case{1200, 30, 0.65}, Case{3000, 80, 0.65}}) {
        const Load load{LoadKind::kPower, c.watts};
        const auto m = ShortestBlockPeriod(kMains, load, c.share, kReferenceImpedance, c.limit);
        ASSERT_TRUE(m.has_value()) << c.watts;
        const TerminalRatio ratio = RatioFor(kMains, c.watts);
        EXPECT_LE(PatternPst(PatternForShare(Spread::kBlock, *m, c.share), kMains, ratio), c.limit);
        EXPECT_GT(PatternPst(PatternForShare(Spread::kBlock, *m - 1, c.share), kMains, ratio), c.limit);
    }
    // A share that never switches needs no period; a heater too large for
    // any period has none.
    EXPECT_EQ(ShortestBlockPeriod(kMains, Load{LoadKind::kPower, 2000}, 100, kReferenceImpedance, 1.0), 2);
    EXPECT_FALSE(ShortestBlockPeriod(kMains, Load{LoadKind::kPower, 2000}, 50, SupplyImpedance{30, 0, 50}, 0.65));
}

// Each period's figures, even then block, the meter's reading at the
// heater's own step; once asked to stop, the list ends before the next
// meter run, so that a request no longer wanted costs none more.
TEST(BurstFlicker, PeriodsFiguresStopWhenAsked) {
    const std::int64_t periods[] = {4, 10, 50};
    int asked = 0;
    const std::vector<BurstFigures> figures = FiguresForPeriods(
        kMains, Load{LoadKind::kPower, 2000}, 50, kReferenceImpedance, periods, [&] { return ++asked > 3; });
    EXPECT_EQ(asked, 4);
    ASSERT_EQ(figures.size(), 3u);
    const std::pair<std::int64_t, Spread> expected[] = {{4, Spread::kEven}, {4, Spread::kBlock}, {10, Spread::kEven}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [m, spread] = expected[i];
        EXPECT_EQ(figures[i].pattern.period_cycles, m);
        EXPECT_EQ(figures[i].pattern.spread, spread);
        EXPECT_EQ(figures[i].pst, PatternPst({spread, m / 2, m}, kMains, RatioFor(kMains, 2000))) << m;
    }
}

// The largest heater read off one reading: the meter puts it at the limit.
TEST(BurstFlicker, LargestHeaterSitsAtTheLimit) {
    const Pattern patterns[] = {{Spread::kEven, 1, 2}, {Spread::kBlock, 50, 100}, {Spread::kEven, 1, 10}};
    for (const auto& p : patterns) {
        const BurstFigures f = FiguresFor(kMains, Load{LoadKind::kPower, 2000}, p, kReferenceImpedance);
        ASSERT_LT(f.pst_max_w, 16 * 230);
        EXPECT_NEAR(PatternPst(p, kMains, RatioFor(kMains, f.pst_max_w)), 1.0, 0.01);
        EXPECT_NEAR(PatternPst(p, kMains, RatioFor(kMains, f.plt_max_w)), 0.65, 0.0065);
    }
    // A pattern that hardly flickers is held to 16 A.
    const BurstFigures slow =
        FiguresFor(kMains, Load{LoadKind::kPower, 500}, {Spread::kBlock, 50000, 100000}, kReferenceImpedance);
    EXPECT_DOUBLE_EQ(slow.pst_max_w, 16 * 230);
}

TEST(BurstFlicker, VerdictOnlyWhereTheLimitsApply) {
    struct Case {
        Mains mains;
        Load load;
        FlickerScope scope;
    };
    const Case cases[] = {
        {{50, 230}, {LoadKind::kPower, 2000}, FlickerScope::kCovered},
        {{50, 220}, {LoadKind::kCurrent, 16}, FlickerScope::kCovered},
        {{50, 250}, {LoadKind::kPower, 1000}, FlickerScope::kCovered},
        {{50, 219.9}, {LoadKind::kPower, 1000}, FlickerScope::kVoltageOutside},
        {{50, 120}, {LoadKind::kPower, 1000}, FlickerScope::kVoltageOutside},
        {{60, 230}, {LoadKind::kPower, 1000}, FlickerScope::kFrequencyOutside},
        {{50, 230}, {LoadKind::kCurrent, 16.01}, FlickerScope::kCurrentAbove16A},
        {{50, 230}, {LoadKind::kNone, 0}, FlickerScope::kNeedsLoad},
    };
    for (const auto& c : cases) {
        const BurstFigures f = FiguresFor(c.mains, c.load, {Spread::kEven, 1, 4}, kReferenceImpedance);
        EXPECT_EQ(f.scope, c.scope) << c.mains.voltage_v << " V " << c.mains.frequency_hz << " Hz";
        EXPECT_EQ(f.within_flicker.has_value(), c.scope == FlickerScope::kCovered);
        // The largest heaters within the limits are the limits' figures too.
        EXPECT_EQ(std::isfinite(f.pst_max_w), c.scope == FlickerScope::kCovered);
        EXPECT_EQ(std::isfinite(f.plt_max_w), c.scope == FlickerScope::kCovered);
        // The figures show wherever there is a heater.
        EXPECT_EQ(std::isfinite(f.pst), c.scope != FlickerScope::kNeedsLoad);
        EXPECT_DOUBLE_EQ(f.changes_per_minute, 120 * c.mains.frequency_hz / 4);
    }
    // A step above 3.3 % fails however rarely it comes: 2000 W behind a
    // weak supply, switched once in the window.
    const BurstFigures weak = FiguresFor(kMains, Load{LoadKind::kPower, 2000}, {Spread::kBlock, 50000, 100000},
                                         SupplyImpedance{1.0, 0.5, 50});
    EXPECT_GT(weak.step_percent, 3.3);
    EXPECT_LT(weak.pst, 0.65);
    EXPECT_EQ(weak.within_flicker, false);
    // A steady heater (all on, all off) makes no flicker at all.
    for (const std::int64_t n : {0, 7}) {
        const BurstFigures f = FiguresFor(kMains, Load{LoadKind::kPower, 2000}, {Spread::kEven, n, 7}, kReferenceImpedance);
        EXPECT_EQ(f.pst, 0);
        EXPECT_EQ(f.pst_analytic, 0);
        EXPECT_EQ(f.within_flicker, true);
    }
}

}  // namespace
