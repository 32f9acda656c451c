// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_rows.h"

#include <algorithm>
#include <array>

#include "number_text.h"
#include "translation.h"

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
    {"angle", N_("Cut-off angle, degrees"), Column::kAngle, false},
    {"time", N_("Cut-off time, ms"), Column::kTime, false},
    {"share", N_("Share of full power, %"), Column::kShare, false},
    {"power", N_("Power after regulation, W"), Column::kPower, true},
    {"voltageAfter", N_("Voltage after regulation, V"), Column::kVoltage, true},
    {"currentAfter", N_("Current after regulation, A"), Column::kCurrent, true},
    {"fullPower", N_("Power without regulation P₀, W"), Column::kPower, true, fullPower},
    {"apparentPower", N_("Apparent power, VA"), Column::kApparentPower, true},
    {"powerFactor", N_("Power factor"), Column::kPowerFactor, false},
    {"thd", N_("Current distortion (THD), %"), Column::kThd, false},
    {"classAMax", N_("Largest load\nwithin Class A, W"), Column::kClassAMax, false},
}};

}  // namespace

std::span<const ResultRow> resultRows() { return kRows; }

// What the mains sees starts with the apparent power.
constexpr std::size_t kCutoffRows = 7;
static_assert(kRows[kCutoffRows].column == Column::kApparentPower);

std::span<const ResultRow> cutoffResultRows() { return std::span(kRows).first(kCutoffRows); }
std::span<const ResultRow> mainsResultRows() { return std::span(kRows).subspan(kCutoffRows); }

std::string resultName(const ResultRow& row) {
    std::string name(_(row.caption));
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
