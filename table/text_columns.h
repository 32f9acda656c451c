// SPDX-License-Identifier: GPL-3.0-or-later
// Columns for a person: headings over values whose decimal points stand one
// under the other, each column as wide as its heading or the widest value
// it can hold, two blanks between columns. Lines are written into a buffer
// as the rows stream, without allocating. A table wider than a terminal's
// lines may have its headings in up to three lines, each broken at blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::table {

// The widest a text table is let be, that of a terminal's line and then some.
inline constexpr std::size_t kTextTableWidth = 100;

// A text for a person in lines of at most width characters, broken at
// blanks (a word longer than that keeps its own line).
std::string WrappedText(std::string_view text, std::size_t width);

class TextColumns {
public:
    // At most this many characters of padding in one cell.
    static constexpr std::size_t kMaxPad = 64;

    // A column with its heading, the text of the widest value it holds and
    // how many decimals its values have at most.
    void Add(std::string_view heading, std::string_view widest, int decimals);
    std::size_t size() const { return layout_.size(); }

    // Where the table is wider than width characters, each heading broken
    // at blanks into the lines (three at most) that make its column the
    // narrowest; call after the last Add.
    void FitWithin(std::size_t width);
    // The table's width in characters.
    std::size_t Width() const;

    // The headings, right-aligned over their columns, in as many lines as
    // the longest takes (the shorter at the bottom), each with a line end.
    std::string HeadingLine() const;
    // Writes the cell of column i holding text (UTF-8; blanks before it
    // for column i > 0) at p and returns the end; at most
    // kMaxPad + 2 + text.size() + kMaxPad bytes.
    char* Cell(char* p, std::size_t i, std::string_view text) const;
    // The end of a line written from line to p: blanks at its end removed,
    // a line end; returns the end.
    static char* EndLine(char* line, char* p);

private:
    struct Layout {
        std::vector<std::string> heading;  // its lines, top to bottom
        std::size_t whole;        // characters before the decimal point
        std::size_t fraction;     // the point and the decimals
        std::size_t value_whole;  // what the values need of whole
    };
    // Makes the column as wide as its heading's longest line.
    static void FitHeading(Layout& l);
    std::vector<Layout> layout_;
};

}  // namespace tarvel::table
