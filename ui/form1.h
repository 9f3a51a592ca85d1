// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/script_files.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string_view>

class QLineEdit;

namespace vexlume {

class ColourNamesDialog;
class Form2;
class Form3;
class PlayWindow;
class NamePreview;
class PictureBox;
class ScriptEditor;
struct ScriptOptions;

// The main window: banner, colour swatches, the four script options, the script editor and the
// menus. Every command is one short handler.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Makes the file dialog, the file routines and the prompts of the window it is given.
    using ServicesFactory = std::function<OwnedFileServices(QWidget *window)>;

    explicit Form1(const ServicesFactory &makeServices, QWidget *parent = nullptr);
    ~Form1() override;

    // Appends each file as File > Open does, in order; one that cannot be read is told and the
    // rest are still opened. For files named on the command line or dropped on the editor.
    void openFiles(const QStringList &paths);
    // The same, once the window has been shown and painted, so that it is not left blank while
    // they are read. For the files named on the command line.
    void openFilesOnceShown(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createBanner(QWidget *client);
    void createSwatches(QWidget *client);
    void createOptions(QWidget *client);
    void createContextActions();
    void orderTabs();
    ScriptOptions options() const;
    // Whether the script may go: nothing in it is unsaved, or the user saved or discarded it.
    bool scriptMayGo();
    FileOutcome save();
    // A file opened into an empty editor is the script as it stands on disk.
    void keepOpenedFileSaved(bool editorWasEmpty, FileOutcome outcome);

    void OpenClick();
    void saveClick();
    void selectClick();
    void clearClick();
    void clear2Click();
    void createClick();
    void contentsClick();
    void aboutClick();
    void swatchClick(std::u16string_view code);
    void colourNamesClick();
    void playClick();
    void copyScriptClick();
    void consoleLinesClick();
    // The console lines that run the saved script, with its key, on the clipboard; or that the
    // script must be saved first. Told where the command was given.
    QString copyConsoleLines(const QString &key);
    void playConsoleLines(const QString &key);
    // Play's "Set the waits": as one step to undo.
    void setWaits(quint64 frames);

    PictureBox *Picture1 = nullptr;
    QList<PictureBox *> swatches_; // Picture2 to Picture11, left to right
    ScriptEditor *Text1 = nullptr;
    NamePreview *preview_ = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    OwnedFileServices services_; // the file dialog CD1 among them
    QStringList filesOnceShown_;
    // Top-level windows of their own, so that they outlive a closed main window.
    QPointer<Form2> about_;
    QPointer<Form3> help_;
    QPointer<PlayWindow> play_;
    std::u16string savedName_;                  // of the file last saved, for the console lines
    QString consoleKey_ = QStringLiteral("F5"); // the key they bind it to
    ColourNamesDialog *colourNames_ = nullptr;  // made when first used, kept with its choices
};

} // namespace vexlume
