// SPDX-License-Identifier: GPL-3.0-or-later
// The mains' side of a cut-off. Behind a phase-angle controller a heater
// draws no current up to the cut-off in each half-wave and then the sine:
// the mains sees more apparent power than turns into heat, and harmonic
// currents flow back into the supply. IEC 61000-3-2 limits them for
// equipment up to 16 A per phase; a heater or a dimmer is Class A.
//
// Everything here is a function of a row of the cut-off functions, so that
// every program that shows a cut-off shows the same figures for it. A cut-off
// at which the calculator's share of full power is 0 or below (the whole
// half-wave, and within about 0.001° of it, where the residue of its pi
// outweighs the share) lets no current through: the power factor, the
// distortion and the parts of the fundamental then have no value (NaN),
// which is not 0.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "cutoff.h"

namespace tarvel::cutoff {

// The two half-waves are alike but for the sign, so only odd orders flow.
// Those listed and compared with the limits are 1 to 39; the distortion
// counts every order up to 40.
inline constexpr int kHighestOrder = 39;
inline constexpr std::size_t kOrderCount = (kHighestOrder + 1) / 2;

// Class A covers equipment whose full current is at most this.
inline constexpr double kClassAMaxCurrentA = 16;

// The RMS current of an odd order at a cut-off angle in degrees (0 to 180),
// over the load's RMS current without regulation U/R: exactly 1 for order 1
// and 0 for the others at no cut-off, 0 for every order at 180. Over the
// peak current √2·U/R it is this over √2. Even orders are 0.
double HarmonicOfFull(double angle_deg, int order);

// The Class A limit of an odd order from 3 to 39, in A RMS; NaN for any
// other order (the first has none, and the even ones do not flow here).
double ClassALimitA(int order);

// Whether Class A covers the load: its full current U/R at most 16 A.
bool ClassACovers(const Mains& mains, const Load& load);

// The largest full power of a resistive load at this voltage that Class A
// covers and whose orders 3 to 39 all stay within their limits at this
// cut-off; it does not depend on the load entered.
struct ClassAMax {
    double power_w = 0;
    int binding_order = 0;  // whose limit sets it; 0 where the 16 A bound does
};

// What the mains sees at a row's cut-off. NaN where there is no value.
struct GridSide {
    double apparent_power_va = NAN;  // U·I_rms after regulation, with a load
    double power_factor = NAN;       // P / (U·I_rms), the square root of the share
    double thd_percent = NAN;        // 100·√(Σ I_n², n = 2…40) / I_1
    ClassAMax class_a_max;
};

GridSide GridSideAt(const Mains& mains, const Load& load, const Row& row);

struct Harmonic {
    int order = 1;
    double percent_of_fundamental = NAN;
    double current_a = NAN;  // A RMS, with a load
    double limit_a = NAN;    // Class A, from order 3 on
    // With a load that Class A covers, from order 3 on: current_a ≤ limit_a.
    std::optional<bool> within_limit;
};

enum class ClassAVerdict : std::uint8_t {
    kNeedsLoad,   // the spectrum alone: the comparison needs a load
    kNotCovered,  // outside Class A's scope: here a full current above 16 A (tables add the mains')
    kWithin,      // every order 3 to 39 within its limit
    kOver,        // some order above its limit
};

struct Spectrum {
    GridSide grid;
    ClassAVerdict verdict = ClassAVerdict::kNeedsLoad;
    std::array<Harmonic, kOrderCount> harmonics;  // orders 1, 3, …, 39
};

Spectrum SpectrumAt(const Mains& mains, const Load& load, const Row& row);

}  // namespace tarvel::cutoff
