// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of cut-offs is made from (checks.h judges it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cutoff.h"
#include "step_list.h"

namespace tarvel::table {

// What the values of the steps are: wanted shares of full power in %,
// wanted powers after regulation in W (with a load), or the cut-offs
// themselves as angles in degrees or times in ms.
enum class StepsKind : std::uint8_t { kShare, kWatts, kAngle, kTime };

enum class Format : std::uint8_t { kText, kCsv, kJson, kC };

inline constexpr std::string_view kDefaultSteps = "0:100:10";
inline constexpr std::string_view kDefaultName = "cutoff_delay_us";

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
    // The C header's delays other than CUTOFF_DELAY_NEVER raised to the
    // least and lowered to the most, in whole microseconds; none: as computed.
    std::optional<double> min_delay_us;
    std::optional<double> max_delay_us;
};

// What a problem or a note is about: the order in which they are given.
enum class Setting : std::uint8_t { kFrequency, kVoltage, kLoad, kSteps, kName, kFormat, kMinDelay, kMaxDelay };
inline constexpr std::size_t kSettingCount = 8;

}  // namespace tarvel::table
