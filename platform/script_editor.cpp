#include "script_editor.h"

ScriptEditor::ScriptEditor(QWidget *parent)
    : QsciScintilla(parent) {
    setUtf8(true);
    // Enter writes the same line end as the rest of the script; line ends already in the text
    // are kept as they are.
    setEolMode(EolWindows);
    setWrapMode(WrapWord);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SendScintilla(SCI_SETHSCROLLBAR, 0L);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    setFolding(NoFoldStyle);
    setAutoCompletionSource(AcsNone);
    setBraceMatching(NoBraceMatch);
    setCaretLineVisible(false);
    setAutoIndent(false);

    setFont(QFont());
    setPaper(Qt::black);
    setColor(QColor(0xFF, 0, 0));
    setCaretForegroundColor(Qt::white);
    setCaretWidth(2);
    setSelectionBackgroundColor(QColor(0x3A, 0x6E, 0xD0));
    setSelectionForegroundColor(Qt::white);
}
