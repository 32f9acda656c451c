// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_columns.h"

#include <array>
#include <cmath>

#include "number_text.h"
#include "translation.h"

namespace tarvel::table {
namespace {

constexpr std::array<BurstColumnInfo, 14> kInfo{{
    {"share_percent", N_("share, %"), 2},
    {"on_cycles", N_("on, cycles"), 0},
    {"period_cycles", N_("period, cycles"), 0},
    {"power_w", N_("power, W"), 1},
    {"voltage_v", N_("voltage, V"), 1},
    {"current_a", N_("current, A"), 2},
    {"changes_per_minute", N_("changes, 1/min"), 1},
    {"voltage_change_percent", N_("d, %"), 3},
    {"pst", N_("Pst"), 2},
    {"pst_analytic", N_("Pst analytic"), 2},
    {"plt", N_("Plt"), 2},
    {"within_flicker", N_("within flicker"), 0},
    {"pst_max_w", N_("largest for Pst, W"), 1},
    {"plt_max_w", N_("largest for Plt, W"), 1},
}};

constexpr BurstColumn kAll[] = {
    BurstColumn::kShare,         BurstColumn::kOnCycles,    BurstColumn::kPeriodCycles,
    BurstColumn::kPower,         BurstColumn::kVoltage,     BurstColumn::kCurrent,
    BurstColumn::kChangesPerMinute, BurstColumn::kVoltageChange, BurstColumn::kPst,
    BurstColumn::kPstAnalytic,   BurstColumn::kPlt,         BurstColumn::kWithinFlicker,
    BurstColumn::kPstMax,        BurstColumn::kPltMax,
};
constexpr BurstColumn kWithoutLoad[] = {BurstColumn::kShare, BurstColumn::kOnCycles, BurstColumn::kPeriodCycles,
                                        BurstColumn::kChangesPerMinute};

constexpr std::string_view kDash = "—";

// A zero without its sign, as the other tables write it.
double Unsigned(double value) { return value == 0 ? 0 : value; }

}  // namespace

const BurstColumnInfo& Info(BurstColumn column) { return kInfo[static_cast<std::size_t>(column)]; }

std::span<const BurstColumn> BurstColumns(bool with_load) {
    if (with_load) return kAll;
    return kWithoutLoad;
}

double ValueOf(const burst::BurstFigures& r, BurstColumn column) {
    switch (column) {
        case BurstColumn::kShare: return Unsigned(r.share_percent);
        case BurstColumn::kOnCycles: return static_cast<double>(r.pattern.on_cycles);
        case BurstColumn::kPeriodCycles: return static_cast<double>(r.pattern.period_cycles);
        case BurstColumn::kPower: return Unsigned(r.power_w);
        case BurstColumn::kVoltage: return Unsigned(r.voltage_v);
        case BurstColumn::kCurrent: return Unsigned(r.current_a);
        case BurstColumn::kChangesPerMinute: return Unsigned(r.changes_per_minute);
        case BurstColumn::kVoltageChange: return Unsigned(r.step_percent);
        case BurstColumn::kPst: return Unsigned(r.pst);
        case BurstColumn::kPstAnalytic: return Unsigned(r.pst_analytic);
        case BurstColumn::kPlt: return Unsigned(r.plt);
        case BurstColumn::kWithinFlicker: return r.within_flicker ? (*r.within_flicker ? 1.0 : 0.0) : NAN;
        case BurstColumn::kPstMax: return Unsigned(r.pst_max_w);
        case BurstColumn::kPltMax: return Unsigned(r.plt_max_w);
    }
    return NAN;
}

std::string ForReading(BurstColumn column, const burst::BurstFigures& row) {
    if (column == BurstColumn::kWithinFlicker) return WithinFlickerText(row.within_flicker);
    const double value = ValueOf(row, column);
    if (!std::isfinite(value)) return std::string(kDash);
    char buffer[kMaxNumberText];
    return std::string(buffer, FormatNumberTo(buffer, RoundToDigits(value, Info(column).decimals)));
}

std::string WithinFlickerText(const std::optional<bool>& within) {
    if (!within) return std::string(kDash);
    return *within ? _("yes") : _("no");
}

}  // namespace tarvel::table
