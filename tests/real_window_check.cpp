// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the built program in a real window (under Xvfb), grabs the screen and checks what a
// person would see: the ten swatch colours in their places and the black editor below them. Then,
// with xdotool, it does what a player does: Edit > Create script with the default fields, two
// swatch clicks into a name, with the preview of its colours beside it; a click where the preview
// stands goes through it to the editor, and the mouse resting on the name shows it again; over the
// first name it stands over the option fields, and one click into the Name field there puts the
// focus in it. Last, Colour names from the editor's context menu colours every name (Wave), and
// Play plays them; Space there pauses and plays in turn.
// The pictures it keeps are those of the README: the coloured script and the preview in the whole
// main window, with its menu bar and the title bar of a window manager, if one runs, and the two
// windows.
// Usage: real_window_check PROGRAM [SCREENSHOT.png [PREVIEW.png [COLOUR-NAMES.png [PLAY.png
//     [COPY-SCRIPT.png [PLAY-FIT.png]]]]]]

#include "platform/twips.h"
#include "tests/design.h"

#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <climits>
#include <cstdio>
#include <optional>

using namespace vexlume;

namespace {

int fail(const char *message) {
    std::fprintf(stderr, "real window check: %s\n", message);
    return 1;
}

bool solid(const QImage &image, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

// The swatches as they must show (tests/design.h).
constexpr int kSwatchSize = design::kSwatchSizeTwips, kFirstLeft = design::kSwatches[0].leftTwips,
              kTop = design::kSwatchTopTwips;

QRgb colourOf(const design::Swatch &swatch) {
    return 0xFF000000u | swatch.rgb;
}

// The top-left corner of the first swatch: the only square of its size in pure red.
std::optional<QPoint> findFirstSwatch(const QImage &image) {
    const int size = twipsToPixels(kSwatchSize);
    const QRgb red = colourOf(design::kSwatches[0]);
    for (int y = 0; y + size <= image.height(); ++y)
        for (int x = 0; x + size <= image.width(); ++x)
            if (image.pixel(x, y) == red && solid(image, {x, y, size, size}, red))
                return QPoint(x, y);
    return std::nullopt;
}

QRect windowAt(QPoint origin) {
    return {origin, QSize(twipsToPixels(design::kClientWidthTwips),
                          twipsToPixels(design::kClientHeightTwips))};
}

QRect editorAt(QPoint origin) {
    const design::Area &editor = design::kEditorTwips;
    return twipsRect(editor.left, editor.top, editor.width, editor.height).translated(origin);
}

bool xdotool(const QStringList &arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool pressKeys(const QStringList &names) {
    return xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
        names);
}

bool moveTo(QPoint point, bool click = false) {
    QStringList arguments{QStringLiteral("mousemove"), QString::number(point.x()),
                          QString::number(point.y())};
    if (click)
        arguments << QStringLiteral("click") << QStringLiteral("1");
    return xdotool(arguments);
}

// The preview's dark grey box within an area, if one is shown.
std::optional<QRect> previewBox(const QImage &screen, QRect area) {
    constexpr QRgb kGrey = 0xFF303030;
    QRect box;
    area = area.intersected(screen.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (screen.pixel(x, y) == kGrey)
                box |= QRect(x, y, 1, 1);
    if (box.width() < 40 || box.height() < 20)
        return std::nullopt;
    return box;
}

// Whether "ab" in red stands left of "cd" in blue in the box.
bool showsRedThenBlue(const QImage &screen, QRect box) {
    constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
    int firstRed = INT_MAX, lastRed = -1, firstBlue = INT_MAX;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb colour = screen.pixel(x, y);
            if (colour == kRed) {
                firstRed = std::min(firstRed, x);
                lastRed = std::max(lastRed, x);
            } else if (colour == kBlue) {
                firstBlue = std::min(firstBlue, x);
            }
        }
    return lastRed >= 0 && firstBlue != INT_MAX && firstRed < firstBlue && lastRed < firstBlue;
}

QImage grabScreen(QGuiApplication &app) {
    return app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The vertical middle of each line of red text in an area, from the top.
QList<int> textLineMiddles(const QImage &screen, QRect area) {
    QList<int> middles;
    int first = -1;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        bool inked = false;
        for (int x = area.left(); y <= area.bottom() && x <= area.right() && !inked; ++x)
            inked = qRed(screen.pixel(x, y)) > 128 && qGreen(screen.pixel(x, y)) < 64;
        if (inked && first < 0)
            first = y;
        if (!inked && first >= 0) {
            middles << (first + y - 1) / 2;
            first = -1;
        }
    }
    return middles;
}

// Waits up to five seconds for the preview to show (or, with `shown` false, to go) in an area.
std::optional<QRect> waitForPreview(QGuiApplication &app, QRect area, bool shown,
                                    QImage *screen = nullptr) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QThread::msleep(100);
        const QImage now = grabScreen(app);
        const std::optional<QRect> box = previewBox(now, area);
        if (box.has_value() == shown) {
            if (screen)
                *screen = now;
            return box ? box : QRect();
        }
    }
    return std::nullopt;
}

