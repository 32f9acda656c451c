// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "columns.h"
#include "qt_text.h"

namespace tarvel::finder {
namespace {

// Points of the curve: one for every two pixels across is smooth, and more
// only costs drawing time.
int samplesAcross(const PlotFrame& f) { return std::max(36, int(f.area().width() / 2)); }

}  // namespace

CurvePicture::CurvePicture(QWidget* parent) : FindingPicture(parent) {
    setObjectName(QStringLiteral("curve"));
    setAccessibleName(qTr("Graph: power after regulation against cut-off angle"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

QSize CurvePicture::sizeHint() const { return {480, 300}; }
QSize CurvePicture::minimumSizeHint() const { return {240, 120}; }

void CurvePicture::showFinding(const Finding& finding) {
    mains_ = finding.load ? finding.mains : std::nullopt;
    load_ = finding.load.value_or(cutoff::Load{});
    row_ = finding.row;
    if (!mains_) hoverAngle_.reset();
    update();
}

std::optional<double> CurvePicture::angleUnder(QPointF pixel) const {
    if (!mains_) return std::nullopt;
    const PlotFrame f = frame();
    const QRectF area = f.area();
    if (pixel.x() < area.left() || pixel.x() > area.right() || pixel.y() < area.top() || pixel.y() > area.bottom())
        return std::nullopt;
    // To the tenth of a degree that is shown: what a click picks is what
    // hovering showed.
    return std::round(std::clamp(f.xAt(pixel.x()), 0.0, 180.0) * 10) / 10;
}

QString CurvePicture::valueText(double angle_deg) const {
    const table::Column column = cutoff::HasLoad(load_) ? table::Column::kPower : table::Column::kShare;
    return qText(table::ForReading(column, valueAt(angle_deg)));
}

QString CurvePicture::hoverText() const {
    if (!hoverAngle_ || !mains_) return {};
    const QString unit = cutoff::HasLoad(load_) ? qTr("W") : QStringLiteral("%");
    return qTr("angle %1°: %2 %3").arg(*hoverAngle_, 0, 'f', 1).arg(valueText(*hoverAngle_), unit);
}

void CurvePicture::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<double> angle = angleUnder(event->position());
    if (angle != hoverAngle_) {
        hoverAngle_ = angle;
        setToolTip(hoverText());
        update();
    }
}

void CurvePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const std::optional<double> angle = angleUnder(event->position()))
        emit valuePicked(valueText(*angle), cutoff::HasLoad(load_));
}

void CurvePicture::leaveEvent(QEvent*) {
    hoverAngle_.reset();
    setToolTip({});
    update();
}

double CurvePicture::valueAt(double angle_deg) const {
    const cutoff::Row row = cutoff::RowAtAngle(*mains_, load_, angle_deg);
    return cutoff::HasLoad(load_) ? row.power_w : row.share_percent;
}

double CurvePicture::top() const {
    return mains_ && cutoff::HasLoad(load_) ? cutoff::FullPowerW(*mains_, load_) : 100;
}

PlotFrame CurvePicture::frame() const {
    PlotAxis x{0, 180, qTr("cut-off angle, °"), {0, 30, 60, 90, 120, 150, 180}};
    const bool watts = mains_ && cutoff::HasLoad(load_);
    PlotAxis y{0, top(), watts ? qTr("power, W") : qTr("share of power, %"), {}};
    y.ticks = niceTicks(y.from, y.to, 5);
    return PlotFrame(QRectF(rect()), QFontMetricsF(font()), x, y);
}

std::optional<QPointF> CurvePicture::markerPoint() const {
    if (!mains_ || !row_) return std::nullopt;
    const double value = cutoff::HasLoad(load_) ? row_->power_w : row_->share_percent;
    return frame().toPixel(row_->angle_deg, value);
}

void CurvePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PlotFrame f = frame();
    f.draw(p, palette());
    if (!mains_) return;

    QPainterPath curve;
    const int samples = samplesAcross(f);
    for (int i = 0; i <= samples; ++i) {
        const double angle = 180.0 * i / samples;
        const QPointF point = f.toPixel(angle, valueAt(angle));
        if (i == 0) curve.moveTo(point);
        else curve.lineTo(point);
    }
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawPath(curve);

    if (const std::optional<QPointF> marker = markerPoint()) {
        // Guide lines from the point down to the angle and across to the value.
        QPen guide(palette().color(QPalette::Text), 1, Qt::DashLine);
        p.setPen(guide);
        p.drawLine(*marker, QPointF(marker->x(), f.area().bottom()));
        p.drawLine(*marker, QPointF(f.area().left(), marker->y()));
        p.setPen(QPen(palette().color(QPalette::Text), 1.5));
        p.setBrush(kPictureRed);
        p.drawEllipse(*marker, 5, 5);
    }

    if (hoverAngle_) {
        // The point under the pointer, and its figures in the area's corner.
        const QPointF point = f.toPixel(*hoverAngle_, valueAt(*hoverAngle_));
        p.setPen(QPen(palette().color(QPalette::Text), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(point, 4, 4);
        p.drawText(f.area().adjusted(4, 4, -4, -4), Qt::AlignTop | Qt::AlignRight, hoverText());
    }
}

}  // namespace tarvel::finder
