// SPDX-License-Identifier: GPL-3.0-or-later
#include "cutoff.h"

#include <cmath>
#include <numbers>

#include "regulation.h"

namespace tarvel::cutoff {
namespace {

namespace rg = regulation;

// The ideal curve's pi, for the starting guess and the slope only: every
// share that counts is the calculator's, with its own pi.
constexpr double kPi = std::numbers::pi;

// A guess at the angle of a share from the ideal curve. The share is
// (w - sin w) / 2π of the conducting part w = 2(π - α), with the same
// shape mirrored above 50 %; w - sin w ≈ w³/6 - w⁵/120 gives w from the
// cube root. Good to a few percent of the angle, and close at the flat
// ends, where a slope-based step alone would crawl.
double GuessAngle(double share_percent) {
    const bool upper = share_percent > 50;
    const double m = (kPi / 50) * (upper ? 100 - share_percent : share_percent);
    const double c = std::cbrt(6 * m);
    double w = c * (1 + c * c / 60);
    if (w > kPi) w = kPi;
    const double alpha = upper ? w / 2 : kPi - w / 2;
    return alpha * (180 / kPi);
}

// The slope of the share against the angle, in percent per degree:
// d/dα of 100(1 - α/π + sin 2α / 2π) is -(200/π) sin²α per radian.
double Slope(double angle_deg) {
    const double s = std::sin(angle_deg * (kPi / 180));
    return -(10.0 / 9.0) * (s * s);
}

// The values after regulation for an EquivalentOnTime, as the calculator's
// load modes compute them before rounding. No current and voltage where
// there is no power (at or beyond the end of the half-wave).
void ValuesAfter(const Mains& mains, const Load& load, double eot, Row& row) {
    const double f = mains.frequency_hz;
    const double u = mains.voltage_v;
    const double power = rg::PowerAfter(FullPowerW(mains, load), eot, f);
    double current = 0;
    double voltage = 0;
    if (!std::isfinite(power)) {
        // A power that overflowed has no current and voltage either, not 0.
        current = voltage = NAN;
    } else if (load.kind == LoadKind::kResistance) {
        // The load's own resistance in place of ResistanceAfter.
        if (power > 0) {
            current = rg::RmsCurrentAfter(power, load.value);
            voltage = rg::RmsVoltageAfter(power, load.value);
        }
    } else {
        const double resistance = rg::ResistanceAfter(u, power, eot, f);
        if (power > 0 && resistance > 0) {
            current = rg::RmsCurrentAfter(power, resistance);
            voltage = rg::RmsVoltageAfter(power, resistance);
        }
    }
    row.power_w = power;
    row.voltage_v = voltage;
    row.current_a = current;
}

// Where a cut-off lies in the half-wave: at either end, or inside it.
enum class Place { kStart, kInside, kEnd };

// A row at a cut-off given both as an angle and as a time. The ends of the
// half-wave are exact: no cut-off is the load as it is, a cut-off of the
// whole half-wave lets nothing through (the formulas would leave the tiny
// negative residue of the calculator's pi), and neither does a cut-off so
// near the end that its share comes out 0 or below.
Row RowAt(const Mains& mains, const Load& load, double angle_deg, double time_ms, Place place) {
    Row row;
    row.angle_deg = angle_deg;
    row.time_ms = time_ms;
    if (place == Place::kStart) {
        row.share_percent = 100;
        if (HasLoad(load)) {
            row.power_w = FullPowerW(mains, load);
            row.voltage_v = mains.voltage_v;
            row.current_a = FullCurrentA(mains, load);
        }
    } else if (place == Place::kEnd) {
        row.share_percent = 0;
    } else {
        // As in the calculator, one EquivalentOnTime for the share and the power.
        const double f = mains.frequency_hz;
        const double eot = rg::EquivalentOnTime(f, time_ms, rg::kPiLiteral);
        row.share_percent = rg::PeriodPercent(eot, f);
        // Near the end the residue of the calculator's pi can outweigh the
        // share: what is 0 or below lets nothing through, as at the end.
        if (row.share_percent <= 0) {
            row.share_percent = 0;
            return row;
        }
        if (HasLoad(load)) ValuesAfter(mains, load, eot, row);
    }
    return row;
}

}  // namespace

double CutoffMsAtAngle(double frequency_hz, double angle_deg) {
    return rg::CutoffMsFromAngle(angle_deg, frequency_hz);
}

double HalfPeriodMs(double frequency_hz) { return CutoffMsAtAngle(frequency_hz, 180); }

double AngleAtCutoffMs(double frequency_hz, double time_ms) {
    // t / half is at most 1 for t up to half, and exactly 1 at half.
    return (time_ms / HalfPeriodMs(frequency_hz)) * 180;
}

double PeriodPercentAt(double frequency_hz, double cutoff_ms) {
    return rg::PeriodPercent(rg::EquivalentOnTime(frequency_hz, cutoff_ms, rg::kPiLiteral),
                             frequency_hz);
}

double AngleForShare(double frequency_hz, double share_percent) {
    if (share_percent >= 100) return 0;
    if (share_percent <= 0) return 180;
    const auto excess = [&](double angle) {
        return PeriodPercentAt(frequency_hz, CutoffMsAtAngle(frequency_hz, angle)) - share_percent;
    };
    // Newton's method on the calculator's own share, kept inside a bracket
    // that every evaluation narrows: the share falls with the angle, so an
    // angle whose share is too high lies below the root. Where a step would
    // leave the bracket (the slope vanishes at both ends) the bracket is
    // halved instead. It ends when no angle is left between the bracket's ends or a
    // step no longer moves the angle: the root to the last bit, or as near
    // as the rounding noise of the share lets one tell. The angle returned
    // is the one of all tried whose share came closest.
    double low = 0;
    double high = 180;
    double angle = GuessAngle(share_percent);
    double best = angle;
    double best_error = INFINITY;
    for (int i = 0; i < 200; ++i) {
        const double e = excess(angle);
        if (std::fabs(e) < best_error) {
            best_error = std::fabs(e);
            best = angle;
        }
        if (e == 0) break;
        (e > 0 ? low : high) = angle;
        double next = angle - e / Slope(angle);  // NaN where the slope is 0
        if (next == angle) break;
        if (!(next > low && next < high)) {
            next = low + (high - low) / 2;
            if (!(next > low && next < high)) break;
        }
        angle = next;
    }
    return best;
}

double FullPowerW(const Mains& mains, const Load& load) {
    switch (load.kind) {
        case LoadKind::kPower: return load.value;
        case LoadKind::kCurrent: return mains.voltage_v * load.value;
        case LoadKind::kResistance: return rg::Squared(mains.voltage_v) / load.value;
        case LoadKind::kNone: break;
    }
    return 0;
}

double FullCurrentA(const Mains& mains, const Load& load) {
    switch (load.kind) {
        case LoadKind::kPower: return load.value / mains.voltage_v;
        case LoadKind::kCurrent: return load.value;
        case LoadKind::kResistance: return mains.voltage_v / load.value;
        case LoadKind::kNone: break;
    }
    return 0;
}

double ShareOfPower(const Mains& mains, const Load& load, double power_w) {
    // W / P0 first: exactly 1, and so exactly 100, when W is P0.
    return (power_w / FullPowerW(mains, load)) * 100;
}

Row RowAtAngle(const Mains& mains, const Load& load, double angle_deg) {
    const Place place = angle_deg == 0 ? Place::kStart : angle_deg == 180 ? Place::kEnd : Place::kInside;
    return RowAt(mains, load, angle_deg, CutoffMsAtAngle(mains.frequency_hz, angle_deg), place);
}

Row RowAtCutoffMs(const Mains& mains, const Load& load, double time_ms) {
    const double f = mains.frequency_hz;
    const Place place =
        time_ms == 0 ? Place::kStart : time_ms == HalfPeriodMs(f) ? Place::kEnd : Place::kInside;
    return RowAt(mains, load, AngleAtCutoffMs(f, time_ms), time_ms, place);
}

Row RowForShare(const Mains& mains, const Load& load, double share_percent) {
    Row row = RowAtAngle(mains, load, AngleForShare(mains.frequency_hz, share_percent));
    row.share_percent = share_percent;
    return row;
}

Row RowForPower(const Mains& mains, const Load& load, double power_w) {
    return RowForShare(mains, load, ShareOfPower(mains, load, power_w));
}

}  // namespace tarvel::cutoff
