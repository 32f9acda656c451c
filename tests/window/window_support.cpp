#include "window_support.h"

#include <QTest>

namespace tarvel::testing {

std::unique_ptr<FormTarvel> OpenWindow() {
    auto form = std::make_unique<FormTarvel>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    return form;
}

QWidget* Control(const FormTarvel& form, const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

TextBox* Box(const FormTarvel& form, Field field) {
    const std::string_view name = Name(field);
    return form.findChild<TextBox*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

QString CoreText(const FormTarvel& form, Field field) {
    return QString::fromStdString(form.calculator().Text(field));
}

QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

void TypeIntoFocus(const QString& text) {
    QWidget* w = QApplication::focusWidget();
    if (w) QTest::keyClicks(w, text);
}

bool BoxesMirrorCore(const FormTarvel& form, QString* mismatch) {
    for (Field field : kAllFields) {
        if (Box(form, field)->text() != CoreText(form, field)) {
            if (mismatch)
                *mismatch = QStringLiteral("%1 shows \"%2\", the calculator holds \"%3\"")
                                .arg(Box(form, field)->objectName(), Box(form, field)->text(),
                                     CoreText(form, field));
            return false;
        }
    }
    return true;
}

}  // namespace tarvel::testing
