// SPDX-License-Identifier: GPL-3.0-or-later
// The reason under a box, on one line of its own. A reason quotes what was
// typed, which may be a megabyte without a space: quoted whole it would
// widen the window past the screen. So a quote keeps at most kQuoteChars
// characters (then «…»), and the line is cut to the width the layout gives
// it, which the reason never widens.
#pragma once

#include <QLabel>
#include <QString>

namespace tarvel::finder {

// Characters of a quote kept before the ellipsis.
inline constexpr int kQuoteChars = 40;

// The reason with each «quote» longer than kQuoteChars characters cut to
// them and an ellipsis. Whole characters are kept (never half of a pair of
// UTF-16 units), and the line ends where a line break was.
QString shortReason(const QString& reason);

class ReasonLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ReasonLabel(QWidget* parent = nullptr);

    // Shows the reason (shortened) on one line; empty hides the label.
    void setReason(const QString& reason);
    const QString& reason() const { return reason_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToWidth();

    QString reason_;  // as shortened by shortReason
};

}  // namespace tarvel::finder
