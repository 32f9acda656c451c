// SPDX-License-Identifier: GPL-3.0-or-later
// Burst patterns against their rules written out here, and their changes
// against a direct count of the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "burst_pattern.h"

namespace {

using tarvel::burst::Pattern;
using tarvel::burst::Spread;

// The rules as a controller states them: cycle k on when ⌊(k+1)N/M⌋ grows
// past ⌊kN/M⌋; or the first N cycles.
std::vector<int> Expected(Spread spread, std::int64_t n, std::int64_t m) {
    std::vector<int> on;
    for (std::int64_t k = 0; k < m; ++k)
        on.push_back(spread == Spread::kBlock ? (k < n) : ((k + 1) * n / m > k * n / m));
    return on;
}

struct Counted {
    std::int64_t changes = 0;
    std::int64_t shortest_run = 0;
};

// Switchings on and off counted cyclically, and the shortest run of equal
// cycles, by walking the cycles.
Counted Count(const std::vector<int>& on) {
    Counted c;
    const auto m = static_cast<std::int64_t>(on.size());
    for (std::int64_t k = 0; k < m; ++k) c.changes += on[k] != on[(k + 1) % m];
    if (c.changes == 0) return c;
    std::int64_t start = 0;
    while (on[start] == on[(start + m - 1) % m]) ++start;  // a run's first cycle
    c.shortest_run = m;
    std::int64_t run = 0;
    for (std::int64_t i = 0; i < m; ++i) {
        const std::int64_t k = (start + i) % m;
        ++run;
        if (on[k] != on[(k + 1) % m]) {
            c.shortest_run = std::min(c.shortest_run, run);
            run = 0;
        }
    }
    return c;
}

TEST(BurstPattern, CyclesChangesAndRunsMatchADirectCountUpTo200) {
    for (const Spread spread : {Spread::kEven, Spread::kBlock}) {
        for (std::int64_t m = 1; m <= 200; ++m) {
            for (std::int64_t n = 0; n <= m; ++n) {
                const Pattern p{spread, n, m};
                const std::vector<int> want = Expected(spread, n, m);
                const std::vector<std::uint8_t> got = tarvel::burst::Cycles(p);
                ASSERT_EQ(std::vector<int>(got.begin(), got.end()), want) << n << "/" << m;
                const Counted c = Count(want);
                std::int64_t on_count = 0;
                for (int x : want) on_count += x;
                ASSERT_EQ(on_count, n);
                // 50 Hz: per minute, 3000 cycles.
                ASSERT_DOUBLE_EQ(tarvel::burst::ChangesPerMinute(p, 50), 3000.0 * c.changes / m) << n << "/" << m;
                ASSERT_EQ(tarvel::burst::ShortestRunCycles(p), c.shortest_run) << n << "/" << m;
                ASSERT_EQ(tarvel::burst::Switches(p), c.changes > 0);
            }
        }
    }
}

TEST(BurstPattern, EvenPatternRepeatsAfterTheReducedPeriod) {
    for (std::int64_t m = 1; m <= 120; ++m) {
        for (std::int64_t n = 1; n < m; ++n) {
            const Pattern p{Spread::kEven, n, m};
            const std::int64_t r = tarvel::burst::RepeatCycles(p);
            ASSERT_EQ(m % r, 0);
            const std::vector<int> on = Expected(Spread::kEven, n, m);
            for (std::int64_t k = 0; k + r < m; ++k) ASSERT_EQ(on[k], on[k + r]) << n << "/" << m;
            // And N/M reduced by hand gives the same cycles.
            const std::vector<int> reduced = Expected(Spread::kEven, n * r / m, r);
            for (std::int64_t k = 0; k < r; ++k) ASSERT_EQ(on[k], reduced[k]) << n << "/" << m;
        }
    }
}

TEST(BurstPattern, OnCyclesAreTheNearestWithAHalfToTheLowerPower) {
    struct Case {
        std::int64_t m;
        double share;
        std::int64_t n;
    };
    const Case cases[] = {
        {2, 25, 0},   {2, 75, 1},     {2, 75.0001, 2}, {10, 15, 1},  {10, 25, 2},   {10, 35, 3},
        {10, 14.9, 1}, {10, 15.1, 2}, {3, 50, 1},      {100, 0, 0},  {100, 100, 100}, {7, 100, 7},
        {1, 50, 0},   {1, 50.01, 1},  {100000, 33.3333, 33333},       {100000, 0.0005, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tarvel::burst::OnCyclesForShare(c.m, c.share), c.n) << c.share << "% of " << c.m;
}

}  // namespace
