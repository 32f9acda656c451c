// SPDX-License-Identifier: GPL-3.0-or-later
// What a table of cut-offs is made from (checks.h judges it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <optional>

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

// Burst rows in place of cut-offs: for each wanted share or power the
// pattern of whole cycles on out of every period, by the rule, and its
// flicker behind the supply impedance. The period as read, judged whole.
struct BurstOptions {
    double period_cycles = 100;
    burst::Spread spread = burst::Spread::kEven;
    burst::SupplyImpedance impedance = burst::kReferenceImpedance;

    std::int64_t Period() const { return static_cast<std::int64_t>(period_cycles); }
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
    // Burst rows (shares or powers only) in place of the cut-offs.
    std::optional<BurstOptions> burst;
};

// What a problem or a note is about: the order in which they are given.
enum class Setting : std::uint8_t { kFrequency, kVoltage, kLoad, kSteps, kName, kFormat, kPeriod };
inline constexpr std::size_t kSettingCount = 7;

}  // namespace tarvel::table
