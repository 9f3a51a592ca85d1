// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/name_preview.h"

#include "platform/script_editor.h"
#include "script/name_colours.h"

#include <QToolTip>

namespace vexlume {

namespace {

constexpr int kDwellMilliseconds = 400;
constexpr int kAfterClickMilliseconds = 4000;

// Large on dark grey, so that every colour, black among them, can be told apart.
QString html(const std::vector<ColouredSpan> &spans) {
    QString text = QStringLiteral("<table style=\"background-color:#303030\" cellpadding=\"8\">"
                                  "<tr><td style=\"white-space:pre; font-size:18pt\">");
    for (const ColouredSpan &span : spans)
        text += QStringLiteral("<span style=\"color:#%1\">%2</span>")
                    .arg(span.rgb, 6, 16, QLatin1Char('0'))
                    .arg(QString::fromStdU16String(span.text).toHtmlEscaped());
    return text + QStringLiteral("</td></tr></table>");
}

} // namespace

NamePreview::NamePreview(ScriptEditor *editor)
    : QObject(editor)
    , editor_(editor) {
    editor->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, kDwellMilliseconds);
    connect(editor, &QsciScintillaBase::SCN_DWELLSTART, this, &NamePreview::dwellStarted);
    connect(editor, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

void NamePreview::dwellStarted(int position, int x, int y) {
    if (position < 0) // the mouse rests away from any text
        return;
    show(position, QPoint(x, y), -1); // the toolkit puts the tip below the mouse
}

void NamePreview::showAtCaret() {
    const long caret = editor_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long x = editor_->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, caret);
    const long y = editor_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, caret);
    const long height = editor_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L);
    show(caret, QPoint(int(x), int(y + height)), kAfterClickMilliseconds);
}

void NamePreview::show(long position, QPoint where, int milliseconds) {
    const long line = editor_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    QString text = editor_->text(int(line));
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    const std::optional<std::vector<ColouredSpan>> spans = colourName(text.toStdU16String());
    if (!spans || spans->empty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(editor_->viewport()->mapToGlobal(where), html(*spans), editor_->viewport(),
                       {}, milliseconds);
}

} // namespace vexlume
