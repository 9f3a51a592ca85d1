// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/play_window.h"

#include "files/messages.h"
#include "script/fit_time.h"
#include "script/name_colours.h"
#include "ui/name_view.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace vexlume {

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
// Wide enough for frames held at the largest count times a second in nanoseconds.
__extension__ typedef __int128 Wide;
constexpr std::int64_t kMillisecond = 1'000'000;
// The longest a timer waits at once; a name due later is waited for in steps of this.
constexpr std::int64_t kLongestWaitMilliseconds = 1'000'000;

QLabel *label(QWidget *parent, const char *name) {
    auto *text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    QPalette colours = text->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    text->setPalette(colours);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

} // namespace

std::int64_t PlayWindow::steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PlayWindow::PlayWindow(Clock clock, QWidget *parent)
    : SecondaryWindow(QStringLiteral(" ") + tr("Play"), 5310, 5400, parent)
    , clock_(std::move(clock)) {
    auto *layout = new QVBoxLayout(this);
    name_ = new NameView(this);
    name_->setObjectName(QStringLiteral("name"));
    layout->addWidget(name_, 1);
    step_ = label(this, "step");
    size_ = label(this, "size");
    total_ = label(this, "total");
    layout->addWidget(step_);
    layout->addWidget(size_);
    layout->addWidget(total_);

    auto *controls = new QHBoxLayout;
    auto *rateLabel = label(this, "rateLabel");
    rateLabel->setText(tr("&Frames per second"));
    rateField_ = new QSpinBox(this);
    rateField_->setObjectName(QStringLiteral("rate"));
    rateField_->setRange(1, 1000);
    rateField_->setValue(rate_);
    rateLabel->setBuddy(rateField_);
    // A number has no space in it: Space pauses and plays there too.
    rateField_->installEventFilter(this);
    pause_ = new QPushButton(tr("Pause"), this);
    pause_->setObjectName(QStringLiteral("pause"));
    // The window's own, not the button's: the button's text, changed at each press, would take it.
    auto *space = new QShortcut(Qt::Key_Space, this);
    connect(space, &QShortcut::activated, this, &PlayWindow::pauseOrPlay);
    controls->addWidget(rateLabel);
    controls->addWidget(rateField_);
    controls->addStretch();
    controls->addWidget(pause_);
    layout->addLayout(controls);

    // Fitting the script to a time, and the lines that run it in the game's console.
    auto *more = new QGridLayout;
    auto *fitLabel = label(this, "fitLabel");
    fitLabel->setText(tr("&Time to fit, in seconds"));
    fitField_ = new QDoubleSpinBox(this);
    fitField_->setObjectName(QStringLiteral("fitTime"));
    fitField_->setDecimals(2);
    fitField_->setRange(0.01, 999999.99);
    fitField_->setValue(5);
    fitField_->installEventFilter(this);
    fitLabel->setBuddy(fitField_);
    setWaits_ = new QPushButton(tr("&Set the waits"), this);
    setWaits_->setObjectName(QStringLiteral("setWaits"));
    fit_ = label(this, "fit");
    fit_->setWordWrap(true);
    auto *keyLabel = label(this, "keyLabel");
    keyLabel->setText(tr("Console &key"));
    key_ = new QLineEdit(QStringLiteral("F5"), this);
    key_->setObjectName(QStringLiteral("consoleKey"));
    key_->installEventFilter(this); // no key's name has a space: Space pauses and plays there too
    keyLabel->setBuddy(key_);
    auto *copyLines = new QPushButton(tr("&Copy console lines"), this);
    copyLines->setObjectName(QStringLiteral("copyConsoleLines"));
    console_ = label(this, "console");
    console_->setWordWrap(true);
    more->addWidget(fitLabel, 0, 0);
    more->addWidget(fitField_, 0, 1);
    more->addWidget(setWaits_, 0, 2);
    more->addWidget(fit_, 1, 0, 1, 3);
    more->addWidget(keyLabel, 2, 0);
    more->addWidget(key_, 2, 1);
    more->addWidget(copyLines, 2, 2);
    more->addWidget(console_, 3, 0, 1, 3);
    layout->addLayout(more);
    connect(fitField_, &QDoubleSpinBox::valueChanged, this, &PlayWindow::updateFit);
    connect(setWaits_, &QPushButton::clicked, this, &PlayWindow::setWaitsClick);
    connect(copyLines, &QPushButton::clicked, this,
            [this] { emit consoleLinesWanted(key_->text().trimmed()); });

    next_ = new QTimer(this);
    next_->setObjectName(QStringLiteral("next"));
    next_->setSingleShot(true);
    next_->setTimerType(Qt::PreciseTimer);
    connect(next_, &QTimer::timeout, this, &PlayWindow::refresh);
    connect(pause_, &QPushButton::clicked, this, &PlayWindow::pauseOrPlay);
    connect(rateField_, &QSpinBox::valueChanged, this, &PlayWindow::rateChanged);
}

void PlayWindow::play(std::u16string_view script) {
    timeline_ = scriptTimeline(script);
    starts_.clear();
    std::uint64_t at = 0;
    for (const TimedName &name : timeline_.names) {
        starts_.push_back(at);
        at = name.frames > UINT64_MAX - at ? UINT64_MAX : at + name.frames; // held, as the total
    }
    startedAt_ = clock_();
    pausedAt_ = -1;
    pause_->setText(tr("Pause"));
    shown_ = SIZE_MAX;
    updateTotal();
    if (timeline_.names.empty()) {
        name_->showText(tr("No “set name” line to play."));
        step_->clear();
        size_->clear();
        next_->stop();
        return;
    }
    refresh();
}

