// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace vexlume {

namespace {

double linear(std::uint32_t channel) {
    const double value = double(channel & 0xFF) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

} // namespace

double contrastRatio(std::uint32_t first, std::uint32_t second) {
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

std::uint32_t ringColourFor(std::uint32_t swatchRgb) {
    // White reads on every dark swatch; a mid blue on the light ones, and still on black.
    constexpr std::uint32_t kBlack = 0x000000;
    constexpr std::uint32_t candidates[] = {0xFFFFFF, 0x0078D7};
    const auto worst = [&](std::uint32_t ring) {
        return std::min(contrastRatio(ring, swatchRgb), contrastRatio(ring, kBlack));
    };
    return *std::ranges::max_element(candidates, {}, worst);
}

} // namespace vexlume
