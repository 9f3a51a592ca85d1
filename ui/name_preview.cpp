// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/name_preview.h"

#include "files/messages.h"
#include "platform/script_editor.h"
#include "script/timeline.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

namespace vexlume {

namespace {

constexpr int kRestMilliseconds = 400;
constexpr int kAfterClickMilliseconds = 4000;
constexpr int kPadding = 8;
constexpr int kGap = 12; // between the point and the box
constexpr int kWarningWidth = 300;
constexpr QRgb kWarningText = 0xFFFFD060;

QFont nameFont(QFont font) {
    font.setPointSizeF(18);
    return font;
}

QFont warningFont(QFont font) {
    font.setPointSizeF(11);
    return font;
}

// The most of a line read for its preview: its name's first characters and the codes between
// them, whatever the line's length.
constexpr std::size_t kMostLineUnits = 16 * 1024;

// The start of the line's name in its colours, if it is a set name line.
std::optional<NameStart> nameOf(ScriptBuffer::LineStart line) {
    std::u16string &text = line.text;
    if (!line.whole && !text.empty() && text.back() == u'^')
        text.pop_back(); // its digit may be past the cut
    const std::optional<std::size_t> start = nameStart(text);
    if (!start)
        return std::nullopt;
    NameStart name =
        colourNameStart(std::u16string_view(text).substr(*start), ColouredName::kMostShown);
    name.cut = name.cut || !line.whole;
    return name;
}

} // namespace

NamePreview::NamePreview(ScriptEditor *editor)
    : QWidget(editor, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                          Qt::WindowDoesNotAcceptFocus)
    , editor_(editor)
    , viewport_(editor->viewport())
    , nameFont_(nameFont(font()))
    , hideTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("namePreview"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hideTimer_->setObjectName(QStringLiteral("afterClick"));
    hideTimer_->setSingleShot(true);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);

    editor->watchMouseRest(kRestMilliseconds);
    connect(editor, &ScriptEditor::mouseRested, this, &NamePreview::mouseRested);
    connect(editor, &ScriptEditor::mouseRestEnded, this, [this] {
        if (fromRest_)
            hide();
    });
    // What it shows may be gone: Clear, Create script, Open, undo.
    connect(editor, &ScriptEditor::textChanging, this, [this] {
        if (!puttingCode_ && isVisible())
            hide();
    });
    editor->installEventFilter(this);
    viewport_->installEventFilter(this);
}

std::u16string NamePreview::codeWarning(const std::u16string &lineBefore) const {
    const std::u16string after = editor_->buffer().lineAtCaret(kMostLineUnits).text;
    if (nameStart(lineBefore) && !nameStart(after))
        return messages::codeInsideCommand();
    const std::optional<std::u16string_view> waitBefore = waitCommand(lineBefore);
    if (waitBefore && waitCommand(after) != waitBefore)
        return messages::codeInsideWait();
    return {};
}

void NamePreview::showAfterClick(const std::function<void()> &putCode) {
    const std::u16string lineBefore = editor_->buffer().lineAtSelStart(kMostLineUnits).text;
    {
        const QScopedValueRollback putting(puttingCode_, true);
        putCode();
    }
    const QRect line = editor_->caretPoint();
    const QPoint at(line.x(), line.y() + line.height());
    const std::optional<NameStart> name = nameOf(editor_->buffer().lineAtCaret(kMostLineUnits));
    fromRest_ = false;
    if (const std::u16string warning = codeWarning(lineBefore); !warning.empty())
        showWarning(QString::fromStdU16String(warning), line, at);
    else if (name && (!name->spans.empty() || name->cut))
        showName(*name, line, at);
    else
        return hide();
    hideTimer_->start(kAfterClickMilliseconds);
}

void NamePreview::tell(const QString &note) {
    const QRect line = editor_->caretPoint();
    fromRest_ = false;
    showWarning(note, line, QPoint(line.x(), line.y() + line.height()));
    hideTimer_->start(kAfterClickMilliseconds);
}

