// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a table of burst rows (one pattern for each wanted share
// or power, on one period and rule), with their names for programs and for
// people and how far each is rounded for reading. Every program that shows
// burst rows (tarvel-table, the finder) takes them from here, so that they
// agree digit for digit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "burst_flicker.h"

namespace tarvel::table {

enum class BurstColumn : std::uint8_t {
    kShare,             // achieved
    kOnCycles,
    kPeriodCycles,
    kPower,
    kVoltage,
    kCurrent,
    kChangesPerMinute,
    kVoltageChange,     // d, %
    kPst,
    kPstAnalytic,
    kPlt,
    kWithinFlicker,     // a yes or no, WithinFlickerText
    kPstMax,
    kPltMax,
};

struct BurstColumnInfo {
    std::string_view key;      // CSV heading and JSON key
    const char* heading;       // for a person: English (translated where shown), with the unit
    int decimals;              // rounded to 10^-decimals for reading
};

const BurstColumnInfo& Info(BurstColumn column);

// With a load all fourteen columns in their order; without, the share,
// on_cycles, period_cycles and changes_per_minute.
std::span<const BurstColumn> BurstColumns(bool with_load);

// The value of a column for a row; NaN where it has none (within_flicker:
// 1 or 0, NaN where the verdict is undefined).
double ValueOf(const burst::BurstFigures& row, BurstColumn column);

// The value rounded for reading (shares 0.01 %, changes 0.1/min, d 0.001 %,
// Pst and Plt 0.01, watts 0.1 W, voltage 0.1 V, current 0.01 A, cycles
// whole) as the calculator writes its numbers; a dash where it has none.
// within_flicker is WithinFlickerText.
std::string ForReading(BurstColumn column, const burst::BurstFigures& row);

// A row's flicker verdict for a person: yes, no, or a dash where it has none.
std::string WithinFlickerText(const std::optional<bool>& within);

}  // namespace tarvel::table
