// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace vexlume {

namespace {

// A file is converted whole, so its end is the end of the text: an incomplete character there is
// replaced and reported, not held back for more input. A byte-order mark is read as the
// character it is.
constexpr auto kFlags =
    QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

#ifndef Q_OS_WIN
bool isAscii(const QByteArray &name) {
    return name == "ANSI_X3.4-1968" || name.compare("ASCII", Qt::CaseInsensitive) == 0 ||
           name.compare("US-ASCII", Qt::CaseInsensitive) == 0;
}
#endif

#ifdef Q_OS_WIN
// Qt's converter for the ANSI code page writes a look-alike for a character the page lacks ("Ω"
// becomes "O") without a word: the system is asked directly, told to fit nothing.
TextCodec::Encoded encodeInCodePage(QStringView text) {
    if (text.isEmpty())
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size()); // a script is far below INT_MAX units
    BOOL defaulted = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, nullptr,
                        &defaulted);
    return {std::move(bytes), size == 0 || defaulted != FALSE};
}
#endif

} // namespace

TextCodec TextCodec::forLocale() {
#ifdef Q_OS_WIN
    // Qt's system converter is the ANSI code page itself.
    return TextCodec({}, QStringLiteral("code page %1").arg(GetACP()));
#else
    const QByteArray codeset = nl_langinfo(CODESET);
    return TextCodec(codeset.isEmpty() || isAscii(codeset) ? QByteArray("UTF-8") : codeset);
#endif
}

TextCodec::TextCodec(const QByteArray &name)
    : TextCodec(QStringEncoder(name.constData()).isValid() ? name : QByteArray("UTF-8"),
                QString()) {}

TextCodec::TextCodec(QByteArray converterName, QString name)
    : converterName_(std::move(converterName))
    , name_(name.isEmpty() ? QString::fromLatin1(converterName_) : std::move(name))
    // Qt's own Latin-1 encoder replaces characters it cannot write without saying so.
    , latin1_(QStringConverter::encodingForName(converterName_.constData()) ==
              QStringConverter::Latin1)
    , utf8_(QStringConverter::encodingForName(converterName_.constData()) ==
            QStringConverter::Utf8) {}

TextCodec::Decoded TextCodec::decode(QByteArrayView bytes) const {
    QStringDecoder decoder = converterName_.isEmpty()
                                 ? QStringDecoder(QStringConverter::System, kFlags)
                                 : QStringDecoder(converterName_.constData(), kFlags);
    QString text = decoder.decode(bytes);
    return {std::move(text), decoder.hasError()};
}

TextCodec::Encoded TextCodec::encode(QStringView text) const {
#ifdef Q_OS_WIN
    if (converterName_.isEmpty() && GetACP() != CP_UTF8)
        return encodeInCodePage(text);
#endif
    QStringEncoder encoder = converterName_.isEmpty()
                                 ? QStringEncoder(QStringConverter::System, kFlags)
                                 : QStringEncoder(converterName_.constData(), kFlags);
    QByteArray bytes = encoder.encode(text);
    const bool lost =
        encoder.hasError() || (latin1_ && std::any_of(text.begin(), text.end(),
                                                      [](QChar c) { return c.unicode() > 0xFF; }));
    return {std::move(bytes), lost};
}

} // namespace vexlume