std::int64_t PlayWindow::framesPlayed(std::int64_t now) const {
    return std::int64_t((__int128(now - startedAt_) * rate_) / kSecond);
}

void PlayWindow::refresh() {
    if (timeline_.names.empty())
        return;
    const std::int64_t now = pausedAt_ >= 0 ? pausedAt_ : clock_();
    if (timeline_.frames == 0) { // every name gone at once: the last one stays
        showEntry(timeline_.names.size() - 1);
        return;
    }
    const std::int64_t played = framesPlayed(now);
    const auto loop = std::int64_t(std::min<std::uint64_t>(timeline_.frames, INT64_MAX));
    const auto frame = std::uint64_t(played % loop);
    // The last name that starts at or before the frame: one of no frames is passed over.
    const std::size_t index =
        std::size_t(std::upper_bound(starts_.begin(), starts_.end(), frame) - starts_.begin()) - 1;
    showEntry(index);
    if (pausedAt_ >= 0 || !isVisible() || isMinimized())
        return next_->stop();
    // Until the frame the next name starts at, by the clock, and at least until the next frame.
    // Counted wide: a wait may be held at the largest count, past what 64 bits add up to.
    const Wide endFrame = std::max(Wide(played) - Wide(frame) + Wide(starts_[index]) +
                                       Wide(timeline_.names[index].frames),
                                   Wide(played) + 1);
    const Wide endsAt = startedAt_ + (endFrame * kSecond + rate_ - 1) / rate_;
    const Wide wait = (endsAt - now + kMillisecond - 1) / kMillisecond;
    next_->start(int(std::clamp<Wide>(wait, 1, kLongestWaitMilliseconds)));
}

void PlayWindow::showEntry(std::size_t index) {
    if (index == shown_)
        return;
    shown_ = index;
    const TimedName &entry = timeline_.names[index];
    const NameStart name = colourNameStart(entry.name, ColouredName::kMostShown);
    if (!name.spans.empty() || name.cut)
        name_->showName(name);
    else
        name_->showText(QString());
    const QLocale locale;
    step_->setText(tr("Step %1 of %2")
                       .arg(locale.toString(qulonglong(index) + 1),
                            locale.toString(qulonglong(timeline_.names.size()))));
    size_->setText(
        QString::fromStdU16String(messages::playedLength(entry.length, entry.shownLength)));
}

void PlayWindow::updateTotal() {
    total_->setText(QString::fromStdU16String(
        messages::playedTotal(timeline_.names.size(), timeline_.frames, rate_)));
    updateFit();
}

void PlayWindow::updateFit() {
    const std::optional<std::uint64_t> asked = framesOfSeconds(
        QString::number(fitField_->value(), 'f', 2).toStdU16String(), unsigned(rate_));
    const TimeFit fit = fitToTime(timeline_, asked.value_or(0));
    fitWait_ = fit.wait;
    setWaits_->setEnabled(fit.wait.has_value());
    QStringList said;
    said << QString::fromStdU16String(fit.fits() ? messages::fitsUnder(fit.asked - fit.total)
                                                 : messages::fitsOver(fit.total - fit.asked));
    if (fit.wait)
        said << tr("A wait of %1 for each step fits it.").arg(*fit.wait);
    else
        said << tr("No wait of one frame or more fits it.");
    if (fit.steps)
        said << tr("Steps of its wait that fit it: %1.").arg(*fit.steps);
    fit_->setText(said.join(u' '));
}

void PlayWindow::setWaitsClick() {
    if (fitWait_)
        emit waitChosen(*fitWait_);
}

void PlayWindow::setConsoleKey(const QString &key) {
    key_->setText(key);
}

void PlayWindow::tellConsoleLines(const QString &told) {
    console_->setText(told);
}

void PlayWindow::pauseOrPlay() {
    const std::int64_t now = clock_();
    if (pausedAt_ < 0) {
        pausedAt_ = now;
        next_->stop();
        pause_->setText(tr("Play", "the button"));
        return;
    }
    startedAt_ += now - pausedAt_;
    pausedAt_ = -1;
    pause_->setText(tr("Pause"));
    refresh();
}

void PlayWindow::rateChanged(int rate) {
    // Goes on from the frame it has reached, at the new rate.
    const std::int64_t now = pausedAt_ >= 0 ? pausedAt_ : clock_();
    const std::int64_t played = framesPlayed(now);
    rate_ = rate;
    startedAt_ = now - std::int64_t((__int128(played) * kSecond) / rate_);
    updateTotal();
    refresh();
}

bool PlayWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true; // not taken by the field, so the window's shortcut answers
    return SecondaryWindow::eventFilter(watched, event);
}

void PlayWindow::showEvent(QShowEvent *event) {
    SecondaryWindow::showEvent(event);
    refresh();
}

void PlayWindow::changeEvent(QEvent *event) {
    SecondaryWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        refresh(); // stops while minimised, goes on from the clock's time once restored
}

void PlayWindow::hideEvent(QHideEvent *event) {
    next_->stop();
    SecondaryWindow::hideEvent(event);
}

} // namespace vexlume
