// SPDX-License-Identifier: GPL-3.0-or-later
// Why a write into a file failed, in words. Qt reports a short write (the
// disk filled up after part of a block) without an error code, which it
// calls «Неизвестная ошибка»; errno and the free space left tell the rest.
#pragma once

#include <QString>

class QFileDevice;

namespace tarvel::finder {

// The reason for the failed write of file, which was to end up at path;
// write_errno is errno as the failed write left it (0: none).
QString writeFailureReason(const QFileDevice& file, const QString& path, int write_errno);

// The words for a full device.
QString noSpaceLeft();

}  // namespace tarvel::finder
