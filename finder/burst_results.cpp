// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_results.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "burst_columns.h"
#include "burst_texts.h"
#include "number_text.h"
#include "result_rows.h"
#include "translation.h"

namespace tarvel::finder {
namespace {

using table::BurstColumn;

// A figure as tarvel-table's burst rows write it for reading.
std::string cell(const burst::BurstFigures& figures, BurstColumn column) {
    std::string text;
    table::AppendCell(text, figures, column, table::CellStyle::kText);
    return text;
}

template <BurstColumn column>
std::string columnText(const Finding& f, const ShortestBlocks&) {
    return cell(*f.burst, column);
}

std::string verdictText(const Finding& f, const ShortestBlocks&) { return flickerVerdictText(*f.burst); }

std::string number(double value, int decimals) {
    if (!std::isfinite(value)) return std::string(kNotApplicable);
    return FormatNumber(RoundToDigits(value, decimals));
}

// A shortest block period in cycles or in seconds, «расчёт…» until found.
template <bool plt, bool seconds>
std::string blockText(const Finding& f, const ShortestBlocks& blocks) {
    if (!blocks.ready) return _("calculating…");
    const std::optional<std::int64_t>& cycles = plt ? blocks.plt_cycles : blocks.pst_cycles;
    if (!cycles) return std::string(kNotApplicable);
    const double m = static_cast<double>(*cycles);
    return seconds ? number(m / f.mains->frequency_hz, 1) : number(m, 0);
}

constexpr std::array<BurstResultRow, 7> kPatternRows{{
    {"burstOnCycles", N_("Cycles on of the period"), columnText<BurstColumn::kOnCycles>, false},
    {"burstShare", N_("Share achieved, %"), columnText<BurstColumn::kShare>, false},
    {"burstPower", N_("Power after regulation, W"), columnText<BurstColumn::kPower>},
    {"burstVoltage", N_("RMS voltage, V"), columnText<BurstColumn::kVoltage>},
    {"burstCurrent", N_("RMS current, A"), columnText<BurstColumn::kCurrent>},
    {"burstChanges", N_("Voltage changes per minute"), columnText<BurstColumn::kChanges>, false},
    {"burstStep", N_("Voltage step d, %"), columnText<BurstColumn::kStep>},
}};

constexpr std::array<BurstResultRow, 9> kFlickerRows{{
    {"burstPst", N_("Pst (flickermeter)"), columnText<BurstColumn::kPst>},
    {"burstPlt", N_("Plt"), columnText<BurstColumn::kPlt>},
    {"burstVerdict", N_("Flicker verdict"), verdictText},
    {"burstPstMax", N_("Largest heater for Pst ≤ 1, W"), columnText<BurstColumn::kPstMax>},
    {"burstPltMax", N_("Largest heater for Plt ≤ 0.65, W"), columnText<BurstColumn::kPltMax>},
    {"blockForPst", N_("Shortest block period for Pst ≤ 1, cycles"), blockText<false, false>},
    {"blockForPstSeconds", N_("Shortest block period for Pst ≤ 1, s"), blockText<false, true>},
    {"blockForPlt", N_("Shortest block period for Plt ≤ 0.65, cycles"), blockText<true, false>},
    {"blockForPltSeconds", N_("Shortest block period for Plt ≤ 0.65, s"), blockText<true, true>},
}};

// Why the verdict is undefined, in tarvel-table's words.
std::string scopeText(burst::FlickerScope scope) { return table::FlickerScopeText(scope); }

// Whether Class A has no verdict for these settings, and why.
std::string classAUndefined(const Finding& f) {
    for (const table::Note& n : f.notes)
        if (n.kind == table::NoteKind::kUndefinedOutsideScope && n.setting != table::Setting::kBurst) return n.message;
    if (f.spectrum->verdict == cutoff::ClassAVerdict::kNotCovered) return _("the heater draws above 16 A");
    return {};
}

std::string watts(double value) { return number(value, 1); }

std::string phaseAngleSentence(const Finding& f) {
    const std::string undefined = classAUndefined(f);
    if (!undefined.empty()) return Filled(_("Phase angle: Class A does not apply ({1})."), {undefined});
    const std::string largest = watts(f.spectrum->grid.class_a_max.power_w);
    if (f.spectrum->verdict == cutoff::ClassAVerdict::kWithin)
        return Filled(_("Phase angle: within Class A; the largest heater it allows at this setting is {1} W."),
                      {largest});
    return Filled(_("Phase angle: over the Class A limits; the largest heater it allows at this setting is {1} W."),
                  {largest});
}

std::string burstSentence(const Finding& f) {
    const burst::BurstFigures& b = *f.burst;
    const std::string m = std::to_string(b.pattern.period_cycles);
    const std::string largest = watts(largestBurstHeaterW(f));
    if (!b.within_flicker)
        return Filled(_("Burst firing over {1} cycles: the flicker limits do not apply ({2})."),
                      {m, scopeText(b.scope)});
    if (*b.within_flicker)
        return Filled(_("Burst firing over {1} cycles: within the flicker limits; the largest heater is {2} W."),
                      {m, largest});
    return Filled(
        _("Burst firing over {1} cycles: over the flicker limits (Pst {2}, Plt {3}); the largest heater is {4} W."),
        {m, cell(b, BurstColumn::kPst), cell(b, BurstColumn::kPlt), largest});
}

}  // namespace

std::span<const BurstResultRow> burstPatternRows() { return kPatternRows; }
std::span<const BurstResultRow> burstFlickerRows() { return kFlickerRows; }

std::string burstResultText(const BurstResultRow& row, const Finding& f, const ShortestBlocks& blocks,
                            bool problems_shown) {
    if (row.needs_load && !f.load_typed) return std::string(kNotApplicable);
    if (!f.burst || (row.needs_load && !f.hasLoad()))
        return std::string(problems_shown ? NoValueText : kNotApplicable);
    return row.text(f, blocks);
}

std::string flickerVerdictText(const burst::BurstFigures& b) {
    if (!b.within_flicker) return scopeText(b.scope);
    if (*b.within_flicker) return _("Within the flicker limits");
    std::string over;
    const auto add = [&](const char* what) {
        if (!over.empty()) over += ", ";
        over += what;
    };
    if (b.pst > burst::kPstLimit) add(_("Pst above 1.0"));
    if (b.plt > burst::kPltLimit) add(_("Plt above 0.65"));
    if (b.step_percent > burst::kStepLimitPercent) add(_("step above 3.3 %"));
    return Filled(_("Over the flicker limits: {1}"), {over});
}

double largestBurstHeaterW(const Finding& f) {
    const burst::BurstFigures& b = *f.burst;
    const double step = burst::PowerForStep(burst::kReferenceImpedance, f.mains->frequency_hz, f.mains->voltage_v,
                                            burst::kStepLimitPercent / 100);
    return std::min({b.pst_max_w, b.plt_max_w, step});
}

std::string comparisonText(const Finding& f, const ShortestBlocks& blocks) {
    if (!f.row || !f.hasLoad() || !f.spectrum)
        return _("Phase angle and burst firing are compared here once the mains, the heater and the wanted value "
                 "are given.");
    std::string text = phaseAngleSentence(f);
    if (!f.burst) return text + ' ' + _("Burst firing: give a period of whole mains cycles.");
    text += ' ' + burstSentence(f);
    const bool phase_fails = f.spectrum->verdict == cutoff::ClassAVerdict::kOver && classAUndefined(f).empty();
    if (phase_fails && f.burst->within_flicker == false) {
        if (!blocks.ready) return text + ' ' + _("The shortest block period that would allow it: calculating…");
        if (!blocks.pst_cycles || !blocks.plt_cycles)
            return text + ' ' + _("Neither allows this heater, and no block period up to 100000 cycles would.");
        const std::int64_t m = std::max(*blocks.pst_cycles, *blocks.plt_cycles);
        text += ' ' + Filled(_("Neither allows this heater; a block period of {1} cycles ({2} s) would."),
                             {std::to_string(m), number(static_cast<double>(m) / f.mains->frequency_hz, 1)});
    }
    return text;
}

}  // namespace tarvel::finder
