// SPDX-License-Identifier: GPL-3.0-or-later
// A C header for a controller's firmware: one array of the firing delays in
// whole microseconds after each zero crossing, each entry with its share of
// full power in a comment. ASCII only, for any compiler of a
// microcontroller.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "c_header_text.h"
#include "c_names.h"
#include "columns.h"
#include "number_text.h"
#include "rows.h"
#include "table_writer.h"

namespace tarvel::table {
namespace {

// The least and the most of the other entries where they are given, as
// lines of the header's comment.
std::string BoundsText(const Settings& s) {
    if (!s.min_delay_us && !s.max_delay_us) return {};
    std::string text = " * The other entries are kept";
    if (s.min_delay_us) text += " at least " + FormatNumber(*s.min_delay_us) + " us (--min-delay)";
    if (s.min_delay_us && s.max_delay_us) text += "\n * and";
    if (s.max_delay_us) text += " at most " + FormatNumber(*s.max_delay_us) + " us (--max-delay)";
    return text + ",\n * a delay beyond them replaced by the bound.\n";
}

class CHeaderWriter final : public TableWriter {
public:
    CHeaderWriter(const Settings& settings, std::ostream& out) : settings_(settings), out_(out) {}

    void Begin() override {
        // Counts as text of their own: a stream's locale could group digits.
        const std::size_t rows = settings_.steps.size();
        const std::string n = std::to_string(rows);
        const std::string guard = GuardName(settings_.name);
        out_ << "/* Firing delays for phase-angle control, written by tarvel-table.\n"
             << " * Mains " << FormatNumber(settings_.mains.frequency_hz) << " Hz, "
             << FormatNumber(settings_.mains.voltage_v) << " V" << HeaderLoadText(settings_.load) << ".\n"
             << " * " << n << (rows == 1 ? " entry" : " entries") << " for "
             << HeaderStepsText(settings_.steps_kind, settings_.steps.Text()) << ".\n"
             << " * Each entry is the delay from a zero crossing of the mains to firing,\n"
             << " * in whole microseconds; its comment is its share of full power.\n"
             << " * A share of 0 is " << kDelayNeverName << ": do not fire in that half-wave\n"
             << " * (a delay of the whole half-wave fires at the next zero crossing).\n"
             << " * No delay equals it: delays end at " << FormatNumber(kMaxDelayUs) << " us.\n"
             << BoundsText(settings_) << " */\n"
             << "#ifndef " << guard << "\n#define " << guard << "\n\n#include <stdint.h>\n\n"
             << "#define " << kDelayNeverName << " 0xFFFF\n\n"
             << "static const uint16_t " << settings_.name << '[' << n << "] = {\n";
    }

    void Write(const cutoff::Row& row) override {
        char share[kMaxNumberText + 1] = {};
        ForReadingTo(share, Column::kShare, row.share_percent);
        char line[64 + kMaxNumberText];
        const double entry = HeaderEntryUs(settings_, row);
        const int length = entry == kDelayNever
                               ? std::snprintf(line, sizeof line, "    %s, /* %s %% */\n", kDelayNeverName.data(), share)
                               : std::snprintf(line, sizeof line, "    %5ld, /* %s %% */\n", std::lround(entry), share);
        out_.write(line, length);
    }

    void End() override {
        out_ << "};\n\n#endif\n";
        out_.flush();
    }

private:
    const Settings& settings_;
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<TableWriter> MakeCHeaderWriter(const Settings& settings, std::ostream& out) {
    return std::make_unique<CHeaderWriter>(settings, out);
}

}  // namespace tarvel::table
