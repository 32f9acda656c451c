// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's second way: the controller's choice, burst firing's period
// and rule, its results, the stacks in which each way shows its own parts,
// and the comparison line that both ways share.
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "burst_background.h"
#include "burst_results.h"
#include "finder_window.h"
#include "period_picture.h"
#include "qt_text.h"
#include "reason_label.h"
#include "translation.h"

namespace tarvel::finder {
namespace {

// The caption in one line, for assistive technology.
QString oneLine(const char* caption) { return qTr(caption).replace(u'\n', u' '); }

}  // namespace

QWidget* FinderWindow::makeControllerGroup() {
    // One line over the pictures, so that the window keeps within a low
    // screen: the two ways, and for the second its period and rule.
    auto* group = new QWidget;
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    controllerPhase_ = makeOption("controllerPhase", qTr("Phase-angle control"));
    controllerBurst_ = makeOption("controllerBurst", qTr("Burst control (whole cycles)"));
    auto* controllers = new QButtonGroup(group);
    for (QRadioButton* b : {controllerPhase_, controllerBurst_}) {
        controllers->addButton(b);
        line->addWidget(b);
    }
    controllerPhase_->setChecked(true);
    grid->addLayout(line, 0, 0);

    // The period and the rule, kept in their place while hidden, so that
    // switching the way moves nothing.
    burstOptions_ = new QWidget;
    auto* options = new QGridLayout(burstOptions_);
    options->setContentsMargins(0, 0, 0, 0);
    makeInput(Input::kPeriod, "period", qText(FinderInputs{}.period));
    inputs_[static_cast<std::size_t>(Input::kPeriod)]->setAccessibleName(qTr("Period, mains cycles"));
    addInputRow(*options, 0, new QLabel(qTr("Period, mains cycles")), Input::kPeriod);
    spreadEven_ = makeOption("spreadEven", qTr("even"));
    spreadBlock_ = makeOption("spreadBlock", qTr("block"));
    spreadEven_->setAccessibleName(qTr("Cycles on: even"));
    spreadBlock_->setAccessibleName(qTr("Cycles on: block"));
    auto* spreads = new QButtonGroup(group);
    auto* rule = new QHBoxLayout;
    for (QRadioButton* b : {spreadEven_, spreadBlock_}) {
        spreads->addButton(b);
        rule->addWidget(b);
    }
    spreadEven_->setChecked(true);
    options->addLayout(rule, 0, 2);
    options->setColumnStretch(3, 1);
    QSizePolicy policy = burstOptions_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    burstOptions_->setSizePolicy(policy);
    grid->addWidget(burstOptions_, 0, 1, 2, 1);
    grid->setColumnStretch(1, 1);

    const auto changed = [this](QAbstractButton*, bool checked) {
        if (!checked) return;
        showController();
        recompute();
    };
    connect(controllers, &QButtonGroup::buttonToggled, this, changed);
    connect(spreads, &QButtonGroup::buttonToggled, this, changed);
    background_ = new BurstBackground(this);
    connect(background_, &BurstBackground::updated, this, [this] { showBurstResults(); });
    return group;
}

QWidget* FinderWindow::makeBurstResultsGroup(const QString& title, std::span<const BurstResultRow> rows, int pairs) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    int place = 0;
    for (const BurstResultRow& row : rows) {
        QLineEdit* box = addResultBox(*grid, place++, pairs, row.name, new QLabel(qTr(row.caption)),
                                      oneLine(row.caption));
        burstResults_.push_back({&row, box});
    }
    return group;
}

QStackedWidget* FinderWindow::stacked(QWidget* phasePage, std::function<QWidget*()> burstPage) {
    auto* stack = new QStackedWidget;
    stack->addWidget(phasePage);
    stacks_.push_back(stack);
    deferredPages_.push_back({stack, std::move(burstPage)});
    return stack;
}

QStackedWidget* FinderWindow::stacked(QWidget* phasePage, QWidget* burstPage) {
    auto* stack = new QStackedWidget;
    stack->addWidget(phasePage);
    stack->addWidget(burstPage);
    stacks_.push_back(stack);
    return stack;
}

bool FinderWindow::event(QEvent* event) {
    // The first frame is drawn without burst firing's pages, which it does
    // not show; they follow as soon as the event loop is free again.
    if (event->type() == QEvent::Paint && !burstPartsBuilt() && !burstQueued_) {
        burstQueued_ = true;
        QTimer::singleShot(0, this, &FinderWindow::buildBurstParts);
    }
    return QWidget::event(event);
}

void FinderWindow::buildBurstParts() {
    if (burstPartsBuilt()) return;
    for (auto& [stack, page] : deferredPages_) stack->addWidget(page());
    deferredPages_.clear();
    const bool burst = controllerBurst_->isChecked();
    for (QStackedWidget* stack : stacks_) stack->setCurrentIndex(burst ? 1 : 0);
    // The new pictures and results shown as the others are.
    for (FindingPicture* picture : pictures_) picture->showFinding(finding_);
    showBurstResults();
}

namespace {

// A label of a fixed height whose width is the column's: the layout need
// not ask how large it would like to be, which lays out its whole text again
// at each width it tries.
class FixedHeightLabel final : public QLabel {
public:
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override { return {0, minimumHeight()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

QWidget* FinderWindow::makeComparisonLine() {
    comparison_ = new FixedHeightLabel;
    comparison_->setObjectName(QStringLiteral("comparison"));
    comparison_->setAccessibleName(qTr("Comparison of the two ways"));
    comparison_->setWordWrap(true);
    comparison_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three lines kept whatever it says (the Russian takes three), so that
    // nothing above it moves.
    comparison_->setFixedHeight(comparison_->fontMetrics().lineSpacing() * 3 + 4);
    comparison_->setContentsMargins(8, 0, 8, 0);
    return comparison_;
}

void FinderWindow::showController() {
    const bool burst = controllerBurst_->isChecked();
    if (burst) buildBurstParts();
    for (QStackedWidget* stack : stacks_) stack->setCurrentIndex(burst ? 1 : 0);
    burstOptions_->setVisible(burst);
}

void FinderWindow::showBurstResults() {
    const bool problemsShown = anyReasonShown();
    const ShortestBlocks& blocks = background_->blocks();
    for (const BurstLine& line : burstResults_) {
        const QString text = QString::fromStdString(burstResultText(*line.row, finding_, blocks, problemsShown));
        if (line.box->text() == text) continue;
        line.box->setText(text);
        // A verdict longer than its box shows its beginning, and whole on
        // hovering.
        line.box->setCursorPosition(0);
        line.box->setToolTip(text);
    }
    periodPicture_->showCurve(background_->curve());
    comparison_->setText(QString::fromStdString(tarvel::finder::comparisonText(finding_, blocks)));
}

QString FinderWindow::comparisonText() const { return comparison_->text(); }

}  // namespace tarvel::finder
