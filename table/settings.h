// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of cut-offs is made from (checks.h judges it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "burst_pattern.h"
#include "cutoff.h"
#include "supply_impedance.h"
#include "step_list.h"

namespace tarvel::table {

// What the values of the steps are: wanted shares of full power in %,
// wanted powers after regulation in W (with a load), or the cut-offs
// themselves as angles in degrees or times in ms.
enum class StepsKind : std::uint8_t { kShare, kWatts, kAngle, kTime };

enum class Format : std::uint8_t { kText, kCsv, kJson, kC };

inline constexpr std::string_view kDefaultSteps = "0:100:10";
inline constexpr std::string_view kDefaultName = "cutoff_delay_us";

inline constexpr std::string_view kDefaultBurstName = "burst_on_cycles";

struct Burst {
    std::optional<double> period;  // --burst M
    bool compare = false;
    std::optional<burst::Spread> spread;
    std::optional<burst::SupplyImpedance> impedance;  // at the mains frequency
    std::optional<StepList> periods;                  // compared in place of the usual ones

    bool Asked() const { return period || compare; }
    std::int64_t Period() const { return period ? static_cast<std::int64_t>(*period) : 0; }
    burst::Spread SpreadOr() const { return spread.value_or(burst::Spread::kEven); }
    // The impedance given, or the reference one with its reactance at 50 Hz.
    burst::SupplyImpedance Impedance(double frequency_hz) const {
        if (!impedance) return burst::kReferenceImpedance;
        burst::SupplyImpedance z = *impedance;
        z.at_frequency_hz = frequency_hz;
        return z;
    }
};

struct Settings {
    cutoff::Mains mains;
    cutoff::Load load;
    StepsKind steps_kind = StepsKind::kShare;
    StepList steps = ReadStepList(kDefaultSteps).list;
    Format format = Format::kText;
    std::string name{kDefaultName};  // of the C array
    // With each row what the mains sees: the apparent power, the power
    // factor, the distortion of the current and the largest load within
    // Class A.
    bool grid = false;
    // In place of the rows the spectrum of the current for the one cut-off
    // that the steps give, with the grid values and the Class A verdict.
    bool harmonics = false;
    // Burst firing in place of phase angle, as the options gave it: the
    // rows for the wanted shares or powers as N whole cycles on out of
    // every burst_period (a whole number when right), or the two ways side
    // by side for one wanted share (compare). The rest only with either.
    Burst burst;
    // The C header's delays other than CUTOFF_DELAY_NEVER raised to the
    // least and lowered to the most, in whole microseconds; none: as computed.
    std::optional<double> min_delay_us;
    std::optional<double> max_delay_us;
};

// What a problem or a note is about: the order in which they are given.
enum class Setting : std::uint8_t { kFrequency, kVoltage, kLoad, kSteps, kName, kFormat, kMinDelay, kMaxDelay, kBurst };
inline constexpr std::size_t kSettingCount = 9;

}  // namespace tarvel::table
