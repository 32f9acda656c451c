// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_fuzz_bodies.h"

#include <cmath>
#include <cfloat>
#include <sstream>
#include <string_view>
#include <vector>

#include "checks.h"
#include "number_reading.h"
#include "rows.h"
#include "step_list.h"
#include "table_command_line.h"
#include "table_program.h"

namespace tarvel::hostile {
namespace {

bool Computable(double v) { return std::isfinite(v) && (v == 0 || std::fabs(v) >= DBL_MIN); }

// Valid UTF-8 without a C0 or C1 control character (nor DEL), but for
// the line's end where one is allowed.
std::optional<std::string> CleanText(std::string_view s, bool line_end) {
    if (line_end) {
        if (s.empty() || s.back() != '\n') return "message without its line end";
        s.remove_suffix(1);
    }
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        if (b < 0x20 || b == 0x7F) return "control byte in a message";
        std::size_t length = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3
                                         : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > s.size()) return "invalid UTF-8 in a message";
        std::uint32_t code = length == 1 ? b : b & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<std::uint8_t>(s[i + k]);
            if ((c & 0xC0) != 0x80) return "invalid UTF-8 in a message";
            code = (code << 6) | (c & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return "invalid UTF-8 in a message";
        if (code >= 0x80 && code <= 0x9F) return "C1 control in a message";
        i += length;
    }
    return std::nullopt;
}

std::optional<std::string> CheckList(const table::StepList& list) {
    if (list.size() == 0 || list.size() > table::kMaxRows) return "a list of " + std::to_string(list.size()) + " rows";
    const double low = list.Lowest();
    const double high = list.Highest();
    const double positive = list.SmallestPositive();
    if (!std::isfinite(low) || !std::isfinite(high) || low > high) return "lowest or highest of a list wrong";
    if (positive < 0 || (high > 0) != (positive > 0) || (high > 0 && positive > high))
        return "smallest positive value wrong";
    // The ends and a few rows between.
    bool low_found = false;
    bool high_found = false;
    const std::size_t n = list.size();
    for (std::size_t i : {std::size_t{0}, n / 3, n / 2, n - 1}) {
        const double v = list[i];
        if (!std::isfinite(v) || v < low || v > high) return "a row of a list beyond its ends";
    }
    if (n <= 100'000) {
        double smallest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            low_found |= list[i] == low;
            high_found |= list[i] == high;
            if (list[i] > 0 && (smallest == 0 || list[i] < smallest)) smallest = list[i];
        }
        if (!low_found || !high_found) return "lowest or highest not a row";
        if (smallest != positive) return "smallest positive value not the smallest row above 0";
    }
    return std::nullopt;
}

std::optional<std::string> CheckRow(const cutoff::Row& row) {
    for (double v : {row.share_percent, row.angle_deg, row.time_ms, row.power_w, row.voltage_v, row.current_a})
        if (!Computable(v)) return "a figure of a row not computable: " + std::to_string(v);
    if (!(row.share_percent >= 0 && row.share_percent <= 100)) return "share beyond 0 to 100";
    if (row.power_w < 0) return "negative power";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FuzzTableReading(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (table::DecimalMark mark : {table::DecimalMark::kDot, table::DecimalMark::kDotOrComma}) {
        const table::NumberReading r = table::ReadNumber(text, mark);
        if (r.ok() && !Computable(r.value)) return "a number read that cannot be computed with";
        if (!r.ok())
            if (auto bad = CleanText(r.problem, false)) return *bad;
    }
    const table::StepListReading list = table::ReadStepList(text);
    if (!list.ok()) return CleanText(list.problem, false);
    return CheckList(list.list);
}

std::optional<std::string> FuzzTableCommandLine(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = {"tarvel-table"};
    std::string arg;
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(std::move(arg));
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    if (args.size() < 64 && size > 0) args.push_back(std::move(arg));
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    const int argc = static_cast<int>(argv.size());

    std::ostringstream out;
    std::ostringstream err;
    const int status = table::RunTableProgram(argc, argv.data(), out, err, kFuzzedRows);
    const std::string written = out.str();
    if (status == 2) {
        if (!written.empty()) return "output with a refusal";
        const std::string e = err.str();
        if (e.rfind("tarvel-table: ", 0) != 0) return "a refusal without the program's name";
        if (e.find('\n') != e.size() - 1) return "a refusal of more than one line";
        return CleanText(e, true);
    }
    if (status != 0) return "exit status " + std::to_string(status);

    const table::CommandLine command = table::ParseCommandLine(argc, argv.data());
    // With a table, nothing said but its notes, a line each.
    std::string notes;
    for (const table::Note& note : command.notes) notes += "tarvel-table: " + note.message + "\n";
    if (err.str() != notes) return "a message with a table beyond its notes";
    if (command.action != table::CommandLine::Action::kTable) return written.empty() ? "no help or version" : std::optional<std::string>{};
    const table::Settings& s = command.settings;
    if (!s.harmonics && s.steps.size() > kFuzzedRows) return std::nullopt;  // not written
    if (written.empty()) return "no table written";
    if (table::FindProblem(s)) return "a table of settings with a problem";
    const std::size_t rows = s.harmonics ? 1 : s.steps.size();
    for (std::size_t i = 0; i < rows; ++i) {
        const cutoff::Row row = table::ComputeRow(s.mains, s.load, s.steps_kind, s.steps[i]);
        if (auto bad = CheckRow(row)) return *bad + " at row " + std::to_string(i);
        if (s.steps_kind == table::StepsKind::kShare || s.steps_kind == table::StepsKind::kWatts)
            if (!table::InverseRowHits(s, s.steps[i], row)) return "an inverse row misses its target";
    }
    // The C header holds the user's name, which may well contain "inf".
    if (s.format != table::Format::kC)
        for (const char* bad : {"inf", "nan", "~~~~~"})
            if (written.find(bad) != std::string::npos) return std::string("\"") + bad + "\" written";
    return std::nullopt;
}

}  // namespace tarvel::hostile
