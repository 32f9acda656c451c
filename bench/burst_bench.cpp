// SPDX-License-Identifier: GPL-3.0-or-later
// Burst firing's flicker: one meter run over the full 10-minute window
// (goal under 50 ms), the 101 rows of a table of shares, and the side by
// side with phase angle (goal under 2 s each).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "burst_compare.h"

namespace {

using namespace tarvel::burst;
using tarvel::cutoff::Load;
using tarvel::cutoff::LoadKind;
using tarvel::cutoff::Mains;

constexpr Mains kMains{50, 230};
const Load kHeater{LoadKind::kPower, 2000};

void BM_MeterTenMinutes(benchmark::State& state) {
    const Pattern p{state.range(0) == 0 ? Spread::kEven : Spread::kBlock, 50, 100};
    const TerminalRatio ratio = TerminalRatioAt(kReferenceImpedance, 50, 230.0 * 230.0 / 2000);
    for (auto _ : state) benchmark::DoNotOptimize(PatternPstFullWindow(p, kMains, ratio));
    state.SetLabel(state.range(0) == 0 ? "even 50/100" : "block 50/100");
}
BENCHMARK(BM_MeterTenMinutes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The rows of shares 0 … 100 % by 1 % on a period, as a table shows them.
void BM_BurstRows(benchmark::State& state) {
    const Spread spread = state.range(1) == 0 ? Spread::kEven : Spread::kBlock;
    for (auto _ : state) {
        for (int share = 0; share <= 100; ++share) {
            const Pattern p = PatternForShare(spread, state.range(0), share);
            benchmark::DoNotOptimize(FiguresFor(kMains, kHeater, p, kReferenceImpedance));
        }
    }
}
BENCHMARK(BM_BurstRows)->Args({100, 0})->Args({100, 1})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

void BM_Compare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Compare(kMains, kHeater, 50, kReferenceImpedance));
}
BENCHMARK(BM_Compare)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
