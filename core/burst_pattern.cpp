// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_pattern.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarvel::burst {

bool IsOn(const Pattern& p, std::int64_t k) {
    const std::int64_t n = p.on_cycles;
    const std::int64_t m = p.period_cycles;
    if (p.spread == Spread::kBlock) return k < n;
    // Both products stay below 10¹⁰ for M up to 10⁵: no overflow.
    return (k + 1) * n / m > k * n / m;
}

std::vector<std::uint8_t> Cycles(const Pattern& p) {
    std::vector<std::uint8_t> cycles(static_cast<std::size_t>(p.period_cycles));
    for (std::int64_t k = 0; k < p.period_cycles; ++k) cycles[static_cast<std::size_t>(k)] = IsOn(p, k) ? 1 : 0;
    return cycles;
}

std::int64_t OnCyclesForShare(std::int64_t period_cycles, double share_percent) {
    const double exact = share_percent * static_cast<double>(period_cycles) / 100;
    // Nearest, a half downwards: the ceiling of x − ½.
    auto n = static_cast<std::int64_t>(std::ceil(exact - 0.5));
    return std::clamp<std::int64_t>(n, 0, period_cycles);
}

double AchievedShare(const Pattern& p) {
    return 100 * static_cast<double>(p.on_cycles) / static_cast<double>(p.period_cycles);
}

bool Switches(const Pattern& p) { return p.on_cycles > 0 && p.on_cycles < p.period_cycles; }

std::int64_t RepeatCycles(const Pattern& p) {
    if (!Switches(p)) return 1;
    if (p.spread == Spread::kBlock) return p.period_cycles;
    return p.period_cycles / std::gcd(p.on_cycles, p.period_cycles);
}

double ChangesPerMinute(const Pattern& p, double frequency_hz) {
    if (!Switches(p)) return 0;
    const double m = static_cast<double>(p.period_cycles);
    if (p.spread == Spread::kBlock) return 120 * frequency_hz / m;
    // Evenly spread, the rarer kind of cycle never has a neighbour of its own
    // kind: each one is a switching on and a switching off.
    const auto rarer = static_cast<double>(std::min(p.on_cycles, p.period_cycles - p.on_cycles));
    return 120 * frequency_hz * rarer / m;
}

std::int64_t ShortestRunCycles(const Pattern& p) {
    if (!Switches(p)) return 0;
    if (p.spread == Spread::kBlock) return std::min(p.on_cycles, p.period_cycles - p.on_cycles);
    // The rarer kind comes one at a time; the commoner kind in runs of
    // ⌊M/r⌋ or ⌈M/r⌉ cycles, so the shortest run is a single cycle.
    return 1;
}

}  // namespace tarvel::burst
