// SPDX-License-Identifier: GPL-3.0-or-later
// The window “Cut-off finder” («Подбор отсечки» in Russian): the mains,
// the load and the wanted power or share typed in, the cut-off that gives it with the values after
// regulation and what the mains sees, pictures of the curve, of one mains
// period and of the harmonic currents against Class A, and a table of
// steps that can be copied and saved. Every edit reads all boxes again into
// one Finding (finding.h), and every result, picture and the table are
// drawn from it. A menu bar (finder_menu.cpp) and a status bar frame it;
// nothing in it moves while a person types.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "finding.h"
#include "settings.h"
#include "unit_conversion.h"

class QAction;
class QGridLayout;
class QGroupBox;
class QMenuBar;
class QStatusBar;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QBoxLayout;
class QStackedWidget;

namespace tarvel::finder {

class BurstBackground;
class FindingPicture;
class PeriodPicture;
struct BurstResultRow;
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
    // writer; empty while the table has no settings. (The clipboard gets
    // the cells as the view shows them, tab-separated: table_copy.h.)
    QString tableText(table::Format format) const;

    // Writes the table in the format (CSV or C header) to the path,
    // atomically, with its progress and a cancel once it takes a moment:
    // a failed or cancelled save leaves whatever file was there as it was,
    // and a failed one says so in a message box. True when saved.
    bool saveTable(const QString& path, table::Format format);

    // The size the window opens at where the screen has room for it.
    static constexpr QSize kOpeningSize{1280, 740};

    // Where the user's guide installed with the package is; and the guide
    // opened in the desktop's viewer, or a message saying where it is
    // missing.
    static QString guidePath();
    void showGuide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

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
    // A group of result rows, in the given number of caption-and-box pairs
    // a line.
    QWidget* makeResultsGroup(const QString& title, std::span<const ResultRow> rows, int pairs);
    QWidget* makeTableGroup();
    QLineEdit* makeInput(Input input, const char* name, const QString& text);
    static QRadioButton* makeOption(const char* name, const QString& caption);
    QBoxLayout* groupOptions(QGroupBox& group, std::initializer_list<QRadioButton*> options, QBoxLayout* line);
    // Adds the box's caption, the box and under it its explanation to a
    // grid, from the column given.
    void addInputRow(QGridLayout& grid, int row, QLabel* caption, Input input, int column = 0);
    void addPicture(FindingPicture* picture, const QString& title, QBoxLayout& row, int stretch = 1);
    QWidget* pictureGroup(FindingPicture* picture, const QString& title);
    // A result's caption and read-only box at a place of a grid of the
    // given number of pairs a line.
    QLineEdit* addResultBox(QGridLayout& grid, int place, int pairs, std::string_view name, QLabel* caption,
                            const QString& accessibleName);
    // The two ways (finder_burst.cpp): the controller's choice with the
    // period and the rule, burst firing's results, the parts that belong
    // to one way in stacks of two pages (the phase angle's first), and the
    // comparison line.
    QWidget* makeControllerGroup();
    QWidget* makeBurstResultsGroup(const QString& title, std::span<const BurstResultRow> rows, int pairs);
    // A stack of the phase angle's page and burst firing's: made by
    // buildBurstParts where it needs no more room than the phase angle's
    // (so that its coming moves nothing), or else made at once.
    QStackedWidget* stacked(QWidget* phasePage, std::function<QWidget*()> burstPage);
    QStackedWidget* stacked(QWidget* phasePage, QWidget* burstPage);
    QWidget* makeComparisonLine();
    void showController();
    void showBurstResults();
    void setTabOrder();
    // The menu bar and its actions (finder_menu.cpp).
    QMenuBar* makeMenuBar();
    void showAbout();
    // Opens within the screen's available area (window_placement.h).
    void placeOnScreen();
    // Switching a unit carries the box's value over (unit_conversion.h).
    void convertLoadBox();
    void convertWantedBox();
    // Sets a converted text; the text typed in the unit it came from is
    // given back unchanged when the unit is switched back before an edit.
    void setConverted(Input input, int from, int to, Conversion conversion);
    // A click on the curve: the wanted value set to the point's.
    void pickWanted(const QString& value, bool watts);
    // Whether a box's problem is shown: not for a blank box until it has
    // been edited (the load's until a wanted value has), so the window
    // starts quiet.
    bool problemShown(Input input) const;
    // Whether any box's line says something, a problem or a warning: a
    // result without a value then shows NoValueText, not the dash.
    bool anyReasonShown() const;
    // The warning of the checks for a box (a voltage of 400 V or more), or
    // none; and a reason's line shown as a warning or as a problem.
    QString warningFor(Input input) const;
    static void showAsWarning(QLabel& label, bool warning);

public:
    // The comparison line's text, the background's curve and shortest
    // block periods: for tests and benchmarks.
    QString comparisonText() const;
    BurstBackground& background() const { return *background_; }
    // Burst firing's pages, hidden until that way is chosen, are built
    // after the window's first frame, so that they cost its start nothing;
    // their stacks keep the same size with them. Choosing burst firing
    // first builds them at once.
    void buildBurstParts();
    bool burstPartsBuilt() const { return deferredPages_.empty(); }

private:
    void recompute();
    void showProblems();
    void showModeCaptions();
    void copyTable();
    void updateTable();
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
    QStatusBar* status_ = nullptr;
    QAction* copyAction_ = nullptr;
    std::vector<QAction*> tableActions_;  // those that need a table
    // Which boxes have been edited since the window opened; and a note on
    // a box emptied by a unit switch, shown until the box is edited.
    std::array<bool, kInputCount> edited_{};
    std::array<std::string, kInputCount> notes_{};
    cutoff::LoadKind loadKind_ = cutoff::LoadKind::kPower;
    table::StepsKind wantedKind_ = table::StepsKind::kWatts;
    bool converting_ = false;
    struct Typed {
        int kind = -1;  // the unit (a LoadKind or StepsKind) it was typed in; -1 for none
        std::string text;
    };
    std::array<Typed, kInputCount> typed_{};
    std::vector<ResultLine> results_;
    std::vector<FindingPicture*> pictures_;
    StepTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* saveHeader_ = nullptr;
    Finding finding_;
    bool saving_ = false;  // one save at a time
    QRadioButton* controllerPhase_ = nullptr;
    QRadioButton* controllerBurst_ = nullptr;
    QRadioButton* spreadEven_ = nullptr;
    QRadioButton* spreadBlock_ = nullptr;
    QWidget* burstOptions_ = nullptr;
    std::vector<QStackedWidget*> stacks_;
    struct DeferredPage {
        QStackedWidget* stack;
        std::function<QWidget*()> make;
    };
    std::vector<DeferredPage> deferredPages_;  // until built
    bool burstQueued_ = false;
    struct BurstLine {
        const BurstResultRow* row;
        QLineEdit* box;
    };
    std::vector<BurstLine> burstResults_;
    QLabel* comparison_ = nullptr;
    PeriodPicture* periodPicture_ = nullptr;
    BurstBackground* background_ = nullptr;
};

}  // namespace tarvel::finder
