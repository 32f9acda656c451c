// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of burst firing's rows and of the comparison's burst cases:
// their keys for programs, their headings for people (English, translated
// where shown) and how far each is rounded for reading. Every format writes
// a cell through Cell, so that text, CSV and JSON agree on what has a value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "burst_flicker.h"

namespace tarvel::table {

enum class BurstColumn : std::uint8_t {
    kSpread, kPeriod, kOnCycles, kShare, kPower, kVoltage, kCurrent, kChanges, kStep,
    kPst, kPstAnalytic, kPlt, kWithin, kPstMax, kPltMax,
};

struct BurstColumnInfo {
    std::string_view key;
    const char* heading;  // English, with the unit; _() where shown
    int decimals;
};

const BurstColumnInfo& Info(BurstColumn column);

// A table's rows: share_percent, on_cycles, period_cycles, power_w,
// voltage_v, current_a, changes_per_minute, voltage_change_percent, pst,
// pst_analytic, plt, within_flicker, pst_max_w, plt_max_w; without a load
// the first three and changes_per_minute.
std::span<const BurstColumn> BurstRowColumns(bool with_load);
// The comparison's cases: spread, period_cycles, on_cycles, share_percent,
// changes_per_minute, voltage_change_percent, pst, plt, within_flicker,
// pst_max_w, plt_max_w.
std::span<const BurstColumn> CompareColumns();

enum class CellStyle : std::uint8_t { kText, kCsv, kJson };

// The value of a column as the style writes it: for reading (rounded, a
// dash where undefined, yes or no), CSV (the shortest number, true or
// false, empty where undefined) or JSON (the same, null where undefined,
// the spread as a string).
void AppendCell(std::string& out, const burst::BurstFigures& f, BurstColumn column, CellStyle style);

// A number rounded for reading as the column rounds it, a dash where not finite.
std::string BurstForReading(BurstColumn column, double value);

// The spread's name in the options and the machine formats.
std::string_view SpreadName(burst::Spread spread);

}  // namespace tarvel::table
