// Tarvel: opens the calculator window; closing it ends the program.
#include <QApplication>

#include "form_tarvel.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarvel::FormTarvel window;
    window.show();
    return QApplication::exec();
}
