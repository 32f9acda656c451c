#include "form_tarvel.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>


namespace tarvel {

FormTarvel::FormTarvel(QWidget* parent)
    : QWidget(parent), controls_(BuildWindow(*this)), binding_(calculator_, controls_) {
    // Read from the resource only when the window system asks for it. On a
    // screen scaled by 2 or more QIcon also takes tarvel@2x.png beside it,
    // so that the icon stays sharp there.
    setWindowIcon(QIcon(QStringLiteral(":/tarvel/tarvel.png")));

    // Centred on the screen; no layout, so resizing moves and scales nothing.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));

    // Start-up, after every control exists and before the window is shown.
    calculator_.Load();
}

FormTarvel::~FormTarvel() = default;

void FormTarvel::keyPressEvent(QKeyEvent* event) {
    // A push button is the default button only inside a dialog; in a plain
    // window a text box passes the key on, and so it arrives here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        controls_.command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tarvel
