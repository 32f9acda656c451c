// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the finder's tests: open the real window on the offscreen
// platform, type into its boxes and choose its buttons as a user does, read
// its results, and run the real tarvel-table for the same inputs.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

#include "finder_window.h"
#include "qt_test_support.h"

namespace tarvel::testing {

// A new window, shown and active, so that focus and Tab behave as on a
// desktop. Null if the window never became active.
std::unique_ptr<finder::FinderWindow> OpenFinder();

QWidget* Child(const finder::FinderWindow& window, const QString& name);
QLineEdit* Box(const finder::FinderWindow& window, const QString& name);

// Replaces the whole text of the box as a user would: focus, select all,
// type (a backspace for an empty text).
void TypeInto(QLineEdit* box, const QString& text);
// Clicks the option button of that name (loadPower, loadCurrent,
// loadResistance, wantedPower, wantedShare).
void Choose(const finder::FinderWindow& window, const QString& name);

// The load's button for a kind of load given as "power", "current",
// "resistance" or "none" (the load box left blank), and tarvel-table's
// option for it ("" for none).
QString LoadButton(const QString& kind);
QString LoadOption(const QString& kind);

// Types the whole case into the window: voltage, frequency, the load's
// mode and value, the wanted value's mode ("watts" or "share") and value.
void TypeCase(const finder::FinderWindow& window, const QString& voltage, const QString& frequency,
              const QString& loadKind, const QString& load, const QString& wantedKind, const QString& wanted);

// tarvel-table's arguments for the same inputs, before its steps.
QStringList TableArguments(const QString& voltage, const QString& frequency, const QString& loadKind,
                           const QString& load);

// Runs the real tarvel-table; its standard output, or a null array with
// the reason in *error when it did not exit with 0.
QByteArray RunTable(const QStringList& arguments, QString* error);
// The same in two halves, so that a long run goes on beside the test:
// started, then waited for (up to the time given) and read.
std::unique_ptr<QProcess> StartTable(const QStringList& arguments);
QByteArray FinishTable(QProcess& table, QString* error, int timeoutMs = 30000);

// The lines of tarvel-table's text table: its headings and rows, up to
// the empty line before what follows them (the note on Class A).
QStringList TextTableLines(const QByteArray& text);
// The headings of a text table whose first `count` lines hold them, by
// column: a heading in several lines has each part end where its column
// ends, parts two blanks or more apart.
QStringList TextTableHeadings(const QStringList& lines, qsizetype count);
// The values of the only row of tarvel-table's text table, by column: the
// line after the headings split at its blanks.
QStringList TextRowValues(const QByteArray& text);

// The bytes of a file (empty if it cannot be read); a file written anew.
QByteArray FileBytes(const QString& path);
bool WriteFile(const QString& path, const QByteArray& bytes);

// Closes each message box that opens while it lives, keeping its text and
// whether the text was shown as plain text, and turns down any other dialog
// (a file dialog), keeping its title. A save's progress is left alone.
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    const QStringList& texts() const { return texts_; }
    bool allPlain() const { return all_plain_; }
    const QStringList& dialogs() const { return dialogs_; }

private:
    QTimer timer_;
    QStringList texts_;
    bool all_plain_ = true;
    QStringList dialogs_;
};

// A test whose every case starts with a new window in window_.
class FinderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<finder::FinderWindow> window_;
};

}  // namespace tarvel::testing
