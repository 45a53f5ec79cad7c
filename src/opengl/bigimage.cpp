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

GLuint BigImage::GetTileTexture(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return 0;
    return m_textures[static_cast<size_t>(row) * m_columns + column];
}

bool BigImage::SetImage(QImage* picture, int firstTexture)
{
    if (picture == nullptr)
        return false;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[kTile * kTile * 4]);
    if (!buffer)
        return false;
    if (picture->format() != QImage::Format_ARGB32)
        *picture = picture->convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither);

    const int width = picture->width();
    const int height = picture->height();
    const int columns = (width + kTile - 1) / kTile;
    const int rows = (height + kTile - 1) / kTile;
    std::vector<GLuint> textures(static_cast<size_t>(columns) * rows);
    if (!textures.empty())
        glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());

    DeleteTextures();
    m_columns = columns;
    m_rows = rows;
    m_width = width;
    m_height = height;
    m_firstTexture = firstTexture;
    m_textures = std::move(textures);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int r = 0; r < rows; ++r) {
        const int lines = std::min(kTile, height - r * kTile);
        for (int c = 0; c < columns; ++c) {
            const int pixels = std::min(kTile, width - c * kTile);
            if (lines < kTile || pixels < kTile)
                std::memset(buffer.get(), 0, kTile * kTile * 4);
            for (int y = 0; y < lines; ++y) {
                const auto* source = reinterpret_cast<const QRgb*>(picture->constScanLine(r * kTile + y)) + c * kTile;
                uint8_t* target = buffer.get() + static_cast<size_t>(y) * kTile * 4;
                for (int x = 0; x < pixels; ++x) {
                    const QRgb p = source[x];
                    target[4 * x + 0] = static_cast<uint8_t>(qRed(p));
                    target[4 * x + 1] = static_cast<uint8_t>(qGreen(p));
                    target[4 * x + 2] = static_cast<uint8_t>(qBlue(p));
                    target[4 * x + 3] = static_cast<uint8_t>(qAlpha(p));
                }
            }
            glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<size_t>(r) * columns + c]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTile, kTile, 0, GL_RGBA, GL_UNSIGNED_BYTE, buffer.get());
        }
    }
    return true;
}

void BigImage::BindTile(int row, int column, bool smooth) const
{
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<size_t>(row) * m_columns + column]);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
}

void BigImage::DrawTileGrid(Plane plane, bool smooth) const
{
    const float w = static_cast<float>(m_width / 8);
    const float h = static_cast<float>(m_height / 8);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            BindTile(r, c, smooth);
            const float top = h - kTileSpan * r;
            const float bottom = top - kTileSpan;
            glBegin(GL_TRIANGLES);
            if (plane == Plane::X) {
                const float left = kTileSpan * c - w;
                const float right = left + kTileSpan;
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
    glRotatef(ay, 0, 1, 0);
    glRotatef(ax, 1, 0, 0);
    glRotatef(az, 0, 0, 1);
    DrawTileGrid(Plane::X, smooth);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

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
