// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the user at the file dialog and the message boxes, and for a disk that fails.
#include "files/file_dialog.h"
#include "files/prompts.h"
#include "files/text_files.h"
#include "platform/text_files_qt.h"
#include "script/script_buffer.h"
#include "script/utf16.h"

#include <QStringList>
#include <QtTest>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vexlume {

// A dialog whose user answers from a script: a path to choose, or cancel. It records what the
// program had set when each dialog was shown.
class ScriptedDialog final : public FileDialog {
public:
    struct Shown {
        std::u16string title, filter, fileName;
        bool save;
    };

    void choose(const QString &path) { answers_.push_back(path.toStdU16String()); }
    void cancel() { answers_.push_back(std::nullopt); }

    bool ShowOpen() override { return show(false); }
    bool ShowSave() override { return show(true); }

    std::vector<Shown> shown;

private:
    bool show(bool save) {
        shown.push_back({DialogTitle, Filter, FileName, save});
        QTEST_ASSERT(!answers_.empty());
        const std::optional<std::u16string> answer = answers_.front();
        answers_.pop_front();
        if (answer)
            FileName = *answer;
        return answer.has_value();
    }

    std::deque<std::optional<std::u16string>> answers_;
};

class RecordingPrompts final : public Prompts {
public:
    void warning(std::u16string_view, std::u16string_view message) override {
        QTEST_ASSERT(!busy);
        warnings << qt(message);
    }
    bool confirm(std::u16string_view, std::u16string_view message) override {
        QTEST_ASSERT(!busy);
        questions << qt(message);
        return goOn;
    }
    bool confirmYes(std::u16string_view title, std::u16string_view message) override {
        return confirm(title, message);
    }
    SaveChoice askToSave(std::u16string_view, std::u16string_view message) override {
        QTEST_ASSERT(!busy);
        askedToSave << qt(message);
        return saveChoice;
    }
    void setBusy(bool on) override {
        QTEST_ASSERT(on != busy);
        busy = on;
        busyTimes += on;
    }
    void error(std::u16string_view, std::u16string_view message) override {
        QTEST_ASSERT(!busy);
        errors << qt(message);
    }
    bool progress(std::u16string_view title, std::u16string_view, std::int64_t done,
                  std::int64_t total) override {
        QTEST_ASSERT(busy && done > 0 && done <= total);
        steps << done;
        if (!progressTitles.contains(qt(title)))
            progressTitles << qt(title);
        return cancelAtStep < 0 || steps.size() < cancelAtStep;
    }

    QStringList errors, warnings, questions;
    bool goOn = false; // the answer to every question
    QStringList askedToSave;
    SaveChoice saveChoice = SaveChoice::Cancel; // the answer to whether to save first
    bool busy = false;
    int busyTimes = 0;
    QList<qint64> steps;         // how far the work had come, each time it told
    QStringList progressTitles;  // the titles the work was told under, each once
    qsizetype cancelAtStep = -1; // Cancel on the progress told this many times; -1: never

private:
    static QString qt(std::u16string_view text) {
        return QString::fromStdU16String(std::u16string(text));
    }
};

// The real text files, on a disk that takes nothing more: every file opens for writing, and
// writing fails with the reason given.
class FailingOutputFiles final : public TextFiles {
public:
    explicit FailingOutputFiles(FileError failure)
        : failure_(std::move(failure)) {}

    FileResult<TextFileIn> openInput(const std::u16string &path) override {
        return real_.openInput(path);
    }
    FileResult<std::unique_ptr<TextFileOut>> openOutput(const std::u16string &) override {
        return std::make_unique<Out>(failure_);
    }
    std::unique_ptr<TextFileOut> openStandardOutput() override {
        return std::make_unique<Out>(failure_);
    }
    std::int64_t maxInputBytes() const override { return real_.maxInputBytes(); }
    std::u16string encodingName() const override { return real_.encodingName(); }

private:
    struct Out final : TextFileOut {
        explicit Out(FileError failure)
            : failure(std::move(failure)) {}
        FileStatus write(std::u16string_view) override { return failure; }
        bool lostCharacters() const override { return false; }
        FileStatus close() override { return failure; }
        FileError failure;
    };

