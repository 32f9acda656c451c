// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the finder on burst firing: the longest and the mean time
// from a keystroke to the window painted again, over keystrokes that each
// change what burst firing shows (the load, the wanted share, the period,
// even and in a block). The goal is no frame over 50 ms; the curve and the
// shortest block periods are computed off the window's thread meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

#include "finder_window.h"

namespace tarvel::finder {
namespace {

struct Keys {
    const char* box;
    const char* text;  // typed key by key after the box is emptied
};

void KeystrokeFrames(benchmark::State& state) {
    const bool block = state.range(0) == 1;
    FinderWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    window.findChild<QRadioButton*>(QStringLiteral("wantedShare"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("controllerBurst"))->click();
    window.findChild<QRadioButton*>(block ? QStringLiteral("spreadBlock") : QStringLiteral("spreadEven"))->click();
    const Keys keys[] = {{"voltage", "230"}, {"load", "2000"}, {"wanted", "50"}, {"period", "10000"},
                         {"wanted", "37.5"}, {"load", "1500"}, {"period", "640"}};
    double worst = 0;
    double total = 0;
    int strokes = 0;
    for (auto _ : state) {
        for (const Keys& k : keys) {
            auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(k.box));
            box->setFocus();
            box->selectAll();
            for (const char* c = k.text; *c; ++c) {
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(box, *c);
                window.repaint();
                QApplication::processEvents();
                const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                worst = std::max(worst, ms);
                total += ms;
                ++strokes;
            }
        }
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = total / std::max(1, strokes);
    state.SetLabel(block ? "block" : "even");
}
BENCHMARK(KeystrokeFrames)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvel::finder
