// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/translation.h"

#include <QCoreApplication>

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
    if (std::uint64_t(asked) != count)
        words.replace(askedDigits, QString::number(count));
    return words.toStdU16String();
}

} // namespace vexlume
