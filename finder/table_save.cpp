// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_save.h"

#include <QSaveFile>

#include <algorithm>
#include <utility>

#include "device_stream.h"
#include "save_target.h"
#include "table_writer.h"
#include "write_failure.h"

namespace tarvel::finder {

TableSave::TableSave(table::Settings settings, QString path, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), path_(std::move(path)), rows_(settings_.steps.size()) {}

TableSave::~TableSave() {
    cancel();
    if (thread_.joinable()) thread_.join();
}

void TableSave::start() {
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void TableSave::cancel() { cancel_ = true; }

std::uint64_t TableSave::rowsWritten() const { return std::min(lines_.load(), rows_); }

void TableSave::run() {
    if (const QString problem = saveTargetProblem(path_); !problem.isEmpty()) {
        finish(problem);
        return;
    }
    QSaveFile file(path_);
    // Unbuffered: the stream buffers already, and a buffered QSaveFile
    // flushes its last block when it commits, where a short write (a full
    // disk, a file size limit) goes unnoticed and a cut-off file would
    // replace the earlier one as if saved. So every block is written, and
    // checked, as it is handed over.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        finish(file.errorString());
        return;
    }
    bool written = false;
    int write_errno = 0;
    {
        // Every row is a line of its own in both formats: the lines are the
        // progress. A cancel fails the next block, which stops the writer.
        DeviceStream out(file, [this](std::string_view block) {
            lines_ += std::uint64_t(std::count(block.begin(), block.end(), '\n'));
            return !cancel_.load();
        });
        table::WriteTable(settings_, out);
        written = static_cast<bool>(out.flush());
        write_errno = out.writeErrno();
    }
    if (cancel_) {
        file.cancelWriting();
        cancelled_ = true;
        finish({});
        return;
    }
    if (!written) {
        const QString reason = writeFailureReason(file, path_, write_errno);
        file.cancelWriting();
        finish(reason);
        return;
    }
    // Once more: what the name stands for may have changed while writing.
    if (const QString problem = saveTargetProblem(path_); !problem.isEmpty()) {
        file.cancelWriting();
        finish(problem);
        return;
    }
    if (!file.commit()) {
        finish(file.errorString());
        return;
    }
    saved_ = true;
    finish({});
}

void TableSave::finish(const QString& failure) {
    failure_ = failure;
    // Queued into the object's thread; dropped if the object is gone.
    QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
}

}  // namespace tarvel::finder
