// SPDX-License-Identifier: GPL-3.0-or-later
// One save of a table into a file, in a thread of its own, so that the
// window stays responsive while ten million rows (a gigabyte) are written.
// The file is written beside its place and put there only when complete:
// a save that fails or is cancelled leaves whatever file was there as it
// was, and no file of its own behind.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <thread>

#include "settings.h"

namespace tarvel::finder {

class TableSave final : public QObject {
    Q_OBJECT

public:
    // The settings must be free of problems (table::FindProblem).
    TableSave(table::Settings settings, QString path, QObject* parent = nullptr);
    // Cancels a save still running and waits for it to stop.
    ~TableSave() override;

    void start();
    // Asks the save to stop; it does at its next block of 64 KiB.
    void cancel();

    // The rows in the file so far (lines written, at most rows()).
    std::uint64_t rowsWritten() const;
    std::uint64_t rows() const { return rows_; }
    const QString& path() const { return path_; }

    // After finished: whether the file is in place, or the save was
    // cancelled, or why it failed.
    bool saved() const { return saved_; }
    bool cancelled() const { return cancelled_; }
    const QString& failure() const { return failure_; }

signals:
    // In the thread of the object, once the save is over.
    void finished();

private:
    void run();
    void finish(const QString& failure);

    const table::Settings settings_;
    const QString path_;
    const std::uint64_t rows_;
    std::atomic<std::uint64_t> lines_{0};
    std::atomic<bool> cancel_{false};
    // Set by the save's thread before it tells finished.
    bool saved_ = false;
    bool cancelled_ = false;
    QString failure_;
    std::thread thread_;
};

}  // namespace tarvel::finder
