// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a table of cut-offs, one for each value of its steps.
#pragma once

#include <string_view>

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
// rounded to nearest, and the most that the C header holds: 16 bits but
// their largest value, CUTOFF_DELAY_NEVER.
inline constexpr double kMaxDelayUs = 65534;
double DelayUs(const cutoff::Row& row);

// The C header's entry for a share of 0: no firing in that half-wave (a
// delay of the whole half-wave would fire at the next zero crossing, at
// full power). No delay equals it, the checks keep them at kMaxDelayUs.
inline constexpr std::string_view kDelayNeverName = "CUTOFF_DELAY_NEVER";
inline constexpr unsigned kDelayNever = 0xFFFF;

// A row's entry in the C header: kDelayNever for a share of 0, else its
// delay within the settings' least and most.
double HeaderEntryUs(const Settings& settings, const cutoff::Row& row);

}  // namespace tarvel::table
