// SPDX-License-Identifier: GPL-3.0-or-later
#include "stretched_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace tarvel::finder {

StretchedColumns::StretchedColumns(QTableView& view) : QObject(&view), view_(view), viewport_(view.viewport()) {
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    viewport_->installEventFilter(this);
    // A new table has new headings and values: after the view has them.
    if (QAbstractItemModel* model = view.model())
        connect(model, &QAbstractItemModel::modelReset, this, &StretchedColumns::fit, Qt::QueuedConnection);
}

bool StretchedColumns::eventFilter(QObject* watched, QEvent* event) {
    // The viewport as it was when watched: the view may be half destroyed
    // when its last events come.
    if (watched == viewport_ && event->type() == QEvent::Resize) fit();
    return QObject::eventFilter(watched, event);
}

void StretchedColumns::fit() {
    QHeaderView& header = *view_.horizontalHeader();
    const int count = header.count();
    if (count == 0) return;
    std::vector<int> natural(static_cast<std::size_t>(count));
    int sum = 0;
    // Public in the base class, the table view's own answer.
    const QAbstractItemView& view = view_;
    for (int c = 0; c < count; ++c) {
        // The heading's width and that of the values in view.
        natural[std::size_t(c)] = std::max(header.sectionSizeHint(c), view.sizeHintForColumn(c));
        sum += natural[std::size_t(c)];
    }
    const int room = view_.viewport()->width();
    int given = 0;
    for (int c = 0; c < count; ++c) {
        int width = natural[std::size_t(c)];
        if (sum < room) width = c == count - 1 ? room - given : width * room / sum;
        header.resizeSection(c, width);
        given += width;
    }
}

}  // namespace tarvel::finder
