// SPDX-License-Identifier: GPL-3.0-or-later
// What every text box keeps to, whatever an edit inserted: only text that
// the calculator holds as it is (its texts are UTF-8, so a lone UTF-16
// surrogate, half of a character, becomes U+FFFD there and so here too), and
// where the design gives a maximum length, at most that many characters
// (Unicode code points, as the calculator counts them; Qt's own maximum
// counts UTF-16 units and would keep half of a character outside the Basic
// Multilingual Plane).
#pragma once

#include <QString>
#include <QStringView>
#include <QValidator>

#include <cstddef>

namespace tarvel {

// The longest start of inserted, in whole characters, that fits beside kept
// characters under limit (0: no limit).
QString fittingStart(const QString& inserted, std::size_t kept, std::size_t limit);

// Checked by Qt after every edit. The box's own paste and typing already cut
// what they insert to the limit; other edits (an input method's text, a
// drop) lose the characters over the limit just before the caret, which
// are the end of what was inserted, so that the start of an insertion is
// kept, as with Qt's own limit.
class TextRules final : public QValidator {
    Q_OBJECT

public:
    // limit 0: no maximum length.
    TextRules(std::size_t limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    std::size_t limit() const { return limit_; }
    void setLimit(std::size_t limit) { limit_ = limit; }

    State validate(QString& input, int& pos) const override;

private:
    std::size_t limit_;
};

}  // namespace tarvel
