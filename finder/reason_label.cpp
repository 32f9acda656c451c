// SPDX-License-Identifier: GPL-3.0-or-later
#include "reason_label.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QStringView>

namespace tarvel::finder {
namespace {

const QChar kOpen(0x00AB);   // «
const QChar kClose(0x00BB);  // »
const QString kEllipsis(QChar(0x2026));

// The UTF-16 position after at most chars characters from from, but
// before to.
qsizetype afterChars(QStringView text, qsizetype from, qsizetype to, int chars) {
    qsizetype at = from;
    for (int n = 0; n < chars && at < to; ++n)
        at += text[at].isHighSurrogate() && at + 1 < to && text[at + 1].isLowSurrogate() ? 2 : 1;
    return at;
}

}  // namespace

QString shortReason(const QString& reason) {
    QString out;
    qsizetype at = 0;
    const qsizetype end = reason.size();
    while (at < end) {
        const qsizetype open = reason.indexOf(kOpen, at);
        if (open < 0) {
            out += QStringView(reason).mid(at);
            break;
        }
        out += QStringView(reason).mid(at, open + 1 - at);
        // A quote ends at its closing mark; one never closed ends the text.
        qsizetype close = reason.indexOf(kClose, open + 1);
        if (close < 0) close = end;
        const qsizetype kept = afterChars(reason, open + 1, close, kQuoteChars);
        out += QStringView(reason).mid(open + 1, kept - open - 1);
        if (kept < close) out += kEllipsis;
        at = close;
    }
    // One line: the text before any break, as the quotes show no breaks.
    const qsizetype brk = out.indexOf(QLatin1Char('\n'));
    if (brk >= 0) out = out.left(brk) + kEllipsis;
    return out;
}

ReasonLabel::ReasonLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // The width is the layout's; the text never asks for more.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hide();
}

void ReasonLabel::setReason(const QString& reason) {
    reason_ = shortReason(reason);
    // The whole line on hover where the width cuts it; as plain text, for
    // a tool tip that looks like markup is read as such.
    setToolTip(reason_.isEmpty() ? QString() : Qt::convertFromPlainText(reason_, Qt::WhiteSpaceNormal));
    fitToWidth();
    setVisible(!reason_.isEmpty());
}

void ReasonLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitToWidth();
}

void ReasonLabel::fitToWidth() {
    setText(fontMetrics().elidedText(reason_, Qt::ElideRight, width()));
}

}  // namespace tarvel::finder
