// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text the user reads, in the program's own English words, under the context its translations
// are kept in. Marked with VEXLUME_TEXT (VEXLUME_TEXT_N for a text with a count, written %n), so
// that the translators' tools find it: lupdate takes the markers for Qt's own
// (translations/CMakeLists.txt). The marker changes nothing; the window, or files/translation.h,
// looks the words up in the user's language.
namespace vexlume {

struct Translatable {
    const char *context;
    const char *source; // UTF-8
};

} // namespace vexlume

#define VEXLUME_TEXT(context, source) (::vexlume::Translatable{context, source})
#define VEXLUME_TEXT_N(context, source) (::vexlume::Translatable{context, source})
