// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/timeline.h"
#include "ui/secondary_window.h"

#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vexlume {

class NameView;

// Play: the script's names in turn, each for its frames at the chosen frames per second, in a
// loop, as the game will flash them; with the step, the name's size and the whole script's
// length. The time follows a clock, not a count of timer ticks; it wakes when the next name is
// due, never more often than the frames go by, and nothing runs while it is closed, minimised or
// paused.
class PlayWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // Nanoseconds of a steady clock.
    using Clock = std::function<std::int64_t()>;
    static std::int64_t steadyNanoseconds();

    explicit PlayWindow(Clock clock = steadyNanoseconds, QWidget *parent = nullptr);

    // Takes the script afresh and plays it from its first name.
    void play(std::u16string_view script);
    // Shows the name that is due by the clock, and waits for the next.
    void refresh();
    // The key the console lines bind the script to.
    void setConsoleKey(const QString &key);
    // Says what the console lines were, or why there were none, beside their button.
    void tellConsoleLines(const QString &told);

signals:
    // "Set the waits": every wait line that holds a name is to wait this many frames.
    void waitChosen(quint64 frames);
    // "Copy console lines", for the key typed.
    void consoleLinesWanted(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void pauseOrPlay();
    void rateChanged(int rate);
    // Frames since the first name began, at the rate.
    std::int64_t framesPlayed(std::int64_t now) const;
    void showEntry(std::size_t index);
    void updateTotal();
    // How the script stands against the time to fit, at the rate.
    void updateFit();
    void setWaitsClick();

    Clock clock_;
    Timeline timeline_;
    std::vector<std::uint64_t> starts_; // the frame each name starts at
    std::int64_t startedAt_ = 0;        // when frame 0 was, by the clock
    std::int64_t pausedAt_ = -1;        // when it was paused, or -1
    int rate_ = 60;
    std::size_t shown_ = SIZE_MAX;
    QTimer *next_ = nullptr; // "next": wakes it when the next name is due
    NameView *name_ = nullptr;
    QLabel *step_ = nullptr;
    QLabel *size_ = nullptr;
    QLabel *total_ = nullptr;
    QSpinBox *rateField_ = nullptr;
    QPushButton *pause_ = nullptr;
    QDoubleSpinBox *fitField_ = nullptr; // the time to fit, in seconds
    QLabel *fit_ = nullptr;
    QPushButton *setWaits_ = nullptr;
    std::optional<std::uint64_t> fitWait_; // the wait that fits the time, if one does
    QLineEdit *key_ = nullptr;
    QLabel *console_ = nullptr;
};

} // namespace vexlume
