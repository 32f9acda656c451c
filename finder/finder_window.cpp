// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>


#include <algorithm>
#include <sstream>

#include "burst_background.h"
#include "burst_results.h"
#include "checks.h"
#include "curve_picture.h"
#include "pattern_picture.h"
#include "period_picture.h"
#include "translation.h"
#include "number_reading.h"
#include "plain_message.h"
#include "plot_frame.h"
#include "qt_text.h"
#include "reason_label.h"
#include "result_rows.h"
#include "save_progress.h"
#include "spectrum_picture.h"
#include "step_table_model.h"
#include "stretched_columns.h"
#include "table_copy.h"
#include "table_save.h"
#include "table_writer.h"
#include "text_box.h"
#include "unit_conversion.h"
#include "wave_picture.h"
#include "window_placement.h"

namespace tarvel::finder {
namespace {

std::size_t at(Input input) { return static_cast<std::size_t>(input); }

const QColor kAlarm(200, 30, 20);
const QColor kWarningYellow(255, 255, 0);  // the calculator's

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// A palette set only where it changes something: setting one, even the
// same, sends a palette change to the widget and every widget under it and
// repaints them, on every keystroke and at the start.
void setPaletteIfChanged(QWidget& widget, const QPalette& palette) {
    if (widget.palette() != palette) widget.setPalette(palette);
}

// The widest of the texts a caption takes, so that switching between them
// moves nothing.
void reserveWidth(QLabel& label, std::initializer_list<QString> texts) {
    int widest = 0;
    for (const QString& t : texts) {
        label.setText(t);
        widest = std::max(widest, label.sizeHint().width());
    }
    label.setMinimumWidth(widest);
}

}  // namespace

FinderWindow::FinderWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(qTr("Cut-off finder"));
    setWindowIcon(QIcon(QStringLiteral(":/tarvel-finder/tarvel-64.png")));

    auto* left = new QVBoxLayout;
    left->addWidget(makeMainsGroup());
    left->addWidget(makeLoadGroup());
    left->addWidget(makeWantedGroup());
    // Burst firing's pages are built once the window has drawn its first
    // frame (buildBurstParts), or at once when that way is chosen first.
    left->addWidget(stacked(makeResultsGroup(qTr("Result"), cutoffResultRows(), 1),
                            [this] { return makeBurstResultsGroup(qTr("Burst firing"), burstPatternRows(), 1); }));
    left->addStretch(1);
    // The pictures side by side over the table, and the harmonics beside
    // the table, which wants less than the whole width. Each picture with
    // its title; one more picture is one more line here.
    auto* phasePictures = new QWidget;
    auto* pictures = new QHBoxLayout(phasePictures);
    pictures->setContentsMargins(0, 0, 0, 0);
    auto* curve = new CurvePicture;
    connect(curve, &CurvePicture::valuePicked, this, &FinderWindow::pickWanted);
    addPicture(curve, qTr("Power against cut-off angle"), *pictures);
    addPicture(new WavePicture, qTr("One mains period"), *pictures);
    auto* lower = new QHBoxLayout;
    lower->addWidget(makeTableGroup(), 4);
    // Pst against the period and the flicker's results take more room
    // than the phase angle's pages: made at once, so that their room is
    // the stacks' from the start.
    periodPicture_ = new PeriodPicture;
    lower->addWidget(stacked(pictureGroup(new SpectrumPicture, qTr("Current harmonics and Class A limits")),
                             pictureGroup(periodPicture_, qTr("Pst against the period"))),
                     3);
    // What the mains sees between the pictures and the table, two results
    // a line, so that the left column fits a low screen.
    auto* right = new QVBoxLayout;
    right->addWidget(makeControllerGroup());
    right->addWidget(
        stacked(phasePictures, [this] { return pictureGroup(new PatternPicture, qTr("The burst pattern")); }), 1);
    right->addWidget(stacked(makeResultsGroup(qTr("What the mains sees"), mainsResultRows(), 2),
                             makeBurstResultsGroup(qTr("Flicker"), burstFlickerRows(), 3)));
    right->addLayout(lower, 1);
    right->addWidget(makeComparisonLine());

