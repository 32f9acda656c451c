// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's table of steps: on the screen, on the clipboard and saved as
// CSV and as a C header it is what the real tarvel-table writes for the
// same settings, byte for byte; a save that fails says so in a message box
// and leaves the file that was there as it was.
#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

#include "finder_support.h"
#include "reason_label.h"

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// Files may grow to at most the limit while it lives; a write beyond fails
// (EFBIG) rather than stopping the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

class FinderTableTest : public FinderTest {
    Q_OBJECT

private:
    void typeSettings(const QString& voltage, const QString& frequency, const QString& loadKind, const QString& load,
                      const QString& step) {
        TypeCase(*window_, voltage, frequency, loadKind, load, "share", "50");
        TypeInto(Box(*window_, "step"), step);
    }

    QByteArray table(const QString& voltage, const QString& frequency, const QString& loadKind, const QString& load,
                     const QString& step, const QString& format) {
        QString error;
        const QByteArray out = RunTable(TableArguments(voltage, frequency, loadKind, load) +
                                            QStringList{"--share", "0:100:" + step.trimmed(), "--format", format},
                                        &error);
        if (out.isNull()) qWarning("%s", qPrintable(error));
        return out;
    }

private slots:
    void tableIsTheTableProgramsTable_data() {
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("loadKind");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("step");
        QTest::newRow("1000 W by 10 %") << "220" << "50" << "power" << "1000" << "10";
        QTest::newRow("no load by 10 %") << "220" << "50" << "none" << "" << "10";
        QTest::newRow("10 A at 230 V 60 Hz by 2.5 %") << "230" << "60" << "current" << "10" << "2.5";
        QTest::newRow("26.45 Ohm by 0.5 %") << "230" << "50" << "resistance" << "26.45" << "0.5";
        QTest::newRow("a step with blanks, 30 % (no row of 100)") << "120" << "60" << "power" << "1500" << " 30 ";
    }
    void tableIsTheTableProgramsTable() {
        QFETCH(QString, voltage);
        QFETCH(QString, frequency);
        QFETCH(QString, loadKind);
        QFETCH(QString, load);
        QFETCH(QString, step);
        typeSettings(voltage, frequency, loadKind, load, step);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        const QByteArray csv = table(voltage, frequency, loadKind, load, step, "csv");
        QVERIFY(!csv.isEmpty());
        const QString csvPath = dir.filePath("table.csv");
        QVERIFY(WriteFile(csvPath, "an earlier file\n"));  // a save replaces it
        QVERIFY(window_->saveTable(csvPath, table::Format::kCsv));
        QCOMPARE(FileBytes(csvPath), csv);

        const QByteArray header = table(voltage, frequency, loadKind, load, step, "c");
        QVERIFY(!header.isEmpty());
        QVERIFY(header.contains("#define CUTOFF_DELAY_NEVER 0xFFFF\n"));
        QVERIFY(header.contains("    CUTOFF_DELAY_NEVER, /* 0 % */\n"));  // the table starts at a share of 0
        QVERIFY(window_->saveTable(dir.filePath("table.h"), table::Format::kC));
        QCOMPARE(FileBytes(dir.filePath("table.h")), header);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left

        // The clipboard gets what tarvel-table prints for a person, which is
        // what the view shows, cell for cell, with tabs between the cells.
        const QByteArray text = table(voltage, frequency, loadKind, load, step, "text");
        const QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
        QStringList tabbed{lines[0].trimmed().split(QRegularExpression(" {2,}")).join('\t')};
        for (qsizetype i = 1; i < lines.size(); ++i) tabbed << lines[i].split(' ', Qt::SkipEmptyParts).join('\t');
        QTest::mouseClick(qobject_cast<QPushButton*>(Child(*window_, "copy")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), tabbed.join('\n') + '\n');
        QCOMPARE(qobject_cast<QStatusBar*>(Child(*window_, "status"))->currentMessage(),
                 QStringLiteral("Скопировано строк таблицы: %1").arg(lines.size() - 1));

        const QAbstractItemModel* model = qobject_cast<QTableView*>(Child(*window_, "table"))->model();
        QCOMPARE(model->rowCount(), lines.size() - 1);
        const QStringList headings = lines[0].trimmed().split(QRegularExpression(" {2,}"));
        QCOMPARE(model->columnCount(), headings.size());
        for (int c = 0; c < model->columnCount(); ++c)
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headings[c]);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QStringList cells = lines[r + 1].split(' ', Qt::SkipEmptyParts);
            QCOMPARE(cells.size(), model->columnCount());
            for (int c = 0; c < model->columnCount(); ++c)
                QCOMPARE(model->data(model->index(r, c)).toString(), cells[c]);
        }
    }

    // A cell read before a box that the table depends on changes shows the
    // new value: the model's cache of its last row must not outlive the
    // settings. And every cell is right-aligned, as numbers are.
    void cellsFollowTheBoxesAndAlignRight() {
        typeSettings("220", "50", "power", "1000", "10");
        const QAbstractItemModel* model = qobject_cast<QTableView*>(Child(*window_, "table"))->model();
        const int power = 3;  // share, angle, time, power, …
        QCOMPARE(model->headerData(power, Qt::Horizontal).toString(), QStringLiteral("мощность, Вт"));
        const QModelIndex half = model->index(5, power);
        QCOMPARE(model->data(half).toString(), QStringLiteral("500"));
        TypeInto(Box(*window_, "load"), "2000");
        QCOMPARE(model->data(model->index(5, power)).toString(), QStringLiteral("1000"));
        TypeInto(Box(*window_, "voltage"), "230");  // a power's load keeps its power
        QCOMPARE(model->data(model->index(5, power)).toString(), QStringLiteral("1000"));
        // A switch of the load's unit keeps the heater: 2000 W become
        // 8.69565 A, which give the same power.
        Choose(*window_, "loadCurrent");
        QCOMPARE(Box(*window_, "load")->text(), QStringLiteral("8.69565"));
        QCOMPARE(model->data(model->index(5, power)).toString(), QStringLiteral("1000"));
        TypeInto(Box(*window_, "load"), "2000");  // now 2000 A
        QCOMPARE(model->data(model->index(5, power)).toString(), QStringLiteral("230000"));
        for (int r : {0, 5, model->rowCount() - 1})
            for (int c = 0; c < model->columnCount(); ++c) {
                const auto alignment = model->data(model->index(r, c), Qt::TextAlignmentRole).value<Qt::Alignment>();
                QVERIFY2(alignment.testFlag(Qt::AlignRight), qPrintable(QString("%1, %2").arg(r).arg(c)));
            }
    }

    void badStepEmptiesTheTable_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << "0" << "шаг должен быть больше 0 и не больше 100 %";
        QTest::newRow("above 100") << "150" << "шаг должен быть больше 0 и не больше 100 %";
        QTest::newRow("two commas") << "2,,5" << "«2,,5» — не число (пишите цифры с запятой или точкой, например 1,5)";
        QTest::newRow("exponent") << "1e-1"
                                  << "«1e-1» в диапазоне «0:100:1e-1» — не десятичное число (пишите цифры с точкой, "
                                     "например 0.5)";
        QTest::newRow("too many rows") << "0.000001" << "«0:100:0.000001»: 100000001 строк — больше 10000000";
    }
    void badStepEmptiesTheTable() {
        QFETCH(QString, step);
        QFETCH(QString, message);
        typeSettings("220", "50", "power", "1000", step);
        auto* problem = window_->findChild<finder::ReasonLabel*>("stepProblem");
        QVERIFY(problem->isVisible());
        QCOMPARE(problem->reason(), message);
        QCOMPARE(qobject_cast<QTableView*>(Child(*window_, "table"))->model()->rowCount(), 0);
        for (const char* name : {"copy", "saveCsv", "saveHeader"})
            QVERIFY2(!Child(*window_, name)->isEnabled(), name);
        // The cut-off itself does not need the table.
        QCOMPARE(Box(*window_, "angle")->text(), QStringLiteral("90"));
        TypeInto(Box(*window_, "step"), "25");
        QVERIFY(problem->text().isEmpty());
        QCOMPARE(qobject_cast<QTableView*>(Child(*window_, "table"))->model()->rowCount(), 5);
    }

    // A save button asks for a file, unless the table cannot be written in
    // its format: then it says why at once.
    void saveButtonsAskForAFile_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");   // its title, or empty for none
        QTest::addColumn<QString>("message");  // part of the message, or empty for none
        QTest::newRow("CSV") << "50" << "saveCsv" << "Сохранить таблицу как CSV" << "";
        QTest::newRow("C header") << "50" << "saveHeader" << "Сохранить таблицу как заголовок C" << "";
        QTest::newRow("CSV at 5 Hz") << "5" << "saveCsv" << "Сохранить таблицу как CSV" << "";
        QTest::newRow("C header at 5 Hz: delays beyond 16 bits") << "5" << "saveHeader" << ""
                                                                 << "не помещается в 16 бит";
    }
    void saveButtonsAskForAFile() {
        QFETCH(QString, frequency);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(QString, message);
        typeSettings("220", frequency, "power", "1000", "10");
        MessageBoxCatcher catcher;
        auto* push = qobject_cast<QPushButton*>(Child(*window_, button));
        push->setFocus(Qt::TabFocusReason);
        QTest::keyClick(push, Qt::Key_Space);
        QCOMPARE(catcher.dialogs(), dialog.isEmpty() ? QStringList() : QStringList{dialog});
        QCOMPARE(catcher.texts().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) QVERIFY2(catcher.texts().front().contains(message), qPrintable(catcher.texts().front()));
        QVERIFY(catcher.allPlain());
    }

    // Steps of 0.001 % still go to the clipboard; a finer table is for a file.
    void clipboardTakesTablesUpToAHundredThousandRows_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("copied");
        QTest::newRow("0.001 %") << "0.001" << 100001 << true;
        QTest::newRow("0.0005 %") << "0.0005" << 200001 << false;
    }
    void clipboardTakesTablesUpToAHundredThousandRows() {
        QFETCH(QString, step);
        QFETCH(int, rows);
        QFETCH(bool, copied);
        typeSettings("220", "50", "power", "1000", step);
        QCOMPARE(qobject_cast<QTableView*>(Child(*window_, "table"))->model()->rowCount(), rows);
        QGuiApplication::clipboard()->setText("before");
        MessageBoxCatcher catcher;
        QTest::mouseClick(qobject_cast<QPushButton*>(Child(*window_, "copy")), Qt::LeftButton);
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text.count('\n'), copied ? rows + 1 : 0);
        QCOMPARE(catcher.texts().size(), copied ? 0 : 1);
        if (!copied) QVERIFY(catcher.texts().front().contains(QString::number(rows)));
        QVERIFY(catcher.allPlain());
    }

    void failedSaveSaysSoAndKeepsTheFile_data() {
        QTest::addColumn<QString>("file");  // under a scratch folder
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("limitFileSize");
        QTest::addColumn<QString>("reason");  // part of the message
        QTest::newRow("no such folder") << "missing/table.csv" << "50" << int(table::Format::kCsv) << false << "";
        QTest::newRow("a name that looks like markup")
            << "missing/<b>bold</b>x.csv" << "50" << int(table::Format::kCsv) << false << "<b>bold</b>x.csv";
        QTest::newRow("the disk refuses more bytes") << "table.csv" << "50" << int(table::Format::kCsv) << true << "";
        QTest::newRow("C header: delays beyond 16 bits")
            << "table.h" << "5" << int(table::Format::kC) << false << "не помещается в 16 бит";
    }
    void failedSaveSaysSoAndKeepsTheFile() {
        QFETCH(QString, file);
        QFETCH(QString, frequency);
        QFETCH(int, format);
        QFETCH(bool, limitFileSize);
        QFETCH(QString, reason);
        typeSettings("220", frequency, "power", "1000", "10");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(file);
        const QByteArray earlier = "the earlier table, which must survive\n";
        const bool existed = QFileInfo(path).dir().exists();
        if (existed) QVERIFY(WriteFile(path, earlier));

        MessageBoxCatcher catcher;
        bool saved = true;
        {
            std::optional<FileSizeLimit> limit;
            if (limitFileSize) limit.emplace(earlier.size() + 10);
            saved = window_->saveTable(path, static_cast<table::Format>(format));
        }
        QVERIFY(!saved);
        QCOMPARE(catcher.texts().size(), 1);
        QVERIFY2(catcher.texts().front().contains(path), qPrintable(catcher.texts().front()));
        QVERIFY2(catcher.texts().front().contains(reason), qPrintable(catcher.texts().front()));
        // Qt has no code for a short write; the reason is never its «unknown».
        QVERIFY2(!catcher.texts().front().contains("Unknown error") &&
                     !catcher.texts().front().contains("Неизвестная ошибка"),
                 qPrintable(catcher.texts().front()));
        // The name as it is, not read as markup.
        QVERIFY(catcher.allPlain());
        if (existed) {
            QCOMPARE(FileBytes(path), earlier);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
        } else {
            QVERIFY(!QFileInfo::exists(path));
        }
    }
};

QTEST_MAIN(FinderTableTest)
#include "finder_table_test.moc"
