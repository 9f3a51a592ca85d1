// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include "ui/form2.h"
#include "ui/form3.h"

#include "files/colour_names.h"
#include "files/create_script.h"
#include "files/messages.h"
#include "platform/freed_memory.h"
#include "platform/picture_box.h"
#include "platform/qt_strings.h"
#include "platform/script_editor.h"
#include "platform/system_colours.h"
#include "platform/twips.h"
#include "script/colour_palette.h"
#include "script/colour_patterns.h"
#include "script/fit_time.h"
#include "script/flash_script.h"
#include "script/line_end.h"
#include "script/script_options.h"
#include "ui/accessible_roles.h"
#include "ui/app_icon.h"
#include "ui/colour_names_dialog.h"
#include "ui/name_preview.h"
#include "ui/play_window.h"
#include "ui/swatch_box.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <limits>
#include <new>
#include <utility>

namespace vexlume {

namespace {

// The client area's size in twips, turned into pixels; the constructor adds the menu bar's height
// to it when it sizes the window.
constexpr QSize kClientSize(twipsToPixels(5985), twipsToPixels(9045));

// Works on a copy of the palette and replaces only the background and text roles, so every other
// role keeps the widget's own colour.
QPalette withColours(QPalette palette, const QColor &background, const QColor &text) {
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// Shows the one window of its kind, creating it when it is not open. A closed window may still
// wait for its deferred deletion; it is not reused.
template <typename Window> void showOnce(QPointer<Window> &window) {
    // Deleting it here clears the QPointer, so the test below makes a new window.
    if (window && !window->isVisible())
        delete window;
    if (!window) {
        window = new Window;
        // With WA_DeleteOnClose the window frees itself when it is closed, and the QPointer turns
        // null, which is what the test above relies on.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Shown, raised and activated in this order, a window that was just made and one already open
    // both come to the front with the keyboard.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// The services are made in the initializer list with this window as their parent window, so the
// prompts and the file dialog exist before any widget or handler that uses them.
Form1::Form1(const ServicesFactory &makeServices, QWidget *parent)
    : QMainWindow(parent)
    , services_(makeServices(this)) {
    installAccessibleRoles();
    // The leading spaces are the design's, in every language.
    setWindowTitle(QStringLiteral("  ") + tr("Vexlume 2 Flashing Name Script Maker"));
    setWindowIcon(appIcon());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    // The frames in createOptions build their palette from this one after it is set.
    client->setPalette(withColours(client->palette(), colourOf(SystemColour::MenuText), kRed));
    setCentralWidget(client);

    // There is no layout: each create call gives its widgets fixed twips rectangles.
    createMenus();
    createBanner(client);
    createSwatches(client);
    createOptions(client);

    Text1 = new ScriptEditor(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("Script"));
    Text1->setGeometry(twipsRect(120, 4320, 5775, 4575));
    // Made after the swatches because it is handed their list, and a press on a listed widget
    // leaves the preview showing.
    preview_ = new NamePreview(Text1);
    preview_->keepThroughPressesOn({swatches_.cbegin(), swatches_.cend()});
    createContextActions();
    // Once the drop is over, so that a message about a file does not hold up the drag's source.
    connect(Text1, &ScriptEditor::filesDropped, this, &Form1::openFiles, Qt::QueuedConnection);
    // The title and message are converted to UTF-16 strings for the prompts. The connection is
    // queued like the one above.
    connect(
        Text1, &ScriptEditor::refused, this,
        [this](const QString &title, const QString &message) {
            services_.prompts->error(title.toStdU16String(), message.toStdU16String());
        },
        Qt::QueuedConnection);

    // Comes after every focusable widget exists, since the tab order links them.
    orderTabs();
    Text1->setFocus();
    // The central widget sits below the menu bar, so the window is the client's height plus the
    // bar's hinted height.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
}

// Help, About and Play are made with no parent, so destroying this window does not take them
// along, and they are deleted here. Each QPointer is null once its window has closed and freed
// itself, and deleting null does nothing.
Form1::~Form1() {
    delete about_;
    delete help_;
    delete play_;
}

void Form1::createMenus() {
    // Pairs the fixed object name, the caption to translate and the member handler that its action
    // triggers.
    struct Item {
        const char *name;
        const char *caption;
        void (Form1::*handler)();
    };
    // The titles and captions are translated at run time by tr, and the object names keep the
    // untranslated text.
    const auto addMenu = [this](const char *name, std::initializer_list<Item> items) {
        QMenu *menu = menuBar()->addMenu(tr(name));
        menu->setObjectName(QString::fromLatin1(name));
        for (const Item &item : items) {
            QAction *action = menu->addAction(tr(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            // triggered carries a checked flag that these handlers do not take, and Qt drops that
            // extra argument.
            connect(action, &QAction::triggered, this, item.handler);
        }
    };
    // The menus' names are their captions in English, translated when shown.
    addMenu(QT_TR_NOOP("File"), {{"Open", QT_TR_NOOP("Open"), &Form1::OpenClick},
                                 {"save", QT_TR_NOOP("Save As"), &Form1::saveClick}});
    addMenu(QT_TR_NOOP("Edit"), {{"select", QT_TR_NOOP("Select all"), &Form1::selectClick},
                                 {"clear", QT_TR_NOOP("Clear"), &Form1::clearClick},
                                 {"clear2", QT_TR_NOOP("Clear selected"), &Form1::clear2Click},
                                 {"create", QT_TR_NOOP("Create script"), &Form1::createClick}});
    addMenu(QT_TR_NOOP("Help"), {{"contents", QT_TR_NOOP("Help"), &Form1::contentsClick},
                                 {"about", QT_TR_NOOP("About"), &Form1::aboutClick}});
}

// The commands beyond the menus live at the end of the editor's context menu; the copies go
// with the editor's own Copy.
void Form1::createContextActions() {
    const auto action = [this](const QString &caption, const char *name, void (Form1::*handler)()) {
        // Each action has this window as its parent, so the editor's menus only refer to it and it
        // is freed with the window.
        auto *made = new QAction(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    Text1->addEditingAction(action(tr("Copy script"), "copyScript", &Form1::copyScriptClick));
    Text1->addEditingAction(
        action(tr("Copy console lines"), "copyConsoleLines", &Form1::consoleLinesClick));
    Text1->addContextAction(action(tr("Colour names…"), "colourNames", &Form1::colourNamesClick));
    Text1->addContextAction(action(tr("Play script"), "playScript", &Form1::playClick));
}

void Form1::createBanner(QWidget *client) {
    // A little wider than the window, so its right edge is cut off. It takes the focus in its
    // place in the keyboard order, like every picture box, and does nothing when clicked.
    // A high-density screen gets the double-resolution picture, which stays sharp there.
    const bool dense = client->devicePixelRatioF() > 1;
    QPixmap picture = builtInPicture(dense ? QStringLiteral(":/assets/banner@2x.ppm")
                                           : QStringLiteral(":/assets/banner.ppm"));
    // A ratio of 2 gives the double-size picture the same logical size as the plain one, so the
    // one rectangle below fits both.
    picture.setDevicePixelRatio(dense ? 2 : 1);
    Picture1 = new PictureBox(picture, client);
    announceAsPicture(Picture1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(tr("Banner"));
    // The box is 6015 twips wide and the client is 5985, so 30 twips of the banner are cut off on
    // the right.
    Picture1->setGeometry(twipsRect(0, 0, 6015, 2175));
}

void Form1::createSwatches(QWidget *client) {
    // There is one box per palette entry, in palette order; the left edge comes from the entry,
    // and all boxes share one top and one square size.
    for (const ColourSwatch &swatch : kPalette) {
        // A bitmap a little larger than its box, which cuts it off.
        PictureBox *box =
            makeSwatchBox(swatch, QSize(33, 25), tr("Puts its code in at the caret"), client);
        box->setGeometry(
            twipsRect(swatch.leftTwips, kSwatchTopTwips, kSwatchSizeTwips, kSwatchSizeTwips));
        // Each lambda captures its own swatch's code, which swatchClick hands on to the preview.
        connect(box, &PictureBox::clicked, this, [this, code = swatch.code] { swatchClick(code); });
        // Appended in palette order, which both orderTabs and the preview's list of kept widgets
        // follow.
        swatches_.append(box);
    }
}

void Form1::createOptions(QWidget *client) {
    // One palette is shared by all the frames: button-text colour behind red captions, built on
    // the client's palette.
    const QPalette framePalette =
        withColours(client->palette(), colourOf(SystemColour::ButtonText), kRed);
    // framePalette is captured by reference, and it is used only while createOptions runs.
    const auto addFrame = [&](QWidget *parent, const char *name, const QString &caption,
                              QRect geometry) {
        auto *frame = new QGroupBox(caption, parent);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setAutoFillBackground(true);
        frame->setPalette(framePalette);
        frame->setGeometry(geometry);
        return frame;
    };
    // The four option frames go inside Frame1, so their rectangles are relative to it.
    QGroupBox *options = addFrame(client, "Frame1", tr("Vexlume Script Maker Options"),
                                  twipsRect(120, 3120, 5775, 1095));
    const auto addField = [&](const char *frameName, const QString &caption, QRect frameGeometry,
                              const char *name, const QString &text, int width) {
        QGroupBox *frame = addFrame(options, frameName, caption, frameGeometry);
        // Read with its own caption: the toolkit names a frame inside a frame after the outer one.
        frame->setAccessibleName(caption);
        auto *field = new QLineEdit(text, frame);
        field->setObjectName(QString::fromLatin1(name));
        // Keeps all that is typed or pasted; the toolkit would cut it at 32767 characters.
        field->setMaxLength(std::numeric_limits<int>::max());
        // The fields keep the toolkit's own colours, not the frame's.
        field->setPalette(QApplication::palette(field));
        // Each field sits at the same place inside its own frame, and only its width differs.
        field->setGeometry(twipsRect(120, 240, width, 285));
        return field;
    };

    // Text2 to Text5 start with the default clan tag, name, steps and wait, in the same order that
    // options() reads them back.
    const ScriptOptions defaults = defaultOptions();
    Text2 = addField("Frame3", tr("Clan tag"), twipsRect(120, 360, 1335, 615), "Text2",
                     qtString(defaults.clanTag), 1095);
    Text3 = addField("Frame2", tr("Name"), twipsRect(1560, 360, 1335, 615), "Text3",
                     qtString(defaults.name), 1095);
    Text4 = addField("Frame4", tr("Steps"), twipsRect(3000, 360, 1335, 615), "Text4",
                     qtString(defaults.steps), 1095);
    // Wait is 120 twips narrower than the others, so the row ends at 4440 + 1215 = 5655 of
    // Frame1's 5775.
    Text5 = addField("Frame5", tr("Wait"), twipsRect(4440, 360, 1215, 615), "Text5",
                     qtString(defaults.wait), 975);
}

void Form1::orderTabs() {
    // Focus runs editor, clan tag, name, steps, banner, wait, and then the swatches from left to
    // right.
    QList<QWidget *> order{Text1, Text2, Text3, Text4, Picture1, Text5};
    for (PictureBox *swatch : swatches_)
        order.append(swatch);
    // Starting at 1 links each widget to the one before it, so n widgets make n−1 links.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

ScriptOptions Form1::options() const {
    // The field values are given by position, in the order clan tag, name, steps, wait.
    return {Text2->text().toStdU16String(), Text3->text().toStdU16String(),
            Text4->text().toStdU16String(), Text5->text().toStdU16String()};
}

void Form1::OpenClick() {
    // Read before the open puts text in, since only an open into an empty editor may mark it
    // unmodified.
    const bool wasEmpty = Text1->buffer().length() == 0;
    keepOpenedFileSaved(wasEmpty, OpenScriptFile(Text1->buffer(), services_.use()));
    returnFreedMemory();
}

void Form1::openFiles(const QStringList &paths) {
    for (const QString &path : paths) {
        // Read afresh for each file. When two files go into an empty editor, the first may leave
        // it unmodified, and the second is appended to text that is already there.
        const bool wasEmpty = Text1->buffer().length() == 0;
        // Made absolute against the current directory, so a relative command-line path names the
        // same file.
        const std::u16string absolute = QFileInfo(path).absoluteFilePath().toStdU16String();
        keepOpenedFileSaved(wasEmpty, appendScriptFile(Text1->buffer(), absolute, services_.use()));
    }
    returnFreedMemory();
}

void Form1::keepOpenedFileSaved(bool editorWasEmpty, FileOutcome outcome) {
    // A file appended to existing text, or an open that did not finish, leaves the modified flag
    // as it was.
    if (editorWasEmpty && outcome == FileOutcome::Done)
        Text1->setModified(false);
}

void Form1::openFilesOnceShown(const QStringList &paths) {
    // With nothing to open, no filter is installed and paints are never watched.
    if (paths.isEmpty())
        return;
    filesOnceShown_ = paths;
    // The paths wait here until the client's first paint.
    centralWidget()->installEventFilter(this);
}

bool Form1::eventFilter(QObject *watched, QEvent *event) {
    // Only the first paint is acted on, because the filter removes itself at once.
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        // std::exchange below moves the paths into the timer's lambda and leaves filesOnceShown_
        // empty.
        centralWidget()->removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(
            0, this, [this, paths = std::exchange(filesOnceShown_, {})] { openFiles(paths); });
    }
    // The paint is passed on to the base filter.
    return QMainWindow::eventFilter(watched, event);
}

void Form1::saveClick() {
    save();
}

// The editor's undo history knows the saved text: undoing back to it leaves nothing unsaved.
FileOutcome Form1::save() {
    // The same services are used for the save and then read for the dialog's chosen file name.
    const FileServices services = services_.use();
    const FileOutcome outcome = SaveScriptFile(Text1->buffer(), services);
    if (outcome == FileOutcome::Done) {
        Text1->setModified(false);
        // Only the file name is kept, without its folder: a save to a folder as flash.cfg keeps
        // flash.cfg.
        savedName_ = QFileInfo(QString::fromStdU16String(services.dialog.FileName))
                         .fileName()
                         .toStdU16String();
    }
    returnFreedMemory();
    // Returned so that scriptMayGo can tell a finished save from a cancelled or failed one.
    return outcome;
}

// Closing would throw the script away, so work not saved is asked about first. Play shows this
// script and goes with the window; Help and About stay, and keep the program running.
void Form1::closeEvent(QCloseEvent *event) {
    // ignore() returns void, so this refuses the close and leaves the handler.
    if (!scriptMayGo())
        return event->ignore();
    // Play closes with the main window, and About and Help are left open.
    if (play_)
        play_->close();
    event->accept();
}

bool Form1::scriptMayGo() {
    // An empty editor, or one with nothing unsaved, needs no question.
    if (Text1->buffer().length() == 0 || !Text1->isModified())
        return true;
    switch (services_.prompts->askToSave(messages::closeTitle(), messages::unsavedScript())) {
    case SaveChoice::Save:
        // Only a save that finishes lets the script go, so cancelling the save dialog keeps the
        // window open.
        return save() == FileOutcome::Done;
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    // Cancel keeps the script and refuses the close.
    return false;
}

void Form1::selectClick() {
    Text1->buffer().selectAll();
}

void Form1::clearClick() {
    Text1->buffer().clear();
}

void Form1::clear2Click() {
    Text1->buffer().clearSelected();
}

void Form1::createClick() {
    // Reads the four fields at the moment of the click.
    CreateScript(Text1->buffer(), options(), *services_.prompts);
    returnFreedMemory();
}

void Form1::colourNamesClick() {
    ColourScriptNames(
        Text1->buffer(),
        [this](const NamesToColour &names) -> std::optional<PatternOptions> {
            // Made on first use with this window as its parent and then kept, so its choices carry
            // over to the next use.
            if (!colourNames_)
                colourNames_ = new ColourNamesDialog(this);
            // The preview lines, the line count and the selection differ per call, so they are set
            // before each exec.
            colourNames_->setPreviewLines(names.firstLines);
            colourNames_->setNameLineCount(names.count, names.selection);
            // Any outcome other than Accepted yields nullopt, which leaves the names uncoloured.
            if (colourNames_->exec() != QDialog::Accepted)
                return std::nullopt;
            return colourNames_->options();
        },
        *services_.prompts);
    returnFreedMemory();
}

void Form1::playClick() {
    // Running out of memory while making the window or playing is caught and told as an error.
    try {
        showOnce(play_);
        // UniqueConnection stops a reused Play window from getting the same connection twice, and
        // a new window gets fresh connections.
        connect(play_, &PlayWindow::waitChosen, this, &Form1::setWaits, Qt::UniqueConnection);
        connect(play_, &PlayWindow::consoleLinesWanted, this, &Form1::playConsoleLines,
                Qt::UniqueConnection);
        // The key is passed before playing, so Play starts with the key last used.
        play_->setConsoleKey(consoleKey_);
        play_->play(Text1->buffer().Text());
    } catch (const std::bad_alloc &) {
        services_.prompts->error(messages::playTitle(),
                                 messages::notEnoughMemory(messages::playWork()));
    }
}

// What Save As would write: the text as the editor holds it and one line end more.
void Form1::copyScriptClick() {
    QGuiApplication::clipboard()->setText(qtString(Text1->buffer().Text()) + qtString(LINE_END));
    preview_->tell(tr("Copied the script as Save As writes it."));
}

void Form1::consoleLinesClick() {
    // Uses the key last chosen, which is F5 until Play sets another.
    preview_->tell(copyConsoleLines(consoleKey_));
}

void Form1::playConsoleLines(const QString &key) {
    // Connected only from the Play window in playClick, so the answer goes back to that window.
    play_->tellConsoleLines(copyConsoleLines(key));
}

QString Form1::copyConsoleLines(const QString &key) {
    // An empty key keeps the one before, and a new key is kept for later copies.
    if (!key.isEmpty())
        consoleKey_ = key;
    // Without a save there is no file name to exec.
    if (savedName_.empty())
        return tr("Save the script first: the console lines name its file.");
    // With flash.cfg saved and the key F5, this gives exec flash.cfg and then bind F5 "exec
    // flash.cfg", each followed by LINE_END.
    const QString exec = QStringLiteral("exec ") + qtString(savedName_);
    const QString lines = exec + qtString(LINE_END) +
                          QStringLiteral("bind %1 \"%2\"").arg(consoleKey_, exec) +
                          qtString(LINE_END);
    QGuiApplication::clipboard()->setText(lines);
    return tr("Copied the console lines for %1.").arg(qtString(savedName_));
}

void Form1::setWaits(quint64 frames) {
    const std::u16string text = Text1->buffer().Text();
    // When no change is returned, the script is left as it is.
    const std::optional<WaitsChange> change = waitsChange(text, frames);
    if (!change)
        return;
    ScriptBuffer &buffer = Text1->buffer();
    // Selecting from..to (length to − from) and replacing the selection changes only that span.
    buffer.setSelection(change->from, change->to - change->from);
    buffer.SetSelText(change->text);
    // A Play window that is still open replays the new text, so it shows the waits just set.
    if (play_)
        play_->play(buffer.Text());
}

void Form1::contentsClick() {
    showOnce(help_);
}

void Form1::aboutClick() {
    showOnce(about_);
}

void Form1::swatchClick(std::u16string_view code) {
    // The insert runs inside showAfterClick, which compares the line before and after the code
    // goes in and then shows the name or a warning.
    preview_->showAfterClick([this, code] { InsertCode(Text1->buffer(), code); });
}

} // namespace vexlume
