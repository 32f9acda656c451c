// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum for a person: the cut-off and what the mains sees at it, a
// table of the orders rounded for reading, the verdict of Class A naming
// the orders above their limits, and what that comparison is.
#include <cmath>
#include <ostream>
#include <string>

#include "class_a_note.h"
#include "class_a_verdict.h"
#include "columns.h"
#include "spectrum_writers.h"
#include "text_columns.h"
#include "translation.h"

namespace tarvel::table {
namespace {

std::string Shown(Column column, double value) { return ForReading(column, value); }

std::string Head(const Settings& settings, const SpectrumOfRow& s) {
    const cutoff::Row& row = s.row;
    const cutoff::GridSide& grid = s.spectrum.grid;
    std::string text = Filled(_("share {1} %, angle {2}°, time {3} ms"),
                              {Shown(Column::kShare, row.share_percent), Shown(Column::kAngle, row.angle_deg),
                               Shown(Column::kTime, row.time_ms)}) +
                       '\n';
    const std::string factor = Shown(Column::kPowerFactor, grid.power_factor);
    const std::string thd = Shown(Column::kThd, grid.thd_percent);
    if (cutoff::HasLoad(settings.load))
        text += Filled(_("apparent power {1} VA, power factor {2}, THD {3} %"),
                       {Shown(Column::kApparentPower, grid.apparent_power_va), factor, thd});
    else
        text += Filled(_("power factor {1}, THD {2} %"), {factor, thd});
    text += '\n';
    const int binding = grid.class_a_max.binding_order;
    const std::string largest = Shown(Column::kClassAMax, grid.class_a_max.power_w);
    // Outside Class A's scope it has no value, nor anything that binds it.
    if (!std::isfinite(grid.class_a_max.power_w))
        text += Filled(_("largest load within Class A {1}"), {largest});
    else if (binding)
        text += Filled(_("largest load within Class A {1} W (limited by harmonic {2})"), {largest, std::to_string(binding)});
    else
        text += Filled(_("largest load within Class A {1} W (limited by the current of 16 A)"), {largest});
    text += '\n';
    return text;
}

}  // namespace

void WriteSpectrumText(const Settings& settings, const SpectrumOfRow& s, std::ostream& out) {
    const bool with_load = cutoff::HasLoad(settings.load);
    const auto columns = HarmonicColumns(with_load);
    TextColumns layout;
    for (Column c : columns) {
        // The first order's 100 %, its current without regulation, the
        // third order's limit: the widest of each column.
        const double widest = c == Column::kPercentOfFundamental ? 100
                              : c == Column::kHarmonicCurrent    ? cutoff::FullCurrentA(settings.mains, settings.load)
                              : c == Column::kLimit              ? cutoff::ClassALimitA(3)
                                                                 : cutoff::kHighestOrder;
        layout.Add(_(Info(c).heading), ForReading(c, widest), Info(c).decimals);
    }
    if (with_load) layout.Add(_(kWithinLimitHeading), WithinText(false), 0);
    layout.FitWithin(kTextTableWidth);

    std::string text = Head(settings, s) + '\n' + layout.HeadingLine();
    char line[5 * (2 * TextColumns::kMaxPad + 2 + kMaxNumberText) + 1];
    for (const cutoff::Harmonic& h : s.spectrum.harmonics) {
        char* p = line;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            char number[kMaxNumberText];
            p = layout.Cell(p, i, std::string_view(number, ForReadingTo(number, columns[i], ValueOf(h, columns[i]))));
        }
        if (with_load) p = layout.Cell(p, columns.size(), WithinText(h.within_limit));
        text.append(line, TextColumns::EndLine(line, p) - line);
    }
    // A list of every order is longer than a table's line.
    text += '\n' + WrappedText(ClassAVerdictText(settings.mains, settings.load, s.spectrum), kTextTableWidth) + '\n';
    text += ClassANote();
    text += '\n';
    out << text;
    out.flush();
}

}  // namespace tarvel::table
