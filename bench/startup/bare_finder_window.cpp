// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the finder: a bare Qt 6 window of the finder's opening size
// and make-up, each control Qt's stock widget of its kind with its caption,
// in the same layouts: a menu bar with its two menus, the group boxes with
// their labels, line edits (the inputs and the results), radio buttons and
// push buttons, a table view of the table the finder opens with (11 rows
// of 3 columns), empty plain widgets where the pictures are, and a status
// bar. Qt's default font, colours and frames, the desktop's theme as the
// finder keeps it; no icon, no computing, no painting of its own. What the
// finder shows beyond this floor is its own cost.
//   tarvel-bare-finder-window [TITLE]   (default "bare Qt 6 window")
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Captions with a line edit each (and a line under it, as the finder keeps
// for a problem, where `problem`), in pairs a line.
QGroupBox* boxes(const QString& title, const QStringList& captions, bool problem, int pairs = 1) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    const int step = problem ? 2 : 1;
    for (int i = 0; i < captions.size(); ++i) {
        const int row = (i / pairs) * step;
        const int column = 2 * (i % pairs);
        grid->addWidget(new QLabel(captions[i]), row, column);
        grid->addWidget(new QLineEdit, row, column + 1);
        if (problem) grid->addWidget(new QLabel, row + 1, column, 1, 2);
    }
    return group;
}

QGroupBox* options(const QString& title, const QStringList& captions, const QString& box, bool column) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    QBoxLayout* line = column ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    for (const QString& caption : captions) line->addWidget(new QRadioButton(caption));
    qobject_cast<QRadioButton*>(line->itemAt(0)->widget())->setChecked(true);
    grid->addLayout(line, 0, 0, 1, 2);
    grid->addWidget(new QLabel(box), 1, 0);
    grid->addWidget(new QLineEdit, 1, 1);
    grid->addWidget(new QLabel, 2, 0, 1, 2);
    return group;
}

QGroupBox* picture(const QString& title) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    auto* area = new QWidget;
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area->setMinimumSize(240, 160);
    layout->addWidget(area);
    return group;
}

QGroupBox* table() {
    auto* group = new QGroupBox(QStringLiteral("Таблица шагов"));
    auto* layout = new QVBoxLayout(group);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Шаг таблицы, %")), 0, 0);
    grid->addWidget(new QLineEdit(QStringLiteral("10")), 0, 1);
    grid->addWidget(new QLabel, 1, 0, 1, 2);
    layout->addLayout(grid);
    auto* model = new QStandardItemModel(11, 3, group);
    model->setHorizontalHeaderLabels({QStringLiteral("доля, %"), QStringLiteral("угол, °"), QStringLiteral("время, мс")});
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 3; ++c) model->setItem(r, c, new QStandardItem(QString::number(r * 10 + c)));
    auto* view = new QTableView;
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(view, 1);
    auto* buttons = new QHBoxLayout;
    for (const char* caption : {"Копировать", "Сохранить CSV…", "Сохранить заголовок C…"})
        buttons->addWidget(new QPushButton(QString::fromUtf8(caption)));
    layout->addLayout(buttons);
    return group;
}

QMenuBar* menus(QWidget& window) {
    auto* bar = new QMenuBar(&window);
    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    file->addAction(QStringLiteral("&Копировать таблицу"))->setShortcut(QKeySequence::Copy);
    file->addAction(QStringLiteral("Сохранить &CSV…"))->setShortcut(QKeySequence::Save);
    file->addAction(QStringLiteral("Сохранить &заголовок C…"));
    file->addSeparator();
    file->addAction(QStringLiteral("В&ыход"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* help = bar->addMenu(QStringLiteral("&Справка"));
    help->addAction(QStringLiteral("&Руководство"))->setShortcut(QKeySequence::HelpContents);
    help->addAction(QStringLiteral("&О программе"));
    return bar;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bare Qt 6 window"));

    auto* left = new QVBoxLayout;
    left->addWidget(boxes(QStringLiteral("Сеть"), {QStringLiteral("Напряжение сети, В"), QStringLiteral("Частота сети, Гц")},
                          true, 2));
    left->addWidget(options(QStringLiteral("Нагрузка"),
                            {QStringLiteral("мощность, Вт"), QStringLiteral("ток, А"), QStringLiteral("сопротивление, Ом")},
                            QStringLiteral("Нагрузка, Вт"), false));
    left->addWidget(options(QStringLiteral("Что нужно получить"),
                            {QStringLiteral("мощность после регулировки, Вт"), QStringLiteral("долю полной мощности, %")},
                            QStringLiteral("Желаемая мощность после регулировки, Вт"), true));
    left->addWidget(boxes(QStringLiteral("Результат"),
                          {QStringLiteral("Угол отсечки, градусы"), QStringLiteral("Время отсечки, мс"),
                           QStringLiteral("Доля полной мощности, %"), QStringLiteral("Мощность после регулировки, Вт"),
                           QStringLiteral("Напряжение после регулировки, В"), QStringLiteral("Ток после регулировки, А"),
                           QStringLiteral("Мощность без регулировки P₀, Вт")},
                          false));
    left->addStretch(1);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture(QStringLiteral("Мощность в зависимости от угла отсечки")));
    pictures->addWidget(picture(QStringLiteral("Один период сети")));
    auto* lower = new QHBoxLayout;
    lower->addWidget(table(), 4);
    lower->addWidget(picture(QStringLiteral("Гармоники тока и пределы класса A")), 3);
    auto* right = new QVBoxLayout;
    right->addLayout(pictures, 1);
    right->addWidget(boxes(QStringLiteral("Что видит сеть"),
                           {QStringLiteral("Полная мощность, ВА"), QStringLiteral("Коэффициент мощности"),
                            QStringLiteral("Искажения тока (THD), %"),
                            QStringLiteral("Наибольшая нагрузка\nв пределах класса A, Вт")},
                           false, 2));
    right->addLayout(lower, 1);

    auto* outer = new QVBoxLayout(&window);
    const QMargins margins = outer->contentsMargins();
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(margins);
    top->addLayout(left, 0);
    top->addLayout(right, 1);
    outer->addLayout(top, 1);
    outer->addWidget(new QStatusBar);
    outer->setMenuBar(menus(window));
    outer->activate();
    // The finder's opening size where the screen has room for it (less a
    // window frame's allowance), never below the window's minimum.
    const QSize room = window.screen()->availableGeometry().size() - QSize(16, 48);
    window.resize(QSize(1280, 740).boundedTo(room).expandedTo(window.minimumSizeHint()));
    window.show();
    return QApplication::exec();
}
