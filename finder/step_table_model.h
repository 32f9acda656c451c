// SPDX-License-Identifier: GPL-3.0-or-later
// The table of steps as a view sees it: one row for each share of the
// settings, its columns those of tarvel-table (share, angle, time and,
// with a load, power, voltage and current), rounded for reading as its text
// format rounds them. Rows are computed when the view asks for them, so a
// fine step costs only what is on the screen. The shares get as many
// decimals as the step needs, and the row nearest the cut-off found is
// marked (bold, and said so to assistive technology).
#pragma once

#include <QAbstractTableModel>

#include <optional>

#include "cutoff.h"
#include "settings.h"

namespace tarvel::finder {

class StepTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // No settings: an empty table. The model is reset only when the
    // settings differ from the present ones in what the rows show, so
    // that a view keeps its selection and scroll across other edits; true
    // when it was reset.
    bool setSettings(const std::optional<table::Settings>& settings);
    const std::optional<table::Settings>& settings() const { return settings_; }

    // Marks the row whose share is nearest to the share given; none for
    // nothing (no cut-off found).
    void markNearest(std::optional<double> share_percent);
    // The marked row, -1 for none.
    int markedRow() const { return marked_; }

    // The decimals of the share column: those of the step, two at least.
    int shareDecimals() const { return shareDecimals_; }
    // The text of a cell as the view shows it.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const cutoff::Row& rowAt(int row) const;

    std::optional<table::Settings> settings_;
    int marked_ = -1;
    int shareDecimals_ = 2;
    // The last row computed: a view asks for each of its cells in turn.
    mutable int cachedIndex_ = -1;
    mutable cutoff::Row cached_;
};

}  // namespace tarvel::finder
