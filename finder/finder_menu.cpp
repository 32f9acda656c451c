// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's menu bar: Файл (copy the table, save it as CSV or a C
// header, quit) and Справка (the user's guide, about the program), with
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

namespace tarvel::finder {

QMenuBar* FinderWindow::makeMenuBar() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    copyAction_ = file->addAction(QStringLiteral("&Копировать таблицу"), this, [this] { copyTable(); });
    copyAction_->setObjectName(QStringLiteral("copyAction"));
    copyAction_->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the table only while the table has the focus; in a
    // box it copies the box's text, as everywhere.
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(copyAction_);
    QAction* csv = file->addAction(QStringLiteral("Сохранить &CSV…"), this,
                                   [this] { chooseFileAndSave(table::Format::kCsv); });
    csv->setObjectName(QStringLiteral("saveCsvAction"));
    csv->setShortcut(QKeySequence::Save);
    QAction* header = file->addAction(QStringLiteral("Сохранить &заголовок C…"), this,
                                      [this] { chooseFileAndSave(table::Format::kC); });
    header->setObjectName(QStringLiteral("saveHeaderAction"));
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("В&ыход"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Enabled while there is a table, keys and menu alike (updateTable).
    tableActions_ = {copyAction_, csv, header};

    QMenu* help = bar->addMenu(QStringLiteral("&Справка"));
    QAction* guide = help->addAction(QStringLiteral("&Руководство"), this, [this] { showGuide(); });
    guide->setObjectName(QStringLiteral("guideAction"));
    guide->setShortcut(QKeySequence::HelpContents);
    QAction* about = help->addAction(QStringLiteral("&О программе"), this, [this] { showAbout(); });
    about->setObjectName(QStringLiteral("aboutAction"));
    return bar;
}

// Beside the program, as the package lays it out under its prefix, so that
// it is found wherever the package was installed.
QString FinderWindow::guidePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" TARVEL_DOCS_FROM_PROGRAM) +
                           QStringLiteral("/guide.ru.md"));
}

void FinderWindow::showGuide() {
    const QString path = guidePath();
    if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
    QMessageBox::information(this, QStringLiteral("Руководство"),
                             QStringLiteral("Руководство не удалось открыть: его нет в «%1» "
                                            "или для него нет программы просмотра.")
                                 .arg(path));
}

void FinderWindow::showAbout() {
    QMessageBox::about(this, QStringLiteral("О программе"),
                       QStringLiteral("<p><b>Подбор отсечки</b> (tarvel-finder), версия %1</p>"
                                      "<p>Угол и время отсечки для желаемой мощности нагрузки "
                                      "при фазовом регулировании.</p>"
                                      "<p>Свободная программа: GNU General Public License "
                                      "версии 3 или более поздней (GPL-3.0-or-later).</p>")
                           .arg(QStringLiteral(TARVEL_VERSION)));
}

}  // namespace tarvel::finder
