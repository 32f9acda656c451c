// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_picture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "class_a_note.h"
#include "class_a_verdict.h"
#include "qt_text.h"

namespace tarvel::finder {
namespace {

constexpr int kFirstOrder = 3;
// A bar's width and its limit mark's, in orders: the orders drawn are 2 apart.
constexpr double kBarWidth = 1.2;
constexpr double kMarkWidth = 1.7;

// Every order numbered where there is room for it, else every other one
// (3, 7, … 39, which keeps 15, where the high orders' limits begin).
std::vector<double> orderTicks(bool dense) {
    std::vector<double> ticks;
    for (int n = kFirstOrder; n <= cutoff::kHighestOrder; n += dense ? 2 : 4) ticks.push_back(n);
    return ticks;
}

}  // namespace

SpectrumPicture::SpectrumPicture(QWidget* parent) : FindingPicture(parent) {
    setObjectName(QStringLiteral("spectrum"));
    setAccessibleName(qTr("Graph: harmonic currents 3–39 and their Class A limits"));
    // What the comparison is, where the picture is pointed at.
    setToolTip(qText(table::ClassANote()));
}

QSize SpectrumPicture::sizeHint() const { return {360, 300}; }
QSize SpectrumPicture::minimumSizeHint() const { return {240, 160}; }

void SpectrumPicture::showFinding(const Finding& finding) {
    spectrum_ = finding.spectrum;
    withLoad_ = finding.hasLoad();
    verdict_ = spectrum_ ? QString::fromStdString(table::ClassAVerdictText(*finding.mains, *finding.load, *spectrum_))
                         : QString();
    setAccessibleDescription(verdict_.isEmpty() ? QString() : verdict_ + QLatin1Char('\n') + toolTip());
    update();
}

bool SpectrumPicture::inAmperes() const { return withLoad_; }

bool SpectrumPicture::limitsDrawn() const {
    return spectrum_ && spectrum_->verdict != cutoff::ClassAVerdict::kNeedsLoad &&
           spectrum_->verdict != cutoff::ClassAVerdict::kNotCovered;
}

const cutoff::Harmonic* SpectrumPicture::harmonic(int order) const {
    if (!spectrum_ || order < kFirstOrder || order > cutoff::kHighestOrder || order % 2 == 0) return nullptr;
    return &spectrum_->harmonics[std::size_t(order / 2)];
}

double SpectrumPicture::valueOf(const cutoff::Harmonic& h) const {
    return withLoad_ ? h.current_a : h.percent_of_fundamental;
}

// The largest bar or limit drawn, with room above it; the third order's
// limit where nothing flows.
double SpectrumPicture::top() const {
    double highest = 0;
    for (int n = kFirstOrder; n <= cutoff::kHighestOrder; n += 2) {
        if (const cutoff::Harmonic* h = harmonic(n)) {
            if (std::isfinite(valueOf(*h))) highest = std::max(highest, valueOf(*h));
            if (limitsDrawn()) highest = std::max(highest, h->limit_a);
        }
    }
    if (!(highest > 0)) highest = withLoad_ ? cutoff::ClassALimitA(kFirstOrder) : 100;
    return highest * 1.1;
}

QRectF SpectrumPicture::verdictRect() const {
    const QFontMetricsF metrics(font());
    // Room for two lines at least, so that the bars keep their place when
    // the verdict grows from one line to two.
    const double width = std::max(1, this->width() - 8);
    const double lines = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, verdict_).height();
    const double height = std::max(lines, 2 * metrics.lineSpacing()) + 4;
    return {4, double(this->height()) - height, width, height};
}

PlotFrame SpectrumPicture::frame() const {
    const QFontMetricsF metrics(font());
    const QRectF plot(0, 0, width(), verdictRect().top());
    PlotAxis x{2, cutoff::kHighestOrder + 1, qTr("harmonic order"), orderTicks(true)};
    x.gridLines = false;
    const QString unit = !inAmperes()   ? qTr("of fundamental, %")
                         : limitsDrawn() ? qTr("current, A (line: Class A limit)")
                                         : qTr("current, A");
    PlotAxis y{0, top(), unit, {}};
    y.ticks = niceTicks(y.from, y.to, 5);
    PlotFrame dense(plot, metrics, x, y);
    // Each number wants its own width and a blank beside it.
    const double room = dense.area().width() / ((cutoff::kHighestOrder - kFirstOrder) / 2 + 1);
    if (room >= metrics.horizontalAdvance(QStringLiteral("39")) + 4) return dense;
    x.ticks = orderTicks(false);
    return PlotFrame(plot, metrics, x, y);
}

std::optional<QRectF> SpectrumPicture::barIn(const PlotFrame& f, int order) const {
    const cutoff::Harmonic* h = harmonic(order);
    if (!h || !std::isfinite(valueOf(*h))) return std::nullopt;
    return QRectF(f.toPixel(order - kBarWidth / 2, valueOf(*h)), f.toPixel(order + kBarWidth / 2, 0));
}

std::optional<QLineF> SpectrumPicture::limitIn(const PlotFrame& f, int order) const {
    const cutoff::Harmonic* h = harmonic(order);
    if (!h || !limitsDrawn()) return std::nullopt;
    return QLineF(f.toPixel(order - kMarkWidth / 2, h->limit_a), f.toPixel(order + kMarkWidth / 2, h->limit_a));
}

std::optional<QRectF> SpectrumPicture::barRect(int order) const { return barIn(frame(), order); }

std::optional<double> SpectrumPicture::limitY(int order) const {
    const std::optional<QLineF> mark = limitIn(frame(), order);
    return mark ? std::optional<double>(mark->y1()) : std::nullopt;
}

bool SpectrumPicture::over(int order) const {
    const cutoff::Harmonic* h = harmonic(order);
    return h && h->within_limit && !*h->within_limit;
}

void SpectrumPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const PlotFrame f = frame();
    f.draw(p, palette());
    if (!spectrum_) return;

    p.save();
    p.setClipRect(f.area());
    const QColor within = palette().color(QPalette::Highlight);
    for (int n = kFirstOrder; n <= cutoff::kHighestOrder; n += 2)
        if (const std::optional<QRectF> bar = barIn(f, n)) p.fillRect(*bar, over(n) ? kPictureRed : within);
    // The limits over the bars, in the ink of the numbers: seen on a bar
    // and beside it alike.
    p.setPen(QPen(palette().color(QPalette::Text), 2, Qt::SolidLine, Qt::FlatCap));
    for (int n = kFirstOrder; n <= cutoff::kHighestOrder; n += 2)
        if (const std::optional<QLineF> mark = limitIn(f, n)) p.drawLine(*mark);
    p.restore();

    p.setPen(spectrum_->verdict == cutoff::ClassAVerdict::kOver ? kPictureRed : palette().color(QPalette::Text));
    p.drawText(verdictRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, verdict_);
}

}  // namespace tarvel::finder
