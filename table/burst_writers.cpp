// SPDX-License-Identifier: GPL-3.0-or-later
// Burst rows stream as the phase-angle rows do: nothing collected, each row
// computed (one meter run) and written before the next.
#include "burst_writers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "burst_columns.h"
#include "columns.h"
#include "burst_texts.h"
#include "c_header_text.h"
#include "c_names.h"
#include "class_a_verdict.h"
#include "json_text.h"
#include "number_text.h"
#include "rows.h"
#include "text_columns.h"
#include "translation.h"

namespace tarvel::table {
namespace {

class RowWriter {
public:
    virtual ~RowWriter() = default;
    virtual void Begin() = 0;
    virtual void Write(const burst::BurstFigures& f) = 0;
    virtual void End() = 0;
};

bool WithLoad(const Settings& s) { return cutoff::HasLoad(s.load); }

// The settings' step d in percent; 0 without a load.
double StepPercent(const Settings& s) {
    if (!WithLoad(s)) return 0;
    const double step = burst::VoltageStep(s.burst.Impedance(s.mains.frequency_hz), s.mains.frequency_hz,
                                           s.mains.voltage_v, cutoff::FullPowerW(s.mains, s.load));
    return std::isfinite(step) ? 100 * step : 0;
}

// The widest value a column of these settings can hold, for the text's layout.
std::string Widest(const Settings& s, BurstColumn c, std::int64_t largest_period) {
    const double m = static_cast<double>(largest_period);
    switch (c) {
        case BurstColumn::kPeriod:
        case BurstColumn::kOnCycles: return BurstForReading(c, m);
        case BurstColumn::kShare: return BurstForReading(c, 100);
        case BurstColumn::kPower: return BurstForReading(c, cutoff::FullPowerW(s.mains, s.load));
        case BurstColumn::kVoltage: return BurstForReading(c, s.mains.voltage_v);
        case BurstColumn::kCurrent: return BurstForReading(c, cutoff::FullCurrentA(s.mains, s.load));
        // Every other cycle switching: one change every half period.
        case BurstColumn::kChanges: return BurstForReading(c, 60 * s.mains.frequency_hz);
        case BurstColumn::kStep: return BurstForReading(c, StepPercent(s));
        // The meter's most sensitive rates need about 0.4 % for a Pst of
        // 1: no pattern reads much above 3 per percent of step. (A value
        // wider still only widens its own row.)
        case BurstColumn::kPst:
        case BurstColumn::kPstAnalytic:
        case BurstColumn::kPlt: return BurstForReading(c, 3 * StepPercent(s));
        case BurstColumn::kPstMax:
        case BurstColumn::kPltMax: return BurstForReading(c, burst::kMaxCurrentA * s.mains.voltage_v);
        case BurstColumn::kWithin: {
            const std::string yes = YesNoText(true), no = YesNoText(false);
            return yes.size() > no.size() ? yes : no;
        }
        case BurstColumn::kSpread: return "block";
    }
    return {};
}

// Columns for a person, their headings translated.
class TextTable {
public:
    TextTable(const Settings& s, std::span<const BurstColumn> columns, std::int64_t largest_period)
        : columns_(columns) {
        // Whole numbers and words have no decimal point to keep room for:
        // -1 decimals take none.
        for (BurstColumn c : columns)
            layout_.Add(_(Info(c).heading), Widest(s, c, largest_period), Info(c).decimals > 0 ? Info(c).decimals : -1);
        layout_.FitWithin(kTextTableWidth);
    }
    std::string Heading() const { return layout_.HeadingLine(); }
    void AppendLine(std::string& out, const burst::BurstFigures& f) {
        line_.resize(columns_.size() * (2 * TextColumns::kMaxPad + 2 + 64) + 1);
        char* start = line_.data();
        char* p = start;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            cell_.clear();
            AppendCell(cell_, f, columns_[i], CellStyle::kText);
            p = layout_.Cell(p, i, cell_);
        }
        p = TextColumns::EndLine(start, p);
        out.append(start, p);
    }

private:
    std::span<const BurstColumn> columns_;
    TextColumns layout_;
    std::vector<char> line_;
    std::string cell_;
};

std::string CsvHeading(std::span<const BurstColumn> columns) {
    std::string text;
    for (BurstColumn c : columns) text += (text.empty() ? "" : ",") + std::string(Info(c).key);
    return text + "\r\n";
}

void AppendCsvLine(std::string& out, const burst::BurstFigures& f, std::span<const BurstColumn> columns) {
    for (BurstColumn c : columns) {
        if (c != columns.front()) out += ',';
        AppendCell(out, f, c, CellStyle::kCsv);
    }
    out += "\r\n";
}

void AppendJsonObject(std::string& out, const burst::BurstFigures& f, std::span<const BurstColumn> columns) {
    out += '{';
    for (BurstColumn c : columns) {
        if (c != columns.front()) out += ", ";
        json::AppendKey(out, Info(c).key);
        AppendCell(out, f, c, CellStyle::kJson);
    }
    out += '}';
}

bool ReferenceImpedance(const Settings& s) { return !s.burst.impedance; }

class TextRows final : public RowWriter {
public:
    TextRows(const Settings& s, std::ostream& out)
        : s_(s), out_(out), table_(s, BurstRowColumns(WithLoad(s)), s.burst.Period()) {}
    void Begin() override { out_ << table_.Heading(); }
    void Write(const burst::BurstFigures& f) override {
        line_.clear();
        table_.AppendLine(line_, f);
        out_ << line_;
    }
    void End() override {
        if (WithLoad(s_)) out_ << '\n' << WrappedText(FlickerNoteText(ReferenceImpedance(s_)), 80) << '\n';
        out_.flush();
    }

private:
    const Settings& s_;
    std::ostream& out_;
    TextTable table_;
    std::string line_;
};

class CsvRows final : public RowWriter {
public:
    CsvRows(const Settings& s, std::ostream& out) : out_(out), columns_(BurstRowColumns(WithLoad(s))) {}
    void Begin() override { out_ << CsvHeading(columns_); }
    void Write(const burst::BurstFigures& f) override {
        line_.clear();
        AppendCsvLine(line_, f, columns_);
        out_ << line_;
    }
    void End() override { out_.flush(); }

private:
    std::ostream& out_;
    std::span<const BurstColumn> columns_;
    std::string line_;
};

class JsonRows final : public RowWriter {
public:
    JsonRows(const Settings& s, std::ostream& out) : s_(s), out_(out), columns_(BurstRowColumns(WithLoad(s))) {}
    void Begin() override {
        const burst::SupplyImpedance z = s_.burst.Impedance(s_.mains.frequency_hz);
        std::string head = "{";
        json::AppendKey(head, "inputs");
        head += '{';
        const auto number = [&](std::string_view key, double value, bool first = false) {
            if (!first) head += ", ";
            json::AppendKey(head, key);
            json::AppendNumber(head, value);
        };
        number("frequency_hz", s_.mains.frequency_hz, true);
        number("voltage_v", s_.mains.voltage_v);
        if (WithLoad(s_)) number(LoadKey(s_.load.kind), s_.load.value);
        head += ", ";
        json::AppendKey(head, "period_cycles");
        head += std::to_string(s_.burst.Period());
        head += ", ";
        json::AppendKey(head, "spread");
        json::AppendString(head, SpreadName(s_.burst.SpreadOr()));
        // At the mains frequency, as --impedance takes it.
        number("impedance_r_ohm", z.resistance_ohm);
        number("impedance_x_ohm", burst::ReactanceAt(z, s_.mains.frequency_hz));
        head += "},\n ";
        json::AppendKey(head, "rows");
        head += '[';
        out_ << head;
    }
    void Write(const burst::BurstFigures& f) override {
        line_.assign(first_ ? "\n  " : ",\n  ");
        first_ = false;
        AppendJsonObject(line_, f, columns_);
        out_ << line_;
    }
    void End() override {
        out_ << (first_ ? "]}\n" : "\n ]}\n");
        out_.flush();
    }

private:
    const Settings& s_;
    std::ostream& out_;
    std::span<const BurstColumn> columns_;
    std::string line_;
    bool first_ = true;
};

// A controller's table: one count of on-cycles a step, ASCII only.
class CHeaderRows final : public RowWriter {
public:
    CHeaderRows(const Settings& s, std::ostream& out) : s_(s), out_(out) {}
    void Begin() override {
        const std::int64_t m = s_.burst.Period();
        const std::size_t rows = s_.steps.size();
        const std::string guard = GuardName(s_.name);
        const bool even = s_.burst.SpreadOr() == burst::Spread::kEven;
        out_ << "/* Burst firing patterns, written by tarvel-table.\n"
             << " * Mains " << FormatNumber(s_.mains.frequency_hz) << " Hz, " << FormatNumber(s_.mains.voltage_v)
             << " V" << HeaderLoadText(s_.load) << ".\n"
             << " * " << rows << (rows == 1 ? " entry" : " entries") << " for "
             << HeaderStepsText(s_.steps_kind, s_.steps.Text()) << ".\n"
             << " * Each entry N is the number of whole mains cycles switched on, at the\n"
             << " * zero crossing, out of every " << PeriodDefineName(s_.name) << " cycles; its comment is its\n"
             << " * share of full power.\n"
             << (even ? " * Spread evenly: cycle k (0 <= k < M) is on when (k+1)*N/M > k*N/M\n"
                        " * in whole-number division.\n"
                      : " * In one block: cycles 0 to N-1 on, then off to the end of the period.\n")
             << " */\n"
             << "#ifndef " << guard << "\n#define " << guard << "\n\n#include <stdint.h>\n\n"
             << "#define " << PeriodDefineName(s_.name) << ' ' << m << "\n\n"
             << "static const " << (m > 65535 ? "uint32_t " : "uint16_t ") << s_.name << '[' << rows << "] = {\n";
    }
    void Write(const burst::BurstFigures& f) override {
        out_ << "    " << std::string(f.pattern.on_cycles < 10 ? 5 : f.pattern.on_cycles < 100 ? 4
                                           : f.pattern.on_cycles < 1000 ? 3 : f.pattern.on_cycles < 10000 ? 2 : 1, ' ')
             << f.pattern.on_cycles << ", /* " << BurstForReading(BurstColumn::kShare, f.share_percent) << " % */\n";
    }
    void End() override {
        out_ << "};\n\n#endif\n";
        out_.flush();
    }

private:
    const Settings& s_;
    std::ostream& out_;
};

std::unique_ptr<RowWriter> MakeRowWriter(const Settings& s, std::ostream& out) {
    switch (s.format) {
        case Format::kText: return std::make_unique<TextRows>(s, out);
        case Format::kCsv: return std::make_unique<CsvRows>(s, out);
        case Format::kJson: return std::make_unique<JsonRows>(s, out);
        case Format::kC: return std::make_unique<CHeaderRows>(s, out);
    }
    return nullptr;
}

}  // namespace

