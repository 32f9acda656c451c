// SPDX-License-Identifier: GPL-3.0-or-later
#include "supply_impedance.h"

#include <cmath>
#include <limits>

namespace tarvel::burst {

double ReactanceAt(const SupplyImpedance& z, double frequency_hz) {
    return z.reactance_ohm * (frequency_hz / z.at_frequency_hz);
}

TerminalRatio TerminalRatioAt(const SupplyImpedance& z, double frequency_hz, double load_ohm) {
    const double re = load_ohm + z.resistance_ohm;
    const double im = ReactanceAt(z, frequency_hz);
    return {load_ohm / std::hypot(re, im), std::atan2(im, re)};
}

double VoltageStep(const SupplyImpedance& z, double frequency_hz, double voltage_v, double power_w) {
    const double load_ohm = voltage_v * voltage_v / power_w;
    const double rs = z.resistance_ohm;
    const double xs = ReactanceAt(z, frequency_hz);
    const double total = std::hypot(load_ohm + rs, xs);
    // (|R + Z| − R)/|R + Z| with the difference written out, so that a small
    // heater's small step keeps its digits.
    return (2 * load_ohm * rs + rs * rs + xs * xs) / (total * (total + load_ohm));
}

double PowerForStep(const SupplyImpedance& z, double frequency_hz, double voltage_v, double step) {
    if (!(step > 0)) return 0;
    if (!(step < 1)) return std::numeric_limits<double>::quiet_NaN();
    // (1 − d)²·|R + Z|² = R² is a quadratic in R with one positive root:
    // (1 − a)R² − 2a·R_s·R − a|Z|² = 0, a = (1 − d)².
    const double a = (1 - step) * (1 - step);
    const double rs = z.resistance_ohm;
    const double xs = ReactanceAt(z, frequency_hz);
    const double z2 = rs * rs + xs * xs;
    const double one_minus_a = step * (2 - step);  // 1 − a without cancellation
    const double load_ohm = (a * rs + std::sqrt(a * a * rs * rs + a * one_minus_a * z2)) / one_minus_a;
    return voltage_v * voltage_v / load_ohm;
}

}  // namespace tarvel::burst
