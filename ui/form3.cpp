// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form3.h"

#include "generated/version.h"
#include "platform/script_editor.h"
#include "platform/system_colours.h"
#include "platform/twips.h"
#include "script/line_end.h"

#include <QCoreApplication>
#include <Qsci/qscicommandset.h>

#include <string>

namespace vexlume {

namespace {

// The three paragraphs are translated in Form3's context, and the third has the version put in.
std::u16string helpText() {
    const QString paragraphs[] = {
        QCoreApplication::translate("vexlume::Form3",
                                    "I made Vexlume 2 Flashing Name Maker not only for myself, but "
                                    "for everyone who wants a "
                                    "flashing name without all the work. Writing these scripts by "
                                    "hand takes a long time and "
                                    "gets frustrating fast. This program makes it easy: instead of "
                                    "typing a colour code such "
                                    "as ^3 by hand, you just click on a colour."),
        QCoreApplication::translate(
            "vexlume::Form3",
            "Some might ask what does this do. It is a script maker for a flashing name: at the "
            "end "
            "of a map you press a key and your name quickly changes, flashing different colours on "
            "the scoreboard."),
        QCoreApplication::translate(
            "vexlume::Form3",
            "To Start - first set your clan tag, your game name, the steps and the wait. If you "
            "are "
            "not in a clan, just leave the clan box blank. The steps are how many times your name "
            "flashes a different colour; bear in mind that the scoreboard at the end of each map "
            "only "
            "stays up for a limited time. The wait is how long each name stays while it is "
            "switching. Then choose Edit->Create Script and the script is written into the text "
            "box. "
            "Now click anywhere in a name and click one of the colours: the colour symbol goes "
            "where "
            "the blinking cursor is. If you have any problems, write to me at vx@example.com. This "
            "is Version %1, and new features may come later.")
            .arg(QString::fromLatin1(kVersion)),
    };
    std::u16string text;
    for (const QString &paragraph : paragraphs) {
        // The separator goes in only once there is text, so it falls between paragraphs: three
        // paragraphs are joined by two pairs of line ends, with none at the start or end.
        if (!text.empty())
            text.append(LINE_END).append(LINE_END);
        text.append(paragraph.toStdU16String());
    }
    return text;
}

} // namespace

// The base is given a title with one leading space and a size of 5310 by 4440 twips.
Form3::Form3(QWidget *parent)
    : SecondaryWindow(QStringLiteral(" ") + tr("Help"), 5310, 4440, parent) {

    Text1 = new ScriptEditor(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("Help text"));
    // The help text sits 120 twips in from the top left and covers most of the window.
    Text1->setGeometry(twipsRect(120, 120, 5055, 4215));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setPaper(colourOf(SystemColour::WindowFrame));
    // The text would take Escape for itself; it closes the window instead.
    Text1->standardCommands()->find(QsciCommand::Cancel)->setKey(0);
    // Called last, once the editor is made and set up.
    Load();
}

// Runs once per window: a new window is made each time Help is shown after it was closed.
void Form3::Load() {
    // SetText replaces the whole buffer, so the reader's edits last only as long as this window.
    Text1->buffer().SetText(helpText());
}

} // namespace vexlume
