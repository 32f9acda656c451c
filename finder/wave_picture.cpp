// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_picture.h"
#include "qt_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvel::finder {
namespace {

// Points of each half-wave: one for every two pixels across is smooth, and
// more only costs drawing time.
int samplesPerHalf(const PlotFrame& f) { return std::max(24, int(f.area().width() / 4)); }

}  // namespace

WavePicture::WavePicture(QWidget* parent) : FindingPicture(parent) {
    setObjectName(QStringLiteral("wave"));
    setAccessibleName(qTr("Graph: one mains period, shaded where the load conducts"));
}

QSize WavePicture::sizeHint() const { return {480, 240}; }
QSize WavePicture::minimumSizeHint() const { return {240, 120}; }

void WavePicture::showFinding(const Finding& finding) {
    mains_ = finding.mains;
    row_ = finding.row;
    update();
}

std::optional<double> WavePicture::cutoffMs() const {
    if (!mains_ || !row_) return std::nullopt;
    return row_->time_ms;
}

// The picture's own sine, with the true pi: it is a drawing, not one of the
// calculator's results.
// Without valid mains, the period and peak of the boxes' defaults.
double WavePicture::periodMs() const { return 1000 / mains_.value_or(cutoff::Mains{}).frequency_hz; }
double WavePicture::peakV() const { return mains_.value_or(cutoff::Mains{}).voltage_v * std::numbers::sqrt2; }
double WavePicture::voltageAt(double time_ms) const {
    return peakV() * std::sin(2 * std::numbers::pi * time_ms / periodMs());
}

PlotFrame WavePicture::frame() const {
    PlotAxis x{0, periodMs(), qTr("time, ms"), {}};
    x.ticks = niceTicks(x.from, x.to, 6);
    PlotAxis y{-peakV() * 1.08, peakV() * 1.08, qTr("mains voltage, V"), {}};
    y.ticks = niceTicks(y.from, y.to, 4);
    return PlotFrame(QRectF(rect()), QFontMetricsF(font()), x, y);
}

void WavePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PlotFrame f = frame();
    f.draw(p, palette());
    if (!mains_) return;
    const double half = periodMs() / 2;
    const int samples = samplesPerHalf(f);
    p.setClipRect(f.area());

    // The conducting parts: from the cut-off to the end of each half-wave,
    // between the wave and the zero line.
    if (const std::optional<double> cutoff = cutoffMs(); cutoff && *cutoff < half) {
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlphaF(0.35);
        for (double start : {0.0, half}) {
            QPainterPath part;
            const double from = start + *cutoff;
            const double to = start + half;
            part.moveTo(f.toPixel(from, 0));
            for (int i = 0; i <= samples; ++i) {
                const double t = from + (to - from) * i / samples;
                part.lineTo(f.toPixel(t, voltageAt(t)));
            }
            part.lineTo(f.toPixel(to, 0));
            part.closeSubpath();
            p.fillPath(part, fill);
        }
        // Where the load is switched on in each half-wave.
        p.setPen(QPen(kPictureRed, 1.5, Qt::DashLine));
        for (double start : {0.0, half}) {
            const double x = f.toPixel(start + *cutoff, 0).x();
            p.drawLine(QPointF(x, f.area().top()), QPointF(x, f.area().bottom()));
        }
    }
    p.setPen(QPen(palette().color(QPalette::Text), 1));
    p.drawLine(f.toPixel(0, 0), f.toPixel(periodMs(), 0));

    QPainterPath wave;
    for (int i = 0; i <= 2 * samples; ++i) {
        const double t = periodMs() * i / (2 * samples);
        const QPointF point = f.toPixel(t, voltageAt(t));
        if (i == 0) wave.moveTo(point);
        else wave.lineTo(point);
    }
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawPath(wave);
}

}  // namespace tarvel::finder
