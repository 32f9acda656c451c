// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's two ways side by side for one heater and one wanted
// share: phase angle (its cut-off, the Class A verdict and the largest
// heater within Class A at that cut-off) and burst firing (for a list of
// periods, each rule: the flicker figures and the largest heater; and the
// shortest block period that keeps this heater within each flicker limit).
// A calculation for a purely resistive load behind the supply impedance,
// not a measurement.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "burst_flicker.h"
#include "harmonics.h"

namespace tarvel::burst {

// The periods compared unless others are asked for.
inline constexpr std::int64_t kComparedPeriods[] = {2, 10, 50, 100, 500, 1000, 3000};

struct PhaseAngleSide {
    double angle_deg = 0;
    double time_ms = 0;
    // As SpectrumAt gives them: within the load's 16 A only; a program that
    // knows Class A's whole scope (the mains too) narrows them further.
    cutoff::ClassAVerdict verdict = cutoff::ClassAVerdict::kNeedsLoad;
    double class_a_max_w = NAN;
};

struct Comparison {
    double share_percent = 0;  // wanted
    double power_w = NAN;      // wanted share of the heater's full power
    PhaseAngleSide phase_angle;
    std::vector<BurstFigures> burst;  // each period, even then block
    // The shortest block periods within each limit; none where no period
    // up to 100,000 cycles is, and none outside the limits' scope.
    std::optional<std::int64_t> block_period_for_pst_cycles;
    std::optional<std::int64_t> block_period_for_plt_cycles;
};

// Each period's figures for the share, even then block, as the comparison
// gives them: one meter run each. stop, where given, is asked before each
// run; once it says so the list ends there, short.
std::vector<BurstFigures> FiguresForPeriods(const cutoff::Mains& mains, const cutoff::Load& load,
                                            double share_percent, const SupplyImpedance& z,
                                            std::span<const std::int64_t> periods,
                                            const std::function<bool()>& stop = {});

// Needs a load; the periods each within 1 … 100,000.
Comparison Compare(const cutoff::Mains& mains, const cutoff::Load& load, double share_percent,
                   const SupplyImpedance& z, std::span<const std::int64_t> periods = kComparedPeriods);

}  // namespace tarvel::burst