    QtTextFiles real_;
    const FileError failure_;
};

// A script a few units short of the most a script holds, which it only claims to be: its text
// reads as the one given (nothing at first), and nothing it is given is kept, as nothing should
// be.
class NearlyFullBuffer final : public ScriptBuffer {
public:
    static constexpr std::size_t kRoom = 10;
    explicit NearlyFullBuffer(std::u16string text = {})
        : text_(std::move(text)) {}
    bool changed = false;
    std::u16string Text() const override { return text_; }
    std::size_t length() const override { return kMaxUnits - kRoom; }
    void SetFocus() override {}

private:
    std::u16string units(std::size_t start, std::size_t count) const override {
        return text_.substr(std::min(start, text_.size()), count);
    }
    Selection selection() const override { return {}; }
    void replaceWhole(std::u16string_view) override { changed = true; }
    void appendUnits(std::u16string_view) override { changed = true; }
    void replaceUnits(std::size_t, std::size_t, std::u16string_view) override { changed = true; }
    void select(Selection) override {}
    void scrollToTop() override {}

    std::u16string text_;
};

// A script in memory that counts how often its text is read, whole or in part. It hands its text
// out in pieces of `pieceUnits` at most (none ending inside a surrogate pair), as UTF-16 or, when
// it keeps UTF-8, as UTF-8 as the real editor does; those reads are not counted.
class CountingBuffer final : public ScriptBuffer {
public:
    explicit CountingBuffer(std::u16string text, std::size_t pieceUnits = kStepUnits,
                            bool keepsUtf8 = false)
        : text_(std::move(text))
        , pieceUnits_(pieceUnits)
        , keepsUtf8_(keepsUtf8) {}
    mutable int reads = 0;
    // The bytes appended as UTF-8 as they are, where the buffer keeps UTF-8.
    std::size_t utf8BytesTaken = 0;

    std::u16string Text() const override {
        ++reads;
        return text_;
    }
    std::size_t length() const override { return text_.size(); }
    void SetFocus() override {}
    bool readInPieces(const TakePiece &take) const override {
        for (std::size_t done = 0; done < text_.size();) {
            const std::size_t end = pieceEnd(text_, done, pieceUnits_);
            if (!take(std::u16string_view(text_).substr(done, end - done)))
                return false;
            done = end;
        }
        return true;
    }
    std::optional<bool> readUtf8InPieces(const TakeUtf8 &take) const override {
        if (!keepsUtf8_)
            return std::nullopt;
        const std::size_t total = std::size_t(QString::fromStdU16String(text_).toUtf8().size());
        return readInPieces([&](std::u16string_view piece) {
            const QByteArray bytes = QStringView(piece).toUtf8();
            return take(std::string_view(bytes.constData(), std::size_t(bytes.size())), total);
        });
    }

private:
    std::u16string units(std::size_t start, std::size_t count) const override {
        ++reads;
        return text_.substr(start, count);
    }
    Selection selection() const override { return selection_; }
    void replaceWhole(std::u16string_view text) override { text_ = text; }
    void appendUnits(std::u16string_view piece) override { text_.append(piece); }
    void appendUtf8(std::string_view piece) override {
        if (keepsUtf8_)
            utf8BytesTaken += piece.size();
        text_ += QString::fromUtf8(piece.data(), qsizetype(piece.size())).toStdU16String();
    }
    void replaceUnits(std::size_t start, std::size_t count, std::u16string_view s) override {
        text_.replace(start, count, s);
    }
    void select(Selection selection) override { selection_ = selection; }
    void scrollToTop() override {}

    std::u16string text_;
    const std::size_t pieceUnits_;
    const bool keepsUtf8_;
    Selection selection_;
};

} // namespace vexlume
