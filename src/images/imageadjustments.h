#pragma once

#include <QImage>

#include <cstdint>

namespace Vreo {
namespace Images {

// The picture adjustments; each returns a new picture and leaves its input.
// Users apply them in the order brightness, contrast, gamma.

// value 0 leaves the picture; else each channel moves by value * 255 / 100.
QImage AdjustBrightness(const QImage& picture, int32_t value);
// value 100 leaves the picture; else channels spread about 127 by value / 100.
QImage AdjustContrast(const QImage& picture, int32_t value);
// value 100 leaves the picture; else x -> 255 (x / 255)^(100 / value).
QImage AdjustGamma(const QImage& picture, int32_t value);
// kind 0 brightness, 1 contrast, 2 gamma. An indexed picture keeps its
// indices and gets a mapped colour table (alpha 255); any other becomes
// 32-bit ARGB with all four channels mapped.
QImage AdjustImage(const QImage& picture, int32_t value, int32_t kind);
// The three in order, skipping the neutral values, in one pass over the
// pixels (the same result as applying them one after the other).
QImage AdjustAll(const QImage& picture, int32_t brightness, int32_t contrast, int32_t gamma);

} // namespace Images
} // namespace Vreo
