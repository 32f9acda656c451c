// SPDX-License-Identifier: GPL-3.0-or-later
// The single-line text box of both windows, the calculator's and the
// finder's: Qt's line edit with its context menu in Russian, like the rest
// of the calculator's window (or in the finder's language), a maximum length counted in whole characters, no limit of
// its own where none is set, only text the calculator holds as it is
// (text_rules.h), and an undo history of bounded size, so that no number of
// pastes makes a box hold more than a few megabytes.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace tarvel {

class TextRules;

class TextBox final : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // Whether the context menus load Qt's Russian texts themselves (the
    // calculator's, Russian by design, and the default) or show whatever
    // translation of Qt the program has installed (the finder's, in the
    // language it decided at its start).
    static void setRussianContextMenu(bool russian);

    // The most characters (Unicode code points, as the calculator counts
    // them) that typing, pasting or dropping leaves in the box; 0: no limit.
    void setCharacterLimit(int limit);
    int characterLimit() const;

    // Qt's undo history keeps about 20 bytes for every UTF-16 unit that an
    // edit inserts or removes. An edit of more units than kLargeEdit is made
    // without it (undo then starts again from the text it leaves), and the
    // history is dropped whenever what it holds passes kHistoryBudget units:
    // together under 3 MB a box, while ordinary edits keep their undo.
    static constexpr qsizetype kLargeEdit = 16 * 1024;
    static constexpr qsizetype kHistoryBudget = 64 * 1024;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool keyEditedHere(QKeyEvent* event, const QString& typed);
    void pasteFrom(QClipboard::Mode mode);
    void pasteClipboard();
    void insertPasted(const QString& pasted, bool from_clipboard);
    void cutSelection();
    void removeSelection();
    QString fitting(const QString& inserted) const;
    void replaceSelectionWithoutHistory(const QString& text);
    template <class QtEdit>
    void countedEdit(qsizetype inserted, QtEdit&& edit);
    void dropHistory();

    // The limit in whole characters, which Qt checks after every edit too.
    TextRules* rules_ = nullptr;
    // What Qt's history holds since it was last emptied, in UTF-16 units, as
    // the edits made since then tell it: an estimate that errs on the high side.
    qsizetype recorded_ = 0;
    quint64 changes_ = 0;
};

}  // namespace tarvel
