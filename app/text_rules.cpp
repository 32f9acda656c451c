// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_rules.h"

#include "text_positions.h"

namespace tarvel {
namespace {

void replaceLoneSurrogates(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

}  // namespace

QString fittingStart(const QString& inserted, std::size_t kept, std::size_t limit) {
    if (limit == 0) return inserted;
    const std::size_t room = kept < limit ? limit - kept : 0;
    return inserted.left(utf16Position(inserted, room));
}

QValidator::State TextRules::validate(QString& input, int& pos) const {
    if (!QStringView(input).isValidUtf16()) replaceLoneSurrogates(input);  // same length, same caret
    if (limit_ == 0) return Acceptable;
    const std::size_t chars = charsBefore(input, input.size());
    if (chars <= limit_) return Acceptable;
    const std::size_t excess = chars - limit_;
    const std::size_t before_caret = charsBefore(input, pos);
    if (before_caret >= excess) {
        const qsizetype from = utf16Position(input, before_caret - excess);
        input.remove(from, pos - from);
        pos = static_cast<int>(from);
    } else {
        input.truncate(utf16Position(input, limit_));
        if (pos > input.size()) pos = static_cast<int>(input.size());
    }
    return Acceptable;
}

}  // namespace tarvel
