// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a picture: two axes with their ranges, ticks, numbers and
// captions, and the mapping between values and the widget's pixels that
// everything drawn in it goes through (and that tests check a marker by).
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QFontMetricsF;
class QPainter;
class QPalette;

namespace tarvel::finder {

// The pictures' red: the point found, the moments of firing, and what is
// above its limit.
inline constexpr QColor kPictureRed(220, 60, 40);

// The colour t of the way from a to b.
QColor mixedColour(const QColor& a, const QColor& b, double t);

struct PlotAxis {
    double from = 0;
    double to = 1;
    QString caption;            // with the unit: "cut-off angle, °"
    std::vector<double> ticks;  // values between from and to that get a number
    bool gridLines = true;     // a faint line across the area at each tick
    // Placed by the value's logarithm (from and to above 0): decades apart
    // alike.
    bool logarithmic = false;

    // Where a value lies between from (0) and to (1).
    double fraction(double value) const;
    double valueAt(double fraction) const;
};

// Round values from..to, about count of them, spaced 1, 2 or 5 times a
// power of ten, through 0 where the range holds it.
std::vector<double> niceTicks(double from, double to, int count);

class PlotFrame {
public:
    // The axes within the widget's rectangle, less room for the numbers
    // and captions in the widget's font.
    PlotFrame(const QRectF& widget, const QFontMetricsF& metrics, PlotAxis x, PlotAxis y);

    // The plotting area: x.from at its left, x.to at its right, y.from at
    // its bottom, y.to at its top.
    const QRectF& area() const { return area_; }
    QPointF toPixel(double x, double y) const;
    double xAt(double pixel_x) const;
    double yAt(double pixel_y) const;

    // Grid, axes, ticks with their numbers and the captions.
    void draw(QPainter& painter, const QPalette& palette) const;

private:
    PlotAxis x_;
    PlotAxis y_;
    QRectF area_;
};

}  // namespace tarvel::finder
