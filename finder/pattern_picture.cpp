// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "qt_text.h"

namespace tarvel::finder {

PatternPicture::PatternPicture(QWidget* parent) : FindingPicture(parent) {
    setObjectName(QStringLiteral("pattern"));
    setAccessibleName(
        qTr("Picture: the burst pattern, conducting cycles filled, over the voltage at the heater's terminals"));
}

QSize PatternPicture::sizeHint() const { return {960, 300}; }
QSize PatternPicture::minimumSizeHint() const { return {240, 120}; }

void PatternPicture::showFinding(const Finding& f) {
    cycles_.clear();
    period_ = 0;
    stepPercent_ = NAN;
    if (f.burst) {
        burst::Pattern shown = f.burst->pattern;
        period_ = shown.period_cycles;
        for (std::int64_t k = 0; k < std::min(period_, kMaxShownCycles); ++k)
            cycles_.push_back(burst::IsOn(shown, k) ? 1 : 0);
        stepPercent_ = f.burst->step_percent;
    }
    if (f.mains) mainsV_ = f.mains->voltage_v;
    update();
}

std::int64_t PatternPicture::shownCycles() const { return static_cast<std::int64_t>(cycles_.size()); }
bool PatternPicture::isOn(std::int64_t cycle) const { return cycles_.at(static_cast<std::size_t>(cycle)) != 0; }

QRectF PatternPicture::stripRect() const {
    const PlotFrame f = voltageFrame();
    const double line = QFontMetricsF(font()).height();
    return {f.area().left(), line * 1.4, f.area().width(), std::max(12.0, height() * 0.18)};
}

QRectF PatternPicture::cellRect(std::int64_t cycle) const {
    const QRectF strip = stripRect();
    const double n = static_cast<double>(std::max<std::int64_t>(1, shownCycles()));
    const double w = strip.width() / n;
    return {strip.left() + w * static_cast<double>(cycle), strip.top(), w, strip.height()};
}

double PatternPicture::offVoltage() const { return mainsV_; }

std::optional<double> PatternPicture::onVoltage() const {
    if (!std::isfinite(stepPercent_)) return std::nullopt;
    return mainsV_ * (1 - stepPercent_ / 100);
}

PlotFrame PatternPicture::voltageFrame() const {
    const double n = static_cast<double>(std::max<std::int64_t>(1, shownCycles()));
    PlotAxis x{0, n, qTr("mains cycle"), {}};
    x.ticks = niceTicks(x.from, x.to, 5);
    // Magnified: the step fills about two thirds of the height.
    const double step = std::isfinite(stepPercent_) && stepPercent_ > 0 ? stepPercent_ / 100 : 0.01;
    PlotAxis y{mainsV_ * (1 - 1.3 * step), mainsV_ * (1 + 0.3 * step),
               qTr("RMS voltage at the heater, V (magnified)"), {}};
    y.ticks = niceTicks(y.from, y.to, 3);
    const double line = QFontMetricsF(font()).height();
    // Below the strip and its caption.
    const QRectF below = QRectF(rect()).adjusted(0, line * 1.6 + std::max(12.0, height() * 0.18), 0, 0);
    return PlotFrame(below, QFontMetricsF(font()), x, y);
}

QString PatternPicture::stripCaption() const {
    if (period_ > kMaxShownCycles)
        return QString::fromUtf8(Filled(_("the first {1} of the period's {2} cycles; filled: on"),
                                        {std::to_string(kMaxShownCycles), std::to_string(period_)})
                                     .c_str());
    return QString::fromUtf8(Filled(_("the period's {1} cycles; filled: on"), {std::to_string(period_)}).c_str());
}

void PatternPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PlotFrame f = voltageFrame();
    f.draw(p, palette());
    if (cycles_.empty()) return;
    const QColor ink = palette().color(QPalette::Text);
    const QColor fill = palette().color(QPalette::Highlight);
    p.setPen(ink);
    const QRectF strip = stripRect();
    p.drawText(QPointF(strip.left(), strip.top() - 4), stripCaption());
    p.setPen(QPen(ink, 0.5));
    for (std::int64_t k = 0; k < shownCycles(); ++k) {
        p.setBrush(isOn(k) ? QBrush(fill) : Qt::NoBrush);
        p.drawRect(cellRect(k));
    }
    const std::optional<double> on = onVoltage();
    if (!on) return;
    QPainterPath level;
    for (std::int64_t k = 0; k < shownCycles(); ++k) {
        const double v = isOn(k) ? *on : offVoltage();
        const QPointF a = f.toPixel(static_cast<double>(k), v);
        const QPointF b = f.toPixel(static_cast<double>(k + 1), v);
        if (k == 0) level.moveTo(a);
        else level.lineTo(a);
        level.lineTo(b);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kPictureRed, 2));
    p.drawPath(level);
}

}  // namespace tarvel::finder
