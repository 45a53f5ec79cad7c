#pragma once

class QImage;
class QPainter;

namespace Vreo {
namespace Components {

// A w x h screenshot image filled with the transparent background colour and
// a painter on it; null (painter too) with a log line when either cannot be made.
QImage* NewScreenShotImage(unsigned w, unsigned h, QPainter*& painter);

} // namespace Components
} // namespace Vreo
