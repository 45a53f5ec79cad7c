#pragma once

class QImage;
class QPainter;

namespace Vreo {
namespace Components {

// A w x h screenshot image filled with the background colour (transparent,
// or opaque RGB for a layout's picture) and a painter on it; null (painter
// too) with a log line naming className when either cannot be made.
QImage* NewScreenShotImage(unsigned w, unsigned h, QPainter*& painter, bool opaque = false,
                           const char* className = "GLWidget");

} // namespace Components
} // namespace Vreo