// The first menu of the menu bar, just above the client area, opened with a click; then the
// next one with Right, and its last item.
int createScript(QGuiApplication &app, QPoint origin) {
    if (!moveTo(origin + QPoint(12, -8), true))
        return fail("xdotool could not open the menu bar");
    QThread::msleep(300);
    if (!pressKeys({QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Return")}))
        return fail("xdotool could not choose Edit > Create script");
    for (int attempt = 0; attempt < 30; ++attempt) {
        QThread::msleep(100);
        if (textLineMiddles(grabScreen(app), editorAt(origin).adjusted(4, 4, -40, -4)).size() >= 10)
            return 0;
    }
    return fail("Create script wrote no lines into the editor");
}

// The caret to just after `units` characters of a line of the editor, by the keyboard.
bool caretInto(QPoint lineStart, int units) {
    QStringList right{QStringLiteral("Home")};
    for (int i = 0; i < units; ++i)
        right << QStringLiteral("Right");
    return moveTo(lineStart, true) && pressKeys(right);
}

// A top-level window with the caption, once it is there: its X window and where it stands.
// xwininfo tells where: under a window manager xdotool adds the frame's offset twice.
struct FoundWindow {
    QString id;
    QRect geometry;
};
std::optional<FoundWindow> findWindow(const QString &caption) {
    const auto output = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished();
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    };
    for (int attempt = 0; attempt < 50; ++attempt) {
        QThread::msleep(100);
        const QString id =
            output(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                               QLatin1Char('^') + caption + QLatin1Char('$')})
                .section(QLatin1Char('\n'), 0, 0)
                .trimmed();
        if (id.isEmpty())
            continue;
        QMap<QString, int> info;
        for (const QString &line : output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                                       .split(QLatin1Char('\n')))
            info[line.section(QLatin1Char(':'), 0, 0).trimmed()] =
                line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (info.value(QStringLiteral("Width")) > 0)
            return FoundWindow{id, QRect(info[QStringLiteral("Absolute upper-left X")],
                                         info[QStringLiteral("Absolute upper-left Y")],
                                         info[QStringLiteral("Width")],
                                         info[QStringLiteral("Height")])};
    }
    return std::nullopt;
}

// The geometry of the top-level window with the caption, once it is there.
std::optional<QRect> windowNamed(const QString &caption) {
    const std::optional<FoundWindow> found = findWindow(caption);
    return found ? std::optional(found->geometry) : std::nullopt;
}

// The same window as a person sees it: with the frame and title bar a window manager gives it
// (its _NET_FRAME_EXTENTS, "= left, right, top, bottom"), or as it is without one.
std::optional<QRect> framedWindowNamed(const QString &caption) {
    const std::optional<FoundWindow> found = findWindow(caption);
    if (!found)
        return std::nullopt;
    QProcess extents;
    extents.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), found->id, QStringLiteral("_NET_FRAME_EXTENTS")});
    extents.waitForFinished();
    const QStringList sides = QString::fromLocal8Bit(extents.readAllStandardOutput())
                                  .section(QLatin1Char('='), 1)
                                  .split(QLatin1Char(','));
    if (sides.size() != 4)
        return found->geometry;
    return found->geometry.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(),
                                    sides[1].trimmed().toInt(), sides[3].trimmed().toInt());
}

