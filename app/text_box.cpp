// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "text_rules.h"
#include "text_positions.h"

namespace tarvel {
namespace {

// Whether the context menu loads Qt's Russian texts itself.
bool russianContextMenu = true;

// Qt's own texts (the context menu) in Russian. Loaded when the first
// context menu is asked for, so that start-up does not pay for it.
void loadQtTranslation() {
    if (!russianContextMenu) return;
    static const bool loaded = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        const bool found = translator->load(QLocale(QLocale::Russian, QLocale::Russia),
                                            QStringLiteral("qtbase"), QStringLiteral("_"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (found)
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
        return found;
    }();
    (void)loaded;
}

// The text that a key types, by the rule of Qt's line edit; empty for a key
// that types nothing.
QString typedBy(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return {};
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) return text;
    const Qt::KeyboardModifiers m = event.modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier)) return {};
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse) return text;
    if (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) return text;
    return {};
}

}  // namespace

void TextBox::setRussianContextMenu(bool russian) { russianContextMenu = russian; }

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // The most that Qt takes, in place of its default of 32,767 units: a box
    // without a maximum in the design keeps all of a paste.
    setMaxLength(std::numeric_limits<int>::max());
    rules_ = new TextRules(0, this);
    setValidator(rules_);
    connect(this, &QLineEdit::textChanged, this, [this] { ++changes_; });
}

void TextBox::setCharacterLimit(int limit) { rules_->setLimit(std::size_t(std::max(limit, 0))); }

int TextBox::characterLimit() const { return int(rules_->limit()); }

// ---- Where text comes in ------------------------------------------------------------

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the X11 selection, as in Qt's line edit.
        const bool selection = event->key() == Qt::Key_Insert &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString typed = typedBy(*event);
    const QString fits = fitting(typed);
    if (!typed.isEmpty() && fits.isEmpty()) {
        event->accept();  // a full box takes no more, as with Qt's own limit
        return;
    }
    if (keyEditedHere(event, fits)) {
        event->accept();
        return;
    }
    if (fits.size() < typed.size()) {
        QKeyEvent shorter(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), fits,
                          event->isAutoRepeat(), event->count());
        countedEdit(fits.size(), [&] { QLineEdit::keyPressEvent(&shorter); });
        event->setAccepted(shorter.isAccepted());
        return;
    }
    countedEdit(typed.size(), [&] { QLineEdit::keyPressEvent(event); });
}

// A key that would remove or replace more than kLargeEdit units: made here,
// as Qt's line edit would make it, but without its history.
bool TextBox::keyEditedHere(QKeyEvent* event, const QString& typed) {
    if (text().size() + typed.size() <= kLargeEdit) return false;
    bool copies = false;
    if (!typed.isEmpty()) {
        // Typed in place of the selection.
    } else if (event->matches(QKeySequence::Cut)) {
        copies = true;
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        const int rest = int(text().size()) - cursorPosition();
        if (rest <= kLargeEdit) return false;
        setSelection(cursorPosition(), rest);
        copies = true;
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        selectAll();
        copies = true;
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!hasSelectedText()) cursorWordForward(true);  // what Qt would delete
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!hasSelectedText()) cursorWordBackward(true);
    } else if (!event->matches(QKeySequence::Delete) &&
               !(event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier))) {
        return false;
    }
    if (selectionLength() + typed.size() <= kLargeEdit) return false;
    if (copies) copy();
    replaceSelectionWithoutHistory(typed);
    return true;
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    countedEdit(event->commitString().size(), [&] { QLineEdit::inputMethodEvent(event); });
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        // The X11 selection, pasted at the caret, as Qt's line edit does.
        deselect();
        insertPasted(clipboard->text(QClipboard::Selection), false);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData() ? event->mimeData()->text() : QString();
    if (!isReadOnly() && event->source() != this && dropped.size() > kLargeEdit) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        event->acceptProposedAction();
        replaceSelectionWithoutHistory(fitting(dropped));
        return;
    }
    // The rest as Qt does it; the character limit cuts what does not fit.
    countedEdit(dropped.size(), [&] { QLineEdit::dropEvent(event); });
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    loadQtTranslation();
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    // Cut, paste and delete go through the box's own edits, which keep its
    // limit and its history's bound. Qt's actions have no names; their texts
    // start with Qt's own captions, in whatever language is loaded.
    const auto caption = [](const char* source) { return QCoreApplication::translate("QLineEdit", source); };
    const std::pair<QString, void (TextBox::*)()> ours[] = {
        {caption("Cu&t"), &TextBox::cutSelection},
        {caption("&Paste"), &TextBox::pasteClipboard},
        {caption("Delete"), &TextBox::removeSelection},
    };
    for (QAction* action : menu->actions()) {
        for (const auto& [text, edit] : ours) {
            if (action->isSeparator() || action->menu() || !action->text().startsWith(text)) continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, edit);
            break;
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- The edits ----------------------------------------------------------------------

void TextBox::pasteFrom(QClipboard::Mode mode) {
    insertPasted(QGuiApplication::clipboard()->text(mode), mode == QClipboard::Clipboard);
}

void TextBox::pasteClipboard() { pasteFrom(QClipboard::Clipboard); }

void TextBox::insertPasted(const QString& pasted, bool from_clipboard) {
    if (isReadOnly() || (pasted.isEmpty() && !hasSelectedText())) return;
    const QString fits = fitting(pasted);
    if (selectionLength() + fits.size() > kLargeEdit) {
        replaceSelectionWithoutHistory(fits);
        return;
    }
    // Qt's own paste where all of it fits: it makes the paste an undo step
    // of its own.
    countedEdit(fits.size(), [&] {
        if (from_clipboard && fits.size() == pasted.size())
            paste();
        else
            insert(fits);
    });
}

void TextBox::cutSelection() {
    if (!hasSelectedText()) return;
    copy();
    removeSelection();
}

void TextBox::removeSelection() {
    if (isReadOnly() || !hasSelectedText()) return;
    if (selectionLength() > kLargeEdit)
        replaceSelectionWithoutHistory({});
    else
        countedEdit(0, [this] { del(); });
}

QString TextBox::fitting(const QString& inserted) const {
    if (rules_->limit() == 0 || inserted.isEmpty()) return inserted;
    const QString now = text();
    const QString selected = selectedText();
    const std::size_t kept = charsBefore(now, now.size()) - charsBefore(selected, selected.size());
    return fittingStart(inserted, kept, rules_->limit());
}

void TextBox::replaceSelectionWithoutHistory(const QString& text) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString next = this->text();
    next.replace(start, selectionLength(), text);
    setText(next);  // Qt's setText starts the history afresh
    setCursorPosition(start + int(text.size()));
    recorded_ = 0;
}

template <class QtEdit>
void TextBox::countedEdit(qsizetype inserted, QtEdit&& edit) {
    const qsizetype before = text().size();
    const qsizetype replaced = selectionLength();
    const quint64 changes = changes_;
    edit();
    if (changes_ == changes) return;
    recorded_ += std::max({std::abs(text().size() - before), replaced + inserted, qsizetype(1)});
    if (recorded_ > kHistoryBudget) dropHistory();
}

void TextBox::dropHistory() {
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setText(text());  // the same text: no change to report, and an empty history
    if (length > 0)
        cursor == start ? setSelection(start + length, -length) : setSelection(start, length);
    else
        setCursorPosition(cursor);
    recorded_ = 0;
}

}  // namespace tarvel
