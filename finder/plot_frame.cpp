// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_frame.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <utility>

#include "number_text.h"

namespace tarvel::finder {
namespace {

QString tickText(double value) { return QString::fromStdString(FormatNumber(value)); }

constexpr double kTickLength = 4;

}  // namespace

QColor mixedColour(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() * (1 - t) + b.redF() * t), float(a.greenF() * (1 - t) + b.greenF() * t),
                            float(a.blueF() * (1 - t) + b.blueF() * t));
}

std::vector<double> niceTicks(double from, double to, int count) {
    std::vector<double> ticks;
    const double span = to - from;
    if (!(span > 0) || !std::isfinite(span) || count < 1) return ticks;
    const double rough = span / count;
    const double exponent = std::floor(std::log10(rough));
    const double power = std::pow(10, exponent);
    double multiple = 1;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        multiple = m;
        if (m * power >= rough) break;
    }
    const double step = multiple * power;
    // Counted in whole steps, so that no rounding error builds up and 0 is
    // exactly 0; below 1 a tick is the whole k·m over a power of ten, the
    // double nearest its decimal (3 × 0.1 would be 0.30000000000000004).
    const double below_one = exponent < 0 ? std::pow(10, -exponent) : 0;
    const double first = std::ceil(from / step - 1e-9);
    const double last = std::floor(to / step + 1e-9);
    for (double k = first; k <= last && ticks.size() < 100; ++k)
        ticks.push_back(below_one > 0 && std::isfinite(below_one) ? (k * multiple) / below_one : k * step);
    return ticks;
}

double PlotAxis::fraction(double value) const {
    if (logarithmic) return std::log(value / from) / std::log(to / from);
    return (value - from) / (to - from);
}

double PlotAxis::valueAt(double f) const {
    if (logarithmic) return from * std::pow(to / from, f);
    return from + f * (to - from);
}

PlotFrame::PlotFrame(const QRectF& widget, const QFontMetricsF& metrics, PlotAxis x, PlotAxis y)
    : x_(std::move(x)), y_(std::move(y)) {
    double widest = 0;
    for (double t : y_.ticks) widest = std::max(widest, metrics.horizontalAdvance(tickText(t)));
    const double line = metrics.height();
    const double lastX = x_.ticks.empty() ? 0 : metrics.horizontalAdvance(tickText(x_.ticks.back()));
    // Above: the y axis's caption; below: the x numbers and caption.
    area_ = widget.adjusted(widest + kTickLength + 6, line * 1.5, -(lastX / 2 + 6), -(line * 2.4 + kTickLength));
    if (area_.width() < 1) area_.setWidth(1);
    if (area_.height() < 1) area_.setHeight(1);
}

QPointF PlotFrame::toPixel(double x, double y) const {
    return {area_.left() + x_.fraction(x) * area_.width(), area_.bottom() - y_.fraction(y) * area_.height()};
}

double PlotFrame::xAt(double pixel_x) const { return x_.valueAt((pixel_x - area_.left()) / area_.width()); }

double PlotFrame::yAt(double pixel_y) const { return y_.valueAt((area_.bottom() - pixel_y) / area_.height()); }

void PlotFrame::draw(QPainter& p, const QPalette& palette) const {
    const QFontMetricsF metrics(p.font());
    const QColor ink = palette.color(QPalette::Text);
    // A faint line: the ink at 12 % over the window's colour, on which the
    // pictures are drawn. Mixed here rather than blended by the painter,
    // which blends a vertical line pixel by pixel and made the grid the
    // dearest part of the window's first frame.
    const QColor grid = mixedColour(palette.color(QPalette::Window), ink, 0.12);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (double t : x_.ticks) {
        const double px = toPixel(t, y_.from).x();
        p.setPen(QPen(grid, 1));
        if (x_.gridLines) p.drawLine(QPointF(px, area_.top()), QPointF(px, area_.bottom()));
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(px, area_.bottom()), QPointF(px, area_.bottom() + kTickLength));
        const QString text = tickText(t);
        const double w = metrics.horizontalAdvance(text);
        p.drawText(QPointF(px - w / 2, area_.bottom() + kTickLength + metrics.ascent()), text);
    }
    for (double t : y_.ticks) {
        const double py = toPixel(x_.from, t).y();
        p.setPen(QPen(grid, 1));
        if (y_.gridLines) p.drawLine(QPointF(area_.left(), py), QPointF(area_.right(), py));
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(area_.left() - kTickLength, py), QPointF(area_.left(), py));
        const QString text = tickText(t);
        const double w = metrics.horizontalAdvance(text);
        p.drawText(QPointF(area_.left() - kTickLength - 3 - w, py + metrics.ascent() / 2 - 1), text);
    }
    p.setPen(QPen(ink, 1));
    p.drawRect(area_);
    // The y caption over the axis's top, the x caption under the numbers at
    // the right.
    p.drawText(QPointF(area_.left(), area_.top() - metrics.descent() - 4), y_.caption);
    const double w = metrics.horizontalAdvance(x_.caption);
    p.drawText(QPointF(area_.right() - w, area_.bottom() + kTickLength + metrics.height() + metrics.ascent()),
               x_.caption);
    p.restore();
}

}  // namespace tarvel::finder
