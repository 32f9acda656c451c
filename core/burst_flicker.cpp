// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_flicker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "flickermeter.h"

namespace tarvel::burst {
namespace {

std::int64_t WholeCycles(double seconds, double frequency_hz) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(seconds * frequency_hz - 1e-9)));
}

// A pattern read for a given number of cycles after 30 s of settling, the
// window beginning with the pattern's first cycle.
double RunPattern(const Pattern& p, const cutoff::Mains& mains, const TerminalRatio& ratio,
                  std::int64_t window_cycles) {
    const flicker::MeterSetup setup = flicker::SetupFor(mains.frequency_hz, mains.voltage_v);
    const int spc = setup.samples_per_cycle;
    const std::int64_t settle_cycles = WholeCycles(flicker::kSettleSeconds, mains.frequency_hz);
    const std::vector<std::uint8_t> cycles = Cycles(p);
    const std::int64_t m = p.period_cycles;
    // One cycle off and one on, sample by sample.
    std::vector<double> off(static_cast<std::size_t>(spc)), on(static_cast<std::size_t>(spc));
    for (int j = 0; j < spc; ++j) {
        const double theta = 2 * std::numbers::pi * j / spc;
        off[static_cast<std::size_t>(j)] = std::sin(theta);
        on[static_cast<std::size_t>(j)] = ratio.magnitude * std::sin(theta - ratio.lag_rad);
    }
    const auto source = [&](std::int64_t first, std::span<double> out) {
        std::int64_t cycle = first / spc;
        std::int64_t j = first % spc;
        std::int64_t k = ((cycle - settle_cycles) % m + m) % m;
        const double* wave = cycles[static_cast<std::size_t>(k)] ? on.data() : off.data();
        for (double& sample : out) {
            sample = wave[j];
            if (++j == spc) {
                j = 0;
                if (++k == m) k = 0;
                wave = cycles[static_cast<std::size_t>(k)] ? on.data() : off.data();
            }
        }
    };
    return flicker::Measure(setup, settle_cycles * spc, window_cycles * spc, source).pst;
}

// A pattern that repeats this often in the window, or a whole number of
// times and this often, reads the same over whole repeats of it (shown by
// the tests to within 0.1 %; repeats of 20 s and more do not, the filters
// settling differently).
constexpr std::int64_t kShortRepeatFactor = 500;
constexpr std::int64_t kWholeRepeatFactor = 100;

}  // namespace

double PatternPstFullWindow(const Pattern& p, const cutoff::Mains& mains, const TerminalRatio& ratio) {
    if (!Switches(p)) return 0;
    return RunPattern(p, mains, ratio, WholeCycles(flicker::kWindowSeconds, mains.frequency_hz));
}

double PatternPst(const Pattern& p, const cutoff::Mains& mains, const TerminalRatio& ratio) {
    if (!Switches(p)) return 0;
    const std::int64_t window = WholeCycles(flicker::kWindowSeconds, mains.frequency_hz);
    const std::int64_t repeat = RepeatCycles(p);
    const bool short_repeat = repeat * kShortRepeatFactor <= window;
    const bool whole_repeats = window % repeat == 0 && repeat * kWholeRepeatFactor <= window;
    if (!short_repeat && !whole_repeats) return RunPattern(p, mains, ratio, window);
    const std::int64_t least = WholeCycles(flicker::kSettleSeconds, mains.frequency_hz);
    return RunPattern(p, mains, ratio, (least + repeat - 1) / repeat * repeat);
}

double AnalyticPst(double step, double changes_per_minute) {
    const double per_change_s = 2.3 * std::pow(100 * step, 3.2);
    return std::pow(per_change_s * changes_per_minute * 10 / 600, 1 / 3.2);
}

Pattern PatternForShare(Spread spread, std::int64_t period_cycles, double share_percent) {
    return {spread, OnCyclesForShare(period_cycles, share_percent), period_cycles};
}

FlickerScope ScopeOf(const cutoff::Mains& mains, double full_current_a) {
    if (!(mains.voltage_v >= 220 && mains.voltage_v <= 250)) return FlickerScope::kVoltageOutside;
    if (mains.frequency_hz != 50) return FlickerScope::kFrequencyOutside;
    if (!(full_current_a <= kMaxCurrentA)) return FlickerScope::kCurrentAbove16A;
    return FlickerScope::kCovered;
}

