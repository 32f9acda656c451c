// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-off seen from both sides: what a heater gets at a given cut-off,
// and the cut-off that gives it a wanted share of its full power or a wanted
// power. Everything is computed with the calculator's own formulas and pi,
// so a cut-off found here, typed into the calculator, shows what was asked
// for. Inputs are taken as already checked (a positive frequency, voltage and
// load, a share in 0..100, an angle in 0..180, a time within half a period).
#pragma once

#include <cstdint>

namespace tarvel::cutoff {

// How the load is given, as in the calculator's three load modes.
enum class LoadKind : std::uint8_t { kNone, kPower, kCurrent, kResistance };

struct Load {
    LoadKind kind = LoadKind::kNone;
    double value = 0;  // W, A or Ohm by kind
};

struct Mains {
    double frequency_hz = 50;
    double voltage_v = 220;
};

inline bool HasLoad(const Load& load) { return load.kind != LoadKind::kNone; }

// The cut-off time the calculator gives an angle in degrees.
double CutoffMsAtAngle(double frequency_hz, double angle_deg);

// Half a period in ms, as the calculator's cut-off time of 180 degrees (which
// differs from 500 / F in the last bit for about a third of frequencies).
double HalfPeriodMs(double frequency_hz);

// The angle of a cut-off time, exactly 0 and 180 at the ends of the
// half-wave and never outside them.
double AngleAtCutoffMs(double frequency_hz, double time_ms);

// The calculator's PeriodPercent for a cut-off time: the share of full power
// in percent, bit for bit as the recalculation computes it.
double PeriodPercentAt(double frequency_hz, double cutoff_ms);

// The cut-off angle in degrees whose PeriodPercent at this frequency is the
// wanted share: exactly 180 for 0 and exactly 0 for 100; in between within
// a few units in the last place of the root, and always within 1e-9
// percentage points of the share.
double AngleForShare(double frequency_hz, double share_percent);

// The load's power and current without regulation, as its mode gives them:
// P, U·I or U²/R, and P/U, I or U/R. Not finite when they overflow.
double FullPowerW(const Mains& mains, const Load& load);
double FullCurrentA(const Mains& mains, const Load& load);

// The share of full power that a power after regulation is, in percent.
double ShareOfPower(const Mains& mains, const Load& load, double power_w);

// One line of a table of cut-offs. The last three are set with a load only;
// a value that overflowed is not finite and has no value to show.
struct Row {
    double share_percent = 0;
    double angle_deg = 0;
    double time_ms = 0;
    double power_w = 0;    // power after regulation
    double voltage_v = 0;  // RMS voltage after regulation
    double current_a = 0;  // RMS current after regulation
};

// The rows for a cut-off angle, a cut-off time, a wanted share and a wanted
// power. The values after regulation are the calculator's, unrounded; at a
// cut-off of 0 (a share of 100) they are the load's own without regulation,
// and at exactly half a period, or wherever the formulas give a share of 0
// or below, share, power, voltage and current are 0.
Row RowAtAngle(const Mains& mains, const Load& load, double angle_deg);
Row RowAtCutoffMs(const Mains& mains, const Load& load, double time_ms);
Row RowForShare(const Mains& mains, const Load& load, double share_percent);
Row RowForPower(const Mains& mains, const Load& load, double power_w);

}  // namespace tarvel::cutoff
