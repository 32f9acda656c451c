// SPDX-License-Identifier: GPL-3.0-or-later
// A table for a person: headings with units in the language in use, values rounded for
// reading, their decimal points one under the other. The rows stream, so the
// columns are as wide as the largest value that the settings allow (a share
// of 100, an angle of 180, half a period, the load's full values). With the
// grid values the table ends with what their comparison with Class A is.
#include <cmath>
#include <ostream>
#include <span>

#include "checks.h"
#include "class_a_note.h"
#include "columns.h"
#include "number_text.h"
#include "rows.h"
#include "table_writer.h"
#include "text_columns.h"

namespace tarvel::table {
namespace {

double Largest(const Settings& s, Column column) {
    switch (column) {
        case Column::kShare: return 100;
        case Column::kAngle: return 180;
        case Column::kTime: return cutoff::HalfPeriodMs(s.mains.frequency_hz);
        case Column::kPower:
        case Column::kApparentPower: return cutoff::FullPowerW(s.mains, s.load);
        case Column::kVoltage: return s.mains.voltage_v;
        case Column::kCurrent: return cutoff::FullCurrentA(s.mains, s.load);
        case Column::kPowerFactor: return 1;
        // A narrow pulse at the end of the half-wave: 19 orders alike.
        case Column::kThd: return 100 * std::sqrt(19.0);
        case Column::kClassAMax: return cutoff::kClassAMaxCurrentA * s.mains.voltage_v;
        default: break;
    }
    return 0;
}

class TextWriter final : public TableWriter {
public:
    TextWriter(const Settings& settings, std::ostream& out)
        : settings_(settings), out_(out), columns_(Columns(cutoff::HasLoad(settings.load), settings.grid)) {
        for (Column c : columns_) layout_.Add(_(Info(c).heading), ForReading(c, Largest(settings, c)), Info(c).decimals);
        layout_.FitWithin(kTextTableWidth);
    }

    void Begin() override { out_ << layout_.HeadingLine(); }

    void Write(const cutoff::Row& row) override {
        const cutoff::GridSide grid = GridSideOf(settings_, row);
        char line[kMaxColumns * (2 * TextColumns::kMaxPad + 2 + kMaxNumberText) + 1];
        char* p = line;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            char number[kMaxNumberText];
            const Column c = columns_[i];
            p = layout_.Cell(p, i, std::string_view(number, ForReadingTo(number, c, ValueOf(row, grid, c))));
        }
        p = TextColumns::EndLine(line, p);
        out_.write(line, p - line);
    }

    void End() override {
        if (settings_.grid) {
            out_ << '\n';
            if (const std::string outside = ClassAScopeText(settings_.mains, settings_.load); !outside.empty())
                out_ << WrappedText(outside, kTextTableWidth) << '\n';
            out_ << ClassANote() << '\n';
        }
        out_.flush();
    }

private:
    const Settings& settings_;
    std::ostream& out_;
    std::span<const Column> columns_;
    TextColumns layout_;
};

}  // namespace

std::unique_ptr<TableWriter> MakeTextWriter(const Settings& settings, std::ostream& out) {
    return std::make_unique<TextWriter>(settings, out);
}

}  // namespace tarvel::table
