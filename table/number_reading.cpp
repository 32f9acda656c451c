// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reading.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "number_text.h"
#include "translation.h"

namespace tarvel::table {
namespace {

// Skips the digits at p; returns how many there were.
std::size_t SkipDigits(std::string_view s, std::size_t& p) {
    const std::size_t start = p;
    while (p < s.size() && IsDigit(s[p])) ++p;
    return p - start;
}

bool IsNumberSyntax(std::string_view s) {
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    std::size_t digits = SkipDigits(s, p);
    if (p < s.size() && s[p] == '.') {
        ++p;
        digits += SkipDigits(s, p);
    }
    if (digits == 0) return false;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        ++p;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
        if (SkipDigits(s, p) == 0) return false;
    }
    return p == s.size();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// The words a C or C++ library would read as NaN or an infinity.
bool IsNonFiniteWord(std::string_view s) {
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    return EqualsIgnoringCase(s, "nan") || EqualsIgnoringCase(s, "inf") ||
           EqualsIgnoringCase(s, "infinity");
}

// Whether a digit of the mantissa is not 0: then a value of 0 underflowed.
bool HasNonZeroDigit(std::string_view s) {
    for (char c : s) {
        if (c == 'e' || c == 'E') break;
        if (IsDigit(c) && c != '0') return true;
    }
    return false;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

NumberReading ReadNumber(std::string_view text, DecimalMark mark) {
    const std::string_view given = TrimBlanks(text);
    if (given.empty()) return {0, _("no number given")};
    // One comma is the dot of a box's number; two are no number.
    std::string number(given);
    if (mark == DecimalMark::kDotOrComma && number.find('.') == std::string::npos &&
        std::count(number.begin(), number.end(), ',') == 1)
        number[number.find(',')] = '.';
    if (IsNonFiniteWord(number)) return {0, Filled(_("{1} is not a finite number"), {Quoted(given)})};
    if (!IsNumberSyntax(number))
        return {0, Filled(mark == DecimalMark::kDot
                              ? _("{1} is not a number (write digits with a dot, e.g. 1.5)")
                              : _("{1} is not a number (write digits with a comma or a dot, e.g. 1,5)"),
                          {Quoted(given)})};
    const double value = ParseNumber(number);
    if (!std::isfinite(value)) return {0, Filled(_("{1} is too large a number"), {Quoted(given)})};
    if (value != 0 ? std::fabs(value) < DBL_MIN : HasNonZeroDigit(number))
        return {0, Filled(_("{1} is below the smallest number that can be computed with ({2})"),
                          {Quoted(given), FormatNumber(DBL_MIN)})};
    return {value == 0 ? 0.0 : value, {}};  // "-0" is a plain 0
}

}  // namespace tarvel::table
