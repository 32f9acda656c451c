// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window benchmarks: a QApplication on the platform given
// (QT_QPA_PLATFORM, -platform), else offscreen, around Google Benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
