#pragma once

#include "editor_script_buffer.h"

#include <Qsci/qsciscintilla.h>

// The script editor: a plain multi-line text box of red text on black, with no code-editor
// decoration. Its text is exactly what was typed, set or opened, line ends included.
class ScriptEditor : public QsciScintilla {
    Q_OBJECT

public:
    explicit ScriptEditor(QWidget *parent = nullptr);

    ScriptBuffer &buffer() { return buffer_; }
    const ScriptBuffer &buffer() const { return buffer_; }
    const EditorScriptBuffer &script() const { return buffer_; }

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    EditorScriptBuffer buffer_{*this};
};
