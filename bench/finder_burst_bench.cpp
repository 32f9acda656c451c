// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the finder on burst firing: the longest and the mean time
// from a keystroke to the window painted again, over keystrokes that each
// change what burst firing shows (the load, the wanted share, the period,
// even and in a block). The goal is no frame over 50 ms; the curves and the
// shortest block periods are computed off the window's thread meanwhile.
// And how long the curve of Pst against the period takes: each kind alone
// (at 1 % for the share, and the heater's own), and in the window from a
// keystroke in the load box until the heater's own curve is shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

#include "burst_background.h"
#include "finder_window.h"
#include "period_curve.h"

namespace tarvel::finder {
namespace {

struct Keys {
    const char* box;
    const char* text;  // typed key by key after the box is emptied
};

// The window shown, the wanted value a share, on burst firing.
bool showOnBurst(FinderWindow& window, benchmark::State& state) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return false;
    }
    window.findChild<QRadioButton*>(QStringLiteral("wantedShare"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("controllerBurst"))->click();
    return true;
}

void KeystrokeFrames(benchmark::State& state) {
    const bool block = state.range(0) == 1;
    FinderWindow window;
    if (!showOnBurst(window, state)) return;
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

constexpr cutoff::Mains kMains{50, 230};

void CurveComputed(benchmark::State& state) {
    const bool own = state.range(0) == 1;
    const cutoff::Load heater{cutoff::LoadKind::kPower, 2000};
    const auto never = [] { return false; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(own ? computeHeaterCurve(kMains, heater, 50, never)
                                     : computePeriodCurve(kMains, curveKeyFor(kMains, 50), never));
    }
    state.SetLabel(own ? "the heater's own" : "at 1 %");
}
BENCHMARK(CurveComputed)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// The load changed by its last keystroke on the same share: the curve at
// 1 % shown scaled at once, the heater's own after it. The time is an
// iteration's, from the keystroke until the heater's own is shown.
void HeaterCurveShown(benchmark::State& state) {
    FinderWindow window;
    if (!showOnBurst(window, state)) return;
    for (const auto& [name, text] : {std::pair{"voltage", "230"}, {"load", "2000"}, {"wanted", "50"}}) {
        auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    window.background().waitForIdle();
    auto* load = window.findChild<QLineEdit*>(QStringLiteral("load"));
    load->setFocus();
    double frame = 0;
    bool wide = false;
    for (auto _ : state) {
        // 2000 W and 2500 W in turn, by the second digit.
        load->setCursorPosition(2);
        QTest::keyClick(load, Qt::Key_Backspace);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(load, wide ? '0' : '5');
        wide = !wide;
        window.repaint();
        QApplication::processEvents();
        frame = std::max(frame, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!window.background().curve()) {
            state.SkipWithError("no curve shown at once");
            return;
        }
        while (!window.background().curve() || !window.background().curve()->heater)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        window.repaint();
    }
    state.counters["worst_frame_ms"] = frame;
}
BENCHMARK(HeaterCurveShown)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarvel::finder
