/*
 * Shows a picture of any size as a grid of equally large OpenGL textures. SetImage cuts the
 * picture into tiles and uploads them, and the draw methods place the grid in the scene through a
 * matrix and leave the quads to DrawTileGrid. Textures are stored row by row from the top left,
 * and the size in pixels kept by SetImage determines where the grid lies. Everything here that
 * calls OpenGL, the destructor included, needs the context of the textures to be current.
 */
#include "opengl/bigimage.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace Vreo {
namespace OpenGL {

namespace {
constexpr int kTile = BigImage::kTileSize;
constexpr float kTileSpan = 64.0f; // scene units of one tile
} // namespace

BigImage::~BigImage()
{
    DeleteTextures();
}

void BigImage::DeleteTextures()
{
    if (!m_textures.empty())
        glDeleteTextures(static_cast<GLsizei>(m_textures.size()), m_textures.data());
    m_textures.clear();
}

// Outside the grid the result is 0, which is no tile's name. BindTile uses the same row-by-row
// index but without this check, so its callers must stay within the grid.
GLuint BigImage::GetTileTexture(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return 0;
    return m_textures[static_cast<size_t>(row) * m_columns + column];
}

// The caller's picture itself is converted to ARGB32 if it has another format. Null and a failed
// allocation are caught before the tiles are touched, so the old picture stays usable when false
// is returned.
bool BigImage::SetImage(QImage* picture, int firstTexture)
{
    if (picture == nullptr)
        return false;
    std::unique_ptr<uint32_t[]> buffer(new (std::nothrow) uint32_t[kTile * kTile]);
    if (!buffer)
        return false;
    if (picture->format() != QImage::Format_ARGB32)
        *picture = picture->convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither);

    const int width = picture->width();
    const int height = picture->height();
    // Rounded up, so a started tile counts as a whole one: a width of two tiles and one pixel
    // gives three columns. An empty picture gives none, which deletes the old textures and uploads
    // nothing.
    const int columns = (width + kTile - 1) / kTile;
    const int rows = (height + kTile - 1) / kTile;
    // Our own names are reused for the new tiles; missing ones are generated and
    // surplus ones deleted, so no name of anyone else is ever touched.
    const size_t count = static_cast<size_t>(columns) * rows;
    if (count < m_textures.size()) {
        // The surplus names have to be deleted while they are still in the vector, so this
        // precedes the resize; when growing, the resize comes first to make room for the new
        // names.
        glDeleteTextures(static_cast<GLsizei>(m_textures.size() - count), m_textures.data() + count);
        m_textures.resize(count);
    } else if (count > m_textures.size()) {
        const size_t old = m_textures.size();
        m_textures.resize(count);
        glGenTextures(static_cast<GLsizei>(count - old), m_textures.data() + old);
    }
    m_columns = columns;
    m_rows = rows;
    m_width = width;
    m_height = height;
    m_firstTexture = firstTexture;

    // ARGB32 pixels are 32-bit 0xAARRGGBB values, which OpenGL reads as BGRA in
    // that packed order: whole tiles go up straight from the picture's lines,
    // edge tiles through the buffer with their transparent black padding.
    GLint rowLength = 0, skipPixels = 0, skipRows = 0, alignment = 4;
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &skipPixels);
    glGetIntegerv(GL_UNPACK_SKIP_ROWS, &skipRows);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Counted in pixels rather than bytes, because both the pointer arithmetic and
    // GL_UNPACK_ROW_LENGTH work in pixels.
    const int stride = picture->bytesPerLine() / 4;
    const auto* pixels = reinterpret_cast<const uint32_t*>(picture->constBits());
    for (int r = 0; r < rows; ++r) {
        // Less than a full tile only in the last row; span does the same for the last column.
        const int lines = std::min(kTile, height - r * kTile);
        for (int c = 0; c < columns; ++c) {
            const int span = std::min(kTile, width - c * kTile);
            // Skips r tiles' worth of full picture lines, then c tiles' worth of pixels within the
            // line.
            const uint32_t* first = pixels + static_cast<size_t>(r) * kTile * stride + static_cast<size_t>(c) * kTile;
            const void* data = first;
            if (lines < kTile || span < kTile) {
                // The buffer serves every edge tile in turn, so without clearing it the padding
                // would show pixels of the one before.
                std::memset(buffer.get(), 0, sizeof(uint32_t) * kTile * kTile);
                for (int y = 0; y < lines; ++y)
                    std::memcpy(buffer.get() + y * kTile, first + static_cast<size_t>(y) * stride,
                                sizeof(uint32_t) * span);
                // 0 means that lines follow each other at the width of the upload, as they do in
                // the buffer. Whole tiles need the picture's stride instead, to get from one of
                // their lines to the next.
                glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                data = buffer.get();
            } else {
                glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
            }
            glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<size_t>(r) * columns + c]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTile, kTile, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, data);
        }
    }
    // The unpack settings belong to the context and would affect other uploads, so the values read
    // at the start are put back.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, skipPixels);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, skipRows);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    return true;
}

