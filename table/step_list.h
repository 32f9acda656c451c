// SPDX-License-Identifier: GPL-3.0-or-later
// The values that the rows of a table are computed for: a range FROM:TO:STEP
// or a list of values separated by commas ("25,50,75", or one value alone).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvel::table {

// No table is longer: ten million rows are already some hundred megabytes.
inline constexpr std::size_t kMaxRows = 10'000'000;

class StepList {
public:
    // One row, for the value 0.
    StepList() : values_{0.0} {}
    // One row, for this value (a box of a window gives one).
    explicit StepList(double value, std::string text) : values_{value}, text_(std::move(text)) {}

    std::size_t size() const { return range_ ? count_ : values_.size(); }
    // The value of row i (i < size()).
    double operator[](std::size_t i) const {
        return range_ ? static_cast<double>(from_ + static_cast<std::int64_t>(i) * step_) / scale_
                      : values_[i];
    }
    // The smallest and the largest value of all rows.
    double Lowest() const;
    double Highest() const;
    // The smallest value above 0, or 0 where there is none.
    double SmallestPositive() const;
    // The text it was read from, without the blanks around it.
    const std::string& Text() const { return text_; }

private:
    friend struct StepListReading ReadStepList(std::string_view text);

    // A range counts in whole units of 10^-decimals, so that every row is
    // one exact integer divided once: the nearest double to the decimal
    // FROM + i·STEP, which prints as that decimal (0.3, never
    // 0.30000000000000004), and no step adds up rounding errors.
    bool range_ = false;
    std::int64_t from_ = 0;
    std::int64_t step_ = 0;
    double scale_ = 1;
    std::size_t count_ = 0;
    std::vector<double> values_;
    std::string text_ = "0";
};

struct StepListReading {
    StepList list;
    std::string problem;  // in Russian, empty when the text is a list
    bool ok() const { return problem.empty(); }
};

// FROM:TO:STEP reads its three numbers as decimals with a dot (no exponent)
// and scales them to integers by the largest number of decimals among them;
// the rows run from FROM by STEP up to TO, both included when the steps
// reach it. STEP must not be 0 and must lead from FROM towards TO. A list
// of values is read value by value as ReadNumber reads them. Either way no
// more than kMaxRows rows.
StepListReading ReadStepList(std::string_view text);

}  // namespace tarvel::table
