// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's message boxes. Their texts name files and quote what was
// typed, which are shown as they are: a name like <b>x</b>.csv read as
// markup would name another file.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tarvel::finder {

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace tarvel::finder