    // The menu bar above and the status bar below span the whole width.
    auto* outer = new QVBoxLayout(this);
    const QMargins margins = outer->contentsMargins();
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(margins);
    // The boxes as narrow as they can be without clipping a caption, so
    // that the pictures and the table get the rest of the width.
    auto* leftPanel = new QWidget;
    left->setContentsMargins(0, 0, 0, 0);
    leftPanel->setLayout(left);
    leftPanel->setMaximumWidth(leftPanel->minimumSizeHint().width());
    top->addWidget(leftPanel, 0);
    top->addLayout(right, 1);
    outer->addLayout(top, 1);
    status_ = new QStatusBar;
    status_->setObjectName(QStringLiteral("status"));
    outer->addWidget(status_);
    outer->setMenuBar(makeMenuBar());
    setTabOrder();
    showModeCaptions();
    showController();
    recompute();
    // Settled before the window exists, so that showing it changes no size
    // that the window system was told.
    outer->activate();
    placeOnScreen();
}

void FinderWindow::placeOnScreen() {
    const QRect placed = placeWithin(kOpeningSize, minimumSizeHint(), screen()->availableGeometry());
    resize(placed.size());
    move(placed.topLeft());
}

FinderWindow::~FinderWindow() = default;

QLineEdit* FinderWindow::makeInput(Input input, const char* name, const QString& text) {
    // The calculator's box: among others, its bound of the undo history.
    auto* box = new TextBox;
    box->setText(text);
    box->setObjectName(QString::fromLatin1(name));
    inputs_[at(input)] = box;
    auto* problem = new ReasonLabel;
    problem->setObjectName(QString::fromLatin1(name) + QStringLiteral("Problem"));
    // One line kept for the problem whether it says anything or not, so
    // that a problem coming or going moves nothing.
    QSizePolicy policy = problem->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    problem->setSizePolicy(policy);
    problem->setFixedHeight(problem->fontMetrics().height());
    QPalette palette = problem->palette();
    palette.setColor(QPalette::WindowText, mixedColour(palette.color(QPalette::WindowText), kAlarm, 0.8));
    problem->setPalette(palette);
    problems_[at(input)] = problem;
    connect(box, &QLineEdit::textChanged, this, [this, input] {
        // A text set by a unit switch keeps its note; a person's edit
        // ends it.
        if (!converting_) {
            edited_[at(input)] = true;
            notes_[at(input)].clear();
            // What another box was typed as may now convert otherwise.
            typed_.fill({});
        }
        recompute();
    });
    // Typing into a box that takes the focus replaces its text, whichever
    // way the focus came.
    box->installEventFilter(this);
    return box;
}