void BigImage::BindTile(int row, int column, bool smooth) const
{
    // Texels are multiplied by the current colour, so a colour set before drawing tints the
    // picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<size_t>(row) * m_columns + column]);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The default minifying filter expects mipmaps, and only level 0 is uploaded; without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
}

// Centres the picture on the origin at a quarter unit per pixel, hence an eighth of the size to
// each side. For a width of 1000, w is 125 and column 1 runs from -61 to 3 in plane X, but from 61
// to -3 in the other plane, where columns advance the opposite way. Edge tiles are drawn at full
// span, padding included.
void BigImage::DrawTileGrid(Plane plane, bool smooth) const
{
    const float w = static_cast<float>(m_width / 8);
    const float h = static_cast<float>(m_height / 8);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            // Textures cannot be bound between glBegin and glEnd, so each tile has its own pair.
            BindTile(r, c, smooth);
            const float top = h - kTileSpan * r;
            const float bottom = top - kTileSpan;
            glBegin(GL_TRIANGLES);
            if (plane == Plane::X) {
                const float left = kTileSpan * c - w;
                const float right = left + kTileSpan;
                // Two triangles share the diagonal from top left to bottom right. The picture's
                // top line was uploaded first, so texture coordinate 0 belongs at the top.
                glTexCoord2f(0, 0); glVertex3f(0, left, top);
                glTexCoord2f(0, 1); glVertex3f(0, left, bottom);
                glTexCoord2f(1, 1); glVertex3f(0, right, bottom);
                glTexCoord2f(0, 0); glVertex3f(0, left, top);
                glTexCoord2f(1, 1); glVertex3f(0, right, bottom);
                glTexCoord2f(1, 0); glVertex3f(0, right, top);
            } else {
                const float left = w - kTileSpan * c;
                const float right = left - kTileSpan;
                glTexCoord2f(0, 0); glVertex3f(left, 0, top);
                glTexCoord2f(0, 1); glVertex3f(left, 0, bottom);
                glTexCoord2f(1, 1); glVertex3f(right, 0, bottom);
                glTexCoord2f(0, 0); glVertex3f(left, 0, top);
                glTexCoord2f(1, 1); glVertex3f(right, 0, bottom);
                glTexCoord2f(1, 0); glVertex3f(right, 0, top);
            }
            glEnd();
        }
    }
}

// Matrix calls act on the vertices in reverse order: the grid turns by angle in its own plane, is
// moved, and then turns by 90 degrees about z, which brings its centre to (-b, -c, a). On return
// lighting is off and culling on, whatever they were before.
void BigImage::Draw(float a, float b, float c, float angle, bool smooth)
{
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glPushMatrix();
    glRotatef(90, 0, 0, 1);
    glTranslatef(-c, b, a);
    glRotatef(angle, 1, 0, 0);
    DrawTileGrid(Plane::X, smooth);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

void BigImage::DrawRotated(float a, float b, float c, float ax, float ay, float az, bool smooth)
{
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glPushMatrix();
    glRotatef(90, 0, 0, 1);
    glTranslatef(-c, b, a);
    // The vertices are turned about z first, then x, then y; another order would give a different
    // orientation.
    glRotatef(ay, 0, 1, 0);
    glRotatef(ax, 1, 0, 0);
    glRotatef(az, 0, 0, 1);
    DrawTileGrid(Plane::X, smooth);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

// Draws the grid in the plane y = 0, which the 90 degree turn sets upright across the x axis, with
// its centre at (0, -b, a).
void BigImage::DrawTiles(float a, float b, float angle, bool smooth)
{
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glPushMatrix();
    glRotatef(90, 0, 0, 1);
    glTranslatef(-b, 0, a);
    glRotatef(angle, 0, 1, 0);
    DrawTileGrid(Plane::Y, smooth);
    const float w = static_cast<float>(m_width / 8);
    const float h = static_cast<float>(m_height / 8);
    const float quarterWidth = static_cast<float>(m_width) / 4.0f;
    const float quarterHeight = static_cast<float>(m_height) / 4.0f;
    // The corners are those of the picture without padding, in the grid's own coordinates before
    // the rotation and shift above: upper two first, then lower two. For a width of 1000 their x
    // values are 125 and -125.
    m_corners[0] = Math::Point(w, 0, h);
    m_corners[1] = Math::Point(w - quarterWidth, 0, h);
    m_corners[2] = Math::Point(w, 0, h - quarterHeight);
    m_corners[3] = Math::Point(w - quarterWidth, 0, h - quarterHeight);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

} // namespace OpenGL
} // namespace Vreo
