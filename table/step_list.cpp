// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_list.h"

#include <algorithm>
#include <array>
#include <string>

#include "number_reading.h"
#include "translation.h"

namespace tarvel::table {
namespace {

// Decimals of a range beyond this would need a power of ten that a double
// does not hold exactly; scaled values beyond 2^53 would not convert exactly.
constexpr int kMaxDecimals = 22;
constexpr std::uint64_t kMaxScaled = std::uint64_t{1} << 53;

constexpr std::array<double, kMaxDecimals + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// A decimal of a range: its sign, its digits without the dot and how many
// of them follow the dot.
struct Decimal {
    bool negative = false;
    std::string digits;
    int decimals = 0;
};

bool ReadDecimal(std::string_view text, Decimal& d) {
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) d.negative = text[p++] == '-';
    bool dot = false;
    for (; p < text.size(); ++p) {
        if (IsDigit(text[p])) {
            d.digits += text[p];
            if (dot) ++d.decimals;
        } else if (text[p] == '.' && !dot) {
            dot = true;
        } else {
            return false;
        }
    }
    return !d.digits.empty();
}

// d in units of 10^-decimals (decimals >= d.decimals); false beyond 2^53.
bool Scale(const Decimal& d, int decimals, std::int64_t& scaled) {
    std::uint64_t v = 0;
    const std::string digits = d.digits + std::string(static_cast<std::size_t>(decimals - d.decimals), '0');
    for (char c : digits) {
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (v > kMaxScaled) return false;
    }
    scaled = d.negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    return true;
}

std::string TooManyRows(std::uint64_t rows) {
    return Filled(_("{1} rows, more than {2}"), {std::to_string(rows), std::to_string(kMaxRows)});
}

}  // namespace

double StepList::Lowest() const {
    if (!range_) return *std::min_element(values_.begin(), values_.end());
    return std::min((*this)[0], (*this)[count_ - 1]);
}

double StepList::Highest() const {
    if (!range_) return *std::max_element(values_.begin(), values_.end());
    return std::max((*this)[0], (*this)[count_ - 1]);
}

double StepList::SmallestPositive() const {
    if (range_) {
        // The rows run monotonically: the first above 0 from the low end.
        const bool up = step_ > 0;
        const std::int64_t low = up ? from_ : from_ + static_cast<std::int64_t>(count_ - 1) * step_;
        const std::int64_t stride = up ? step_ : -step_;
        if (low > 0) return static_cast<double>(low) / scale_;
        const std::int64_t high = up ? from_ + static_cast<std::int64_t>(count_ - 1) * step_ : from_;
        if (high <= 0) return 0;
        const std::int64_t first = low + ((-low) / stride + 1) * stride;
        return static_cast<double>(first) / scale_;
    }
    double smallest = 0;
    for (double v : values_)
        if (v > 0 && (smallest == 0 || v < smallest)) smallest = v;
    return smallest;
}

StepListReading ReadStepList(std::string_view text) {
    StepListReading r;
    StepList& list = r.list;
    const std::string_view all = TrimBlanks(text);
    if (all.empty()) {
        r.problem = _("not a single value given");
        return r;
    }
    list.text_ = std::string(all);
    if (all.find(':') == std::string_view::npos) {
        list.values_.clear();
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = all.find(',', start);
            const std::string_view item = all.substr(start, comma - start);
            if (TrimBlanks(item).empty()) {
                r.problem = Filled(_("an empty value in the list {1}"), {Quoted(all)});
                return r;
            }
            const NumberReading n = ReadNumber(item);
            if (!n.ok()) {
                r.problem = n.problem;
                return r;
            }
            if (list.values_.size() == kMaxRows) {
                r.problem = Filled(_("{1} (in the list)"), {TooManyRows(kMaxRows + 1)});
                return r;
            }
            list.values_.push_back(n.value);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return r;
    }

    // FROM:TO:STEP
    if (std::count(all.begin(), all.end(), ':') != 2) {
        r.problem = Filled(_("{1}: a range is written FROM:TO:STEP, e.g. 0:100:10"), {Quoted(all)});
        return r;
    }
    const std::size_t first = all.find(':');
    const std::size_t second = all.find(':', first + 1);
    const std::array<std::string_view, 3> parts = {
        TrimBlanks(all.substr(0, first)),
        TrimBlanks(all.substr(first + 1, second - first - 1)),
        TrimBlanks(all.substr(second + 1)),
    };
    std::array<Decimal, 3> d;
    int decimals = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!ReadDecimal(parts[i], d[i])) {
            r.problem = Filled(_("{1} in the range {2} is not a decimal number (write digits with a dot, e.g. 0.5)"),
                               {Quoted(parts[i]), Quoted(all)});
            return r;
        }
        decimals = std::max(decimals, d[i].decimals);
    }
    std::array<std::int64_t, 3> scaled{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (decimals > kMaxDecimals || !Scale(d[i], decimals, scaled[i])) {
            r.problem = Filled(_("the range {1} has too many digits"), {Quoted(all)});
            return r;
        }
    }
    const auto [from, to, step] = scaled;
    if (step == 0) {
        r.problem = Filled(_("the step in the range {1} is 0"), {Quoted(all)});
        return r;
    }
    const std::int64_t span = to - from;
    if (span != 0 && (span > 0) != (step > 0)) {
        r.problem = Filled(_("the step {1} leads from {2} away from {3}"),
                           {Quoted(parts[2]), Quoted(parts[0]), Quoted(parts[1])});
        return r;
    }
    const std::uint64_t rows = static_cast<std::uint64_t>(span / step) + 1;
    if (rows > kMaxRows) {
        r.problem = Quoted(all) + ": " + TooManyRows(rows);
        return r;
    }
    list.range_ = true;
    list.from_ = from;
    list.step_ = step;
    list.scale_ = kPowersOfTen[static_cast<std::size_t>(decimals)];
    list.count_ = static_cast<std::size_t>(rows);
    list.values_.clear();
    return r;
}

}  // namespace tarvel::table
