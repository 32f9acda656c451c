// SPDX-License-Identifier: GPL-3.0-or-later
// The burst pattern: the period's cycles as a strip of cells, conducting
// ones filled (for a period above 100 cycles its first 100, said so), over
// the voltage at the heater's terminals cycle by cycle, on an axis
// magnified around the mains voltage so that a step of a percent or two
// shows to scale.
#pragma once

#include <QRectF>

#include <cstdint>
#include <optional>
#include <vector>

#include "finding_picture.h"
#include "plot_frame.h"

namespace tarvel::finder {

class PatternPicture final : public FindingPicture {
    Q_OBJECT

public:
    // The most cycles drawn.
    static constexpr std::int64_t kMaxShownCycles = 100;

    explicit PatternPicture(QWidget* parent = nullptr);

    void showFinding(const Finding& finding) override;

    // The cycles drawn: the period's first kMaxShownCycles at most; 0
    // without a pattern.
    std::int64_t shownCycles() const;
    bool isOn(std::int64_t cycle) const;
    // The strip's cell of a cycle.
    QRectF cellRect(std::int64_t cycle) const;
    // The terminal voltage's frame (cycles across, volts up, magnified);
    // its voltage while the heater conducts and while it is off; none
    // without a load.
    PlotFrame voltageFrame() const;
    std::optional<double> onVoltage() const;
    double offVoltage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF stripRect() const;
    QString stripCaption() const;

    std::vector<std::uint8_t> cycles_;  // the shown ones
    std::int64_t period_ = 0;
    double mainsV_ = 230;
    double stepPercent_ = NAN;
};

}  // namespace tarvel::finder
