// BigImage::SetImage of a 12-megapixel picture (4000 x 3000) against its yardstick: bare
// glTexImage2D of the same 192 tiles, prepared beforehand, into textures made once.
// Run under xvfb-run when there is no X server:
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/opengl/bench_bigimage
#include "opengl/bigimage.h"

#include <benchmark/benchmark.h>

#include <QGLWidget>
#include <QImage>

#include <cstring>
#include <vector>

using Vreo::OpenGL::BigImage;

namespace {

// Neither side is a multiple of 256, so the last column and row of tiles are only partly covered
// by the picture.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

QImage Picture()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each colour channel stays in 0..255 and alpha is 255, so every pixel is opaque; the
        // pattern repeats every 256 pixels.
        for (int x = 0; x < kWidth; ++x)
            row[x] = qRgba(x & 255, y & 255, (x ^ y) & 255, 255);
    }
    return image;
}

void BM_SetImage(benchmark::State& state)
{
    QImage picture = Picture();
    BigImage image;
    for (auto _ : state) {
        image.SetImage(&picture, 0);
        // GL calls may return before the driver has done the work; waiting here keeps each upload
        // inside its own iteration.
        glFinish();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_SetImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_YardstickTexImage(benchmark::State& state)
{
    // Rounds up to whole tiles: 4255 / 256 gives 16 columns and 3255 / 256 gives 12 rows, hence
    // 192 tiles.
    const int columns = (kWidth + 255) / 256;
    const int rows = (kHeight + 255) / 256;
    std::vector<std::vector<uint8_t>> tiles(static_cast<size_t>(columns * rows), std::vector<uint8_t>(256 * 256 * 4, 7));
    std::vector<GLuint> names(tiles.size());
    glGenTextures(static_cast<GLsizei>(names.size()), names.data());
    for (auto _ : state) {
        for (size_t t = 0; t < tiles.size(); ++t) {
            glBindTexture(GL_TEXTURE_2D, names[t]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, tiles[t].data());
        }
        glFinish();
    }
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    // Counts the picture's 12,000,000 pixels, not the 12,582,912 in the padded tiles, so both
    // benchmarks' item rates share one base.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_YardstickTexImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
