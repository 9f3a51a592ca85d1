// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the built program in a real window (under Xvfb) and closes its window as a window
// manager's close button does: the program must end with 0. It does so twice: inside the session
// bus it is given, as on a desktop, and with no session bus, as on a bare X session, where the
// toolkit's D-Bus connection fails. Built with the sanitizers, a leak reported at exit makes the
// status 1, so a normal close there also checks that nothing is reported.
// Usage: close_window_check PROGRAM
#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A sanitizer build starts slowly.
constexpr int kPatienceMs = 60'000;

int fail(const char *message) {
    std::fprintf(stderr, "close window check: %s\n", message);
    return 1;
}

// The program's main window, once it is shown.
xcb_window_t shownWindow(const QProcess &program) {
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"),
                  QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(program.processId()), QStringLiteral("--name"),
                  QStringLiteral("Script Maker$")});
    if (!search.waitForFinished(kPatienceMs)) {
        search.kill();
        search.waitForFinished();
        return XCB_WINDOW_NONE;
    }
    bool found = false;
    const xcb_window_t window =
        QString::fromLatin1(search.readAllStandardOutput()).section(u'\n', 0, 0).toUInt(&found);
    return found ? window : xcb_window_t(XCB_WINDOW_NONE);
}

// Asks the window to close with WM_DELETE_WINDOW, the request a window manager sends.
bool askToClose(xcb_window_t window) {
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection))
        return false;
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    if (event.type == XCB_ATOM_NONE || event.data.data32[0] == XCB_ATOM_NONE)
        return false;
    // No event mask: the event goes to the client that made the window.
    xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    return xcb_flush(connection) > 0;
}

// Starts the program with the environment, closes its window and says how it ended.
int closeNormally(const QString &path, const QProcessEnvironment &environment) {
    QProcess program; // ends the program when it goes
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setProcessEnvironment(environment);
    program.start(path, {});
    if (!program.waitForStarted())
        return fail("the program did not start");
    const xcb_window_t window = shownWindow(program);
    if (window == XCB_WINDOW_NONE)
        return fail("the program's window did not show");
    // A request that comes while the toolkit is still setting the window up is let go by it, as
    // a user could not click that soon: asked again each second, as a user would click again.
    bool ended = false;
    for (int waited = 0; !ended && waited < kPatienceMs; waited += 1000) {
        if (!askToClose(window))
            return fail("could not ask the window to close");
        ended = program.waitForFinished(1000);
    }
    if (!ended)
        return fail("the program did not end when its window was closed");
    if (program.exitStatus() != QProcess::NormalExit)
        return fail("the program crashed when its window was closed");
    if (program.exitCode() != 0) {
        std::fprintf(stderr, "close window check: the program ended with %d\n", program.exitCode());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return fail("usage: close_window_check PROGRAM");
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    if (!desktop.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
        return fail("no session bus: run it inside dbus-run-session");
    if (closeNormally(program, desktop) != 0)
        return fail("(that was inside a session bus)");
    QProcessEnvironment bare = desktop;
    bare.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (closeNormally(program, bare) != 0)
        return fail("(that was with no session bus)");
    std::puts("close window check: the window closed and the program ended with 0, with a "
              "session bus and without one");
    return 0;
}
