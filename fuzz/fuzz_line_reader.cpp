// The lines read from a text, each followed by a line end, are the text with every CR LF and
// every lone CR made a CR LF, plus one line end where a non-empty text did not end with one.
#include "line_end.h"
#include "line_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::u16string expected(std::u16string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            out += text[i];
            continue;
        }
        out += LINE_END;
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    if (!text.empty() && text.back() != u'\r' && !text.ends_with(u"\r\n"))
        out += LINE_END;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Two bytes a unit, so that line ends, surrogates and everything else all turn up.
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = char16_t(data[i] | (data[i + 1] << 8));
        text += (unit & 0x8000) ? char16_t(u"\r\n"[unit & 1]) : unit;
    }
    LineReader reader(text);
    std::u16string read;
    while (!reader.AtEnd())
        read.append(reader.ReadLine()).append(LINE_END);
    if (read != expected(text))
        std::abort();
    return 0;
}
