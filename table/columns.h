// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a table of cut-offs and of the spectrum of one cut-off's
// current, with their names for programs and for people, and how far each
// is rounded for reading. Whatever shows a value for a person (the text
// table, a window) writes it with ForReading, so that all of them agree
// digit for digit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cutoff.h"
#include "harmonics.h"
#include "number_text.h"
#include "translation.h"

namespace tarvel::table {

enum class Column : std::uint8_t {
    kShare, kAngle, kTime, kPower, kVoltage, kCurrent,
    // What the mains sees (cutoff::GridSide).
    kApparentPower, kPowerFactor, kThd, kClassAMax,
    // One order of the spectrum (cutoff::Harmonic); its within_limit is a
    // yes or no, WithinText.
    kOrder, kPercentOfFundamental, kHarmonicCurrent, kLimit,
};

struct ColumnInfo {
    std::string_view key;      // CSV heading and JSON key
    const char* heading;       // for a person, with the unit: English, shown through _()
    int decimals;              // rounded to 10^-decimals for reading
    // For a person, where the value has none: the calculator's placeholder
    // where an overflow took it, a dash where the figure is undefined.
    std::string_view no_value = NoValueText;
};

const ColumnInfo& Info(Column column);

// The most columns a table has.
inline constexpr std::size_t kMaxColumns = 10;

// share_percent, angle_deg, time_ms, and with a load power_w, voltage_v,
// current_a.
std::span<const Column> Columns(bool with_load);
// The same, and with grid values after them: with a load
// apparent_power_va, then power_factor, thd_percent, class_a_max_w.
std::span<const Column> Columns(bool with_load, bool grid);
// The spectrum's: order, percent_of_fundamental, and with a load
// current_a, limit_a (within_limit follows them).
std::span<const Column> HarmonicColumns(bool with_load);

// The value of a table's column, a zero without its sign (CSV and JSON
// would show it); NaN for the grid's and the spectrum's.
double ValueOf(const cutoff::Row& row, Column column);
// With the grid values of the row's cut-off: also those of the grid.
double ValueOf(const cutoff::Row& row, const cutoff::GridSide& grid, Column column);
// The value of a spectrum's column for one order; NaN for the others.
double ValueOf(const cutoff::Harmonic& harmonic, Column column);

// The value rounded for reading (angle 0.01°, time 0.001 ms, share 0.01 %,
// power 0.1 W, voltage 0.1 V, current 0.01 A; apparent power 0.1 VA, power
// factor 0.001, distortion 0.1 %, largest load within Class A 0.1 W;
// harmonic currents and limits 0.001 A, parts of the fundamental 0.1 %)
// and written as the calculator writes its numbers; a value that is not
// finite is the column's no_value.
std::string ForReading(Column column, double value);
// The same into out, at least kMaxNumberText chars; returns the length.
std::size_t ForReadingTo(char* out, Column column, double value);

// The JSON inputs' key of the load as it was given: power_w, current_a or
// resistance_ohm (empty without a load).
std::string_view LoadKey(cutoff::LoadKind kind);

// What a text shows for a figure that has no value because it is
// undefined (no current, no fundamental, outside a standard's scope).
inline constexpr std::string_view kDash = "—";

// The spectrum's last column: whether an order is within its limit.
inline constexpr std::string_view kWithinLimitKey = "within_limit";
inline constexpr const char* kWithinLimitHeading = N_("within limit");

// An order's verdict for a person: yes, no (in the language in use), or a
// dash where it has none.
std::string_view WithinText(const std::optional<bool>& within);

}  // namespace tarvel::table
