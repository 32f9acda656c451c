// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's menu bar: File (copy the table, save it as CSV or a C
// header, quit) and Help (the user's guide, about the program), with
// the desktop's usual keys.
#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QUrl>

#include "finder_window.h"
#include "qt_text.h"

namespace tarvel::finder {

QMenuBar* FinderWindow::makeMenuBar() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(qTr("&File"));
    copyAction_ = file->addAction(qTr("&Copy table"), this, [this] { copyTable(); });
    copyAction_->setObjectName(QStringLiteral("copyAction"));
    copyAction_->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the table only while the table has the focus; in a
    // box it copies the box's text, as everywhere.
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(copyAction_);
    QAction* csv = file->addAction(qTr("Save &CSV…"), this,
                                   [this] { chooseFileAndSave(table::Format::kCsv); });
    csv->setObjectName(QStringLiteral("saveCsvAction"));
    csv->setShortcut(QKeySequence::Save);
    QAction* header = file->addAction(qTr("Save C &header…"), this,
                                      [this] { chooseFileAndSave(table::Format::kC); });
    header->setObjectName(QStringLiteral("saveHeaderAction"));
    file->addSeparator();
    QAction* quit = file->addAction(qTr("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Enabled while there is a table, keys and menu alike (updateTable).
    tableActions_ = {copyAction_, csv, header};

    QMenu* help = bar->addMenu(qTr("&Help"));
    QAction* guide = help->addAction(qTr("User's &guide"), this, [this] { showGuide(); });
    guide->setObjectName(QStringLiteral("guideAction"));
    guide->setShortcut(QKeySequence::HelpContents);
    QAction* about = help->addAction(qTr("&About"), this, [this] { showAbout(); });
    about->setObjectName(QStringLiteral("aboutAction"));
    return bar;
}

// Beside the program, as the package lays it out under its prefix, so that
// it is found wherever the package was installed.
QString FinderWindow::guidePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TARVEL_DOCS_FROM_PROGRAM) +
                           (CurrentLanguage() == Language::Russian ? QStringLiteral("/guide.ru.md")
                                                                   : QStringLiteral("/guide.en.md")));
}

void FinderWindow::showGuide() {
    const QString path = guidePath();
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    QMessageBox::information(this, qTr("User's guide"),
                             qTr("The user's guide could not be opened: it is not in “%1” "
                                 "or there is no program to view it.")
                                 .arg(path));
}

void FinderWindow::showAbout() {
    QMessageBox::about(this, qTr("About"),
                       qTr("<p><b>Cut-off finder</b> (tarvel-finder), version %1</p>"
                           "<p>The cut-off angle and time for a wanted power of the load "
                           "under phase-angle control.</p>"
                           "<p>Free software: GNU General Public License "
                           "version 3 or later (GPL-3.0-or-later).</p>")
                           .arg(QStringLiteral(TARVEL_VERSION)));
}

}  // namespace tarvel::finder
