// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_conversion.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "number_reading.h"
#include "translation.h"

namespace tarvel::finder {
namespace {


bool blank(const std::string& text) { return table::TrimBlanks(text).empty(); }

Conversion refused(const std::string& why) { return {{}, Filled(_("value not converted: {1}"), {why})}; }

table::NumberReading readBox(const std::string& text) {
    return table::ReadNumber(text, table::DecimalMark::kDotOrComma);
}

// The mains and the load as the finding judges them, with the load's full
// power, or why they give none: the checks are the finding's own.
std::optional<double> fullPowerOf(const FinderInputs& in, double& voltage, std::string& why) {
    if (blank(in.load)) {
        why = _("no load given");
        return std::nullopt;
    }
    // A wanted share of 0, which needs nothing and is never wrong.
    FinderInputs loadOnly = in;
    loadOnly.wanted_kind = table::StepsKind::kShare;
    loadOnly.wanted = "0";
    const Finding f = findCutoff(loadOnly);
    if (!f.mains) {
        why = f.problem(Input::kVoltage).empty() ? _("give the mains frequency first") : _("give the mains voltage first");
        return std::nullopt;
    }
    if (!f.problem(Input::kLoad).empty() || !f.hasLoad()) {
        why = f.problem(Input::kLoad).empty() ? _("no load given") : f.problem(Input::kLoad);
        return std::nullopt;
    }
    voltage = f.mains->voltage_v;
    return cutoff::FullPowerW(*f.mains, *f.load);
}

Conversion converted(double value) {
    if (!std::isfinite(value) || !(value > 0)) return refused(_("this number cannot be written in the new units"));
    return {sixDigits(value), {}};
}

}  // namespace

std::string sixDigits(double value) {
    if (!std::isfinite(value)) return {};
    // Rounded to six significant digits first, then written in full: the
    // scientific text's exponent says how many decimals remain.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 5);
    if (ec != std::errc{}) return {};
    const std::string scientific(buffer, end);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    double rounded = 0;
    std::from_chars(scientific.data(), scientific.data() + scientific.size(), rounded);
    const int decimals = exponent >= 5 ? 0 : 5 - exponent;
    const std::to_chars_result fixed =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    if (fixed.ec != std::errc{}) return {};
    std::string text(buffer, fixed.ptr);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

Conversion convertLoad(const FinderInputs& in, cutoff::LoadKind to) {
    if (blank(in.load) || to == in.load_kind) return {in.load, {}};
    double voltage = 0;
    std::string why;
    const std::optional<double> power = fullPowerOf(in, voltage, why);
    if (!power) return refused(why);
    switch (to) {
        case cutoff::LoadKind::kPower: return converted(*power);
        case cutoff::LoadKind::kCurrent: return converted(*power / voltage);
        case cutoff::LoadKind::kResistance: return converted(voltage * voltage / *power);
        case cutoff::LoadKind::kNone: break;
    }
    return {};
}

Conversion convertWanted(const FinderInputs& in, table::StepsKind to) {
    if (blank(in.wanted) || to == in.wanted_kind) return {in.wanted, {}};
    const table::NumberReading wanted = readBox(in.wanted);
    if (!wanted.ok()) return refused(wanted.problem);
    double voltage = 0;
    std::string why;
    const std::optional<double> power = fullPowerOf(in, voltage, why);
    if (!power) return refused(why);
    // Any number carries over, a wrong one included: the box then says
    // what is wrong with it in the new unit.
    const double value = to == table::StepsKind::kShare ? wanted.value / *power * 100 : wanted.value * *power / 100;
    if (!std::isfinite(value)) return refused(_("this number cannot be written in the new units"));
    return {sixDigits(value), {}};
}

}  // namespace tarvel::finder
