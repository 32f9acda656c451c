// SPDX-License-Identifier: GPL-3.0-or-later
// The flicker a burst-fired heater makes: the flickermeter run on the
// voltage at the heater's terminals, the full sine while it is off and
// R/(R + Z) of it while it conducts, switching at the zero crossings, the
// pattern repeating for as long as the meter listens. The limits are those
// for equipment up to 16 A on public low-voltage mains: Pst ≤ 1.0,
// Plt ≤ 0.65 and a step between steady states d ≤ 3.3 %, which also keeps
// the largest step within 4 %.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "burst_pattern.h"
#include "cutoff.h"
#include "supply_impedance.h"

namespace tarvel::burst {

inline constexpr double kPstLimit = 1.0;
inline constexpr double kPltLimit = 0.65;
inline constexpr double kStepLimitPercent = 3.3;
inline constexpr double kMaxCurrentA = 16;

// The meter's Pst of a pattern on a mains for a heater whose terminals get
// this share of the supply's voltage while it conducts. 0 where nothing
// switches. A pattern that repeats a whole number of times in the window,
// or within a small part of it, is read over whole repeats of it, at least
// 30 s, which reads the same as the 10-minute window.
double PatternPst(const Pattern& p, const cutoff::Mains& mains, const TerminalRatio& ratio);

// The same, always over the full 10-minute window.
double PatternPstFullWindow(const Pattern& p, const cutoff::Mains& mains, const TerminalRatio& ratio);

// The analytic Pst of equal steps d (a fraction) at this many changes a
// minute, steadily: Σ 2.3·(100·d)^3.2 s over 10 minutes, over 600 s, to the
// power 1/3.2.
double AnalyticPst(double step, double changes_per_minute);

// Why a verdict has no value.
enum class FlickerScope : std::uint8_t {
    kCovered,           // the verdict holds
    kNeedsLoad,         // only the pattern's own figures without a heater
    kVoltageOutside,    // the limits are set for 220–250 V mains
    kFrequencyOutside,  // … at 50 Hz
    kCurrentAbove16A,   // … and equipment up to 16 A
};

// One pattern's figures for a heater. NaN where there is no value: without
// a load every figure after changes_per_minute, and the analytic Pst where
// changes come less than a second apart.
struct BurstFigures {
    Pattern pattern;
    double share_percent = 0;  // achieved
    double power_w = NAN;
    double voltage_v = NAN;
    double current_a = NAN;
    double changes_per_minute = 0;
    double step_percent = NAN;  // d
    double pst = NAN;
    double pst_analytic = NAN;
    double plt = NAN;
    FlickerScope scope = FlickerScope::kNeedsLoad;
    std::optional<bool> within_flicker;  // with scope kCovered only
    // The largest heater with Pst ≤ 1.0, and with Plt ≤ 0.65: like the
    // verdict, with scope kCovered only.
    double pst_max_w = NAN;
    double plt_max_w = NAN;
};

BurstFigures FiguresFor(const cutoff::Mains& mains, const cutoff::Load& load, const Pattern& p,
                        const SupplyImpedance& z);

// The pattern for a wanted share: N from the share, as OnCyclesForShare.
Pattern PatternForShare(Spread spread, std::int64_t period_cycles, double share_percent);

// Whether the limits apply to a heater on these mains.
FlickerScope ScopeOf(const cutoff::Mains& mains, double full_current_a);

// The shortest block period M in 2 … 100,000 whose pattern for the share
// keeps this heater's Pst (or Plt, the same figure for a steady pattern) at
// or under the limit, by bisection on Pst falling as M grows; none where
// even the longest does not. 2 where the share does not switch at all.
std::optional<std::int64_t> ShortestBlockPeriod(const cutoff::Mains& mains, const cutoff::Load& load,
                                                double share_percent, const SupplyImpedance& z, double limit);

}  // namespace tarvel::burst
