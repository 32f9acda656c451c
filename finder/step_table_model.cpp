// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_table_model.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "burst_columns.h"
#include "burst_writers.h"
#include "columns.h"
#include "number_reading.h"
#include "number_text.h"
#include "qt_text.h"
#include "rows.h"
#include "translation.h"

namespace tarvel::finder {
namespace {

// What the rows show: the mains, the load and the steps.
bool sameRows(const std::optional<table::Settings>& a, const std::optional<table::Settings>& b) {
    if (!a || !b) return !a && !b;
    return a->mains.voltage_v == b->mains.voltage_v && a->mains.frequency_hz == b->mains.frequency_hz &&
           a->load.kind == b->load.kind && a->load.value == b->load.value && a->steps_kind == b->steps_kind &&
           a->steps.Text() == b->steps.Text() && a->burst.period == b->burst.period &&
           a->burst.SpreadOr() == b->burst.SpreadOr();
}

// Burst rows, each a meter run: the most kept at once.
constexpr std::size_t kMaxBurstRowsKept = 4096;

// The most decimals among the numbers of the steps' text (0:100:0.0001
// has 4), two at least: each row's share is written exactly.
int decimalsOfSteps(const table::StepList& steps) {
    int most = 2;
    int decimals = -1;  // counting since a dot, -1 outside a number's decimals
    for (const char c : steps.Text()) {
        if (c == '.') decimals = 0;
        else if (decimals >= 0 && table::IsDigit(c)) most = std::max(most, ++decimals);
        else decimals = -1;
    }
    return most;
}

}  // namespace

StepTableModel::StepTableModel(QObject* parent)
    : QAbstractTableModel(parent), generation_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    pool_.setMaxThreadCount(1);
}

StepTableModel::~StepTableModel() {
    ++*generation_;
    pool_.clear();
    pool_.waitForDone();
}

bool StepTableModel::setSettings(const std::optional<table::Settings>& settings) {
    if (sameRows(settings_, settings)) return false;
    beginResetModel();
    settings_ = settings;
    cachedIndex_ = -1;
    burstRows_.clear();
    asked_.clear();
    // Rows asked for under the old settings are no longer wanted.
    ++*generation_;
    pool_.clear();
    marked_ = -1;
    shareDecimals_ = settings ? decimalsOfSteps(settings->steps) : 2;
    endResetModel();
    return true;
}

void StepTableModel::markNearest(std::optional<double> share) {
    int nearest = -1;
    if (share && settings_ && settings_->steps.size() > 0) {
        const table::StepList& steps = settings_->steps;
        // The shares rise from 0 to 100: the nearest is beside the first
        // that is not below the share.
        std::size_t low = 0;
        std::size_t high = steps.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (steps[middle] < *share) low = middle + 1;
            else high = middle;
        }
        if (low == steps.size() || (low > 0 && *share - steps[low - 1] <= steps[low] - *share)) --low;
        nearest = static_cast<int>(low);
    }
    if (nearest == marked_) return;
    const int last = columnCount() - 1;
    std::swap(marked_, nearest);
    for (const int row : {nearest, marked_})
        if (row >= 0) emit dataChanged(index(row, 0), index(row, last), {Qt::FontRole, Qt::AccessibleDescriptionRole});
}

int StepTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !settings_) return 0;
    // A view counts rows in an int; the step list never holds more.
    static_assert(table::kMaxRows <= std::numeric_limits<int>::max());
    return static_cast<int>(settings_->steps.size());
}

int StepTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    const bool withLoad = settings_ && cutoff::HasLoad(settings_->load);
    if (burst()) return static_cast<int>(table::BurstRowColumns(withLoad).size());
    return static_cast<int>(table::Columns(withLoad).size());
}

bool StepTableModel::burst() const { return settings_ && settings_->burst.Asked(); }

const burst::BurstFigures& StepTableModel::burstRowAt(int row) const {
    auto found = burstRows_.find(row);
    if (found != burstRows_.end()) return found->second;
    if (burstRows_.size() >= kMaxBurstRowsKept) burstRows_.clear();
    return burstRows_
        .emplace(row, table::BurstRow(*settings_, settings_->steps[static_cast<std::size_t>(row)]))
        .first->second;
}

const cutoff::Row& StepTableModel::rowAt(int row) const {
    if (row != cachedIndex_) {
        cached_ = table::ComputeRow(settings_->mains, settings_->load, settings_->steps_kind,
                                    settings_->steps[static_cast<std::size_t>(row)]);
        cachedIndex_ = row;
    }
    return cached_;
}

QVariant StepTableModel::data(const QModelIndex& index, int role) const {
    if (!settings_ || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (index.row() == marked_) {
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role == Qt::AccessibleDescriptionRole) return qTr("closest to the cut-off found");
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (burst()) {
        const burst::BurstFigures* figures = burstRowForView(index.row());
        if (!figures) return qTr("calculating…");
        return burstCell(*figures, index.column());
    }
    return cellText(index.row(), index.column());
}

QString StepTableModel::burstCell(const burst::BurstFigures& figures, int column) const {
    std::string text;
    table::AppendCell(text, figures, table::BurstRowColumns(cutoff::HasLoad(settings_->load))[std::size_t(column)],
                      table::CellStyle::kText);
    return QString::fromStdString(text);
}

const burst::BurstFigures* StepTableModel::burstRowForView(int row) const {
    if (auto found = burstRows_.find(row); found != burstRows_.end()) return &found->second;
    if (!asked_.insert(row).second) return nullptr;
    const table::Settings settings = *settings_;
    const std::uint64_t generation = generation_->load();
    const auto counter = generation_;
    auto* self = const_cast<StepTableModel*>(this);
    pool_.start([self, settings, row, generation, counter] {
        if (counter->load() != generation) return;
        const burst::BurstFigures figures =
            table::BurstRow(settings, settings.steps[static_cast<std::size_t>(row)]);
        // Delivered to the model: gone with it if it is destroyed first.
        QMetaObject::invokeMethod(
            self,
            [self, figures, row, generation, counter] {
                if (counter->load() != generation) return;
                if (self->burstRows_.size() >= kMaxBurstRowsKept) self->burstRows_.clear();
                self->burstRows_.emplace(row, figures);
                self->asked_.erase(row);
                emit self->dataChanged(self->index(row, 0), self->index(row, self->columnCount() - 1));
            },
            Qt::QueuedConnection);
    });
    return nullptr;
}

QString StepTableModel::cellText(int row, int column) const {
    if (burst())
        return burstCell(burstRowAt(row), column);
    const table::Column c = table::Columns(cutoff::HasLoad(settings_->load))[std::size_t(column)];
    const double value = table::ValueOf(rowAt(row), c);
    if (c == table::Column::kShare && std::isfinite(value) && shareDecimals_ > table::Info(c).decimals) {
        // Written plainly, without an exponent even for 0.00001, and
        // without trailing zeros, as the other numbers are.
        QString text = QString::number(RoundToDigits(value, shareDecimals_), 'f', shareDecimals_);
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
        return text;
    }
    return qText(table::ForReading(c, value));
}

QVariant StepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const bool withLoad = settings_ && cutoff::HasLoad(settings_->load);
    if (burst()) return qTr(table::Info(table::BurstRowColumns(withLoad)[std::size_t(section)]).heading);
    return qText(_(table::Info(table::Columns(withLoad)[std::size_t(section)]).heading));
}

}  // namespace tarvel::finder
