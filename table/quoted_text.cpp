// SPDX-License-Identifier: GPL-3.0-or-later
#include "quoted_text.h"

#include <cstddef>
#include <cstdint>

#include "translation.h"

namespace tarvel::table {
namespace {

// The length of the valid UTF-8 sequence at text[p], or 0: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t SequenceAt(std::string_view text, std::size_t p) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t b = byte(p);
    if (b < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;   // overlong below U+0800
        if (b == 0xED) high = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;   // overlong below U+10000
        if (b == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (p + length > text.size()) return 0;
    if (byte(p + 1) < low || byte(p + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(p + i) < 0x80 || byte(p + i) > 0xBF) return 0;
    return length;
}

void AppendHex(std::string& out, std::uint8_t b) {
    constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t p = 0; p < text.size();) {
        const auto b = static_cast<std::uint8_t>(text[p]);
        const std::size_t length = SequenceAt(text, p);
        if (length == 0) {
            AppendHex(out, b);
            ++p;
        } else if (length == 2 && b == 0xC2 && static_cast<std::uint8_t>(text[p + 1]) <= 0x9F) {
            // U+0080–U+009F, the C1 controls (CSI among them): each byte escaped.
            AppendHex(out, b);
            AppendHex(out, static_cast<std::uint8_t>(text[p + 1]));
            p += 2;
        } else if (length > 1) {
            out.append(text.substr(p, length));
            p += length;
        } else {
            switch (b) {
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                case '\\': out += "\\\\"; break;
                default:
                    if (b < 0x20 || b == 0x7F) AppendHex(out, b);
                    else out += static_cast<char>(b);
            }
            ++p;
        }
    }
    return out;
}

// The quotation marks of the language in use.
std::string Quoted(std::string_view text) { return Filled(_("“{1}”"), {Escaped(text)}); }

}  // namespace tarvel::table
