// SPDX-License-Identifier: GPL-3.0-or-later
// A table view's columns each as wide as its heading and its values need,
// and, where the view is wider than that, all of them widened alike to
// fill it, so that the columns grow with the window and none clips its
// heading while the others have room to spare.
#pragma once

#include <QFont>
#include <QObject>

#include <cstdint>
#include <vector>

class QTableView;

namespace tarvel::finder {

class StretchedColumns final : public QObject {
    Q_OBJECT

public:
    // Keeps the view's columns so from now on; the view owns the keeper.
    explicit StretchedColumns(QTableView& view);

    // Sets the widths for the view's present size and contents.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widths that the headings and the values in view need, measured
    // again only when those change: a resize alone only shares out the room.
    const std::vector<int>& naturalWidths();

    struct Measured {
        std::uint64_t contents = 0;
        int firstRow = -1;
        int lastRow = -1;
        QFont font;
        bool operator==(const Measured&) const = default;
    };
    QTableView& view_;
    QObject* viewport_;
    std::uint64_t contents_ = 1;  // counts the model's changes
    Measured measured_;
    std::vector<int> natural_;
};

}  // namespace tarvel::finder
