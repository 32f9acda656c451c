// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_columns.h"

#include <algorithm>
#include <cstring>

#include "characters.h"

namespace tarvel::table {
namespace {

constexpr std::string_view kGap = "  ";

// Where a value's text splits into the part before its decimal point and
// the point with the decimals.
std::size_t PointAt(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? text.size() : point;
}

char* Put(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// Blanks that fill width where length characters are used; a value wider
// than its column (it cannot be, short of no value) takes room.
char* Pad(char* p, std::size_t width, std::size_t length) {
    const std::size_t n = std::min<std::size_t>(width > length ? width - length : 0, TextColumns::kMaxPad);
    std::memset(p, ' ', n);
    return p + n;
}

}  // namespace

std::string WrappedText(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t used = 0;  // characters in the present line
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t blank = std::min(text.find_first_of(" \n", from), text.size());
        const std::string_view word = text.substr(from, blank - from);
        const std::size_t chars = CharCount(word);
        if (used > 0 && used + 1 + chars > width) {
            wrapped += '\n';
            used = 0;
        } else if (used > 0) {
            wrapped += ' ';
            ++used;
        }
        wrapped += word;
        used += chars;
        if (blank < text.size() && text[blank] == '\n') {
            wrapped += '\n';
            used = 0;
        }
        from = blank + 1;
    }
    return wrapped;
}

void TextColumns::Add(std::string_view heading, std::string_view widest, int decimals) {
    Layout l{{std::string(heading)}, 1, static_cast<std::size_t>(decimals) + 1, 1};
    l.value_whole = std::max<std::size_t>(1, CharCount(widest.substr(0, PointAt(widest))));
    FitHeading(l);
    layout_.push_back(std::move(l));
}

void TextColumns::FitHeading(Layout& l) {
    std::size_t width = 0;
    for (const std::string& line : l.heading) width = std::max(width, CharCount(line));
    l.whole = std::max(l.value_whole, width > l.fraction ? width - l.fraction : 0);
}

std::size_t TextColumns::Width() const {
    std::size_t width = layout_.empty() ? 0 : kGap.size() * (layout_.size() - 1);
    for (const Layout& l : layout_) width += l.whole + l.fraction;
    return width;
}

namespace {

constexpr std::size_t kMaxHeadingLines = 3;

// The heading's words broken into at most kMaxHeadingLines lines so that
// the longest is the shortest it can be (and, of breaks alike, the fewest).
std::vector<std::string> Broken(const std::string& heading) {
    std::vector<std::string_view> words;
    for (std::size_t from = 0; from <= heading.size();) {
        const std::size_t blank = std::min(heading.find(' ', from), heading.size());
        words.emplace_back(std::string_view(heading).substr(from, blank - from));
        from = blank + 1;
    }
    const auto join = [&](std::size_t from, std::size_t to) {
        std::string line;
        for (std::size_t i = from; i < to; ++i) line += (i > from ? " " : "") + std::string(words[i]);
        return line;
    };
    const std::size_t n = words.size();
    std::vector<std::string> best{heading};
    std::size_t bestWidth = CharCount(heading);
    const auto consider = [&](std::vector<std::string> lines) {
        std::size_t width = 0;
        for (const std::string& line : lines) width = std::max(width, CharCount(line));
        if (width < bestWidth || (width == bestWidth && lines.size() < best.size())) {
            best = std::move(lines);
            bestWidth = width;
        }
    };
    // A break after word a, and another after word b.
    static_assert(kMaxHeadingLines == 3);
    for (std::size_t a = 1; a < n; ++a) {
        consider({join(0, a), join(a, n)});
        for (std::size_t b = a + 1; b < n; ++b) consider({join(0, a), join(a, b), join(b, n)});
    }
    return best;
}

}  // namespace

void TextColumns::FitWithin(std::size_t width) {
    if (Width() <= width) return;
    for (Layout& l : layout_) {
        std::string whole;
        for (const std::string& line : l.heading) whole += (whole.empty() ? "" : " ") + line;
        l.heading = Broken(whole);
        FitHeading(l);
    }
}

std::string TextColumns::HeadingLine() const {
    std::size_t lines = 1;
    for (const Layout& l : layout_) lines = std::max(lines, l.heading.size());
    std::string text;
    for (std::size_t k = 0; k < lines; ++k) {
        std::string line;
        for (const Layout& l : layout_) {
            if (&l != &layout_.front()) line += kGap;
            // The shorter headings at the bottom, over their values.
            const std::size_t skipped = lines - l.heading.size();
            const std::string_view part = k < skipped ? std::string_view() : std::string_view(l.heading[k - skipped]);
            line.append(l.whole + l.fraction - CharCount(part), ' ');
            line += part;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + '\n';
    }
    return text;
}

char* TextColumns::Cell(char* p, std::size_t i, std::string_view text) const {
    const Layout& l = layout_[i];
    if (i > 0) p = Put(p, kGap);
    const std::size_t point = PointAt(text);
    // In characters: a dash is one character of three bytes.
    p = Pad(p, l.whole, CharCount(text.substr(0, point)));
    p = Put(p, text);
    return Pad(p, l.fraction, CharCount(text.substr(point)));
}

char* TextColumns::EndLine(char* line, char* p) {
    while (p != line && p[-1] == ' ') --p;  // no blanks at the end of a line
    *p++ = '\n';
    return p;
}

}  // namespace tarvel::table
