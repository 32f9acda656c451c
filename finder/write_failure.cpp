// SPDX-License-Identifier: GPL-3.0-or-later
#include "write_failure.h"
#include "qt_text.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <system_error>

namespace tarvel::finder {
namespace {

// Less free space than this where the file was written is a full device:
// a block of the writer's is 64 KiB, and the device fails a write of one.
constexpr qint64 kAlmostFull = 64 * 1024;

bool deviceFull(const QString& path) {
    // Where the new file was written: beside the file, or beside the target
    // of a link to it.
    const QFileInfo info(path);
    const QFileInfo target(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
    const QStorageInfo storage(target.absolutePath());
    return storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < kAlmostFull;
}

}  // namespace

QString noSpaceLeft() { return qTr("no space is left on the device"); }

QString writeFailureReason(const QFileDevice& file, const QString& path, int write_errno) {
    if (write_errno == ENOSPC || write_errno == EDQUOT) return noSpaceLeft();
    if (write_errno != 0) return QString::fromStdString(std::generic_category().message(write_errno));
    if (deviceFull(path)) return noSpaceLeft();
    return file.errorString();
}

}  // namespace tarvel::finder
