// SPDX-License-Identifier: GPL-3.0-or-later
#include "period_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "qt_text.h"

namespace tarvel::finder {

PeriodPicture::PeriodPicture(QWidget* parent) : FindingPicture(parent) {
    setObjectName(QStringLiteral("periodCurve"));
    setAccessibleName(
        qTr("Picture: Pst against the burst period for both rules, with the limits and the chosen period"));
}

QSize PeriodPicture::sizeHint() const { return {420, 260}; }
QSize PeriodPicture::minimumSizeHint() const { return {240, 120}; }

void PeriodPicture::showFinding(const Finding& f) {
    burst_ = f.hasLoad() ? f.burst : std::nullopt;
    wanted_.reset();
    heater_.reset();
    if (burst_ && f.mains) {
        wanted_ = curveKeyFor(*f.mains, f.burst_share_percent);
        heater_ = curveHeaterFor(*f.mains, *f.load);
    }
    if (curve_ && !fits(*curve_)) curve_.reset();
    update();
}

void PeriodPicture::showCurve(const std::optional<PeriodCurve>& curve) {
    curve_ = curve && fits(*curve) ? curve : std::nullopt;
    update();
}

bool PeriodPicture::fits(const PeriodCurve& curve) const {
    return wanted_ && curve.key == *wanted_ && (!curve.heater || curve.heater == heater_);
}

bool PeriodPicture::computing() const { return burst_.has_value() && !curve_; }

double PeriodPicture::pstAt(burst::Spread spread, std::size_t index) const {
    return curve_->pstAt(spread, index, burst_->step_percent);
}

// The highest of the curves and the mark, at least a little above the
// limit of Pst, in a round figure.
double PeriodPicture::topPst() const {
    double top = 1.2;
    if (burst_ && std::isfinite(burst_->pst)) top = std::max(top, burst_->pst);
    if (curve_ && burst_)
        for (std::size_t i = 0; i < curve_->periods.size(); ++i)
            top = std::max({top, pstAt(burst::Spread::kEven, i), pstAt(burst::Spread::kBlock, i)});
    return std::ceil(top * 1.1 * 2) / 2;
}

PlotFrame PeriodPicture::frame() const {
    PlotAxis x{1, 100'000, qTr("period M, mains cycles"), {1, 10, 100, 1000, 10'000, 100'000}};
    x.logarithmic = true;
    PlotAxis y{0, topPst(), QStringLiteral("Pst"), {}};
    y.ticks = niceTicks(y.from, y.to, 5);
    return PlotFrame(QRectF(rect()), QFontMetricsF(font()), x, y);
}

std::optional<QPointF> PeriodPicture::markerPoint() const {
    if (!burst_ || !std::isfinite(burst_->pst)) return std::nullopt;
    return frame().toPixel(static_cast<double>(burst_->pattern.period_cycles), burst_->pst);
}

std::optional<QPointF> PeriodPicture::curvePoint(burst::Spread spread, std::size_t index) const {
    if (!curve_ || !burst_ || index >= curve_->periods.size()) return std::nullopt;
    return frame().toPixel(static_cast<double>(curve_->periods[index]), pstAt(spread, index));
}

void PeriodPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PlotFrame f = frame();
    f.draw(p, palette());
    if (!burst_) return;
    const QColor ink = palette().color(QPalette::Text);
    const QRectF area = f.area();
    p.setClipRect(area);
    // The limits across: Pst 1.0 named above its line, Plt 0.65 below
    // its own, so that the two names never overlap.
    const QFontMetricsF metrics(font());
    for (const auto& [limit, name, above] :
         {std::tuple{burst::kPstLimit, "Pst 1.0", true}, std::tuple{burst::kPltLimit, "Plt 0.65", false}}) {
        const double y = f.toPixel(1, limit).y();
        p.setPen(QPen(kPictureRed, 1, Qt::DashLine));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        const QString text = QString::fromLatin1(name);
        p.drawText(QPointF(area.right() - metrics.horizontalAdvance(text) - 4,
                           above ? y - metrics.descent() - 1 : y + metrics.ascent() + 1),
                   text);
    }
    if (curve_) {
        const QColor even = palette().color(QPalette::Highlight);
        const QColor block = ink;
        for (const burst::Spread spread : {burst::Spread::kEven, burst::Spread::kBlock}) {
            QPainterPath path;
            for (std::size_t i = 0; i < curve_->periods.size(); ++i) {
                const QPointF pt = *curvePoint(spread, i);
                if (i == 0) path.moveTo(pt);
                else path.lineTo(pt);
            }
            p.setPen(QPen(spread == burst::Spread::kEven ? even : block, 2,
                          spread == burst::Spread::kEven ? Qt::SolidLine : Qt::DashDotLine));
            p.drawPath(path);
        }
        // Which line is which, in the upper left corner.
        const double line = QFontMetricsF(font()).height();
        p.setPen(even);
        p.drawText(QPointF(area.left() + 6, area.top() + line), qTr("even"));
        p.setPen(block);
        p.drawText(QPointF(area.left() + 6, area.top() + 2 * line), qTr("block"));
    } else {
        p.setPen(ink);
        p.drawText(area, Qt::AlignCenter, qTr("calculating…"));
    }
    if (const std::optional<QPointF> mark = markerPoint()) {
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawLine(QPointF(mark->x(), area.top()), QPointF(mark->x(), area.bottom()));
        p.setPen(QPen(ink, 1.5));
        p.setBrush(kPictureRed);
        p.drawEllipse(*mark, 5, 5);
    }
}

}  // namespace tarvel::finder