namespace {

// The largest heater whose Pst stays within a limit, from one reading at
// one step: Pst is proportional to d at these levels. Capped by 16 A.
double LargestWithin(const SupplyImpedance& z, const cutoff::Mains& mains, double step, double pst,
                     double limit) {
    const double cap = kMaxCurrentA * mains.voltage_v;
    if (!(pst > 0)) return cap;
    const double p = PowerForStep(z, mains.frequency_hz, mains.voltage_v, step * (limit / pst));
    return std::isfinite(p) ? std::min(p, cap) : cap;
}

}  // namespace

BurstFigures FiguresFor(const cutoff::Mains& mains, const cutoff::Load& load, const Pattern& p,
                        const SupplyImpedance& z) {
    BurstFigures f;
    f.pattern = p;
    f.share_percent = AchievedShare(p);
    f.changes_per_minute = ChangesPerMinute(p, mains.frequency_hz);
    if (!cutoff::HasLoad(load)) return f;
    const double p0 = cutoff::FullPowerW(mains, load);
    const double i0 = cutoff::FullCurrentA(mains, load);
    if (!(p0 > 0) || !std::isfinite(p0)) return f;
    const double fraction = static_cast<double>(p.on_cycles) / static_cast<double>(p.period_cycles);
    f.power_w = p0 * fraction;
    f.voltage_v = mains.voltage_v * std::sqrt(fraction);
    f.current_a = i0 * std::sqrt(fraction);
    const double load_ohm = mains.voltage_v * mains.voltage_v / p0;
    const TerminalRatio ratio = TerminalRatioAt(z, mains.frequency_hz, load_ohm);
    const double step = VoltageStep(z, mains.frequency_hz, mains.voltage_v, p0);
    f.step_percent = 100 * step;
    f.pst = PatternPst(p, mains, ratio);
    f.plt = f.pst;  // a steady pattern: every 10 minutes alike
    const std::int64_t run = ShortestRunCycles(p);
    if (!Switches(p)) {
        f.pst_analytic = 0;
    } else if (static_cast<double>(run) >= mains.frequency_hz) {
        f.pst_analytic = AnalyticPst(step, f.changes_per_minute);
    }
    f.scope = ScopeOf(mains, i0);
    // The limits, and so the largest heater within them, are set only for
    // the mains and the heaters that the standard covers.
    if (f.scope != FlickerScope::kCovered) return f;
    f.within_flicker = f.pst <= kPstLimit && f.plt <= kPltLimit && f.step_percent <= kStepLimitPercent;
    f.pst_max_w = LargestWithin(z, mains, step, f.pst, kPstLimit);
    f.plt_max_w = LargestWithin(z, mains, step, f.plt, kPltLimit);
    return f;
}

std::optional<std::int64_t> ShortestBlockPeriod(const cutoff::Mains& mains, const cutoff::Load& load,
                                                double share_percent, const SupplyImpedance& z, double limit) {
    const double p0 = cutoff::FullPowerW(mains, load);
    const TerminalRatio ratio = TerminalRatioAt(z, mains.frequency_hz, mains.voltage_v * mains.voltage_v / p0);
    const auto pst_at = [&](std::int64_t m) {
        return PatternPst(PatternForShare(Spread::kBlock, m, share_percent), mains, ratio);
    };
    // The shortest period whose pattern switches at all: below it the share
    // rounds to nothing or to everything.
    std::int64_t lo = 2;
    while (lo <= kMaxPeriodCycles && !Switches(PatternForShare(Spread::kBlock, lo, share_percent))) ++lo;
    if (lo > kMaxPeriodCycles) return 2;
    if (pst_at(kMaxPeriodCycles) > limit) return std::nullopt;
    if (pst_at(lo) <= limit) return lo;
    std::int64_t hi = kMaxPeriodCycles;  // within; lo is not
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (pst_at(mid) <= limit ? hi : lo) = mid;
    }
    return hi;
}

}  // namespace tarvel::burst
