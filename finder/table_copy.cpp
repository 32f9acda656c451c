// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_copy.h"

#include "step_table_model.h"

namespace tarvel::finder {

QString tabSeparated(const StepTableModel& model) {
    const int columns = model.columnCount();
    QString text;
    for (int c = 0; c < columns; ++c) {
        if (c > 0) text += u'\t';
        text += model.headerData(c, Qt::Horizontal).toString();
    }
    text += u'\n';
    for (int r = 0; r < model.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0) text += u'\t';
            text += model.cellText(r, c);
        }
        text += u'\n';
    }
    return text;
}

}  // namespace tarvel::finder
