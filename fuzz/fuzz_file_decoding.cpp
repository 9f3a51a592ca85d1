// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes in a file open as File > Open reads them: in UTF-8, bytes are reported as lost exactly
// when they are not valid UTF-8, and valid ones read as the characters they encode; in Latin-1
// every byte is a character. The lines read are what expected_lines.h says, and a file taken as
// its own UTF-8 bytes is valid UTF-8. The first byte picks the encoding.
#include "files/line_reader.h"
#include "fuzz/expected_lines.h"
#include "platform/text_files_qt.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

using namespace vexlume;

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(const std::uint8_t *bytes, std::size_t size) {
    for (std::size_t i = 0; i < size;) {
        const unsigned lead = bytes[i];
        std::size_t length = 1;
        unsigned low = 0x80, high = 0xBF; // the range of the second byte
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > size || bytes[i + 1] < low || bytes[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF)
                return false;
        i += length;
    }
    return true;
}

// The characters of valid UTF-8, decoded here again so that the reader's decoder is checked
// against something else.
std::u16string decodeUtf8(const std::uint8_t *bytes, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size;) {
        const unsigned lead = bytes[i];
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (bytes[i + k] & 0x3F);
        if (c >= 0x10000) {
            text += char16_t(0xD800 + ((c - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += char16_t(c);
        }
        i += length;
    }
    return text;
}

struct Setup {
    QTemporaryDir folder;
    QString path = folder.filePath("input.cfg");
    QtTextFiles utf8{TextCodec("UTF-8")};
    QtTextFiles latin1{TextCodec("ISO-8859-1")};
};
Setup *setup = nullptr;

void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    static QCoreApplication application(*argc, *argv);
    static Setup instance;
    setup = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool latin1 = data[0] & 1;
    const auto *bytes = data + 1;
    const std::size_t length = size - 1;
    {
        QFile file(setup->path);
        check(file.open(QIODevice::WriteOnly) &&
              file.write(reinterpret_cast<const char *>(bytes), qint64(length)) == qint64(length));
    }
    QtTextFiles &files = latin1 ? setup->latin1 : setup->utf8;
    auto opened = files.openInput(setup->path.toStdU16String());
    check(std::holds_alternative<TextFileIn>(opened));
    const TextFileIn &in = std::get<TextFileIn>(opened);
    // Taken as its own bytes only when they are valid UTF-8 that already is its lines, of the
    // length they decode to.
    const ScriptText text = in.text();
    std::u16string lines;
    if (const auto *utf8 = std::get_if<Utf8Text>(&text)) {
        check(!latin1 && isUtf8(bytes, length));
        check(utf8->bytes == std::string_view(reinterpret_cast<const char *>(bytes), length));
        lines = decodeUtf8(bytes, length);
        check(utf8->units == lines.size());
    } else {
        lines = linesOf(std::get<std::u16string_view>(text));
    }

    if (latin1) {
        check(!in.lostCharacters());
        check(lines == expectedLines(std::u16string(bytes, bytes + length)));
    } else {
        check(in.lostCharacters() == !isUtf8(bytes, length));
        if (!in.lostCharacters())
            check(lines == expectedLines(decodeUtf8(bytes, length)));
    }
    return 0;
}
