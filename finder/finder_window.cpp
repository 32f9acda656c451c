// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <sstream>

#include "curve_picture.h"
#include "number_reading.h"
#include "plain_message.h"
#include "qt_text.h"
#include "reason_label.h"
#include "result_rows.h"
#include "save_progress.h"
#include "spectrum_picture.h"
#include "step_table_model.h"
#include "table_save.h"
#include "table_writer.h"
#include "text_box.h"
#include "wave_picture.h"

namespace tarvel::finder {
namespace {

std::size_t at(Input input) { return static_cast<std::size_t>(input); }

QColor mixed(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() * (1 - t) + b.redF() * t), float(a.greenF() * (1 - t) + b.greenF() * t),
                            float(a.blueF() * (1 - t) + b.blueF() * t));
}

const QColor kAlarm(200, 30, 20);

}  // namespace

FinderWindow::FinderWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Подбор отсечки"));
    setWindowIcon(QIcon(QStringLiteral(":/tarvel-finder/tarvel-64.png")));

    auto* left = new QVBoxLayout;
    left->addWidget(makeMainsGroup());
    left->addWidget(makeLoadGroup());
    left->addWidget(makeWantedGroup());
    left->addWidget(makeResultsGroup());
    left->addStretch(1);
    // The pictures side by side over the table, and the harmonics beside
    // the table, which wants less than the whole width. Each picture with
    // its title; one more picture is one more line here.
    auto* pictures = new QHBoxLayout;
    addPicture(new CurvePicture, QStringLiteral("Мощность в зависимости от угла отсечки"), *pictures);
    addPicture(new WavePicture, QStringLiteral("Один период сети"), *pictures);
    auto* lower = new QHBoxLayout;
    lower->addWidget(makeTableGroup(), 4);
    addPicture(new SpectrumPicture, QStringLiteral("Гармоники тока и пределы класса A"), *lower, 3);
    auto* right = new QVBoxLayout;
    right->addLayout(pictures, 1);
    right->addLayout(lower, 1);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 0);
    top->addLayout(right, 1);
    setTabOrder();
    showModeCaptions();
    recompute();
    // Settled before the window exists, so that showing it changes no size
    // that the window system was told.
    top->activate();
    resize(1280, 740);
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
    QPalette palette = problem->palette();
    palette.setColor(QPalette::WindowText, mixed(palette.color(QPalette::WindowText), kAlarm, 0.8));
    problem->setPalette(palette);
    problems_[at(input)] = problem;
    connect(box, &QLineEdit::textChanged, this, [this] { recompute(); });
    return box;
}

void FinderWindow::addInputRow(QGridLayout& grid, int row, QLabel* caption, Input input) {
    caption->setBuddy(inputs_[at(input)]);
    grid.addWidget(caption, row, 0);
    grid.addWidget(inputs_[at(input)], row, 1);
    grid.addWidget(problems_[at(input)], row + 1, 0, 1, 2);
}

QWidget* FinderWindow::makeMainsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Сеть"));
    auto* grid = new QGridLayout(group);
    const FinderInputs defaults;
    makeInput(Input::kVoltage, "voltage", qText(defaults.voltage));
    makeInput(Input::kFrequency, "frequency", qText(defaults.frequency));
    addInputRow(*grid, 0, new QLabel(QStringLiteral("Напряжение сети, В")), Input::kVoltage);
    addInputRow(*grid, 2, new QLabel(QStringLiteral("Частота сети, Гц")), Input::kFrequency);
    inputs_[at(Input::kVoltage)]->setAccessibleName(QStringLiteral("Напряжение сети, В"));
    inputs_[at(Input::kFrequency)]->setAccessibleName(QStringLiteral("Частота сети, Гц"));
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
        recompute();
    });
    return line;
}

QWidget* FinderWindow::makeLoadGroup() {
    auto* group = new QGroupBox(QStringLiteral("Нагрузка"));
    auto* grid = new QGridLayout(group);
    loadPower_ = makeOption("loadPower", QStringLiteral("мощность, Вт"));
    loadCurrent_ = makeOption("loadCurrent", QStringLiteral("ток, А"));
    loadResistance_ = makeOption("loadResistance", QStringLiteral("сопротивление, Ом"));
    grid->addLayout(groupOptions(*group, {loadPower_, loadCurrent_, loadResistance_}, new QHBoxLayout), 0, 0, 1, 2);
    makeInput(Input::kLoad, "load", {});
    loadCaption_ = new QLabel;
    addInputRow(*grid, 1, loadCaption_, Input::kLoad);
    return group;
}

QWidget* FinderWindow::makeWantedGroup() {
    auto* group = new QGroupBox(QStringLiteral("Что нужно получить"));
    auto* grid = new QGridLayout(group);
    wantedPower_ = makeOption("wantedPower", QStringLiteral("мощность после регулировки, Вт"));
    wantedShare_ = makeOption("wantedShare", QStringLiteral("долю полной мощности, %"));
    grid->addLayout(groupOptions(*group, {wantedPower_, wantedShare_}, new QVBoxLayout), 0, 0, 1, 2);
    makeInput(Input::kWanted, "wanted", {});
    wantedCaption_ = new QLabel;
    addInputRow(*grid, 1, wantedCaption_, Input::kWanted);
    return group;
}

QWidget* FinderWindow::makeResultsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Результат"));
    auto* grid = new QGridLayout(group);
    int line = 0;
    for (const ResultRow& row : resultRows()) {
        auto* caption = new QLabel(qText(row.caption));
        auto* box = new QLineEdit;
        box->setObjectName(qText(row.name));
        box->setReadOnly(true);
        box->setAccessibleName(QString::fromStdString(resultName(row)));
        caption->setBuddy(box);
        grid->addWidget(caption, line, 0);
        grid->addWidget(box, line, 1);
        results_.push_back({&row, caption, box});
        ++line;
    }
    return group;
}

