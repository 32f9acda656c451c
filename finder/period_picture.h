// SPDX-License-Identifier: GPL-3.0-or-later
// Pst against the burst period M on a logarithmic axis from 1 to 100,000
// cycles for the heater and share, both rules, with the limits of Pst
// (1.0) and Plt (0.65) across and the chosen period marked at its own
// meter's Pst: the picture that answers which period the mains allows. The
// curve comes from the background (period_curve.h): the one at 1 % scaled
// by the heater's step at first, the heater's own once it arrives; until
// it has one or the other, the picture says it is being computed.
#pragma once

#include <QPointF>

#include <optional>

#include "finding_picture.h"
#include "period_curve.h"
#include "plot_frame.h"

namespace tarvel::finder {

class PeriodPicture final : public FindingPicture {
    Q_OBJECT

public:
    explicit PeriodPicture(QWidget* parent = nullptr);

    void showFinding(const Finding& finding) override;
    // The curve for the present finding, or none while it is computed; a
    // curve for another share or another heater is not shown.
    void showCurve(const std::optional<PeriodCurve>& curve);

    PlotFrame frame() const;
    // The chosen period at its Pst through the frame; none without one.
    std::optional<QPointF> markerPoint() const;
    // A point of the curve of a rule (index into curvePeriods()) for the
    // heater; none while the curve is computed or without a heater.
    std::optional<QPointF> curvePoint(burst::Spread spread, std::size_t index) const;
    // Whether the picture says the curve is being computed.
    bool computing() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether a curve is for the present share and, if its own, heater.
    bool fits(const PeriodCurve& curve) const;
    double topPst() const;
    // The curve's Pst for the heater.
    double pstAt(burst::Spread spread, std::size_t index) const;

    std::optional<burst::BurstFigures> burst_;
    std::optional<PeriodCurve> curve_;
    std::optional<PeriodCurveKey> wanted_;
    std::optional<CurveHeater> heater_;
};

}  // namespace tarvel::finder
