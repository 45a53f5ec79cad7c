#pragma once

namespace Vreo {
namespace OpenGL {

// Rendering of an image larger than the window in window-sized tiles: for
// each tile the projection is narrowed to the tile's part of the view volume
// (Frustum, Ortho), the scene is drawn and the caller copies the window's
// pixels to the tile's offset in the image. Tiles go row by row from the top,
// left to right. One process-wide state; GUI thread only.
class TileRendering
{
public:
    struct State
    {
        bool active = false;
        int row = 0;    // 0 at the top
        int column = 0; // 0 at the left
        int rows = 0;
        int columns = 0;
        int imageWidth = 0;
        int imageHeight = 0;
        int tileWidth = 0;
        int tileHeight = 0;
        int tileCount = 0;
    };

    // ceil(iw / tw) x ceil(ih / th); no state. 0 for a tile size of 0.
    static int GetTileCount(int imageWidth, int imageHeight, int tileWidth, int tileHeight);
    // Restarts at the first tile whatever the state; true.
    static bool Begin(int imageWidth, int imageHeight, int tileWidth, int tileHeight);
    // The next tile; false (and tiling off) after the last one, or when not active.
    static bool NextTile();
    static int GetTileOffsetX();
    static int GetTileOffsetY();
    static bool IsActive();
    static int GetTileCount();
    static const State& GetState();
    // Ends a tiled render before its last tile (a caller that gives up).
    static void Cancel();

    // The sub-volume of the current tile while active; the box unchanged otherwise.
    static void NarrowBox(double& left, double& right, double& bottom, double& top);
    // glFrustum / glOrtho of the narrowed box.
    static void Frustum(double left, double right, double bottom, double top, double nearZ, double farZ);
    static void Ortho(double left, double right, double bottom, double top, double nearZ, double farZ);
};

} // namespace OpenGL
} // namespace Vreo
