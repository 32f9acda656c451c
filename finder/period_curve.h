// SPDX-License-Identifier: GPL-3.0-or-later
// Pst against the burst period for one share, for each period of a
// logarithmic list from 1 to 100,000 cycles, both rules, in two kinds: the
// meter run at a voltage step of 1 %, which serves every heater of the
// share scaled by its step in % (Pst is proportional to the step at these
// levels, within about 1 %), and the heater's own, the very figures that
// tarvel-table's comparison gives for the list. A hundred-odd meter runs
// each (under a second): computed off the window's thread, with a question
// between runs whether the result is still wanted.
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

// What a heater's own curve depends on besides: the mains' voltage and the
// heater's full power (its step, and the share of the voltage it gets).
struct CurveHeater {
    double voltage_v = 0;
    double full_power_w = 0;

    bool operator==(const CurveHeater&) const = default;
};
CurveHeater curveHeaterFor(const cutoff::Mains& mains, const cutoff::Load& load);

struct PeriodCurve {
    PeriodCurveKey key;
    // The heater whose own Pst the points are; none where they are at a
    // step of kCurveStepPercent.
    std::optional<CurveHeater> heater;
    std::vector<std::int64_t> periods;
    std::vector<double> even;  // Pst by period
    std::vector<double> block;

    // Pst of a rule at a period of the list for a heater's step in %: the
    // point as it is on a heater's own curve, scaled on the other.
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

// The curve at a step of kCurveStepPercent, or an empty one where stale()
// said it is no longer wanted.
PeriodCurve computePeriodCurve(const cutoff::Mains& mains, const PeriodCurveKey& key,
                               const std::function<bool()>& stale);

// The heater's own curve: each point the Pst of the comparison's figures
// for that period and rule; empty where stale() said it is no longer wanted.
PeriodCurve computeHeaterCurve(const cutoff::Mains& mains, const cutoff::Load& load, double share_percent,
                               const std::function<bool()>& stale);

}  // namespace tarvel::finder
