#pragma once

#include "math/point.h"

#include <list>
#include <string>

namespace Vreo {
namespace Geometry {

class Geometry;

// Texts placed next to 3D points: the position of the point in the view
// (normalised device coordinates, -1 to 1) under the current GL matrices is
// handed to the model document, whose observers (the 3D view) paint the text
// over the picture. Without a document nothing is drawn and the matrix stack
// is left as it was. Colours are packed red | green << 8 | blue << 16.

// The text 0.05 plus a zoom-dependent step below the anchor, 0.1 further
// from the viewer and shifted left by 0.01 per character (eye units).
void DrawTextLabel(const Math::Point& anchor, const std::wstring& text, int colour, Geometry* document);
// A framed label of the lines at the label point, joined to the anchor.
void DrawCalloutLabel(const Math::Point& anchor, const Math::Point& labelPoint, const std::list<std::wstring>& lines,
                      int colour, Geometry* document, int fontSize, int flag);
// The point (0, 0, 0) of the current model-view projected to normalised device coordinates.
Math::Point ProjectOrigin();

} // namespace Geometry
} // namespace Vreo
