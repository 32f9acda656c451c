// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_target.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace tarvel::finder {
namespace {

struct Kind {
    const char* itself;   // "это ..."
    const char* linkedTo;  // "ссылка ведёт к ..."
};

Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return {"папка", "папке"};
    if (S_ISFIFO(mode)) return {"именованный канал", "именованному каналу"};
    if (S_ISCHR(mode) || S_ISBLK(mode)) return {"устройство", "устройству"};
    if (S_ISSOCK(mode)) return {"сокет", "сокету"};
    return {"не обычный файл", "тому, что не обычный файл"};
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
        what = QStringLiteral("символьная ссылка ведёт к несуществующему файлу");
    } else if (S_ISREG(target.st_mode)) {
        return {};
    } else {
        const Kind kind = kindOf(target.st_mode);
        what = S_ISLNK(link.st_mode) ? QStringLiteral("символьная ссылка ведёт к ") + QString::fromUtf8(kind.linkedTo)
                                     : QStringLiteral("это ") + QString::fromUtf8(kind.itself);
    }
    return what + QStringLiteral("; таблицу можно сохранить только в обычный файл или под новым именем");
}

}  // namespace tarvel::finder
