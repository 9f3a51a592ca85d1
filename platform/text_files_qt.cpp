#include "text_files_qt.h"

#include "line_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr auto kEncoding = QStringConverter::System;
// A file is converted whole, so its end is the end of the text: an incomplete character there is
// replaced and reported, not held back for more input.
constexpr auto kFlags =
    QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

QStringView view(std::u16string_view text) {
    return {text.data(), qsizetype(text.size())};
}

std::u16string reasonOf(const QFileDevice &file) {
    return file.errorString().toStdU16String();
}

// The reasons QFile gives for a folder are vague; name the real one.
std::optional<FileError> folderError(const QString &path) {
    if (QFileInfo(path).isDir())
        return FileError{u"it is a folder, not a file"};
    return std::nullopt;
}

class FileIn final : public TextFileIn {
public:
    FileIn(QString text, bool lost)
        : text_(std::move(text))
        , reader_({QStringView(text_).utf16(), std::size_t(text_.size())})
        , lost_(lost) {}
    bool AtEnd() const override { return reader_.AtEnd(); }
    std::u16string_view ReadLine() override { return reader_.ReadLine(); }
    bool LostCharacters() const override { return lost_; }

private:
    const QString text_;
    LineReader reader_;
    const bool lost_;
};

class FileOut final : public TextFileOut {
public:
    explicit FileOut(const QString &path)
        : file_(path) {}
    bool open() { return file_.open(QIODevice::WriteOnly); }
    std::u16string reason() const { return reasonOf(file_); }

    void Print(std::u16string_view text) override {
        QStringEncoder encoder(kEncoding, kFlags);
        file_.write(encoder.encode(view(text)));
        file_.write("\r\n", 2);
        lost_ = lost_ || encoder.hasError();
    }
    bool LostCharacters() const override { return lost_; }
    std::optional<std::u16string> Close() override {
        if (file_.commit())
            return std::nullopt;
        return reason();
    }

private:
    QSaveFile file_; // discards what was written unless committed
    bool lost_ = false;
};

} // namespace

std::variant<std::unique_ptr<TextFileIn>, FileError>
QtTextFiles::OpenInput(const std::u16string &path) {
    const QString name = QString::fromStdU16String(path);
    if (auto error = folderError(name))
        return *error;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return FileError{reasonOf(file)};
    if (file.size() > kMaxTextFileBytes)
        return FileError{u"it is larger than " +
                         QString::number(kMaxTextFileBytes >> 20).toStdU16String() +
                         u" MB, the most Open reads"};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileError{reasonOf(file)};

    QStringDecoder decoder(kEncoding, kFlags);
    QString text = decoder.decode(bytes);
    return std::make_unique<FileIn>(std::move(text), decoder.hasError());
}

std::variant<std::unique_ptr<TextFileOut>, FileError>
QtTextFiles::OpenOutput(const std::u16string &path) {
    const QString name = QString::fromStdU16String(path);
    if (auto error = folderError(name))
        return *error;
    auto file = std::make_unique<FileOut>(name);
    if (!file->open())
        return FileError{file->reason()};
    return file;
}

std::u16string QtTextFiles::EncodingName() const {
    // Qt takes UTF-8 as the system encoding on every Unix.
#ifdef Q_OS_WIN
    return u"the system code page";
#else
    return u"UTF-8";
#endif
}
