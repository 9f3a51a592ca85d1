// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace vexlume {

// Converts between text in memory and the 8-bit text of script files, in one encoding: by default
// the one of the user's locale.
class TextCodec {
public:
    struct Decoded {
        QString text;
        bool lost = false; // some bytes were not text in the encoding and were replaced
    };
    struct Encoded {
        QByteArray bytes;
        bool lost = false; // some characters have no encoding and were replaced
    };

    // The encoding of the user's locale (LC_CTYPE on Unix, the ANSI code page on Windows). A
    // locale of plain ASCII, such as C, is taken as UTF-8, its superset, so that no text is lost.
    static TextCodec forLocale();
    // The named encoding; one the converters do not know falls back to UTF-8.
    explicit TextCodec(const QByteArray &name);

    // The encoding's name as the user knows it, e.g. "UTF-8" or "ISO-8859-1".
    QString name() const { return name_; }
    bool isUtf8() const { return utf8_; }
    Decoded decode(QByteArrayView bytes) const;
    Encoded encode(QStringView text) const;

private:
    TextCodec(QByteArray converterName, QString name);

    QByteArray converterName_; // empty: QStringConverter::System
    QString name_;
    bool latin1_;
    bool utf8_;
};

} // namespace vexlume
