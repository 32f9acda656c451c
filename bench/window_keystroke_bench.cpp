// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke in the real window, from the key event until the boxes it
// changed are repainted: with short texts, and with 10,000 to 1,000,000
// characters in the box typed into. A frame is 16 ms. The platform is the
// one given (QT_QPA_PLATFORM, -platform), else offscreen; under Xvfb with
// -platform xcb it is the window as the program shows it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

#include "controls.h"
#include "form_tarvel.h"

namespace tarvel {
namespace {

TextBox* BoxNamed(const FormTarvel& form, const char* name) {
    return form.findChild<TextBox*>(QString::fromLatin1(name));
}

// A complete calculation is on screen, and the box has the focus with the
// caret at the end of text, pasted there through the clipboard.
std::unique_ptr<FormTarvel> WindowReadyToType(const char* box_name, const QString& text) {
    auto form = std::make_unique<FormTarvel>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    for (auto [name, value] : {std::pair{"Text3", "100"}, {"Text7", "60"}, {"Text5", "60"}}) {
        TextBox* box = BoxNamed(*form, name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(value));
    }
    TextBox* box = BoxNamed(*form, box_name);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    return form;
}

// Each iteration types a digit and the next one deletes it again; both
// change the box's text and every result.
void KeystrokeUntilRepainted(benchmark::State& state, const char* box_name, qsizetype length) {
    const auto form = WindowReadyToType(box_name, QString(length, QLatin1Char('5')));
    if (!form) {
        state.SkipWithError("the window was not shown");
        return;
    }
    TextBox* box = BoxNamed(*form, box_name);
    // The length the case is named after, not what a limit left of it.
    if (box->text().size() != length || form->calculator().Text(*FieldByName(box_name)).size() != std::size_t(length)) {
        state.SkipWithError("the box does not hold the whole text");
        return;
    }
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(box, type ? Qt::Key_1 : Qt::Key_Backspace);
        QApplication::processEvents();  // delivers the repaint of what changed
        type = !type;
    }
    state.counters["characters"] = double(length);
}

BENCHMARK_CAPTURE(KeystrokeUntilRepainted, Text3_short, "Text3", 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeUntilRepainted, Text2_10000_chars, "Text2", 10'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeUntilRepainted, Text2_32767_chars, "Text2", 32'767)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeUntilRepainted, Text2_100000_chars, "Text2", 100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeUntilRepainted, Text5_100000_chars, "Text5", 100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeUntilRepainted, Text2_1000000_chars, "Text2", 1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvel
