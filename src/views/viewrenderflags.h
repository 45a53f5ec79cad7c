#pragma once

namespace Vreo {
namespace Components {

// Process-wide switches that print pages and screenshots set around an
// off-screen or tiled render and that the views read while painting.
struct ViewRenderFlags
{
    // While tiling: white clear colour, screenshots start transparent white, black rulers.
    bool whiteBackground = false;
    // While tiling: orthographic projection even in perspective layouts.
    bool orthographicOffscreen = false;
    // Clear colour alpha 0 instead of 1.
    bool transparentBackground = false;
    // Screenshots without alpha; off-screen images get alpha 255 everywhere.
    bool forceOpaqueScreenshot = false;
    // The ruler may be drawn in a single-tile off-screen render.
    bool offscreenRuler = true;
    // While tiling a page for the printer: the views draw none of their buttons.
    bool printedPage = false;

    static ViewRenderFlags& Instance();
};

} // namespace Components
} // namespace Vreo
