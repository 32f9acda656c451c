// SPDX-License-Identifier: GPL-3.0-or-later
// What the finder's window computes from its boxes, without a toolkit: each
// box's text read strictly, as tarvel-table reads its options, what is
// wrong with each, and, where everything needed is right, the cut-off for
// the wanted value and the settings of the table of steps. Everything shown
// in the window (results, pictures, table) is drawn from one Finding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "burst_flicker.h"
#include "checks.h"
#include "cutoff.h"
#include "harmonics.h"
#include "settings.h"

namespace tarvel::finder {

// The boxes of the window that a person types into.
enum class Input : std::uint8_t { kVoltage, kFrequency, kLoad, kWanted, kStep, kPeriod };
inline constexpr std::size_t kInputCount = 6;

// The controller's two ways: phase angle, or whole mains cycles switched
// at the zero crossing (burst firing).
enum class Controller : std::uint8_t { kPhaseAngle, kBurst };

struct FinderInputs {
    std::string voltage = "220";
    std::string frequency = "50";
    cutoff::LoadKind load_kind = cutoff::LoadKind::kPower;  // never kNone: a blank box is no load
    std::string load;
    // A wanted power after regulation (kWatts) or share of full power (kShare).
    table::StepsKind wanted_kind = table::StepsKind::kWatts;
    std::string wanted;
    std::string step = "10";  // of the table's shares, in %
    Controller controller = Controller::kPhaseAngle;
    std::string period = "100";  // of the burst pattern, in mains cycles
    burst::Spread spread = burst::Spread::kEven;
};

struct Finding {
    // What is wrong with each box, in Russian; empty where nothing is.
    std::array<std::string, kInputCount> problems;
    // What the checks say without refusing anything (warnings, figures
    // undefined for these settings), with the setting each is about.
    std::vector<table::Note> notes;
    // Set as far as the boxes they need are right: the mains; the load
    // (kind kNone for a blank load box); the cut-off for the wanted value;
    // the table of shares from 0 to 100 % by the step.
    std::optional<cutoff::Mains> mains;
    std::optional<cutoff::Load> load;
    std::optional<cutoff::Row> row;
    // What the mains sees at the cut-off found: the grid values, the
    // harmonic currents and the Class A verdict; set with the row.
    std::optional<cutoff::Spectrum> spectrum;
    // The table follows the controller: burst options set for burst
    // firing, the C header's name then the burst array's.
    std::optional<table::Settings> table;
    // Burst firing on the period and rule for the wanted value, whichever
    // controller is chosen (the comparison shows both); set with the row
    // while the period is right. Its share is the wanted one.
    std::optional<burst::BurstFigures> burst;
    double burst_share_percent = 0;
    Controller controller = Controller::kPhaseAngle;
    // Whether the load box holds anything but blanks: then the results that
    // need a load are shown, as placeholders while the load is wrong.
    bool load_typed = false;

    const std::string& problem(Input input) const { return problems[static_cast<std::size_t>(input)]; }
    bool hasLoad() const { return load && cutoff::HasLoad(*load); }
};

Finding findCutoff(const FinderInputs& inputs);

}  // namespace tarvel::finder
