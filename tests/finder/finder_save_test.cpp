// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's saves onto what a file name can stand for: a regular file or
// a new name take the table, anything else (a named pipe, a device, a
// folder, directly or through a link) is refused with a message and left
// as it was. A full device is named as such, and a save of ten million
// rows shows its progress and can be cancelled, leaving the file that was
// there byte for byte.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "finder_support.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

const QByteArray kEarlier = "the earlier table, which must survive\n";

// The kind of file at the path itself, a link not followed; 0 if none.
mode_t KindAt(const QString& path) {
    struct stat s {};
    return lstat(QFile::encodeName(path).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
}

// A small file system of its own (tmpfs), for as long as it lives; where
// it cannot be mounted (not root, no permission), why not.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& size) {
        if (!dir_.isValid()) {
            why_ = "no temporary folder";
            return;
        }
        if (geteuid() != 0) {
            why_ = "mounting a small file system needs root";
            return;
        }
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", dir_.path()});
        mounted_ = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        if (!mounted_) why_ = "mount refused a tmpfs: " + QString::fromLocal8Bit(mount.readAllStandardError());
    }
    ~SmallFileSystem() {
        if (mounted_) QProcess::execute("umount", {dir_.path()});
    }
    bool mounted() const { return mounted_; }
    const QString& why() const { return why_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::System | QDir::Hidden); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

}  // namespace

class FinderSaveTest : public FinderTest {
    Q_OBJECT

private:
    void typeSettings(const QString& step) {
        TypeCase(*window_, "220", "50", "power", "1000", "share", "50");
        TypeInto(Box(*window_, "step"), step);
    }

private slots:
    void onlyRegularFilesTakeASave_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a new name") << "new" << true;
        QTest::newRow("a regular file") << "file" << true;
        QTest::newRow("a link to a regular file") << "link to file" << true;
        QTest::newRow("a named pipe") << "fifo" << false;
        QTest::newRow("a link to a named pipe") << "link to fifo" << false;
        QTest::newRow("a device") << "device" << false;
        QTest::newRow("a link to a device") << "link to device" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a link to nothing") << "dangling link" << false;
    }
    void onlyRegularFilesTakeASave() {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        typeSettings("10");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath("target");
        const QString path = kind.startsWith("link") || kind == "dangling link" ? dir.filePath("link.csv") : target;
        const QByteArray name = QFile::encodeName(target);
        if (kind.endsWith("file")) QVERIFY(WriteFile(target, kEarlier));
        if (kind.endsWith("fifo")) QCOMPARE(mkfifo(name.constData(), 0600), 0);
        if (kind.endsWith("folder")) QVERIFY(QDir().mkdir(target));
        // The null device's numbers, made here: the system's own is never risked.
        if (kind.endsWith("device") && mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this system does not let the test make a device node");
        if (path != target) QCOMPARE(symlink(name.constData(), QFile::encodeName(path).constData()), 0);
        const mode_t targetKind = KindAt(target);
        const mode_t pathKind = KindAt(path);
        const QStringList entriesBefore =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

        MessageBoxCatcher catcher;
        QCOMPARE(window_->saveTable(path, table::Format::kCsv), saved);
        QCOMPARE(KindAt(path), saved && kind == "new" ? mode_t(S_IFREG) : pathKind);  // a link stays a link
        if (saved) {
            QVERIFY(catcher.texts().isEmpty());
            QCOMPARE(FileBytes(path), window_->tableText(table::Format::kCsv).toUtf8());
            QCOMPARE(KindAt(target), mode_t(S_IFREG));
        } else {
            QCOMPARE(catcher.texts().size(), 1);
            const QString text = catcher.texts().front();
            QVERIFY2(text.contains(path) && text.contains("только в обычный файл или под новым именем"),
                     qPrintable(text));
            QVERIFY(catcher.allPlain());
            QCOMPARE(KindAt(target), targetKind);
        }
        // No file of the save's own left beside: the target (made by a save
        // onto a new name) and the link, if any.
        QStringList expected = entriesBefore;
        if (kind == "new") expected = QStringList{"target"};
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 expected);
    }

    void fullDeviceIsNamed() {
        SmallFileSystem small("256k");
        if (!small.mounted()) QSKIP(qPrintable(small.why()));
        const QString path = small.path("table.csv");
        QVERIFY(WriteFile(path, kEarlier));
        // About 5 MB of CSV, twenty times what the device holds.
        typeSettings("0.002");
        MessageBoxCatcher catcher;
        QVERIFY(!window_->saveTable(path, table::Format::kCsv));
        QCOMPARE(catcher.texts().size(), 1);
        const QString text = catcher.texts().front();
        QVERIFY2(text.contains(path) && text.contains("на устройстве не осталось места"), qPrintable(text));
        QCOMPARE(FileBytes(path), kEarlier);
        QCOMPARE(small.files(), QStringList{"table.csv"});
    }

    // Ten million rows: the progress comes while the window's events go on,
    // and its cancel leaves the earlier file. The times are noted for the
    // record, not judged: a loaded machine is slower.
    void cancelledSaveKeepsTheFile() {
        typeSettings("0.0000100000001");  // 100 is not among them: 10,000,000 rows
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("table.csv");
        QVERIFY(WriteFile(path, kEarlier));

        QElapsedTimer clock;
        qint64 firstProgress = -1;
        int ticks = 0;
        int shownRows = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            ++ticks;
            auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || shownRows > 0 || progress->value() <= 0) return;
            if (firstProgress < 0) firstProgress = clock.elapsed();
            // A tenth of the rows written, the window's timers all the while.
            if (progress->value() < 1'000'000) return;
            shownRows = progress->value();
            QCOMPARE(progress->maximum(), 10'000'000);
            auto* cancel = progress->findChild<QPushButton*>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), QString("Отменить"));
            cancel->click();
        });
        watch.start(10);
        MessageBoxCatcher catcher;
        clock.start();
        QVERIFY(!window_->saveTable(path, table::Format::kCsv));
        const qint64 cancelled = clock.elapsed();
        QVERIFY2(firstProgress >= 0, "no progress was shown");
        QVERIFY(shownRows > 0 && shownRows < 10'000'000);
        QVERIFY2(ticks > 10, "the window's events stood still");
        QVERIFY(catcher.texts().isEmpty());  // a cancel is the user's, not a failure
        QCOMPARE(FileBytes(path), kEarlier);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.csv"});
        qInfo("10,000,000 rows: first progress after %lld ms, cancelled at %d rows, over after %lld ms, "
              "%d ticks of a 10 ms timer meanwhile",
              firstProgress, shownRows, cancelled, ticks);
    }
};

QTEST_MAIN(FinderSaveTest)
#include "finder_save_test.moc"
