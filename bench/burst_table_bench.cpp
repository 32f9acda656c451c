// SPDX-License-Identifier: GPL-3.0-or-later
// What burst firing costs tarvel-table: a 101-row table (--share 0:100:1)
// for a 2000 W heater at 230 V, one meter run a row, for periods whose
// patterns repeat quickly and slowly; and the comparison with phase angle
// (14 patterns and two bisections over the block periods). Each written as
// the program writes it, into /dev/null. The goal is 2 s for either.
#include <benchmark/benchmark.h>

#include <fstream>

#include "checks.h"
#include "table_writer.h"

namespace tarvel::table {
namespace {

Settings Heater(const char* steps) {
    Settings s;
    s.mains = {50, 230};
    s.load = {cutoff::LoadKind::kPower, 2000};
    s.steps = ReadStepList(steps).list;
    return s;
}

void Write(benchmark::State& state, const Settings& s) {
    if (FindProblem(s)) state.SkipWithError("bad settings");
    std::ofstream null("/dev/null");
    for (auto _ : state) WriteTable(s, null);
}

// --burst M [--spread block] -u 230 -p 2000 --share 0:100:1.
void BurstTable(benchmark::State& state) {
    Settings s = Heater("0:100:1");
    s.burst.period = static_cast<double>(state.range(0));
    s.burst.spread = state.range(1) ? burst::Spread::kBlock : burst::Spread::kEven;
    if (s.steps.size() != 101) state.SkipWithError("not the 101 rows measured");
    Write(state, s);
}
// 997 cycles is prime: an even pattern repeats only after all of them.
BENCHMARK(BurstTable)
    ->Args({100, 0})->Args({100, 1})->Args({997, 0})->Args({3000, 1})->Args({100'000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// -u 230 -p 2000 --share 50 --compare.
void Compare(benchmark::State& state) {
    Settings s = Heater("50");
    s.burst.compare = true;
    Write(state, s);
}
BENCHMARK(Compare)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarvel::table
