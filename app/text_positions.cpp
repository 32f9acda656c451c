// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_positions.h"

namespace tarvel {

std::size_t charsBefore(QStringView text, qsizetype pos) {
    if (pos > text.size()) pos = text.size();
    std::size_t chars = 0;
    // The second unit of a surrogate pair continues a character; a lone
    // surrogate counts as one, as it does once converted to UTF-8.
    for (qsizetype i = 0; i < pos; ++i)
        if (!(i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())) ++chars;
    return chars;
}

qsizetype utf16Position(QStringView text, std::size_t chars) {
    qsizetype i = 0;
    for (std::size_t n = 0; n < chars && i < text.size(); ++n) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
    }
    return i;
}

}  // namespace tarvel
