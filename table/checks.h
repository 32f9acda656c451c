// SPDX-License-Identifier: GPL-3.0-or-later
// The one judge of a table's settings once their texts are read: every
// program that computes cut-offs (tarvel-table, the finder) asks it, so that
// they refuse the same numbers with the same words. It gives every setting's
// problem at once, in the order of Setting, each with a kind that tells a
// command line which option to name and a window which box to mark; and
// beside them the findings that refuse nothing: warnings, and figures that
// a standard leaves undefined for these settings.
//
// Every number has a range in which each intermediate of the formulas (U²,
// U²/P, P/R, I², the period, the harmonics) stays finite and, unless it is
// exactly 0, a normal double, so that no figure is silently rounded to 0 or
// to an infinity; the messages give the range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings.h"

namespace tarvel::table {

// The ranges of the settings' numbers; a new setting's goes beside them.
struct Range {
    double low = 0;
    double high = 0;
    bool Holds(double value) const { return value >= low && value <= high; }
};

inline constexpr Range kFrequencyRange{1e-3, 1e6};  // Hz: 1 mHz to 1 MHz
inline constexpr Range kVoltageRange{1e-3, 1e6};    // V: 1 mV to 1 MV
// The load's power (W), current (A) and resistance (Ohm) at the mains
// voltage, whichever of them was given: each within 1 µ to 1 T.
inline constexpr Range kLoadRange{1e-6, 1e12};
// A cut-off other than 0 is at least this many degrees or milliseconds:
// closer to the zero crossing the harmonic currents would underflow.
inline constexpr double kSmallestCutoff = 1e-9;
// A wanted share other than 0, in percent of full power, is at least this
// (a wanted power at least this share of the full power): below it the
// calculator's formulas, with the residue of their pi, cannot give a
// cut-off whose share is the wanted one to 1e-9 of it.
inline constexpr double kSmallestShare = 1e-5;
// From this mains voltage on (V) the settings are computed with a warning,
// as the calculator warns.
inline constexpr double kWarnedVoltage = 400;
// Burst firing: the period of a pattern in whole mains cycles, each part of
// the supply impedance (Ohm, not both 0), the frequencies at which the
// flickermeter reads a mains (it is made for 50 and 60 Hz), and how many
// periods one comparison takes (each costs the meter two runs).
inline constexpr Range kBurstPeriodRange{1, 100'000};
inline constexpr Range kImpedanceRange{0, 1e3};
inline constexpr Range kFlickerFrequencyRange{40, 70};
inline constexpr std::size_t kMaxComparedPeriods = 100;
// How close the share (or power) at an inverse row's cut-off must come to
// the one wanted, relative to it.
inline constexpr double kInverseTolerance = 1e-9;
// The least and the most delay of a C header's entries (µs), whole numbers:
// 0 to the largest of 16 bits but one, which is CUTOFF_DELAY_NEVER.
inline constexpr Range kDelayClampRange{0, 65534};
// Class A's limits are set for these mains and for equipment whose full
// current is at most cutoff::kClassAMaxCurrentA: elsewhere the harmonic
// currents still flow, but its limits, verdicts and the largest load within
// it are undefined.
inline constexpr Range kClassAVoltageRange{220, 240};     // V
inline constexpr double kClassAFrequencies[] = {50, 60};  // Hz

enum class ProblemKind : std::uint8_t {
    kFrequencyOutOfRange,
    kVoltageOutOfRange,
    kLoadOutOfRange,          // the value given
    kLoadDerivedOutOfRange,   // its power, current or resistance at the voltage
    kWattsNeedLoad,           // wanted powers without a load (Setting::kLoad)
    kStepOutOfRange,          // a share, power, angle or time outside its range
    kStepUnresolvable,        // a wanted share or power too small to find
    kSpectrumNeedsOneStep,    // the spectrum with several steps
    kHeaderWithGrid,          // the C header asked for grid values
    kHeaderWithSpectrum,      // the C header asked for the spectrum
    kDelayTooLong,            // a delay beyond the C header's 16 bits
    kDelayOutOfRange,         // a least or most delay outside kDelayClampRange
    kDelayNotWhole,           // … not in whole microseconds
    kDelayWithoutHeader,      // … for a table other than the C header
    kDelaysCrossed,           // the most delay below the least
    kNameNotIdentifier,
    kNameTaken,               // a keyword, reserved, or a name of a header or compiler
    // Burst firing (Setting::kBurst), each naming its own option.
    kBurstPeriodOutOfRange,   // M not whole or outside kBurstPeriodRange
    kBurstWithCutoffs,        // --angle or --time: burst firing has no cut-off
    kBurstWithGrid,           // the phase angle's grid values
    kBurstWithSpectrum,       // … or its spectrum
    kBurstWithoutBurst,       // a burst option without --burst or --compare
    kCompareWithBurst,        // --compare takes its periods from --periods
    kCompareNeedsLoad,
    kCompareNeedsOneStep,
    kCompareInHeader,         // the C header holds patterns only
    kImpedanceOutOfRange,
    kPeriodsOutOfRange,       // one of --periods
    kFlickerFrequencyOutOfRange,  // the meter run on mains it is not made for
};

struct Problem {
    Setting setting;
    ProblemKind kind;
    std::string message;  // Russian, naming what is wrong but not where it was given
};

// Findings that refuse nothing: the settings are computed, and this is
// shown beside them.
enum class NoteKind : std::uint8_t {
    kWarning,
    // A figure that a standard defines only for some settings (Class A for
    // some mains): shown as undefined there, never as a verdict.
    kUndefinedOutsideScope,
};

struct Note {
    Setting setting;
    NoteKind kind;
    std::string message;
};

// Settings whose texts could not be read: their problem is the reading's,
// so they are not judged, nor what depends on them (the load on the
// mains, a wanted power on the load).
class Unread {
public:
    Unread& Add(Setting setting) {
        bits_ |= Bit(setting);
        return *this;
    }
    bool Has(Setting setting) const { return (bits_ & Bit(setting)) != 0; }

private:
    static std::uint32_t Bit(Setting s) { return std::uint32_t{1} << static_cast<unsigned>(s); }
    std::uint32_t bits_ = 0;
};

struct Checked {
    std::vector<Problem> problems;  // at most one a setting, in the order of Setting
    std::vector<Note> notes;        // in the order of Setting

    bool ok() const { return problems.empty(); }
    // The problem of one setting, or null.
    const Problem* Of(Setting setting) const;
};

Checked Check(const Settings& settings, Unread unread = {});

// The first problem of Check, or none.
std::optional<Problem> FindProblem(const Settings& settings);

// Whether the row found for a wanted share or power (kind kShare or kWatts)
// gives it: the share or power that the formulas compute at the row's
// cut-off within kInverseTolerance of the wanted value (exactly 0 for 0).
// Which of the mains and the load lie outside Class A's scope.
struct ClassAScope {
    bool voltage_outside = false;
    bool frequency_outside = false;
    bool current_outside = false;  // the load's full current; never without a load
    bool Covers() const { return !voltage_outside && !frequency_outside && !current_outside; }
};

ClassAScope ClassAScopeOf(const cutoff::Mains& mains, const cutoff::Load& load);

// Why Class A gives no verdict here, naming what is outside its scope, in
// one sentence for a person; empty where it covers the settings.
std::string ClassAScopeText(const cutoff::Mains& mains, const cutoff::Load& load);

bool InverseRowHits(const Settings& settings, double wanted, const cutoff::Row& row);

}  // namespace tarvel::table