// Colours the third name of the script by hand, "set name ^1-=ZOK=-^4Quillo-": the caret into
// the name, a click on the red swatch, the caret on past the tag, a click on the blue one. The
// preview of the name being coloured shows over the editor, and a click where it stands reaches
// the editor and hides it; the mouse resting on the name shows it again, beside the line and
// above it, until the pointer leaves the window.
int checkPreview(QGuiApplication &app, QPoint origin, QRect picture, const char *path) {
    const QRect editor = editorAt(origin);
    // The editor and the options above it, where the preview may stand; the banner holds greys.
    const QRect window = editor.adjusted(0, -80, 0, 0);
    const QList<int> lines = textLineMiddles(grabScreen(app), editor.adjusted(4, 4, -40, -4));
    if (lines.size() < 5)
        return fail("the script's lines are not in the editor");
    const QPoint line(editor.left() + 30, lines[4]);
    const auto swatch = [&](int index) {
        return twipsRect(design::kSwatches[index].leftTwips, kTop, kSwatchSize, kSwatchSize)
            .translated(origin)
            .center();
    };
    constexpr int kCommand = 9, kTag = 7; // "set name ", "-=ZOK=-"
    if (!caretInto(line, kCommand) || !moveTo(swatch(0), true) ||
        !caretInto(line, kCommand + 2 + kTag) || !moveTo(swatch(3), true))
        return fail("xdotool could not click the swatches into the name");
    QImage screen;
    const std::optional<QRect> clicked = waitForPreview(app, window, true, &screen);
    if (!clicked || !showsRedThenBlue(screen, *clicked))
        return fail("no preview of the name's colours after the swatch clicks");
    if (!editor.contains(clicked->center()))
        return fail("the preview after the click is not over the editor");
    if (path && !screen.copy(picture).save(QString::fromLocal8Bit(path)))
        return fail("could not write the preview screenshot");

    if (!moveTo(clicked->center(), true))
        return fail("xdotool could not click the preview");
    // Long before the preview would go by itself.
    bool gone = false;
    for (int attempt = 0; attempt < 10 && !gone; ++attempt) {
        QThread::msleep(100);
        gone = !previewBox(grabScreen(app), window);
    }
    if (!gone)
        return fail("a click on the preview did not reach the editor");

    if (!moveTo(line))
        return fail("xdotool could not move the mouse");
    const std::optional<QRect> rested = waitForPreview(app, window, true, &screen);
    if (!rested || !showsRedThenBlue(screen, *rested))
        return fail("no preview of the name's colours appeared where the mouse rests");
    if (rested->bottom() >= lines[4] - 4 || rested->left() <= line.x())
        return fail("the preview is not beside the line it shows, above it");
    // The pointer off the window, straight from the line: the preview goes with it.
    const QRect whole = windowAt(origin);
    if (!moveTo(QPoint(whole.right() + 40, whole.top() + 40)))
        return fail("xdotool could not move the mouse");
    if (!waitForPreview(app, window, false))
        return fail("the preview stayed after the pointer left the window");
    return 0;
}

// The ring of pixels just inside an area.
QList<QRgb> ringOf(const QImage &screen, QRect area) {
    QList<QRgb> ring;
    for (int x = area.left(); x <= area.right(); ++x)
        ring << screen.pixel(x, area.top()) << screen.pixel(x, area.bottom());
    for (int y = area.top() + 1; y < area.bottom(); ++y)
        ring << screen.pixel(area.left(), y) << screen.pixel(area.right(), y);
    return ring;
}

// After a swatch click into the first name the preview stands above it, over the Name field; one
// click into the field puts the focus there at once and the preview goes: it stands in the way
// of no field. A focused field's frame differs from that of the Clan tag field beside it, of the
// same size, unfocused.
int checkPreviewLeavesTheFields(QGuiApplication &app, QPoint origin) {
    const QRect editor = editorAt(origin);
    const QRect window = editor.adjusted(0, -80, 0, 0);
    const QList<int> lines = textLineMiddles(grabScreen(app), editor.adjusted(4, 4, -40, -4));
    if (lines.isEmpty())
        return fail("the script's lines are not in the editor");
    const QRect clanTag = twipsRect(360, 3720, 1095, 285).translated(origin);
    const QRect name = clanTag.translated(twipsToPixels(1440), 0);
    const auto focusedName = [&](const QImage &screen) {
        return ringOf(screen, name) != ringOf(screen, clanTag);
    };
    const QPoint swatch = twipsRect(design::kSwatches[0].leftTwips, kTop, kSwatchSize, kSwatchSize)
                              .translated(origin)
                              .center();
    if (!caretInto(QPoint(editor.left() + 30, lines[0]), 12))
        return fail("xdotool could not click into the first name");
    QThread::msleep(200);
    if (focusedName(grabScreen(app)))
        return fail("the Name field's frame differs from the Clan tag field's unfocused");
    if (!moveTo(swatch, true))
        return fail("xdotool could not click a swatch into the first name");
    const std::optional<QRect> shown = waitForPreview(app, window, true);
    if (!shown)
        return fail("no preview after the swatch click into the first name");
    if (!shown->contains(name.center()))
        return fail("the preview of the first name does not stand over the Name field");
    if (!moveTo(name.center(), true))
        return fail("xdotool could not click into the Name field");
    for (int attempt = 0; attempt < 10; ++attempt) {
        QThread::msleep(100);
        const QImage screen = grabScreen(app);
        if (!previewBox(screen, window) && focusedName(screen))
            return 0;
    }
    return fail("a click into the Name field after a swatch click did not put the focus there");
}

// Chooses an entry of the editor's context menu, counted from its end (1: the last), presses the
// keys given in the window it opens and keeps a picture of it; the last key closes it again. The
// mouse waits on the banner meanwhile, where it shows no preview.
int checkContextEntry(QPoint origin, int fromEnd, const QString &caption, const char *path,
                      const QStringList &before, const QString &close) {
    const QRect editor = editorAt(origin);
    if (!moveTo(editor.center()) || !xdotool({QStringLiteral("click"), QStringLiteral("3")}))
        return fail("xdotool could not open the context menu");
    QThread::msleep(300);
    if (!moveTo(origin + QPoint(60, 40)))
        return fail("xdotool could not move the mouse");
    QThread::msleep(200);
    QStringList keys{QStringLiteral("key")};
    for (int i = 0; i < fromEnd; ++i)
        keys << QStringLiteral("Up");
    if (!xdotool(keys << QStringLiteral("Return")))
        return fail("xdotool could not choose from the context menu");
    const std::optional<QRect> window = windowNamed(caption);
    if (!window)
        return fail("the context menu did not open its window");
    if (!before.isEmpty() && !pressKeys(before))
        return fail("xdotool could not press the keys in the window opened");
    QThread::msleep(400); // painted, and for the player a name or two on
    // The keys may have changed its size.
    const QRect shown = windowNamed(caption).value_or(*window);
    if (path && !grabScreen(*qGuiApp).copy(shown).save(QString::fromLocal8Bit(path)))
        return fail("could not write a screenshot of the window opened");
    pressKeys({close});
    QThread::msleep(300);
    return 0;
}

// Whether the Play window shows the same over half a second, in its upper part, above its
// controls (where a caret may blink): paused, its name and step stand still; playing, they move
// on.
bool standsStill(QRect window) {
    const QRect shown = window.adjusted(0, 0, 0, -window.height() * 6 / 10);
    const QImage before = grabScreen(*qGuiApp).copy(shown);
    QThread::msleep(500);
    return grabScreen(*qGuiApp).copy(shown) == before;
}

