// SPDX-License-Identifier: GPL-3.0-or-later
#include "finding.h"

#include <string_view>
#include <utility>

#include "burst_writers.h"
#include "checks.h"
#include "number_reading.h"
#include "rows.h"
#include "step_list.h"
#include "translation.h"

namespace tarvel::finder {
namespace {

std::string& problemOf(Finding& f, Input input) { return f.problems[static_cast<std::size_t>(input)]; }

// A box's number as a person types it: a comma will do for the dot.
table::NumberReading readBox(const std::string& text) {
    return table::ReadNumber(text, table::DecimalMark::kDotOrComma);
}

bool blank(const std::string& text) { return table::TrimBlanks(text).empty(); }

// The steps of the table of shares, 0:100:STEP, or what is wrong with the
// step.
table::StepListReading readShareSteps(const std::string& step) {
    const table::NumberReading r = readBox(step);
    table::StepListReading steps;
    if (!r.ok()) {
        steps.problem = r.problem;
    } else if (!(r.value > 0 && r.value <= 100)) {
        steps.problem = _("the step must be above 0 and at most 100 %");
    } else {
        // The range's own reading: exact decimals, and its limit of rows.
        std::string decimal(table::TrimBlanks(step));
        for (char& c : decimal)
            if (c == ',') c = '.';
        steps = table::ReadStepList("0:100:" + decimal);
    }
    return steps;
}

// The box that shows a problem of the checks.
Input boxOf(const table::Problem& p) {
    switch (p.setting) {
        case table::Setting::kFrequency: return Input::kFrequency;
        case table::Setting::kVoltage: return Input::kVoltage;
        case table::Setting::kLoad: return Input::kLoad;
        case table::Setting::kBurst: return Input::kPeriod;
        default: break;
    }
    return Input::kWanted;
}

}  // namespace

Finding findCutoff(const FinderInputs& in) {
    Finding f;
    // Each box read, what could not be read kept out of the checks.
    table::Settings s;
    table::Unread unread;
    const auto read = [&](const std::string& text, Input input, table::Setting setting, double& into) {
        const table::NumberReading r = readBox(text);
        if (r.ok()) {
            into = r.value;
        } else {
            problemOf(f, input) = r.problem;
            unread.Add(setting);
        }
    };
    read(in.voltage, Input::kVoltage, table::Setting::kVoltage, s.mains.voltage_v);
    read(in.frequency, Input::kFrequency, table::Setting::kFrequency, s.mains.frequency_hz);
    // A blank load box is no load, which a wanted share does without.
    f.load_typed = !blank(in.load);
    if (f.load_typed) {
        s.load.kind = in.load_kind;
        read(in.load, Input::kLoad, table::Setting::kLoad, s.load.value);
    }
    s.steps_kind = in.wanted_kind;
    double wanted = 0;
    read(in.wanted, Input::kWanted, table::Setting::kSteps, wanted);
    s.steps = table::StepList(wanted, std::string(table::TrimBlanks(in.wanted)));
    s.grid = true;  // the results show what the mains sees
    // Burst firing is judged apart, as tarvel-table's --burst (without the
    // grid values, which are phase angle's), and whichever controller is
    // chosen: the comparison shows burst firing beside phase angle.
    table::Settings b = s;
    b.grid = false;
    b.burst.spread = in.spread;
    double period = 0;
    read(in.period, Input::kPeriod, table::Setting::kBurst, period);
    b.burst.period = period;
    f.controller = in.controller;

    const table::Checked checked = table::Check(s, unread);
    for (const table::Problem& p : checked.problems) problemOf(f, boxOf(p)) = p.message;
    f.notes = checked.notes;
    const auto right = [&](table::Setting setting) { return !unread.Has(setting) && !checked.Of(setting); };
    // The period's problem and the flicker's notes from burst firing's own
    // judging; its other settings are the same as above.
    const table::Checked burstChecked = table::Check(b, unread);
    const table::Problem* periodProblem = burstChecked.Of(table::Setting::kBurst);
    if (periodProblem) problemOf(f, Input::kPeriod) = periodProblem->message;
    for (const table::Note& n : burstChecked.notes)
        if (n.setting == table::Setting::kBurst) f.notes.push_back(n);
    const bool burstRight = !unread.Has(table::Setting::kBurst) && !periodProblem;
    if (right(table::Setting::kVoltage) && right(table::Setting::kFrequency)) {
        f.mains = s.mains;
        // Watts without a load are the wanted value's problem, shown at the load.
        const table::Problem* load = checked.Of(table::Setting::kLoad);
        if (!unread.Has(table::Setting::kLoad) && (!load || load->kind == table::ProblemKind::kWattsNeedLoad))
            f.load = s.load;
    }
    if (f.load && f.problem(Input::kLoad).empty() && right(table::Setting::kSteps)) {
        f.row = table::ComputeRow(*f.mains, *f.load, in.wanted_kind, wanted);
        f.spectrum = table::SpectrumOf(*f.mains, *f.load, *f.row);
        if (burstRight) {
            f.burst_share_percent = table::WantedShare(b, wanted);
            f.burst = table::BurstRow(b, wanted);
        }
    }

    table::StepListReading steps = readShareSteps(in.step);
    problemOf(f, Input::kStep) = steps.problem;
    if (f.load && steps.ok()) {
        table::Settings t;
        t.mains = *f.mains;
        t.load = *f.load;
        t.steps_kind = table::StepsKind::kShare;
        t.steps = std::move(steps.list);
        if (in.controller == Controller::kBurst) {
            if (!burstRight) return f;
            t.burst = b.burst;
            t.name = table::kDefaultBurstName;
        }
        f.table = std::move(t);
    }
    return f;
}

}  // namespace tarvel::finder