bool FinderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->isReadOnly()) {
            // A click places the cursor after the focus came: select after it.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
            else
                box->selectAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FinderWindow::addInputRow(QGridLayout& grid, int row, QLabel* caption, Input input, int column) {
    caption->setBuddy(inputs_[at(input)]);
    grid.addWidget(caption, row, column);
    grid.addWidget(inputs_[at(input)], row, column + 1);
    grid.addWidget(problems_[at(input)], row + 1, column, 1, 2);
}

QWidget* FinderWindow::makeMainsGroup() {
    auto* group = new QGroupBox(qTr("Mains"));
    auto* grid = new QGridLayout(group);
    const FinderInputs defaults;
    makeInput(Input::kVoltage, "voltage", qText(defaults.voltage));
    makeInput(Input::kFrequency, "frequency", qText(defaults.frequency));
    // Side by side: the left column fits a low screen.
    addInputRow(*grid, 0, new QLabel(qTr("Mains voltage, V")), Input::kVoltage);
    addInputRow(*grid, 0, new QLabel(qTr("Mains frequency, Hz")), Input::kFrequency, 2);
    inputs_[at(Input::kVoltage)]->setAccessibleName(qTr("Mains voltage, V"));
    inputs_[at(Input::kFrequency)]->setAccessibleName(qTr("Mains frequency, Hz"));
    return group;
}

QRadioButton* FinderWindow::makeOption(const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The option buttons as one group, the first chosen, in a row or a column
// of their own; choosing another changes the captions and the results.
QBoxLayout* FinderWindow::groupOptions(QGroupBox& group, std::initializer_list<QRadioButton*> options,
                                       QBoxLayout* line) {
    auto* buttons = new QButtonGroup(&group);
    for (QRadioButton* b : options) {
        buttons->addButton(b);
        line->addWidget(b);
    }
    line->addStretch(1);
    (*options.begin())->setChecked(true);
    connect(buttons, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (!checked) return;
        showModeCaptions();
        convertLoadBox();
        convertWantedBox();
        recompute();
    });
    return line;
}

QWidget* FinderWindow::makeLoadGroup() {
    auto* group = new QGroupBox(qTr("Load"));
    auto* grid = new QGridLayout(group);
    loadPower_ = makeOption("loadPower", qTr("power, W"));
    loadCurrent_ = makeOption("loadCurrent", qTr("current, A"));
    loadResistance_ = makeOption("loadResistance", qTr("resistance, Ω"));
    grid->addLayout(groupOptions(*group, {loadPower_, loadCurrent_, loadResistance_}, new QHBoxLayout), 0, 0, 1, 2);
    makeInput(Input::kLoad, "load", {});
    loadCaption_ = new QLabel;
    reserveWidth(*loadCaption_, {qTr("Load, W"), qTr("Load, A"),
                                 qTr("Load, Ω")});
    addInputRow(*grid, 1, loadCaption_, Input::kLoad);
    return group;
}

QWidget* FinderWindow::makeWantedGroup() {
    auto* group = new QGroupBox(qTr("Wanted"));
    auto* grid = new QGridLayout(group);
    wantedPower_ = makeOption("wantedPower", qTr("power after regulation, W"));
    wantedShare_ = makeOption("wantedShare", qTr("share of full power, %"));
    grid->addLayout(groupOptions(*group, {wantedPower_, wantedShare_}, new QVBoxLayout), 0, 0, 1, 2);
    makeInput(Input::kWanted, "wanted", {});
    wantedCaption_ = new QLabel;
    reserveWidth(*wantedCaption_, {qTr("Wanted share of full power, %"),
                                   qTr("Wanted power after regulation, W")});
    addInputRow(*grid, 1, wantedCaption_, Input::kWanted);
    return group;
}

QWidget* FinderWindow::makeResultsGroup(const QString& title, std::span<const ResultRow> rows, int pairs) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    int place = 0;
    for (const ResultRow& row : rows) {
        auto* caption = new QLabel(qTr(row.caption));
        QLineEdit* box = addResultBox(*grid, place++, pairs, row.name, caption, QString::fromStdString(resultName(row)));
        results_.push_back({&row, caption, box});
    }
    return group;
}

QLineEdit* FinderWindow::addResultBox(QGridLayout& grid, int place, int pairs, std::string_view name, QLabel* caption,
                                      const QString& accessibleName) {
    auto* box = new QLineEdit;
    box->setObjectName(qText(name));
    box->setReadOnly(true);
    // Read and selected with the mouse, read by a screen reader, but
    // passed over by Tab, which walks the inputs.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setAccessibleName(accessibleName);
    caption->setBuddy(box);
    grid.addWidget(caption, place / pairs, 2 * (place % pairs));
    grid.addWidget(box, place / pairs, 2 * (place % pairs) + 1);
    return box;
}

