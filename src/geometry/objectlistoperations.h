#pragma once

// Operations of a model document on its object and group lists that the 3D
// objects tab calls.

namespace Vreo {
namespace Geometry {

class Geometry;

// Every shown group, and every shown object in no group (or in the
// top-level group), becomes hidden as one undo step; nothing shown, no step.
void HideAll(Geometry& model);
// Dissolves the selected group (group selection only) as one undo step: its
// members stay as items of no group. False when there is no such group.
bool RemoveSelectedGeometryGroup(Geometry& model);

} // namespace Geometry
} // namespace Vreo
