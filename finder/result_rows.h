// SPDX-License-Identifier: GPL-3.0-or-later
// The results the finder shows, as a list: each with its caption (also its
// name for assistive technology), the table column whose rounding it is
// read with, whether it needs a load, and how its value comes from a
// Finding. The window builds one row of its results per entry, so a new
// result is one more entry here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "columns.h"
#include "finding.h"

namespace tarvel::finder {

struct ResultRow {
    std::string_view name;     // the object name of its box
    // Russian, with the unit; a line break where a long one is shown in
    // two lines.
    const char* caption;  // English, shown through _()
    table::Column column;      // rounded for reading as this column of tarvel-table's text
    bool needs_load;
    // Its value where it is not its column's value in tarvel-table's row;
    // called only for a Finding with a row (and a load, where needed).
    double (*value)(const Finding& finding) = nullptr;
};

std::span<const ResultRow> resultRows();
// The same in two parts: the cut-off with the load's values after
// regulation, and what the mains sees (from the apparent power on).
std::span<const ResultRow> cutoffResultRows();
std::span<const ResultRow> mainsResultRows();

// The row's name for assistive technology: its caption in one line.
std::string resultName(const ResultRow& row);

// What a result shows where it does not apply: a value that needs a load
// without one, and any value before the boxes it needs are filled in.
inline constexpr std::string_view kNotApplicable = "—";

// The text shown for the row: its value rounded for reading; where the
// finding has none, NoValueText while a box shows a problem
// (problems_shown), kNotApplicable otherwise.
std::string resultText(const ResultRow& row, const Finding& finding, bool problems_shown);

}  // namespace tarvel::finder
