// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_rows.h"

#include <algorithm>
#include <array>

#include "number_text.h"

namespace tarvel::finder {
namespace {

using table::Column;

double fullPower(const Finding& f) { return cutoff::FullPowerW(*f.mains, *f.load); }

// Each result is the value of its column of tarvel-table's rows, taken by
// the same mapping as the table's writers, so the two cannot drift apart;
// P0 alone is no column: tarvel-table's full power of the load, U²/R for a
// resistance, not the calculator's power from the rounded current that it
// shows. What the mains sees follows, as tarvel-table's --grid adds it:
// only the apparent power needs a load; the largest load within Class A
// depends on the voltage alone.
constexpr std::array<ResultRow, 11> kRows{{
    {"angle", "Угол отсечки, градусы", Column::kAngle, false},
    {"time", "Время отсечки, мс", Column::kTime, false},
    {"share", "Доля полной мощности, %", Column::kShare, false},
    {"power", "Мощность после регулировки, Вт", Column::kPower, true},
    {"voltageAfter", "Напряжение после регулировки, В", Column::kVoltage, true},
    {"currentAfter", "Ток после регулировки, А", Column::kCurrent, true},
    {"fullPower", "Мощность без регулировки P₀, Вт", Column::kPower, true, fullPower},
    {"apparentPower", "Полная мощность, ВА", Column::kApparentPower, true},
    {"powerFactor", "Коэффициент мощности", Column::kPowerFactor, false},
    {"thd", "Искажения тока (THD), %", Column::kThd, false},
    {"classAMax", "Наибольшая нагрузка\nв пределах класса A, Вт", Column::kClassAMax, false},
}};

}  // namespace

std::span<const ResultRow> resultRows() { return kRows; }

// What the mains sees starts with the apparent power.
constexpr std::size_t kCutoffRows = 7;
static_assert(kRows[kCutoffRows].column == Column::kApparentPower);

std::span<const ResultRow> cutoffResultRows() { return std::span(kRows).first(kCutoffRows); }
std::span<const ResultRow> mainsResultRows() { return std::span(kRows).subspan(kCutoffRows); }

std::string resultName(const ResultRow& row) {
    std::string name(row.caption);
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

std::string resultText(const ResultRow& row, const Finding& finding, bool problems_shown) {
    if (row.needs_load && !finding.load_typed) return std::string(kNotApplicable);
    if (!finding.row || (row.needs_load && !finding.hasLoad()))
        return std::string(problems_shown ? NoValueText : kNotApplicable);
    const double value =
        row.value ? row.value(finding) : table::ValueOf(*finding.row, finding.spectrum->grid, row.column);
    return table::ForReading(row.column, value);
}

}  // namespace tarvel::finder
