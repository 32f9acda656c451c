// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a table of cut-offs, one for each value of its steps.
#pragma once

#include "cutoff.h"
#include "harmonics.h"
#include "settings.h"

namespace tarvel::table {

// The row for one value of the given kind (already checked).
cutoff::Row ComputeRow(const cutoff::Mains& mains, const cutoff::Load& load, StepsKind kind,
                       double value);

// The grid values of a row's cut-off where the settings ask for them, else
// none (NaN throughout); the largest load within Class A only within its
// scope (ClassAScopeOf).
cutoff::GridSide GridSideOf(const Settings& settings, const cutoff::Row& row);

// The spectrum at a row's cut-off as every program shows it: outside Class
// A's scope the currents without its limits, verdicts and largest load
// (the verdict kNotCovered, whose reason ClassAScopeText gives).
cutoff::Spectrum SpectrumOf(const cutoff::Mains& mains, const cutoff::Load& load, const cutoff::Row& row);

// A controller's delay from the zero crossing in whole microseconds,
// rounded to nearest, and the most that 16 bits hold.
inline constexpr double kMaxDelayUs = 65535;
double DelayUs(const cutoff::Row& row);

}  // namespace tarvel::table
