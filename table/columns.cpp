// SPDX-License-Identifier: GPL-3.0-or-later
#include "columns.h"

#include <array>
#include <cmath>

#include "number_text.h"

namespace tarvel::table {
namespace {

constexpr std::array<ColumnInfo, 14> kInfo = {{
    {"share_percent", N_("share, %"), 2},
    {"angle_deg", N_("angle, °"), 2},
    {"time_ms", N_("time, ms"), 3},
    {"power_w", N_("power, W"), 1},
    {"voltage_v", N_("voltage, V"), 1},
    {"current_a", N_("current, A"), 2},
    {"apparent_power_va", N_("apparent power, VA"), 1, kDash},
    {"power_factor", N_("power factor"), 3, kDash},
    {"thd_percent", N_("THD, %"), 1, kDash},
    {"class_a_max_w", N_("largest load within Class A, W"), 1, kDash},
    {"order", N_("order"), 0, kDash},
    {"percent_of_fundamental", N_("of fundamental, %"), 1, kDash},
    {"current_a", N_("current, A"), 3, kDash},
    {"limit_a", N_("limit, A"), 3, kDash},
}};

constexpr std::array<Column, 10> kColumns = {
    Column::kShare,         Column::kAngle,       Column::kTime, Column::kPower,     Column::kVoltage,
    Column::kCurrent,       Column::kApparentPower, Column::kPowerFactor, Column::kThd, Column::kClassAMax,
};

constexpr std::array<Column, 6> kGridColumnsWithoutLoad = {
    Column::kShare, Column::kAngle, Column::kTime, Column::kPowerFactor, Column::kThd, Column::kClassAMax,
};

constexpr std::array<Column, 4> kHarmonicColumns = {
    Column::kOrder, Column::kPercentOfFundamental, Column::kHarmonicCurrent, Column::kLimit,
};

}  // namespace

const ColumnInfo& Info(Column column) { return kInfo[static_cast<std::size_t>(column)]; }

std::span<const Column> Columns(bool with_load) { return Columns(with_load, false); }

std::span<const Column> Columns(bool with_load, bool grid) {
    if (grid && !with_load) return kGridColumnsWithoutLoad;
    return std::span<const Column>(kColumns).first(grid ? 10 : with_load ? 6 : 3);
}

std::span<const Column> HarmonicColumns(bool with_load) {
    return std::span<const Column>(kHarmonicColumns).first(with_load ? 4 : 2);
}

namespace {

// −0 and 0 are one value to a reader, and CSV and JSON would show the sign.
double Unsigned(double value) { return value + 0.0; }

double RowValue(const cutoff::Row& row, Column column) {
    switch (column) {
        case Column::kShare: return row.share_percent;
        case Column::kAngle: return row.angle_deg;
        case Column::kTime: return row.time_ms;
        case Column::kPower: return row.power_w;
        case Column::kVoltage: return row.voltage_v;
        case Column::kCurrent: return row.current_a;
        default: break;
    }
    return NAN;
}

double GridValue(const cutoff::Row& row, const cutoff::GridSide& grid, Column column) {
    switch (column) {
        case Column::kApparentPower: return grid.apparent_power_va;
        case Column::kPowerFactor: return grid.power_factor;
        case Column::kThd: return grid.thd_percent;
        case Column::kClassAMax: return grid.class_a_max.power_w;
        default: break;
    }
    return RowValue(row, column);
}

double HarmonicValue(const cutoff::Harmonic& harmonic, Column column) {
    switch (column) {
        case Column::kOrder: return harmonic.order;
        case Column::kPercentOfFundamental: return harmonic.percent_of_fundamental;
        case Column::kHarmonicCurrent: return harmonic.current_a;
        case Column::kLimit: return harmonic.limit_a;
        default: break;
    }
    return NAN;
}

}  // namespace

double ValueOf(const cutoff::Row& row, Column column) { return Unsigned(RowValue(row, column)); }

double ValueOf(const cutoff::Row& row, const cutoff::GridSide& grid, Column column) {
    return Unsigned(GridValue(row, grid, column));
}

double ValueOf(const cutoff::Harmonic& harmonic, Column column) { return Unsigned(HarmonicValue(harmonic, column)); }

std::size_t ForReadingTo(char* out, Column column, double value) {
    const ColumnInfo& info = Info(column);
    if (!std::isfinite(value)) {
        info.no_value.copy(out, info.no_value.size());
        return info.no_value.size();
    }
    return FormatNumberTo(out, RoundToDigits(value, info.decimals));
}

std::string ForReading(Column column, double value) {
    char buffer[kMaxNumberText];
    return std::string(buffer, ForReadingTo(buffer, column, value));
}

std::string_view WithinText(const std::optional<bool>& within) {
    if (!within) return kDash;
    return *within ? _("yes") : _("no");
}

}  // namespace tarvel::table