void NamePreview::mouseRested(std::size_t position, QPoint at) {
    const std::optional<NameStart> name =
        nameOf(editor_->buffer().lineAt(position, kMostLineUnits));
    // Not over a window at the back, nor for a name that shows nothing.
    if (!editor_->window()->isActiveWindow() || !name || (name->spans.empty() && !name->cut))
        return hide();
    fromRest_ = true;
    hideTimer_->stop();
    showName(*name, editor_->pointAt(position), at);
}

qreal NamePreview::widest() const {
    return editor_->viewport()->screen()->availableGeometry().width() - 2 * kPadding;
}

void NamePreview::showName(const NameStart &start, QRect line, QPoint at) {
    ColouredName name(start.spans, nameFont_, &shapes_, {widest(), start.cut});
    const QSize size = (name.size() + QSizeF(2 * kPadding, 2 * kPadding)).toSize();
    setAccessibleName(name.plainText());
    name_ = std::move(name);
    warning_.clear();
    place(line, at, size);
}

void NamePreview::showWarning(const QString &warning, QRect line, QPoint at) {
    warning_ = warning;
    name_.reset();
    const QRect text =
        QFontMetrics(warningFont(font()))
            .boundingRect(QRect(0, 0, kWarningWidth, 1000), Qt::TextWordWrap, warning_);
    setAccessibleName(warning_);
    place(line, at, text.size() + QSize(2 * kPadding, 2 * kPadding));
}

void NamePreview::place(QRect line, QPoint at, QSize size) {
    QWidget *viewport = editor_->viewport();
    QPoint topLeft = viewport->mapToGlobal(QPoint(at.x() + kGap, line.y() - size.height()));
    const QRect screen = viewport->screen()->availableGeometry();
    const bool wasVisible = isVisible();
    const int lineTop = viewport->mapToGlobal(line.topLeft()).y();
    if (wasVisible && lineTop == placedOver_) {
        // Still over the same line: it stays where it is instead of stepping along with each
        // code put in (and the window system moving a window costs more than painting it).
        topLeft.setX(x());
    } else if (topLeft.x() + size.width() > screen.right() + 1) {
        // No room on the right: on the left.
        topLeft.setX(viewport->mapToGlobal(at).x() - kGap - size.width());
    }
    placedOver_ = lineTop;
    topLeft.setX(std::clamp(topLeft.x(), screen.left(),
                            std::max(screen.left(), screen.right() + 1 - size.width())));
    topLeft.setY(std::max(topLeft.y(), screen.top()));
    setGeometry(QRect(topLeft, size));
    update();
    if (!wasVisible) { // a window shown is on top; shown again in place, it stays so
        show();
        raise();
        // Told again once shown that input passes through it: told only before, X11 gave it the
        // first press over it, so a click meant for a field under it did nothing.
        if (QWindow *shown = windowHandle()) {
            shown->setFlag(Qt::WindowTransparentForInput, false);
            shown->setFlag(Qt::WindowTransparentForInput, true);
        }
    }
    // Told again when it shows other text in place, as a screen reader reads a new tooltip.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this,
                               wasVisible ? QAccessible::NameChanged : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

void NamePreview::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kNameBackground));
    if (name_) {
        name_->paint(painter, QPointF(kPadding, kPadding));
        return;
    }
    painter.setPen(QColor(kWarningText));
    painter.setFont(warningFont(font()));
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding), Qt::TextWordWrap,
                     warning_);
}

void NamePreview::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        nameFont_ = nameFont(font());
    QWidget::changeEvent(event);
}

void NamePreview::keepThroughPressesOn(const QList<QWidget *> &widgets) {
    keptThrough_ = widgets;
}

void NamePreview::showEvent(QShowEvent *event) {
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void NamePreview::hideEvent(QHideEvent *event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

// A press anywhere in the window, or one the window system gave the preview itself.
bool NamePreview::pressGoesThrough(QObject *watched) const {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return watched == windowHandle();
    return widget == this ||
           (widget->window() == editor_->window() && !keptThrough_.contains(widget));
}

bool NamePreview::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress && pressGoesThrough(watched))
        hide();
    if (watched != editor_ && watched != viewport_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::FocusOut:
    case QEvent::Hide: // the window hidden or minimised too
    case QEvent::WindowDeactivate:
        hide();
        break;
    case QEvent::Leave: // the pointer gone from the line it rested on
        if (fromRest_ && watched == viewport_)
            hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vexlume