// Space in Play, pressed again and again, pauses and plays in turn; closed while paused and
// chosen again, it plays afresh and Space still pauses it.
int checkPlaySpace(QPoint origin) {
    for (const bool again : {false, true}) {
        // Space as the last key of the window opened: the first pause.
        if (const int failed = checkContextEntry(origin, 1, QStringLiteral(" Play"), nullptr, {},
                                                 QStringLiteral("space")))
            return failed;
        const std::optional<QRect> window = windowNamed(QStringLiteral(" Play"));
        if (!window)
            return fail("the Play window went away");
        if (!standsStill(*window))
            return fail(again ? "Space did not pause Play chosen again"
                              : "Space did not pause Play");
        if (!again) {
            if (!pressKeys({QStringLiteral("space")}) || standsStill(*window))
                return fail("a second Space did not play Play on");
            if (!pressKeys({QStringLiteral("space")}) || !standsStill(*window))
                return fail("a third Space did not pause Play again");
        }
        pressKeys({QStringLiteral("Escape")});
        QThread::msleep(300);
    }
    return 0;
}

// What Colour names shows of its layout: the window's size, the black strip of the colours chosen
// and the grey box of the three names, each found whole, and the rows of names in the box.
constexpr QRgb kNamesGrey = 0xFF303030; // the names' background, as in the preview

struct ColourNamesLayout {
    QSize window;
    QRect strip;
    QRect names;
    int nameRows = 0;
};

// The rows that hold a run of at least `run` pixels of the colour, as one box; empty unless the
// rows follow each other and every pixel of the box's edges is in the colour.
QRect wholeBox(const QImage &image, QRgb colour, int run) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, length = 0; x < image.width(); ++x) {
            length = image.pixel(x, y) == colour ? length + 1 : 0;
            if (length == run)
                box |= QRect(x - run + 1, y, run, 1);
            else if (length > run)
                box |= QRect(x, y, 1, 1);
        }
    if (box.isEmpty())
        return {};
    for (const QRect &edge : {QRect(box.left(), box.top(), box.width(), 1),
                              QRect(box.left(), box.bottom(), box.width(), 1),
                              QRect(box.left(), box.top(), 1, box.height()),
                              QRect(box.right(), box.top(), 1, box.height())})
        if (!solid(image, edge, colour))
            return {};
    return box;
}

std::optional<ColourNamesLayout> colourNamesLayout(QImage *shown = nullptr) {
    const std::optional<QRect> window = windowNamed(QStringLiteral(" Colour names"));
    if (!window)
        return std::nullopt;
    QThread::msleep(400); // laid out again and painted
    const std::optional<QRect> settled = windowNamed(QStringLiteral(" Colour names"));
    if (!settled)
        return std::nullopt;
    const QImage image = grabScreen(*qGuiApp).copy(*settled);
    if (shown)
        *shown = image;
    ColourNamesLayout layout{settled->size(), wholeBox(image, 0xFF000000, 120),
                             wholeBox(image, kNamesGrey, 120)};
    int previous = -2;
    for (int y = layout.names.top(); !layout.names.isEmpty() && y <= layout.names.bottom(); ++y)
        if (!solid(image, {layout.names.left(), y, layout.names.width(), 1}, kNamesGrey)) {
            if (y != previous + 1)
                ++layout.nameRows;
            previous = y;
        }
    return layout;
}

