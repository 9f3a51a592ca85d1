// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vexlume {

// How far apart two colours (0xRRGGBB) stand for the eye: the ratio of their relative luminances
// as the Web Content Accessibility Guidelines define it, from 1 (the same) to 21 (black on white).
// Marks and outlines that must be seen aim for 3 or more.
double contrastRatio(std::uint32_t first, std::uint32_t second);

// The ring that shows a swatch has the focus or the mouse: a colour that stands out against the
// swatch and against the black window around it.
std::uint32_t ringColourFor(std::uint32_t swatchRgb);

} // namespace vexlume
