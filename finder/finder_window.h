// SPDX-License-Identifier: GPL-3.0-or-later
// The window «Подбор отсечки»: the mains, the load and the wanted power or
// share typed in, the cut-off that gives it with the values after
// regulation and what the mains sees, pictures of the curve, of one mains
// period and of the harmonic currents against Class A, and a table of
// steps that can be copied and saved. Every edit reads all boxes again into
// one Finding (finding.h), and every result, picture and the table are
// drawn from it.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "finding.h"
#include "settings.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QBoxLayout;

namespace tarvel::finder {

class FindingPicture;
class ReasonLabel;
class StepTableModel;
struct ResultRow;

class FinderWindow final : public QWidget {
    Q_OBJECT

public:
    // The longest table that the clipboard gets: steps of 0.001 %. Longer
    // ones (up to ten million rows) are for files, which are written row
    // by row; as one text they would take seconds and gigabytes.
    static constexpr std::size_t kMaxClipboardRows = 100'001;

    explicit FinderWindow(QWidget* parent = nullptr);
    ~FinderWindow() override;

    // What the boxes say now, and what was computed from it.
    FinderInputs inputs() const;
    const Finding& finding() const { return finding_; }

    // The table of steps in a format of tarvel-table, written by its
    // writer; empty while the table has no settings. The text format is
    // what the clipboard gets.
    QString tableText(table::Format format) const;
    // Writes the table in the format (CSV or C header) to the path,
    // atomically, with its progress and a cancel once it takes a moment:
    // a failed or cancelled save leaves whatever file was there as it was,
    // and a failed one says so in a message box. True when saved.
    bool saveTable(const QString& path, table::Format format);

private:
    // The table's settings in the format; only while the table has them.
    table::Settings tableSettings(table::Format format) const;
    struct ResultLine {
        const ResultRow* row;
        QLabel* caption;
        QLineEdit* box;
    };

    QWidget* makeMainsGroup();
    QWidget* makeLoadGroup();
    QWidget* makeWantedGroup();
    QWidget* makeResultsGroup();
    QWidget* makeTableGroup();
    QLineEdit* makeInput(Input input, const char* name, const QString& text);
    static QRadioButton* makeOption(const char* name, const QString& caption);
    QBoxLayout* groupOptions(QGroupBox& group, std::initializer_list<QRadioButton*> options, QBoxLayout* line);
    // Adds the box's caption, the box and under it its explanation to a grid.
    void addInputRow(QGridLayout& grid, int row, QLabel* caption, Input input);
    void addPicture(FindingPicture* picture, const QString& title, QBoxLayout& row, int stretch = 1);
    void setTabOrder();

    void recompute();
    void showProblems();
    void showModeCaptions();
    void copyTable();
    void chooseFileAndSave(table::Format format);
    void tellSaveFailed(const QString& path, const QString& reason);

    std::array<QLineEdit*, kInputCount> inputs_{};
    std::array<ReasonLabel*, kInputCount> problems_{};
    QRadioButton* loadPower_ = nullptr;
    QRadioButton* loadCurrent_ = nullptr;
    QRadioButton* loadResistance_ = nullptr;
    QRadioButton* wantedPower_ = nullptr;
    QRadioButton* wantedShare_ = nullptr;
    QLabel* loadCaption_ = nullptr;
    QLabel* wantedCaption_ = nullptr;
    std::vector<ResultLine> results_;
    std::vector<FindingPicture*> pictures_;
    StepTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* saveHeader_ = nullptr;
    Finding finding_;
    bool saving_ = false;  // one save at a time
};

}  // namespace tarvel::finder
