// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/editor_script_buffer.h"

#include <Qsci/qsciscintilla.h>

#include <functional>
#include <string_view>

namespace vexlume {

// The script editor: a plain multi-line text box of red text on black, with no code-editor
// decoration. Its text is exactly what was typed, set or opened, line ends included.
class ScriptEditor : public QsciScintilla {
    Q_OBJECT

public:
    explicit ScriptEditor(QWidget *parent = nullptr);

    EditorScriptBuffer &buffer() { return buffer_; }
    const EditorScriptBuffer &buffer() const { return buffer_; }

    // Where the caret or a position (in UTF-16 units) is in the viewport: its x, and the top and
    // height of its line.
    QRect caretPoint() const { return rect(buffer_.caretPoint()); }
    QRect pointAt(std::size_t position) const { return rect(buffer_.pointAt(position)); }
    // Raises mouseRested() once the mouse has rested this long over the text.
    void watchMouseRest(int milliseconds);
    // An entry of the editor's context menu, after its own and a separator.
    void addContextAction(QAction *action);
    // An entry of the context menu among the editor's own, after them and before the separator.
    void addEditingAction(QAction *action);

public slots:
    // A paste or a dropped text that would take the script past what it holds, or that runs out
    // of memory, is refused with refused() and leaves the text as it was.
    void paste() override;

signals:
    void refused(const QString &title, const QString &message);
    void mouseRested(std::size_t position, QPoint at); // in UTF-16 units
    void mouseRestEnded();
    // Just before the text changes in any way: typed, undone, or changed by the program.
    void textChanging();
    // Files dropped on the editor, in the order given; while anything listens, the editor does
    // not insert their names. Dropped text is inserted as always.
    void filesDropped(const QStringList &paths);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab move along the window's keyboard order instead of typing a tab, so that
    // the keyboard can leave the editor; a tab already in the text stays as it is.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    static QRect rect(ScriptBuffer::Point point) { return {point.x, point.top, 1, point.height}; }
    // Tells assistive tools where the caret and the selection are, in UTF-16 positions.
    void tellCaretAndSelection();
    // The files a drag carries, when someone takes dropped files and all it carries are files:
    // their names here, and any URL of another computer's file, which is refused.
    struct DroppedFiles {
        QStringList paths;
        QList<QUrl> elsewhere;
        bool isEmpty() const { return paths.isEmpty() && elsewhere.isEmpty(); }
    };
    DroppedFiles droppedFiles(const QMimeData *data) const;
    // Inserts text the way insert does, unless the text would overflow the script, or memory
    // runs out.
    void insertGuarded(std::u16string_view title, std::u16string_view what,
                       const std::function<QString()> &text, const std::function<void()> &insert);

    // Made before the buffer, which indexes the document's lines.
    struct UnstyledDocument {
        explicit UnstyledDocument(QsciScintillaBase &editor);
    } document_{*this};
    EditorScriptBuffer buffer_{*this};
    std::pair<long, long> toldSelection_{-1, -1};
    QList<QAction *> contextActions_;
    QList<QAction *> editingActions_;
};

} // namespace vexlume
