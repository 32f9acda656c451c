// SPDX-License-Identifier: GPL-3.0-or-later
// The results burst firing shows, as a list like the cut-off's
// (result_rows.h): each with its caption (also its name for assistive
// technology) and its text from a Finding and the shortest block periods,
// rounded as tarvel-table's burst rows; and the comparison of the two ways
// in a sentence each.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "finding.h"
#include "period_curve.h"

namespace tarvel::finder {

struct BurstResultRow {
    std::string_view name;  // the object name of its box
    const char* caption;    // English, translated where shown, with the unit
    // Its text where the finding has burst figures (and a load, where the
    // row needs one); called only then.
    std::string (*text)(const Finding& finding, const ShortestBlocks& blocks);
    bool needs_load = true;
};

// The pattern and the load's values after regulation; then the flicker.
std::span<const BurstResultRow> burstPatternRows();
std::span<const BurstResultRow> burstFlickerRows();

// The text shown for a row: as the cut-off's results, a dash where it does
// not apply and the calculator's placeholder while a box shows a problem.
std::string burstResultText(const BurstResultRow& row, const Finding& finding, const ShortestBlocks& blocks,
                            bool problems_shown);

// The verdict for a person: within the flicker limits, what exceeds them,
// or why the limits do not apply.
std::string flickerVerdictText(const burst::BurstFigures& figures);

// The largest heater that burst firing at this pattern keeps within every
// flicker limit (Pst, Plt and the step), in W.
double largestBurstHeaterW(const Finding& finding);

// The comparison of the two ways, one sentence each, and where neither
// allows the heater the shortest block period that would; a sentence on
// what is missing while the boxes do not give both ways.
std::string comparisonText(const Finding& finding, const ShortestBlocks& blocks);

}  // namespace tarvel::finder