double WantedShare(const Settings& s, double value) {
    if (s.steps_kind != StepsKind::kWatts) return value;
    return std::clamp(100 * value / cutoff::FullPowerW(s.mains, s.load), 0.0, 100.0);
}

burst::BurstFigures BurstRow(const Settings& s, double value) {
    const burst::Pattern p = burst::PatternForShare(s.burst.SpreadOr(), s.burst.Period(), WantedShare(s, value));
    if (s.format == Format::kC) {
        // The header holds the pattern only: no meter run.
        burst::BurstFigures f;
        f.pattern = p;
        f.share_percent = burst::AchievedShare(p);
        return f;
    }
    return burst::FiguresFor(s.mains, s.load, p, s.burst.Impedance(s.mains.frequency_hz));
}

void WriteBurstTable(const Settings& s, std::ostream& out) {
    if (s.burst.compare) return WriteComparison(s, out);
    const auto writer = MakeRowWriter(s, out);
    writer->Begin();
    for (std::size_t i = 0; i < s.steps.size() && out; ++i) writer->Write(BurstRow(s, s.steps[i]));
    writer->End();
}

namespace {

// The phase angle's spectrum at the compared share, within Class A's scope
// as the other tables take it.
cutoff::Spectrum PhaseAngleSpectrum(const Settings& s) {
    return SpectrumOf(s.mains, s.load, cutoff::RowForShare(s.mains, s.load, WantedShare(s, s.steps[0])));
}

}  // namespace

