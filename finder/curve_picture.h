// SPDX-License-Identifier: GPL-3.0-or-later
// The curve: the power after regulation (in W, or the share of full power
// in % without a load) against the cut-off angle from 0° to 180°, with a
// marker and guide lines at the cut-off found. It answers the pointer:
// hovering shows the angle and the value there, a click picks that value.
#pragma once

#include <QPointF>
#include <QString>

#include <optional>

#include "finding_picture.h"
#include "plot_frame.h"

namespace tarvel::finder {

class CurvePicture final : public FindingPicture {
    Q_OBJECT

public:
    explicit CurvePicture(QWidget* parent = nullptr);

    void showFinding(const Finding& finding) override;

    // The frame at the widget's present size; empty axes without mains.
    PlotFrame frame() const;
    // Where the marker is drawn: the found angle and its value through the
    // frame's mapping; nothing without a cut-off found.
    std::optional<QPointF> markerPoint() const;

    // The angle under a point of the widget to a tenth of a degree, within
    // the plotting area and while the curve is drawn; and the curve's value at it as read (W with
    // a load, % without), the text that hovering shows and a click picks.
    std::optional<double> angleUnder(QPointF pixel) const;
    QString valueText(double angle_deg) const;
    // What hovering shows now: "angle 90.0°: 1000 W" (in the language in use); empty off the curve.
    QString hoverText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on the curve: the value there as read, in W with a load
    // (watts true) or in % without.
    void valuePicked(const QString& value, bool watts);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The curve's value at an angle: W with a load, % without.
    double valueAt(double angle_deg) const;
    double top() const;

    std::optional<cutoff::Mains> mains_;
    cutoff::Load load_;
    std::optional<cutoff::Row> row_;
    std::optional<double> hoverAngle_;
};

}  // namespace tarvel::finder
