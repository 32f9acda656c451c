// SPDX-License-Identifier: GPL-3.0-or-later
// Pst against the burst period for one share: the meter run at a voltage
// step of 1 % for each period of a logarithmic list from 1 to 100,000
// cycles, both rules. Pst is proportional to the step at these levels, so
// one curve serves every heater of the share: scaled by its step in %.
// A hundred-odd meter runs (about a second): computed off the window's
// thread, with a question between runs whether the result is still wanted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "burst_pattern.h"
#include "cutoff.h"
#include "supply_impedance.h"

namespace tarvel::finder {

// The step at which the curve is computed, in %.
inline constexpr double kCurveStepPercent = 1;

// About 60 periods spaced alike on a logarithmic axis from 1 to 100,000,
// with the periods tarvel-table compares among them, ascending.
const std::vector<std::int64_t>& curvePeriods();

// What a curve depends on: the share, the mains' frequency and the lamp
// its voltage calls for (behind the reference impedance).
struct PeriodCurveKey {
    double share_percent = 0;
    double frequency_hz = 50;
    bool lamp_230v = true;

    bool operator==(const PeriodCurveKey&) const = default;
};
PeriodCurveKey curveKeyFor(const cutoff::Mains& mains, double share_percent);

struct PeriodCurve {
    PeriodCurveKey key;
    std::vector<std::int64_t> periods;
    std::vector<double> even;   // Pst at a step of kCurveStepPercent, by period
    std::vector<double> block;

    // Pst of a rule at a period of the list for a heater's step in %.
    double pstAt(burst::Spread spread, std::size_t index, double step_percent) const;
};

// The shortest block periods for a heater and share, as tarvel-table's
// comparison finds them; none where even 100,000 cycles do not keep it
// within. Not ready while they are computed.
struct ShortestBlocks {
    bool ready = false;
    std::optional<std::int64_t> pst_cycles;
    std::optional<std::int64_t> plt_cycles;
};

// The curve, or an empty one where stale() said it is no longer wanted.
PeriodCurve computePeriodCurve(const cutoff::Mains& mains, const PeriodCurveKey& key,
                               const std::function<bool()>& stale);

}  // namespace tarvel::finder
