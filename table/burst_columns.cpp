// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_columns.h"

#include <array>
#include <cmath>
#include <string>

#include "burst_texts.h"
#include "json_text.h"
#include "number_text.h"
#include "shortest_number.h"
#include "translation.h"

namespace tarvel::table {
namespace {

constexpr std::array<BurstColumnInfo, 15> kInfo = {{
    {"spread", N_("rule"), 0},
    {"period_cycles", N_("M cycles"), 0},
    {"on_cycles", N_("N on"), 0},
    {"share_percent", N_("share, %"), 2},
    {"power_w", N_("P, W"), 1},
    {"voltage_v", N_("U, V"), 1},
    {"current_a", N_("I, A"), 2},
    {"changes_per_minute", N_("changes a min"), 1},
    {"voltage_change_percent", N_("d, %"), 3},
    {"pst", N_("Pst"), 2},
    {"pst_analytic", N_("Pst est."), 2},
    {"plt", N_("Plt"), 2},
    {"within_flicker", N_("meets"), 0},
    {"pst_max_w", N_("max W at Pst ≤ 1"), 1},
    {"plt_max_w", N_("max W at Plt ≤ 0.65"), 1},
}};

using C = BurstColumn;
constexpr std::array<BurstColumn, 14> kRowColumns = {
    C::kShare, C::kOnCycles, C::kPeriod, C::kPower, C::kVoltage, C::kCurrent, C::kChanges,
    C::kStep,  C::kPst,      C::kPstAnalytic, C::kPlt, C::kWithin, C::kPstMax, C::kPltMax,
};
constexpr std::array<BurstColumn, 4> kRowColumnsWithoutLoad = {C::kShare, C::kOnCycles, C::kPeriod, C::kChanges};
constexpr std::array<BurstColumn, 11> kCompareColumns = {
    C::kSpread, C::kPeriod, C::kOnCycles, C::kShare, C::kChanges, C::kStep,
    C::kPst,    C::kPlt,    C::kWithin,   C::kPstMax, C::kPltMax,
};

double ValueOf(const burst::BurstFigures& f, BurstColumn column) {
    switch (column) {
        case C::kPeriod: return static_cast<double>(f.pattern.period_cycles);
        case C::kOnCycles: return static_cast<double>(f.pattern.on_cycles);
        case C::kShare: return f.share_percent;
        case C::kPower: return f.power_w;
        case C::kVoltage: return f.voltage_v;
        case C::kCurrent: return f.current_a;
        case C::kChanges: return f.changes_per_minute;
        case C::kStep: return f.step_percent;
        case C::kPst: return f.pst;
        case C::kPstAnalytic: return f.pst_analytic;
        case C::kPlt: return f.plt;
        case C::kPstMax: return f.pst_max_w;
        case C::kPltMax: return f.plt_max_w;
        case C::kSpread:
        case C::kWithin: break;
    }
    return NAN;
}

}  // namespace

const BurstColumnInfo& Info(BurstColumn column) { return kInfo[static_cast<std::size_t>(column)]; }

std::span<const BurstColumn> BurstRowColumns(bool with_load) {
    if (with_load) return kRowColumns;
    return kRowColumnsWithoutLoad;
}

std::span<const BurstColumn> CompareColumns() { return kCompareColumns; }

std::string_view SpreadName(burst::Spread spread) { return spread == burst::Spread::kEven ? "even" : "block"; }

std::string BurstForReading(BurstColumn column, double value) {
    if (!std::isfinite(value)) return "—";
    return FormatNumber(RoundToDigits(value, Info(column).decimals));
}

void AppendCell(std::string& out, const burst::BurstFigures& f, BurstColumn column, CellStyle style) {
    if (column == C::kSpread) {
        if (style == CellStyle::kJson) return json::AppendString(out, SpreadName(f.pattern.spread));
        out += SpreadName(f.pattern.spread);
        return;
    }
    if (column == C::kWithin) {
        switch (style) {
            case CellStyle::kText: out += YesNoText(f.within_flicker); return;
            case CellStyle::kCsv:
                if (f.within_flicker) out += *f.within_flicker ? "true" : "false";
                return;
            case CellStyle::kJson: return json::AppendBool(out, f.within_flicker);
        }
    }
    // Counts of cycles are whole numbers to a reader too: 100000, never the
    // shorter 1e+05 that a program reading an integer would stop short in.
    if (style != CellStyle::kText && (column == C::kPeriod || column == C::kOnCycles)) {
        out += std::to_string(column == C::kPeriod ? f.pattern.period_cycles : f.pattern.on_cycles);
        return;
    }
    // −0 and 0 are one value to a reader.
    const double value = ValueOf(f, column) + 0.0;
    switch (style) {
        case CellStyle::kText: out += BurstForReading(column, value); return;
        case CellStyle::kCsv:
            if (std::isfinite(value)) {
                char buffer[kMaxShortest];
                out.append(buffer, ShortestTo(buffer, value));
            }
            return;
        case CellStyle::kJson: return json::AppendNumber(out, value);
    }
}

}  // namespace tarvel::table
