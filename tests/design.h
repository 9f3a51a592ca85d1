// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Facts of the program's design that many tests check the program against, written here once and
// literally from the design, never taken from the code under test.
namespace design {

// One step of the script that the default options make: a "set name" line and a "wait" line.
inline constexpr char16_t kDefaultStep[] = u"set name -=ZOK=-Quillo-\r\nwait 10\r\n";
// The same step as a saved file holds it.
inline constexpr char kDefaultStepBytes[] = "set name -=ZOK=-Quillo-\r\nwait 10\r\n";

// A colour swatch of the main window: its control, the code it puts in, its colour and where it
// stands (twips from the window's left edge).
struct Swatch {
    const char *name;
    const char *control;
    const char16_t *code;
    unsigned rgb;
    int leftTwips;
};

// The ten swatches from the left: 375 twips square, 480 apart from 720, their tops at 2520.
inline constexpr Swatch kSwatches[] = {
    {"red", "Picture2", u"^1", 0xFF0000, 720},     {"green", "Picture3", u"^2", 0x00FF00, 1200},
    {"yellow", "Picture4", u"^3", 0xFFFF00, 1680}, {"blue", "Picture5", u"^4", 0x0000FF, 2160},
    {"cyan", "Picture6", u"^5", 0x00FFFF, 2640},   {"dark red", "Picture7", u"^6", 0xC00000, 3120},
    {"white", "Picture8", u"^7", 0xFFFFFF, 3600},  {"purple", "Picture9", u"^8", 0x800080, 4080},
    {"grey", "Picture10", u"^9", 0x808080, 4560},  {"black", "Picture11", u"^0", 0x000000, 5040},
};
inline constexpr int kSwatchTopTwips = 2520;
inline constexpr int kSwatchSizeTwips = 375;

// The swatch of a code.
constexpr const Swatch &swatchOf(const char16_t *code) {
    for (const Swatch &swatch : kSwatches)
        if (swatch.code[0] == code[0] && swatch.code[1] == code[1])
            return swatch;
    return kSwatches[0];
}

// The main window is laid out in twips, fifteen to a pixel on a screen of 96 dots an inch.
inline constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) {
    return twips / kTwipsPerPixel;
}

// The main window's client area, and where the script editor stands in it (twips).
inline constexpr int kClientWidthTwips = 5985;
inline constexpr int kClientHeightTwips = 9045;
struct Area {
    int left, top, width, height;
};
inline constexpr Area kEditorTwips{120, 4320, 5775, 4575};

} // namespace design