// Colour names laid out again with every change of the pattern, by the keyboard: in each, the
// strip and the box of names are whole, nothing stands over them, the three names show below the
// strip, and on a pattern seen before the window is as it was; so it is when the dialog opens on
// that pattern. With COLOUR_NAMES_SHOTS set to a folder, a picture of each pattern goes there.
int checkColourNamesLayout(QPoint origin) {
    const QString shots = qEnvironmentVariable("COLOUR_NAMES_SHOTS");
    QMap<QString, ColourNamesLayout> seen;
    const auto look = [&](const QString &pattern) -> int {
        QImage image;
        const std::optional<ColourNamesLayout> layout = colourNamesLayout(&image);
        if (!layout)
            return fail("Colour names did not stay open");
        if (!shots.isEmpty())
            image.save(shots + QLatin1Char('/') + pattern + QStringLiteral(".png"));
        const QByteArray name = pattern.toUtf8();
        if (layout->strip.height() < 30 || layout->names.isEmpty() || layout->nameRows != 3 ||
            layout->strip.bottom() >= layout->names.top()) {
            std::fprintf(stderr,
                         "real window check: Colour names on %s: the strip (%d px high) or the "
                         "three names (%d rows) are covered or cut\n",
                         name.constData(), layout->strip.height(), layout->nameRows);
            return 1;
        }
        if (const auto before = seen.find(pattern);
            before != seen.end() &&
            (before->window != layout->window || before->strip != layout->strip ||
             before->names != layout->names)) {
            std::fprintf(stderr,
                         "real window check: Colour names on %s is laid out as it was not before "
                         "(%dx%d, was %dx%d)\n",
                         name.constData(), layout->window.width(), layout->window.height(),
                         before->window.width(), before->window.height());
            return 1;
        }
        seen.insert(pattern, *layout);
        return 0;
    };
    const QString patterns[] = {QStringLiteral("cycle"), QStringLiteral("wave"),
                                QStringLiteral("sweep"), QStringLiteral("random")};
    // The dialog keeps its pattern; Up from the top of the list stays on Cycle.
    int at = 0;
    const auto open = [&]() -> int {
        const QRect editor = editorAt(origin);
        if (!moveTo(editor.center()) || !xdotool({QStringLiteral("click"), QStringLiteral("3")}))
            return fail("xdotool could not open the context menu");
        QThread::msleep(300);
        if (!moveTo(origin + QPoint(60, 40)) ||
            !pressKeys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")}))
            return fail("xdotool could not choose Colour names");
        return windowNamed(QStringLiteral(" Colour names")) ? 0 : fail("Colour names did not open");
    };
    const auto choose = [&](int pattern) -> int {
        QStringList keys;
        for (; at < pattern; ++at)
            keys << QStringLiteral("Down");
        for (; at > pattern; --at)
            keys << QStringLiteral("Up");
        if (!keys.isEmpty() && !pressKeys(keys))
            return fail("xdotool could not choose a pattern");
        return look(patterns[pattern]);
    };
    if (const int failed = open())
        return failed;
    if (!pressKeys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up")}))
        return fail("xdotool could not choose a pattern");
    for (const int pattern : {0, 1, 2, 3, 2, 1, 0, 2})
        if (const int failed = choose(pattern))
            return failed;
    // Opened straight on Sweep, then on Cycle.
    for (const int pattern : {2, 0}) {
        if (const int failed = choose(pattern))
            return failed;
        pressKeys({QStringLiteral("Escape")});
        QThread::msleep(300);
        if (const int failed = open())
            return failed;
        if (const int failed = look(patterns[pattern]))
            return failed;
    }
    pressKeys({QStringLiteral("Escape")});
    QThread::msleep(300);
    return 0;
}

// Copy script from the context menu, told beside the caret, and Play fitting the script to four
// seconds with its console lines; pictures of both for the README when paths are given.
int checkFitAndCopies(QGuiApplication &app, QPoint origin, QRect picture, const char *copyPath,
                      const char *fitPath) {
    const QRect editor = editorAt(origin);
    if (!moveTo(editor.center()) || !xdotool({QStringLiteral("click"), QStringLiteral("3")}))
        return fail("xdotool could not open the context menu");
    QThread::msleep(300);
    if (!moveTo(origin + QPoint(60, 40)))
        return fail("xdotool could not move the mouse");
    QThread::msleep(200);
    // Below Copy script: Copy console lines, a separator, Colour names and Play script.
    if (!pressKeys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"),
                    QStringLiteral("Up"), QStringLiteral("Return")}))
        return fail("xdotool could not choose Copy script");
    if (!waitForPreview(app, editor.adjusted(0, -80, 0, 0), true))
        return fail("Copy script told nothing beside the caret");
    if (copyPath && !grabScreen(app).copy(picture).save(QString::fromLocal8Bit(copyPath)))
        return fail("could not write the picture of Copy script");
    return checkContextEntry(origin, 1, QStringLiteral(" Play"), fitPath,
                             {QStringLiteral("alt+t"), QStringLiteral("ctrl+a"),
                              QStringLiteral("4"), QStringLiteral("Tab")},
                             QStringLiteral("Escape"));
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return fail("usage: real_window_check PROGRAM [SCREENSHOT.png]");

    QProcess program; // ends the program when it goes
    program.start(QString::fromLocal8Bit(argv[1]), {});
    if (!program.waitForStarted())
        return fail("the program did not start");

    QImage screen;
    std::optional<QPoint> swatch;
    for (int attempt = 0; attempt < 100 && !swatch; ++attempt) {
        QThread::msleep(100);
        screen = app.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        swatch = findFirstSwatch(screen);
    }
    if (!swatch)
        return fail("no red swatch found on the screen");

    // Everything else is placed relative to the first swatch, as laid out in twips.
    const QPoint origin = *swatch - twipsRect(kFirstLeft, kTop, 0, 0).topLeft();
    const int size = twipsToPixels(kSwatchSize);
    for (int i = 0; i < int(std::size(design::kSwatches)); ++i) {
        const QRect box = twipsRect(design::kSwatches[i].leftTwips, kTop, kSwatchSize, kSwatchSize);
        if (!solid(screen, {origin + box.topLeft(), QSize(size, size)},
                   colourOf(design::kSwatches[i]))) {
            std::fprintf(stderr, "real window check: swatch %s is not its colour\n",
                         design::kSwatches[i].control);
            return 1;
        }
    }
    // The editor's paper, inside its frame and left of its scroll bar.
    const QRect editor = editorAt(origin);
    if (!solid(screen, editor.adjusted(4, 4, -40, -4), 0xFF000000))
        return fail("the editor is not black");

    // The pictures show the whole window, with its menu bar and any title bar.
    const std::optional<QRect> picture =
        framedWindowNamed(QStringLiteral("  Vexlume 2 Flashing Name Script Maker"));
    if (!picture || !picture->contains(windowAt(origin)))
        return fail("the main window is not found around its client area");

    if (const int failed = createScript(app, origin))
        return failed;
    if (const int failed = checkPreview(app, origin, *picture, argc > 3 ? argv[3] : nullptr))
        return failed;
    if (const int failed = checkPreviewLeavesTheFields(app, origin))
        return failed;
    // Wave, one below Cycle in the pattern list, on every name; Return presses OK.
    if (const int failed = checkContextEntry(origin, 2, QStringLiteral(" Colour names"),
                                             argc > 4 ? argv[4] : nullptr, {QStringLiteral("Down")},
                                             QStringLiteral("Return")))
        return failed;
    // The coloured script, once no preview stands over it.
    if (!waitForPreview(app, editor.adjusted(0, -80, 0, 0), false, &screen))
        return fail("a preview stays over the coloured script");
    if (argc > 2 && !screen.copy(*picture).save(QString::fromLocal8Bit(argv[2])))
        return fail("could not write the screenshot");
    if (const int failed =
            checkContextEntry(origin, 1, QStringLiteral(" Play"), argc > 5 ? argv[5] : nullptr, {},
                              QStringLiteral("Escape")))
        return failed;
    if (const int failed = checkPlaySpace(origin))
        return failed;
    if (const int failed = checkColourNamesLayout(origin))
        return failed;
    if (const int failed = checkFitAndCopies(app, origin, *picture, argc > 6 ? argv[6] : nullptr,
                                             argc > 7 ? argv[7] : nullptr))
        return failed;
    std::puts("real window check: swatches, editor, Create script, name preview, Colour names "
              "and its layout, Play and its Space, Copy script and fitting to a time");
    return 0;
}
