// SPDX-License-Identifier: GPL-3.0-or-later
// The supply behind a heater and the voltage step the heater makes on it.
// A resistive heater R = U²/P₀ behind a supply impedance Z = R_s + jX_s sees
// R/(R + Z) of the supply's voltage while it conducts; switching it on or
// off steps the voltage at its terminals by d = 1 − R/|R + Z|. Inputs are
// taken as checked (positive voltage, power, frequency; R_s, X_s not both 0).
#pragma once

namespace tarvel::burst {

// A supply impedance, its reactance given at a frequency: the reactance of
// an inductance scales with the frequency, the resistance does not.
struct SupplyImpedance {
    double resistance_ohm = 0.40;
    double reactance_ohm = 0.25;
    double at_frequency_hz = 50;
};

// The reference impedance for a single-phase low-voltage supply.
inline constexpr SupplyImpedance kReferenceImpedance{};

// The reactance at another frequency.
double ReactanceAt(const SupplyImpedance& z, double frequency_hz);

// The relative voltage step, as a fraction (0.01494 for 2000 W at 230 V).
double VoltageStep(const SupplyImpedance& z, double frequency_hz, double voltage_v, double power_w);

// The heater's full power whose step is d (a fraction, 0 < d < 1): the
// exact inverse of VoltageStep. No heater steps the voltage by all of it:
// d at or above 1 gives NaN; d of 0 or below gives 0.
double PowerForStep(const SupplyImpedance& z, double frequency_hz, double voltage_v, double step);

// R/(R + Z) as magnitude and phase lag in radians: the heater's share of
// the supply's voltage while it conducts.
struct TerminalRatio {
    double magnitude = 1;
    double lag_rad = 0;
};
TerminalRatio TerminalRatioAt(const SupplyImpedance& z, double frequency_hz, double load_ohm);

}  // namespace tarvel::burst
