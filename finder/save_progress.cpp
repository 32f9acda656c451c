// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_progress.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include "table_save.h"
#include "qt_text.h"

namespace tarvel::finder {

bool runWithProgress(TableSave& save, QWidget* parent) {
    QProgressDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("saveProgress"));
    dialog.setWindowTitle(qTr("Saving the table"));
    dialog.setWindowModality(Qt::WindowModal);
    // A file's name is shown as it is, never read as markup.
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    dialog.setLabel(label);
    dialog.setLabelText(qTr("The table is being saved to the file “%1”.").arg(save.path()));
    dialog.setCancelButtonText(qTr("Cancel"));
    dialog.setRange(0, int(save.rows()));
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setMinimumDuration(kProgressAfterMs);
    QObject::connect(&dialog, &QProgressDialog::canceled, &save, &TableSave::cancel);

    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, &dialog, [&] { dialog.setValue(int(save.rowsWritten())); });
    progress.start(kProgressAfterMs / 4);

    QEventLoop loop;
    bool over = false;
    QObject::connect(&save, &TableSave::finished, &loop, [&] {
        over = true;
        loop.quit();
    });
    dialog.setValue(0);  // starts the dialog's clock
    save.start();
    loop.exec();
    return over;
}

}  // namespace tarvel::finder
