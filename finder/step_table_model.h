// SPDX-License-Identifier: GPL-3.0-or-later
// The table of steps as a view sees it: one row for each share of the
// settings, its columns those of tarvel-table (share, angle, time and,
// with a load, power, voltage and current), rounded for reading as its text
// format rounds them. Rows are computed when the view asks for them, so a
// fine step costs only what is on the screen. The shares get as many
// decimals as the step needs, and the row nearest the cut-off found is
// marked (bold, and said so to assistive technology). Settings with burst
// options give burst rows in tarvel-table's burst columns instead: each a
// meter run, computed off the window's thread for the view (its cells say
// «расчёт…» until then), at once for a copy.
#pragma once

#include <QAbstractTableModel>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <unordered_set>

#include <optional>
#include <unordered_map>

#include "burst_flicker.h"

#include "cutoff.h"
#include "settings.h"

namespace tarvel::finder {

class StepTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StepTableModel(QObject* parent = nullptr);
    // Stops the burst rows still computed and waits for them.
    ~StepTableModel() override;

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
    bool burst() const;
    const burst::BurstFigures& burstRowAt(int row) const;
    // The row if computed; else asks for it off the window's thread.
    const burst::BurstFigures* burstRowForView(int row) const;
    QString burstCell(const burst::BurstFigures& figures, int column) const;

    std::optional<table::Settings> settings_;
    int marked_ = -1;
    int shareDecimals_ = 2;
    // The last row computed: a view asks for each of its cells in turn.
    mutable int cachedIndex_ = -1;
    mutable cutoff::Row cached_;
    // Burst rows computed, each a meter run: kept while the settings stay.
    mutable std::unordered_map<int, burst::BurstFigures> burstRows_;
    mutable std::unordered_set<int> asked_;
    mutable QThreadPool pool_;
    std::shared_ptr<std::atomic<std::uint64_t>> generation_;
};

}  // namespace tarvel::finder
