/*
 * Splits the drawing of a large image into a grid of tiles and narrows each projection to the tile
 * being drawn. Begin stores the sizes and selects row 0, column 0, so the caller draws that tile
 * before its first NextTile, which steps through the columns and then the rows. NarrowBox and the
 * offsets read the same state, so a tile must be drawn and copied before the next step.
 */
#include "opengl/tilerendering.h"

#include <QtGui/qopengl.h>

namespace Vreo {
namespace OpenGL {

namespace {

TileRendering::State g_tiles;

// Rounds up: 1000 pixels in tiles of 400 give 2 + 1 = 3. A size of zero or less gives 0, which
// also avoids dividing by zero.
int CeilDiv(int a, int b)
{
    if (b <= 0 || a <= 0)
        return 0;
    return a / b + (a % b > 0 ? 1 : 0);
}

} // namespace

int TileRendering::GetTileCount(int imageWidth, int imageHeight, int tileWidth, int tileHeight)
{
    return CeilDiv(imageWidth, tileWidth) * CeilDiv(imageHeight, tileHeight);
}

bool TileRendering::Begin(int imageWidth, int imageHeight, int tileWidth, int tileHeight)
{
    g_tiles.active = true;
    g_tiles.row = 0;
    g_tiles.column = 0;
    g_tiles.imageWidth = imageWidth;
    g_tiles.imageHeight = imageHeight;
    g_tiles.tileWidth = tileWidth;
    g_tiles.tileHeight = tileHeight;
    g_tiles.rows = CeilDiv(imageHeight, tileHeight);
    g_tiles.columns = CeilDiv(imageWidth, tileWidth);
    g_tiles.tileCount = g_tiles.rows * g_tiles.columns;
    return true;
}

bool TileRendering::NextTile()
{
    if (!g_tiles.active)
        return false;
    ++g_tiles.column;
    if (g_tiles.column < g_tiles.columns)
        return true;
    g_tiles.column = 0;
    ++g_tiles.row;
    if (g_tiles.row < g_tiles.rows)
        return true;
    g_tiles.active = false;
    return false;
}

int TileRendering::GetTileOffsetX()
{
    return g_tiles.tileWidth * g_tiles.column;
}

int TileRendering::GetTileOffsetY()
{
    return g_tiles.tileHeight * g_tiles.row;
}

bool TileRendering::IsActive()
{
    return g_tiles.active;
}

int TileRendering::GetTileCount()
{
    return g_tiles.tileCount;
}

const TileRendering::State& TileRendering::GetState()
{
    return g_tiles;
}

void TileRendering::Cancel()
{
    g_tiles.active = false;
}

void TileRendering::NarrowBox(double& left, double& right, double& bottom, double& top)
{
    if (!g_tiles.active || g_tiles.imageWidth <= 0 || g_tiles.imageHeight <= 0)
        return;
    const double width = right - left;
    const double height = top - bottom;
    const double w = g_tiles.tileWidth;
    const double h = g_tiles.tileHeight;
    // The products are computed in double, so nothing is truncated: with a 1000 wide image and 400
    // wide tiles, column 2 starts at 0.8 of the box.
    const double l = left + width * w * g_tiles.column / g_tiles.imageWidth;
    const double t = top - height * h * g_tiles.row / g_tiles.imageHeight;
    left = l;
    // The full tile width is used even past the image edge (0.8 to 1.2 in that example), so the
    // last tile keeps the scale of the others.
    right = l + width * w / g_tiles.imageWidth;
    top = t;
    bottom = t - height * h / g_tiles.imageHeight;
}

void TileRendering::Frustum(double left, double right, double bottom, double top, double nearZ, double farZ)
{
    NarrowBox(left, right, bottom, top);
    glFrustum(left, right, bottom, top, nearZ, farZ);
}

void TileRendering::Ortho(double left, double right, double bottom, double top, double nearZ, double farZ)
{
    NarrowBox(left, right, bottom, top);
    glOrtho(left, right, bottom, top, nearZ, farZ);
}

} // namespace OpenGL
} // namespace Vreo
