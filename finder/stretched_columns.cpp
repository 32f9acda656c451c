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
    if (QAbstractItemModel* model = view.model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &StretchedColumns::fit, Qt::QueuedConnection);
        const auto changed = [this] { ++contents_; };
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::headerDataChanged, this, changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::columnsInserted, this, changed);
        connect(model, &QAbstractItemModel::columnsRemoved, this, changed);
    }
}

bool StretchedColumns::eventFilter(QObject* watched, QEvent* event) {
    // The viewport as it was when watched: the view may be half destroyed
    // when its last events come.
    if (watched == viewport_ && event->type() == QEvent::Resize) fit();
    return QObject::eventFilter(watched, event);
}

const std::vector<int>& StretchedColumns::naturalWidths() {
    QHeaderView& header = *view_.horizontalHeader();
    const QHeaderView& rows = *view_.verticalHeader();
    const Measured now{contents_, rows.visualIndexAt(0), rows.visualIndexAt(view_.viewport()->height() - 1),
                       view_.font()};
    const auto count = static_cast<std::size_t>(header.count());
    if (now == measured_ && natural_.size() == count) return natural_;
    natural_.assign(count, 0);
    // Public in the base class, the table view's own answer.
    const QAbstractItemView& view = view_;
    for (std::size_t c = 0; c < count; ++c) {
        // The heading's width and that of the values in view.
        natural_[c] = std::max(header.sectionSizeHint(int(c)), view.sizeHintForColumn(int(c)));
    }
    measured_ = now;
    return natural_;
}

void StretchedColumns::fit() {
    QHeaderView& header = *view_.horizontalHeader();
    const int count = header.count();
    if (count == 0) return;
    const std::vector<int>& natural = naturalWidths();
    int sum = 0;
    for (const int width : natural) sum += width;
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
