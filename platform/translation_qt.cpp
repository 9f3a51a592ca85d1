// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/translation.h"

#include <QCoreApplication>
#include <QLocale>

#include <limits>

namespace vexlume {

std::u16string translated(Translatable text) {
    return QCoreApplication::translate(text.context, text.source).toStdU16String();
}

std::u16string translated(Translatable text, std::uint64_t count, const char *one) {
    // The toolkit counts in int: a larger count asks for the form of one with the same last six
    // digits (the languages' rules look at no more), and gets its own digits back.
    constexpr std::uint64_t kMillion = 1'000'000;
    const int asked = count <= std::uint64_t(std::numeric_limits<int>::max())
                          ? int(count)
                          : int(kMillion + count % kMillion);
    QString words = QCoreApplication::translate(text.context, text.source, nullptr, asked);
    const QString askedDigits = QString::number(asked);
    // Without a translation the toolkit gives the English for several back; English has its own
    // for one.
    if (count == 1 &&
        words == QString::fromUtf8(text.source).replace(QLatin1String("%n"), askedDigits))
        words = QString::fromUtf8(one).replace(QLatin1String("%n"), askedDigits);
    const QString digits = QString::fromStdU16String(localNumber(count));
    if (digits != askedDigits)
        words.replace(askedDigits, digits);
    return words.toStdU16String();
}

std::u16string localNumber(std::uint64_t value, bool grouped) {
    QLocale digits;
    const QLocale::NumberOptions options = digits.numberOptions();
    // The C locale leaves its groups out unless asked.
    if (options.testFlag(QLocale::OmitGroupSeparator) && !grouped)
        return digits.toString(qulonglong(value)).toStdU16String();
    QLocale groups = digits;
    groups.setNumberOptions(options & ~QLocale::OmitGroupSeparator);
    digits.setNumberOptions(options | QLocale::OmitGroupSeparator);
    // The groups are put in here: the toolkit leaves the first one out of a long number where the
    // language groups no number of four digits (Spanish, Polish: "1048.578").
    QString text = digits.toString(qulonglong(value));
    const bool groupsFour = groups.toString(1000u) != digits.toString(1000u);
    if (text.size() > 4 || (text.size() == 4 && groupsFour))
        for (qsizetype at = text.size() - 3; at > 0; at -= 3)
            text.insert(at, groups.groupSeparator());
    return text.toStdU16String();
}

std::u16string localDecimal(std::uint64_t hundredths) {
    QLocale locale;
    return (locale.toString(qulonglong(hundredths / 100)) + locale.decimalPoint() +
            locale.toString(qulonglong(hundredths % 100))
                .rightJustified(2, locale.zeroDigit().front()))
        .toStdU16String();
}

} // namespace vexlume
