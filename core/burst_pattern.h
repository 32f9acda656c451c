// SPDX-License-Identifier: GPL-3.0-or-later
// Burst firing: a controller that switches whole mains cycles at the zero
// crossing, N cycles on out of every M. Two rules place the on-cycles:
// spread evenly (the error accumulator a Bresenham line uses, so that the
// pattern depends only on N/M reduced) or in one block at the start.
// Inputs are taken as checked: 1 ≤ M ≤ kMaxPeriodCycles, 0 ≤ N ≤ M.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvel::burst {

enum class Spread : std::uint8_t { kEven, kBlock };

inline constexpr std::int64_t kMaxPeriodCycles = 100'000;

struct Pattern {
    Spread spread = Spread::kEven;
    std::int64_t on_cycles = 0;      // N
    std::int64_t period_cycles = 1;  // M
};

// Whether cycle k (0 ≤ k < M) of the pattern conducts.
bool IsOn(const Pattern& p, std::int64_t k);

// The pattern's M cycles, 1 for on.
std::vector<std::uint8_t> Cycles(const Pattern& p);

// The whole number of on-cycles nearest to share·M/100, a half going to the
// lower power; the share in percent (0 … 100).
std::int64_t OnCyclesForShare(std::int64_t period_cycles, double share_percent);

// The share of full power the pattern gives, in percent: 100·N/M.
double AchievedShare(const Pattern& p);

// The cycles after which the pattern repeats: M/gcd(N, M) when spread
// evenly, M in a block (1 where nothing switches).
std::int64_t RepeatCycles(const Pattern& p);

// Whether the pattern switches at all (0 < N < M).
bool Switches(const Pattern& p);

// Voltage changes per minute: every switching on and every switching off,
// counted cyclically over the pattern, at the mains frequency.
double ChangesPerMinute(const Pattern& p, double frequency_hz);

// The shortest run of equal cycles, cyclically: the shortest time between
// two consecutive changes is this over the frequency. 0 where nothing
// switches.
std::int64_t ShortestRunCycles(const Pattern& p);

}  // namespace tarvel::burst
