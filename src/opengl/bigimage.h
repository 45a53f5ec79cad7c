#pragma once

#include "math/point.h"

#include <QtGui/qopengl.h>

#include <vector>

class QImage;

namespace Vreo {
namespace OpenGL {

// A picture of any size shown in the 3D scene as 256 x 256 pixel textures,
// drawn as one flat rectangle at a quarter of a scene unit per pixel (a tile
// spans 64 units). The texture names are generated for each picture and
// deleted when the next picture replaces them or the object goes; all calls
// need the current OpenGL context the textures belong to.
class BigImage
{
public:
    static constexpr int kTileSize = 256;

    BigImage() = default;
    virtual ~BigImage();
    BigImage(const BigImage&) = delete;
    BigImage& operator=(const BigImage&) = delete;

    // Cuts the picture into tiles and uploads them; parts of edge tiles
    // outside the picture are transparent black. A picture not in ARGB32
    // format is converted in place first. firstTexture is kept for the callers
    // that number their pictures; the names themselves are generated. False for
    // a null picture or when the tile buffer cannot be had (nothing changes).
    bool SetImage(QImage* picture, int firstTexture);

    // The tiles in the plane x = 0 after glRotatef(90, 0, 0, 1),
    // glTranslatef(-c, b, a) and glRotatef(angle, 1, 0, 0); smooth: linear filtering.
    virtual void Draw(float a, float b, float c, float angle, bool smooth);
    // As Draw with glRotatef(ay, 0, 1, 0), glRotatef(ax, 1, 0, 0), glRotatef(az, 0, 0, 1).
    virtual void DrawRotated(float a, float b, float c, float ax, float ay, float az, bool smooth);
    // The tiles in the plane y = 0 after glRotatef(90, 0, 0, 1), glTranslatef(-b, 0, a)
    // and glRotatef(angle, 0, 1, 0); records the rectangle's corners.
    void DrawTiles(float a, float b, float angle, bool smooth);

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The number the caller gave with the picture; -1 before the first one.
    int GetFirstTexture() const { return m_firstTexture; }
    // The generated texture of tile (row, column); 0 outside the tiles.
    GLuint GetTileTexture(int row, int column) const;
    const Math::Point* GetCorners() const { return m_corners; }
    // Where the rectangle lies when no draw has recorded it yet.
    void SetCorners(const Math::Point corners[4])
    {
        for (int i = 0; i < 4; ++i)
            m_corners[i] = corners[i];
    }

private:
    enum class Plane { X, Y };
    void DrawTileGrid(Plane plane, bool smooth) const;
    void BindTile(int row, int column, bool smooth) const;
    void DeleteTextures();

    int m_columns = 0;
    int m_rows = 0;
    int m_width = 0;
    int m_height = 0;
    int m_firstTexture = -1;
    Math::Point m_corners[4];
    std::vector<GLuint> m_textures; // row by row
};

} // namespace OpenGL
} // namespace Vreo
