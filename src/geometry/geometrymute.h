#pragma once

namespace Vreo {
namespace Geometry {

class Geometry;

// The framing of the undo commands that mute their document while a step
// swaps: no notification until the step is done, then one refresh.
void MuteGeometry(Geometry* geometry);
void UnmuteGeometry(Geometry* geometry);

} // namespace Geometry
} // namespace Vreo
