// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_target.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

#include "qt_text.h"

namespace tarvel::finder {
namespace {

// What the path is, said of itself and of a link to it (whole sentences:
// the words change their form with the sentence).
struct Kind {
    const char* itself;
    const char* linkedTo;
};

Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return {N_("it is a folder"), N_("the symbolic link leads to a folder")};
    if (S_ISFIFO(mode)) return {N_("it is a named pipe"), N_("the symbolic link leads to a named pipe")};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {N_("it is a device"), N_("the symbolic link leads to a device")};
    if (S_ISSOCK(mode)) return {N_("it is a socket"), N_("the symbolic link leads to a socket")};
    return {N_("it is not a regular file"), N_("the symbolic link leads to what is not a regular file")};
}

}  // namespace

QString saveTargetProblem(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (lstat(name.constData(), &link) != 0) return {};  // a new name, or the save's own error
    struct stat target {};
    // stat follows every link to the end of the chain.
    QString what;
    if (stat(name.constData(), &target) != 0) {
        if (errno != ENOENT) return {};
        what = qTr("the symbolic link leads to a file that does not exist");
    } else if (S_ISREG(target.st_mode)) {
        return {};
    } else {
        const Kind kind = kindOf(target.st_mode);
        what = qTr(S_ISLNK(link.st_mode) ? kind.linkedTo : kind.itself);
    }
    return qTr("%1; the table can be saved only to a regular file or under a new name").arg(what);
}

}  // namespace tarvel::finder