burst::Comparison CompareOf(const Settings& s) {
    std::vector<std::int64_t> periods(std::begin(burst::kComparedPeriods), std::end(burst::kComparedPeriods));
    if (s.burst.periods) {
        periods.clear();
        for (std::size_t i = 0; i < s.burst.periods->size(); ++i)
            periods.push_back(static_cast<std::int64_t>((*s.burst.periods)[i]));
    }
    const double share = WantedShare(s, s.steps[0]);
    burst::Comparison c = burst::Compare(s.mains, s.load, share, s.burst.Impedance(s.mains.frequency_hz), periods);
    // Class A's verdict and largest heater as every other table gives them:
    // undefined outside its scope.
    const cutoff::Spectrum spectrum = PhaseAngleSpectrum(s);
    c.phase_angle.verdict = spectrum.verdict;
    c.phase_angle.class_a_max_w = spectrum.grid.class_a_max.power_w;
    return c;
}

namespace {

std::optional<bool> ClassAWithin(cutoff::ClassAVerdict verdict) {
    if (verdict == cutoff::ClassAVerdict::kWithin) return true;
    if (verdict == cutoff::ClassAVerdict::kOver) return false;
    return std::nullopt;
}

std::string OptionalCycles(const std::optional<std::int64_t>& m) {
    return m ? std::to_string(*m) : std::string("null");
}

void WriteComparisonJson(const burst::Comparison& c, std::ostream& out) {
    std::string text = "{";
    json::AppendKey(text, "share_percent");
    json::AppendNumber(text, c.share_percent);
    text += ", ";
    json::AppendKey(text, "power_w");
    json::AppendNumber(text, c.power_w);
    text += ",\n ";
    json::AppendKey(text, "phase_angle");
    text += '{';
    json::AppendKey(text, "angle_deg");
    json::AppendNumber(text, c.phase_angle.angle_deg + 0.0);
    text += ", ";
    json::AppendKey(text, "time_ms");
    json::AppendNumber(text, c.phase_angle.time_ms + 0.0);
    text += ", ";
    json::AppendKey(text, "within_class_a");
    json::AppendBool(text, ClassAWithin(c.phase_angle.verdict));
    text += ", ";
    json::AppendKey(text, "class_a_max_w");
    json::AppendNumber(text, c.phase_angle.class_a_max_w);
    text += "},\n ";
    json::AppendKey(text, "burst");
    text += '[';
    for (const burst::BurstFigures& f : c.burst) {
        text += &f == &c.burst.front() ? "\n  " : ",\n  ";
        AppendJsonObject(text, f, CompareColumns());
    }
    text += c.burst.empty() ? "],\n " : "\n ],\n ";
    json::AppendKey(text, "block_period_for_pst_cycles");
    text += OptionalCycles(c.block_period_for_pst_cycles) + ",\n ";
    json::AppendKey(text, "block_period_for_plt_cycles");
    text += OptionalCycles(c.block_period_for_plt_cycles) + "}\n";
    out << text;
}

void WriteComparisonCsv(const burst::Comparison& c, std::ostream& out) {
    std::string text = CsvHeading(CompareColumns());
    for (const burst::BurstFigures& f : c.burst) AppendCsvLine(text, f, CompareColumns());
    out << text;
}

std::string Seconds(std::int64_t cycles, double frequency_hz) {
    return FormatNumber(RoundToDigits(static_cast<double>(cycles) / frequency_hz, 1));
}

std::string BlockPeriodText(const std::optional<std::int64_t>& m, double frequency_hz) {
    if (!m) return _("none up to 100000 cycles");
    return Filled(P_("{1} cycle ({2} s)", "{1} cycles ({2} s)", static_cast<unsigned long>(*m)),
                  {std::to_string(*m), Seconds(*m, frequency_hz)});
}

void WriteComparisonText(const Settings& s, const burst::Comparison& c, std::ostream& out) {
    const double f = s.mains.frequency_hz;
    const std::string power = BurstForReading(BurstColumn::kPower, c.power_w);
    // xgettext:no-c-format
    std::string text = Filled(_("Wanted: {1} % of full power, {2} W ({3} W at {4} V, {5} Hz)"),
                              {BurstForReading(BurstColumn::kShare, c.share_percent), power,
                               BurstForReading(BurstColumn::kPower, cutoff::FullPowerW(s.mains, s.load)),
                               FormatNumber(s.mains.voltage_v), FormatNumber(f)}) +
                       "\n\n";
    // Phase angle.
    // Undefined, the dash stands without a unit.
    const bool largest_known = std::isfinite(c.phase_angle.class_a_max_w);
    text += Filled(largest_known
                       ? _("Phase angle: cut-off {1}°, {2} ms; the largest heater within Class A at this cut-off {3} W")
                       : _("Phase angle: cut-off {1}°, {2} ms; the largest heater within Class A at this cut-off {3}"),
                   {FormatNumber(RoundToDigits(c.phase_angle.angle_deg, 2)),
                    FormatNumber(RoundToDigits(c.phase_angle.time_ms, 3)),
                    BurstForReading(BurstColumn::kPower, c.phase_angle.class_a_max_w)});
    text = WrappedText(text, kTextTableWidth) + '\n';
    text += WrappedText(Filled(_("Verdict: {1}"), {ClassAVerdictText(s.mains, s.load, PhaseAngleSpectrum(s))}),
                        kTextTableWidth) +
            "\n\n";
    // Burst firing.
    const double step = c.burst.empty() ? NAN : c.burst.front().step_percent;
    const burst::SupplyImpedance z = s.burst.Impedance(f);
    text += WrappedText(Filled(_("Burst firing: supply impedance {1} + j{2} Ω, voltage step d {3} %"),
                               {FormatNumber(z.resistance_ohm), FormatNumber(burst::ReactanceAt(z, f)),
                                BurstForReading(BurstColumn::kStep, step)}),
                        kTextTableWidth) +
            '\n';
    std::int64_t largest = 3000;
    for (const burst::BurstFigures& b : c.burst) largest = std::max(largest, b.pattern.period_cycles);
    TextTable table(s, CompareColumns(), largest);
    text += table.Heading();
    for (const burst::BurstFigures& b : c.burst) table.AppendLine(text, b);
    const burst::FlickerScope scope = burst::ScopeOf(s.mains, cutoff::FullCurrentA(s.mains, s.load));
    // Outside the limits' scope no period is within them: the verdict says why.
    const bool covered = scope == burst::FlickerScope::kCovered;
    text += WrappedText(Filled(_("The shortest block period within Pst ≤ 1: {1}; within Plt ≤ 0.65: {2}"),
                               {covered ? BlockPeriodText(c.block_period_for_pst_cycles, f) : std::string(kDash),
                                covered ? BlockPeriodText(c.block_period_for_plt_cycles, f) : std::string(kDash)}),
                        kTextTableWidth) +
            '\n';
    std::string verdict;
    if (scope != burst::FlickerScope::kCovered) {
        verdict = Filled(_("undefined: {1}"), {FlickerScopeText(scope)});
    } else if (!(step <= burst::kStepLimitPercent)) {
        verdict = Filled(_("the step d is above {1} %: no period keeps this heater within the flicker limits"),
                         {FormatNumber(burst::kStepLimitPercent)});
    } else if (c.block_period_for_plt_cycles) {
        // Plt is the steady pattern's Pst, and its limit the lower one.
        verdict = Filled(_("within the flicker limits with a block period of at least {1}"),
                         {BlockPeriodText(c.block_period_for_plt_cycles, f)});
    } else {
        verdict = _("no block period up to 100000 cycles keeps this heater within the flicker limits");
    }
    text += WrappedText(Filled(_("Verdict: {1}"), {verdict}), kTextTableWidth) + "\n\n";
    text += WrappedText(FlickerNoteText(ReferenceImpedance(s)), 80) + '\n';
    out << text;
}

}  // namespace

void WriteComparison(const Settings& s, std::ostream& out) {
    const burst::Comparison c = CompareOf(s);
    switch (s.format) {
        case Format::kText: WriteComparisonText(s, c, out); break;
        case Format::kCsv: WriteComparisonCsv(c, out); break;
        case Format::kJson: WriteComparisonJson(c, out); break;
        case Format::kC: break;  // refused by the checks
    }
    out.flush();
}

}  // namespace tarvel::table
