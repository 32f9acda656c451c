// SPDX-License-Identifier: GPL-3.0-or-later
// The table of steps as the clipboard gets it: tab-separated lines, the
// headings first, each cell as the view shows it, so that a spreadsheet
// pasted into splits it into its columns.
#pragma once

#include <QString>

namespace tarvel::finder {

class StepTableModel;

QString tabSeparated(const StepTableModel& model);

}  // namespace tarvel::finder
