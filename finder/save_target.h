// SPDX-License-Identifier: GPL-3.0-or-later
// What a table may be saved onto. A save writes a new file and puts it in
// the old one's place, so only a regular file, a symbolic link to one, or a
// name not yet taken can take it: saved onto a named pipe or a device (as
// root, /dev/null) it would put a regular file in the place of the system's
// own.
#pragma once

#include <QString>

namespace tarvel::finder {

// Why the path cannot take a save, as the end of a sentence; empty when it
// can, or when what is wrong is for the save itself to tell (a missing
// folder, a denied permission).
QString saveTargetProblem(const QString& path);

}  // namespace tarvel::finder
