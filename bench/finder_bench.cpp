// SPDX-License-Identifier: GPL-3.0-or-later
// The finder under large input: the memory that 100 pastes of a megabyte
// into one box leave (with the window's width after them and after the
// text is corrected), and a save of ten million rows: the time until its
// first progress, until a cancel takes effect and until it is complete.
// The platform is the one given (QT_QPA_PLATFORM), else offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <string>

#include "finder_window.h"
#include "table_save.h"

namespace tarvel::finder {
namespace {

// The resident memory of the process in MiB, from /proc.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

void HundredPastesOfAMegabyte(benchmark::State& state) {
    for (auto _ : state) {
        FinderWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the window was not shown");
            return;
        }
        auto* step = window.findChild<QLineEdit*>(QStringLiteral("step"));
        const int width = window.width();
        const double before = residentMiB();
        for (int i = 1; i <= 100; ++i) {
            typeInto(step, QString(1024 * 1024, QChar(u'a' + i % 26)));  // a text of its own each time
            // Along the way: a bound shows as a level, a leak as a slope.
            if (i == 10 || i == 50) state.counters["MiB_after_" + std::to_string(i)] = residentMiB();
        }
        state.counters["MiB_before"] = before;
        state.counters["MiB_after_100"] = residentMiB();
        state.counters["width_before"] = width;
        state.counters["width_after_paste"] = window.width();
        typeInto(step, QStringLiteral("10"));
        state.counters["width_corrected"] = window.width();
    }
}
BENCHMARK(HundredPastesOfAMegabyte)->Iterations(1)->Unit(benchmark::kMillisecond);

// The window's settings for 10,000,000 rows (0 to 99.99999 %).
table::Settings tenMillionRows() {
    FinderWindow window;
    for (auto [name, text] : {std::pair{"load", "1000"}, {"wanted", "50"}, {"step", "0.0000100000001"}})
        window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    table::Settings s = *window.finding().table;
    s.format = table::Format::kCsv;
    return s;
}

// Saves to a file in the temporary folder; a cancel once a million rows
// are written when cancel is set.
void SaveTenMillionRows(benchmark::State& state, bool cancel) {
    const table::Settings settings = tenMillionRows();
    const QString path = QDir::temp().filePath(QStringLiteral("tarvel-finder-bench.csv"));
    for (auto _ : state) {
        TableSave save(settings, path);
        QElapsedTimer clock;
        qint64 first = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (first < 0 && save.rowsWritten() > 0) first = clock.elapsed();
            if (cancel && save.rowsWritten() >= 1'000'000) save.cancel();
        });
        poll.start(1);
        QEventLoop loop;
        QObject::connect(&save, &TableSave::finished, &loop, &QEventLoop::quit);
        clock.start();
        save.start();
        loop.exec();
        state.counters["ms_to_first_progress"] = double(first);
        state.counters["ms_to_end"] = double(clock.elapsed());
        state.counters["saved"] = save.saved();
    }
    QFile::remove(path);
}
BENCHMARK_CAPTURE(SaveTenMillionRows, cancelled_at_a_million, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveTenMillionRows, complete, false)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvel::finder
