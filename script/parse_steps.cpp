// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/parse_steps.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vexlume {

namespace {

constexpr double kMinSteps = std::numeric_limits<std::int16_t>::min();
constexpr double kMaxSteps = std::numeric_limits<std::int16_t>::max();

// Walks the text, passing over the characters that do not count inside a number.
class Reader {
public:
    explicit Reader(std::u16string_view text)
        : text_(text) {}

    char16_t peek() {
        while (pos_ < text_.size() && isIgnored(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : u'\0';
    }
    void next() { ++pos_; }
    std::size_t mark() const { return pos_; }
    void rewind(std::size_t mark) { pos_ = mark; }

    bool take(char16_t upper) {
        const char16_t c = peek();
        if (c != upper && c != upper + (u'a' - u'A'))
            return false;
        next();
        return true;
    }

private:
    static bool isIgnored(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    std::u16string_view text_;
    std::size_t pos_ = 0;
};

bool isDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int digitValue(char16_t c, int base) {
    int value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// "&H" and "&O" numbers are whole numbers; any value past the step range is out of range alike,
// so the accumulator saturates instead of overflowing.
double readRadix(Reader &reader, int base) {
    double value = 0;
    for (int digit; (digit = digitValue(reader.peek(), base)) >= 0; reader.next())
        value = std::min(value * base + digit, kMaxSteps + 1);
    return value;
}

// Appends the decimal digits at the reader to out; returns how many there were.
std::size_t readDigits(Reader &reader, std::string &out) {
    std::size_t count = 0;
    for (char16_t c; isDecimalDigit(c = reader.peek()); reader.next(), ++count)
        out += static_cast<char>(c);
    return count;
}

// from_chars reports a value beyond double's range without telling overflow from underflow. The
// number's decimal order tells them apart: such values are far from 1 either way.
bool overflows(std::string_view mantissa, long long exponent) {
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string_view::npos)
        return false;
    const long long wholeDigits =
        static_cast<long long>(point) - static_cast<long long>(firstNonZero);
    return wholeDigits + exponent > 0;
}

long long saturatedExponent(std::string_view digits, bool negative) {
    constexpr long long kLimit = 1'000'000'000;
    long long value = 0;
    for (char c : digits)
        value = std::min(value * 10 + (c - '0'), kLimit);
    return negative ? -value : value;
}

double readDecimal(Reader &reader) {
    bool negative = false;
    if (reader.peek() == u'-' || reader.peek() == u'+') {
        negative = reader.peek() == u'-';
        reader.next();
    }
    std::string number;
    std::size_t digits = readDigits(reader, number);
    if (reader.peek() == u'.') {
        reader.next();
        number += '.';
        digits += readDigits(reader, number);
    }
    if (digits == 0)
        return 0;
    const std::size_t mantissaEnd = number.size();

    // An exponent counts only when digits follow it; "1e" and "1e+" read as 1.
    long long exponent = 0;
    const std::size_t beforeExponent = reader.mark();
    if (reader.take(u'E')) {
        std::string exponentDigits;
        const bool negativeExponent = reader.peek() == u'-';
        if (reader.peek() == u'-' || reader.peek() == u'+')
            reader.next();
        if (readDigits(reader, exponentDigits) > 0) {
            exponent = saturatedExponent(exponentDigits, negativeExponent);
            number += negativeExponent ? "e-" : "e";
            number += exponentDigits;
        } else {
            reader.rewind(beforeExponent);
        }
    }

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string_view mantissa(number.data(), mantissaEnd);
        value = overflows(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

bool StartsWithNumber(std::u16string_view text) {
    Reader reader(text);
    if (reader.peek() == u'&') {
        reader.next();
        const int base = reader.take(u'H') ? 16 : reader.take(u'O') ? 8 : 0;
        return base != 0 && digitValue(reader.peek(), base) >= 0;
    }
    if (reader.peek() == u'-' || reader.peek() == u'+')
        reader.next();
    if (reader.peek() == u'.')
        reader.next();
    return isDecimalDigit(reader.peek());
}

std::optional<std::int16_t> ParseSteps(std::u16string_view text) {
    Reader reader(text);
    double value = 0;
    if (reader.peek() == u'&') {
        reader.next();
        if (reader.take(u'H'))
            value = readRadix(reader, 16);
        else if (reader.take(u'O'))
            value = readRadix(reader, 8);
    } else {
        value = readDecimal(reader);
    }

    // nearbyint rounds in the current mode, which is round-half-to-even unless someone changed it;
    // the program never does.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= kMinSteps && rounded <= kMaxSteps))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace vexlume