QWidget* FinderWindow::makeTableGroup() {
    auto* group = new QGroupBox(QStringLiteral("Таблица шагов"));
    auto* layout = new QVBoxLayout(group);
    auto* grid = new QGridLayout;
    makeInput(Input::kStep, "step", qText(FinderInputs{}.step));
    inputs_[at(Input::kStep)]->setAccessibleName(QStringLiteral("Шаг таблицы, %"));
    addInputRow(*grid, 0, new QLabel(QStringLiteral("Шаг таблицы, %")), Input::kStep);
    layout->addLayout(grid);

    model_ = new StepTableModel(this);
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(QStringLiteral("Таблица шагов"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // Rows as high as a line of text, so that a table of 11 fits.
    table_->verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
    layout->addWidget(table_, 1);

    copy_ = new QPushButton(QStringLiteral("Копировать"));
    saveCsv_ = new QPushButton(QStringLiteral("Сохранить CSV…"));
    saveHeader_ = new QPushButton(QStringLiteral("Сохранить заголовок C…"));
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
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(picture);
    row.addWidget(group, stretch);
    pictures_.push_back(picture);
}

// Down the left column box by box, then the table and its buttons: the
// order in which they are seen. The pictures take no focus.
void FinderWindow::setTabOrder() {
    std::vector<QWidget*> order = {
        inputs_[at(Input::kVoltage)], inputs_[at(Input::kFrequency)], loadPower_, loadCurrent_,
        loadResistance_, inputs_[at(Input::kLoad)], wantedPower_, wantedShare_, inputs_[at(Input::kWanted)],
    };
    for (const ResultLine& line : results_) order.push_back(line.box);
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
    return in;
}

void FinderWindow::showModeCaptions() {
    const QString load = loadCurrent_->isChecked()      ? QStringLiteral("Нагрузка, А")
                         : loadResistance_->isChecked() ? QStringLiteral("Нагрузка, Ом")
                                                        : QStringLiteral("Нагрузка, Вт");
    loadCaption_->setText(load);
    inputs_[at(Input::kLoad)]->setAccessibleName(load);
    const QString wanted = wantedShare_->isChecked() ? QStringLiteral("Желаемая доля полной мощности, %")
                                                     : QStringLiteral("Желаемая мощность после регулировки, Вт");
    wantedCaption_->setText(wanted);
    inputs_[at(Input::kWanted)]->setAccessibleName(wanted);
}

void FinderWindow::recompute() {
    finding_ = findCutoff(inputs());
    showProblems();
    for (const ResultLine& line : results_) {
        // Without a load only what the cut-off alone decides has a meaning.
        const bool shown = !line.row->needs_load || finding_.load_typed;
        line.caption->setVisible(shown);
        line.box->setVisible(shown);
        line.box->setText(QString::fromStdString(resultText(*line.row, finding_)));
    }
    for (FindingPicture* picture : pictures_) picture->showFinding(finding_);
    model_->setSettings(finding_.table);
    for (QPushButton* b : {copy_, saveCsv_, saveHeader_}) b->setEnabled(finding_.table.has_value());
}

void FinderWindow::showProblems() {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const QString problem = QString::fromStdString(finding_.problems[i]);
        ReasonLabel* label = problems_[i];
        label->setReason(problem);
        QLineEdit* box = inputs_[i];
        // A tint of the style's own base colour, light or dark alike.
        QPalette palette = QApplication::palette(box);
        if (!problem.isEmpty()) palette.setColor(QPalette::Base, mixed(palette.color(QPalette::Base), kAlarm, 0.25));
        box->setPalette(palette);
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
    const std::size_t rows = finding_.table ? finding_.table->steps.size() : 0;
    if (rows > kMaxClipboardRows) {
        showMessage(this, QMessageBox::Information, QStringLiteral("Таблица не скопирована"),
                    QStringLiteral("Таблица из %1 строк слишком велика для буфера обмена: "
                                                "сохраните её в файл или возьмите шаг крупнее.")
                                     .arg(rows));
        return;
    }
    QGuiApplication::clipboard()->setText(tableText(table::Format::kText));
}

void FinderWindow::chooseFileAndSave(table::Format format) {
    if (!finding_.table || saving_) return;
    // A table that cannot be written in this format is said so before a
    // file is chosen for it.
    if (const auto problem = table::FindProblem(tableSettings(format))) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("Таблица не сохранена"),
                    QStringLiteral("Таблицу нельзя сохранить в этом виде: %1.")
                        .arg(QString::fromStdString(problem->message)));
        return;
    }
    const bool csv = format == table::Format::kCsv;
    QFileDialog dialog(this, csv ? QStringLiteral("Сохранить таблицу как CSV")
                                 : QStringLiteral("Сохранить таблицу как заголовок C"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(csv ? QStringLiteral("CSV (*.csv)") : QStringLiteral("Заголовок C (*.h)"));
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("h"));
    dialog.selectFile(csv ? QStringLiteral("cutoff.csv") : qText(table::kDefaultName) + QStringLiteral(".h"));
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
    showMessage(this, QMessageBox::Warning, QStringLiteral("Таблица не сохранена"),
                QStringLiteral("Не удалось сохранить таблицу в файл «%1»: %2.\n"
                               "Прежний файл, если он был, остался как был.")
                    .arg(path, reason));
}

}  // namespace tarvel::finder
