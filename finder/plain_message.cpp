// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_message.h"

namespace tarvel::finder {

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tarvel::finder
