// SPDX-License-Identifier: GPL-3.0-or-later
#include "finder_support.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>

#include "translation.h"

namespace tarvel::testing {
namespace {

QtMessageHandler testHandler = nullptr;

// The offscreen platform notes each change of the window's minimum size,
// which the explanations under the boxes make as they come and go.
void dropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    testHandler(type, context, message);
}

}  // namespace

std::unique_ptr<finder::FinderWindow> OpenFinder() {
    if (!testHandler) testHandler = qInstallMessageHandler(dropSizeHintNotes);
    // The tests read today's Russian texts, whatever the locale.
    UseLanguage(Language::Russian);
    return OpenActive<finder::FinderWindow>();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

MessageBoxCatcher::MessageBoxCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts_ << box->text();
            all_plain_ = all_plain_ && box->textFormat() == Qt::PlainText;
            box->done(QMessageBox::Ok);
        } else if (qobject_cast<QProgressDialog*>(modal)) {
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialogs_ << dialog->windowTitle();
            dialog->reject();
        }
    });
    timer_.start(20);
}

QWidget* Child(const finder::FinderWindow& window, const QString& name) {
    return window.findChild<QWidget*>(name);
}

QLineEdit* Box(const finder::FinderWindow& window, const QString& name) {
    return qobject_cast<QLineEdit*>(Child(window, name));
}

void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    for (QChar c : text) {
        // A key of its own for Latin-1; other letters (В) as a keyboard
        // layout types them, as text with no key of Qt's.
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void Choose(const finder::FinderWindow& window, const QString& name) {
    auto* button = qobject_cast<QRadioButton*>(Child(window, name));
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QVERIFY2(button->isChecked(), qPrintable(name));
}

QString LoadButton(const QString& kind) {
    if (kind == QLatin1String("current")) return QStringLiteral("loadCurrent");
    if (kind == QLatin1String("resistance")) return QStringLiteral("loadResistance");
    return QStringLiteral("loadPower");
}

QString LoadOption(const QString& kind) {
    if (kind == QLatin1String("power")) return QStringLiteral("-p");
    if (kind == QLatin1String("current")) return QStringLiteral("-i");
    if (kind == QLatin1String("resistance")) return QStringLiteral("-r");
    return {};
}

void TypeCase(const finder::FinderWindow& window, const QString& voltage, const QString& frequency,
              const QString& loadKind, const QString& load, const QString& wantedKind, const QString& wanted) {
    TypeInto(Box(window, QStringLiteral("voltage")), voltage);
    TypeInto(Box(window, QStringLiteral("frequency")), frequency);
    Choose(window, LoadButton(loadKind));
    TypeInto(Box(window, QStringLiteral("load")), loadKind == QLatin1String("none") ? QString() : load);
    Choose(window, wantedKind == QLatin1String("share") ? QStringLiteral("wantedShare") : QStringLiteral("wantedPower"));
    TypeInto(Box(window, QStringLiteral("wanted")), wanted);
}

QStringList TableArguments(const QString& voltage, const QString& frequency, const QString& loadKind,
                           const QString& load) {
    QStringList arguments{QStringLiteral("-u"), voltage, QStringLiteral("-f"), frequency};
    if (!LoadOption(loadKind).isEmpty()) arguments << LoadOption(loadKind) << load;
    return arguments;
}

QByteArray RunTable(const QStringList& arguments, QString* error) {
    return FinishTable(*StartTable(arguments), error);
}

std::unique_ptr<QProcess> StartTable(const QStringList& arguments) {
    auto table = std::make_unique<QProcess>();
    table->start(QStringLiteral(TARVEL_TABLE_PROGRAM), arguments);
    return table;
}

QByteArray FinishTable(QProcess& table, QString* error, int timeoutMs) {
    // It may have ended already, seen by an event loop that ran meanwhile.
    if (table.state() != QProcess::NotRunning) table.waitForFinished(timeoutMs);
    if (table.state() != QProcess::NotRunning || table.error() != QProcess::UnknownError ||
        table.exitStatus() != QProcess::NormalExit || table.exitCode() != 0) {
        *error = QStringLiteral("tarvel-table %1: status %2, %3")
                     .arg(table.arguments().join(QLatin1Char(' ')))
                     .arg(table.exitCode())
                     .arg(QString::fromUtf8(table.readAllStandardError()));
        return {};
    }
    return table.readAllStandardOutput();
}

QStringList TextTableLines(const QByteArray& text) {
    const QString all = QString::fromUtf8(text);
    return all.left(all.indexOf(QStringLiteral("\n\n"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList TextTableHeadings(const QStringList& lines, qsizetype count) {
    // Each part of a line by the place where it ends.
    const auto parts = [](const QString& line) {
        QList<std::pair<qsizetype, QString>> found;
        static const QRegularExpression part(QStringLiteral("\\S+(?: \\S+)*"));
        for (auto it = part.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            found.append({m.capturedEnd(), m.captured()});
        }
        return found;
    };
    QList<std::pair<qsizetype, QString>> columns = parts(lines.value(count - 1));
    for (qsizetype k = count - 1; k-- > 0;)
        for (const auto& [end, part] : parts(lines[k]))
            for (auto& column : columns)
                if (column.first == end) column.second = part + QLatin1Char(' ') + column.second;
    QStringList headings;
    for (const auto& column : columns) headings << column.second;
    return headings;
}

QStringList TextRowValues(const QByteArray& text) {
    const QStringList lines = TextTableLines(text);
    if (lines.size() < 2) return {};
    return lines.back().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void FinderTest::init() {
    window_ = OpenFinder();
    QVERIFY2(window_, "the window did not become active");
}

void FinderTest::cleanup() { window_.reset(); }

}  // namespace tarvel::testing
