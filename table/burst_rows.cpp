// SPDX-License-Identifier: GPL-3.0-or-later
#include "burst_rows.h"

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "burst_columns.h"
#include "c_names.h"
#include "number_text.h"
#include "shortest_number.h"

namespace tarvel::table {

double BurstShare(const Settings& s, double value) {
    if (s.steps_kind == StepsKind::kWatts) return 100 * value / cutoff::FullPowerW(s.mains, s.load);
    return value;
}

burst::BurstFigures ComputeBurstRow(const Settings& s, double value) {
    const burst::Pattern p = burst::PatternForShare(s.burst->spread, s.burst->Period(), BurstShare(s, value));
    return burst::FiguresFor(s.mains, s.load, p, s.burst->impedance);
}

void WriteBurstCsv(const Settings& s, std::ostream& out) {
    const auto columns = BurstColumns(cutoff::HasLoad(s.load));
    std::string line;
    for (BurstColumn c : columns) {
        if (!line.empty()) line += ',';
        line += Info(c).key;
    }
    out << line << "\r\n";
    for (std::size_t i = 0; i < s.steps.size() && out; ++i) {
        const burst::BurstFigures row = ComputeBurstRow(s, s.steps[i]);
        line.clear();
        for (BurstColumn c : columns) {
            if (c != columns.front()) line += ',';
            if (c == BurstColumn::kWithinFlicker) {
                if (row.within_flicker) line += *row.within_flicker ? "true" : "false";
                continue;
            }
            const double value = ValueOf(row, c);
            char number[kMaxShortest];
            if (std::isfinite(value)) line.append(number, ShortestTo(number, value));
        }
        out << line << "\r\n";
    }
    out.flush();
}

const char* BurstCType(std::int64_t period_cycles) { return period_cycles > 65'535 ? "uint32_t" : "uint16_t"; }

void WriteBurstCHeader(const Settings& s, std::ostream& out) {
    const std::int64_t m = s.burst->Period();
    const std::size_t rows = s.steps.size();
    std::string define;
    for (char c : s.name) define += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    define += "_PERIOD";
    const bool even = s.burst->spread == burst::Spread::kEven;
    const std::string guard = GuardName(s.name);
    out << "/* Burst firing: whole mains cycles on out of every period, written by tarvel-table.\n"
        << " * Mains " << FormatNumber(s.mains.frequency_hz) << " Hz, " << FormatNumber(s.mains.voltage_v) << " V.\n"
        << " * " << rows << (rows == 1 ? " entry" : " entries") << " for "
        << (s.steps_kind == StepsKind::kWatts ? "powers " + s.steps.Text() + " W"
                                              : "shares " + s.steps.Text() + " % of full power")
        << ".\n"
        << " * Each entry is the number of cycles on in a period of " << m << " cycles,\n"
        << (even ? " * spread evenly: cycle k is on when (k+1)*N/M > k*N/M in whole numbers.\n"
                 : " * in one block: cycles 0 ... N-1 on, then off.\n")
        << " * Its comment is the share of full power it gives. */\n"
        << "#ifndef " << guard << "\n#define " << guard << "\n\n#include <stdint.h>\n\n"
        << "#define " << define << ' ' << m << "\n\n"
        << "static const " << BurstCType(m) << ' ' << s.name << '[' << rows << "] = {\n";
    for (std::size_t i = 0; i < rows && out; ++i) {
        const double share = BurstShare(s, s.steps[i]);
        const burst::Pattern p = burst::PatternForShare(s.burst->spread, m, share);
        burst::BurstFigures shown;
        shown.share_percent = burst::AchievedShare(p);
        out << "    " << p.on_cycles << ", /* " << ForReading(BurstColumn::kShare, shown) << " % */\n";
    }
    out << "};\n\n#endif\n";
    out.flush();
}

}  // namespace tarvel::table