QWidget* FinderWindow::makeTableGroup() {
    auto* group = new QGroupBox(qTr("Table of steps"));
    auto* layout = new QVBoxLayout(group);
    auto* grid = new QGridLayout;
    makeInput(Input::kStep, "step", qText(FinderInputs{}.step));
    inputs_[at(Input::kStep)]->setAccessibleName(qTr("Table step, %"));
    addInputRow(*grid, 0, new QLabel(qTr("Table step, %")), Input::kStep);
    layout->addLayout(grid);

    model_ = new StepTableModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(qTr("Table of steps"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // Rows as high as a line of text, so that a table of 11 fits.
    table_->verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The columns as wide as they need, and wider alike as the table grows.
    new StretchedColumns(*table_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    layout->addWidget(table_, 1);

    copy_ = new QPushButton(qTr("Copy"));
    saveCsv_ = new QPushButton(qTr("Save CSV…"));
    saveHeader_ = new QPushButton(qTr("Save C header…"));
    copy_->setObjectName(QStringLiteral("copy"));
    saveCsv_->setObjectName(QStringLiteral("saveCsv"));
    saveHeader_->setObjectName(QStringLiteral("saveHeader"));
    connect(copy_, &QPushButton::clicked, this, [this] { copyTable(); });
    connect(saveCsv_, &QPushButton::clicked, this, [this] { chooseFileAndSave(table::Format::kCsv); });
    connect(saveHeader_, &QPushButton::clicked, this, [this] { chooseFileAndSave(table::Format::kC); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(saveCsv_);
    buttons->addWidget(saveHeader_);
    layout->addLayout(buttons);
    return group;
}

void FinderWindow::addPicture(FindingPicture* picture, const QString& title, QBoxLayout& row, int stretch) {
    row.addWidget(pictureGroup(picture, title), stretch);
}

QWidget* FinderWindow::pictureGroup(FindingPicture* picture, const QString& title) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(picture);
    pictures_.push_back(picture);
    return group;
}

// Down the left column box by box, then the table and its buttons: the
// order in which they are seen. The pictures take no focus.
void FinderWindow::setTabOrder() {
    std::vector<QWidget*> order = {
        inputs_[at(Input::kVoltage)], inputs_[at(Input::kFrequency)], loadPower_, loadCurrent_,
        loadResistance_, inputs_[at(Input::kLoad)], wantedPower_, wantedShare_, inputs_[at(Input::kWanted)],
        controllerPhase_, controllerBurst_, inputs_[at(Input::kPeriod)], spreadEven_, spreadBlock_,
    };
    order.insert(order.end(), {inputs_[at(Input::kStep)], table_, copy_, saveCsv_, saveHeader_});
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

FinderInputs FinderWindow::inputs() const {
    FinderInputs in;
    const auto text = [this](Input input) { return inputs_[at(input)]->text().toStdString(); };
    in.voltage = text(Input::kVoltage);
    in.frequency = text(Input::kFrequency);
    in.load_kind = loadCurrent_->isChecked()      ? cutoff::LoadKind::kCurrent
                   : loadResistance_->isChecked() ? cutoff::LoadKind::kResistance
                                                  : cutoff::LoadKind::kPower;
    in.load = text(Input::kLoad);
    in.wanted_kind = wantedShare_->isChecked() ? table::StepsKind::kShare : table::StepsKind::kWatts;
    in.wanted = text(Input::kWanted);
    in.step = text(Input::kStep);
    in.controller = controllerBurst_->isChecked() ? Controller::kBurst : Controller::kPhaseAngle;
    in.period = text(Input::kPeriod);
    in.spread = spreadBlock_->isChecked() ? burst::Spread::kBlock : burst::Spread::kEven;
    return in;
}

void FinderWindow::showModeCaptions() {
    const QString load = loadCurrent_->isChecked()      ? qTr("Load, A")
                         : loadResistance_->isChecked() ? qTr("Load, Ω")
                                                        : qTr("Load, W");
    loadCaption_->setText(load);
    inputs_[at(Input::kLoad)]->setAccessibleName(load);
    const QString wanted = wantedShare_->isChecked() ? qTr("Wanted share of full power, %")
                                                     : qTr("Wanted power after regulation, W");
    wantedCaption_->setText(wanted);
    inputs_[at(Input::kWanted)]->setAccessibleName(wanted);
}

void FinderWindow::recompute() {
    finding_ = findCutoff(inputs());
    showProblems();
    const bool problemsShown = anyReasonShown();
    for (const ResultLine& line : results_)
        line.box->setText(QString::fromStdString(resultText(*line.row, finding_, problemsShown)));
    for (FindingPicture* picture : pictures_) picture->showFinding(finding_);
    background_->request(finding_);
    showBurstResults();
    updateTable();
}

void FinderWindow::updateTable() {
    model_->setSettings(finding_.table);
    model_->markNearest(finding_.row ? std::optional<double>(finding_.row->share_percent) : std::nullopt);
    const bool has = finding_.table.has_value();
    for (QPushButton* b : {copy_, saveCsv_, saveHeader_}) b->setEnabled(has);
    for (QAction* a : tableActions_) a->setEnabled(has);
}

QString FinderWindow::warningFor(Input input) const {
    for (const table::Note& note : finding_.notes) {
        const bool here = (note.setting == table::Setting::kVoltage && input == Input::kVoltage) ||
                          (note.setting == table::Setting::kFrequency && input == Input::kFrequency) ||
                          (note.setting == table::Setting::kLoad && input == Input::kLoad);
        if (here && note.kind == table::NoteKind::kWarning) return QString::fromStdString(note.message);
    }
    return {};
}

void FinderWindow::showAsWarning(QLabel& label, bool warning) {
    // The calculator's warnings: dark text on yellow. A problem keeps the
    // label's red text on the window's own colour.
    if (label.autoFillBackground() != warning) label.setAutoFillBackground(warning);
    QPalette palette = label.palette();
    if (warning) {
        palette.setColor(QPalette::Window, kWarningYellow);
        palette.setColor(QPalette::WindowText, Qt::black);
    } else {
        const QColor text = QApplication::palette(&label).color(QPalette::WindowText);
        palette.setColor(QPalette::WindowText, mixedColour(text, kAlarm, 0.8));
    }
    setPaletteIfChanged(label, palette);
}

bool FinderWindow::anyReasonShown() const {
    return std::any_of(problems_.begin(), problems_.end(),
                       [](const ReasonLabel* problem) { return !problem->reason().isEmpty(); });
}

bool FinderWindow::problemShown(Input input) const {
    // The period is burst firing's box: its problem only while it shows.
    if (input == Input::kPeriod && !controllerBurst_->isChecked()) return false;
    if (!blank(inputs_[at(input)]->text())) return true;
    // A missing load matters once a wanted value has been typed, a missing
    // value once its box has been edited.
    return input == Input::kLoad ? edited_[at(Input::kWanted)] : edited_[at(input)];
}

void FinderWindow::showProblems() {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const Input input = static_cast<Input>(i);
        const QString problem = QString::fromStdString(
            !notes_[i].empty() ? notes_[i] : problemShown(input) ? finding_.problems[i] : std::string());
        ReasonLabel* label = problems_[i];
        // Where the box is right, a warning of the checks takes its line.
        const QString warning = problem.isEmpty() ? warningFor(input) : QString();
        label->setReason(problem.isEmpty() ? warning : problem);
        showAsWarning(*label, !warning.isEmpty());
        QLineEdit* box = inputs_[i];
        // A tint of the style's own base colour, light or dark alike.
        QPalette palette = QApplication::palette(box);
        if (!problem.isEmpty()) palette.setColor(QPalette::Base, mixedColour(palette.color(QPalette::Base), kAlarm, 0.25));
        setPaletteIfChanged(*box, palette);
        box->setAccessibleDescription(label->reason());
    }
}

table::Settings FinderWindow::tableSettings(table::Format format) const {
    table::Settings settings = *finding_.table;
    settings.format = format;
    return settings;
}

QString FinderWindow::tableText(table::Format format) const {
    if (!finding_.table) return {};
    std::ostringstream out;
    table::WriteTable(tableSettings(format), out);
    return QString::fromStdString(out.str());
}

void FinderWindow::copyTable() {
    if (!finding_.table) return;
    const std::size_t rows = finding_.table->steps.size();
    if (rows > kMaxClipboardRows) {
        showMessage(this, QMessageBox::Information, qTr("Table not copied"),
                    QString::fromUtf8(P_("A table of %1 row is too large for the clipboard: "
                                         "save it to a file or take a coarser step.",
                                         "A table of %1 rows is too large for the clipboard: "
                                         "save it to a file or take a coarser step.",
                                         rows))
                                     .arg(rows));
        return;
    }
    QGuiApplication::clipboard()->setText(tabSeparated(*model_));
    status_->showMessage(QString::fromUtf8(P_("%1 row of the table copied", "%1 rows of the table copied", rows)).arg(rows));
}

void FinderWindow::setConverted(Input input, int from, int to, Conversion conversion) {
    Typed& typed = typed_[at(input)];
    if (typed.kind < 0) typed = {from, inputs_[at(input)]->text().toStdString()};
    if (typed.kind == to) {
        // Back where it was typed: the text as typed, not its round trip.
        conversion = {typed.text, {}};
        typed = {};
    } else if (!conversion.problem.empty()) {
        typed = {};
    }
    notes_[at(input)] = conversion.problem;
    converting_ = true;
    inputs_[at(input)]->setText(QString::fromStdString(conversion.text));
    converting_ = false;
}

void FinderWindow::convertLoadBox() {
    FinderInputs now = inputs();
    if (now.load_kind == loadKind_) return;
    const cutoff::LoadKind to = now.load_kind;
    now.load_kind = loadKind_;
    loadKind_ = to;
    setConverted(Input::kLoad, int(now.load_kind), int(to), convertLoad(now, to));
}

void FinderWindow::convertWantedBox() {
    FinderInputs now = inputs();
    if (now.wanted_kind == wantedKind_) return;
    const table::StepsKind to = now.wanted_kind;
    now.wanted_kind = wantedKind_;
    wantedKind_ = to;
    setConverted(Input::kWanted, int(now.wanted_kind), int(to), convertWanted(now, to));
}

void FinderWindow::pickWanted(const QString& value, bool watts) {
    QRadioButton* kind = watts ? wantedPower_ : wantedShare_;
    // The kind first, with nothing to carry over, then the value.
    converting_ = true;
    inputs_[at(Input::kWanted)]->clear();
    converting_ = false;
    kind->setChecked(true);
    inputs_[at(Input::kWanted)]->setText(value);
}

void FinderWindow::chooseFileAndSave(table::Format format) {
    if (!finding_.table || saving_) return;
    // A table that cannot be written in this format is said so before a
    // file is chosen for it.
    if (const auto problem = table::FindProblem(tableSettings(format))) {
        showMessage(this, QMessageBox::Warning, qTr("Table not saved"),
                    qTr("The table cannot be saved in this form: %1.")
                        .arg(QString::fromStdString(problem->message)));
        return;
    }
    const bool csv = format == table::Format::kCsv;
    QFileDialog dialog(this, csv ? qTr("Save the table as CSV")
                                 : qTr("Save the table as a C header"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(csv ? QStringLiteral("CSV (*.csv)") : qTr("C header (*.h)"));
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("h"));
    const bool burst = finding_.table->burst.Asked();
    dialog.selectFile(csv ? (burst ? QStringLiteral("burst.csv") : QStringLiteral("cutoff.csv"))
                          : qText(finding_.table->name) + QStringLiteral(".h"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    saveTable(dialog.selectedFiles().front(), format);
}

bool FinderWindow::saveTable(const QString& path, table::Format format) {
    if (!finding_.table) return false;
    const table::Settings settings = tableSettings(format);
    // The C header has a limit of its own: delays of 16 bits.
    if (const auto problem = table::FindProblem(settings)) {
        tellSaveFailed(path, QString::fromStdString(problem->message));
        return false;
    }
    // The boxes stay open to edits while it runs: what is saved is the
    // table as it was when the save was asked for.
    TableSave save(settings, path);
    saving_ = true;
    const bool over = runWithProgress(save, this);
    saving_ = false;
    if (!over || save.cancelled()) return false;
    if (!save.saved()) tellSaveFailed(path, save.failure());
    return save.saved();
}

void FinderWindow::tellSaveFailed(const QString& path, const QString& reason) {
    showMessage(this, QMessageBox::Warning, qTr("Table not saved"),
                qTr("Could not save the table to the file “%1”: %2.\n"
                    "The former file, if there was one, is as it was.")
                    .arg(path, reason));
}

}  // namespace tarvel::finder
