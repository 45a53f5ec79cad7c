#pragma once

// Operations of a model document on its object and group lists that the 3D
// objects tab calls. Those answering false without acting are not built yet.

#include <string>

namespace Vreo {
namespace Geometry {

class Geometry;
class GeometryGroup;
class GeometryObject;

// Every shown group, and every shown object in no group (or in the
// top-level group), becomes hidden as one undo step; nothing shown, no step.
void HideAll(Geometry& model);
// Dissolves the selected group (group selection only) as one undo step: its
// members stay as items of no group. False when there is no such group.
bool RemoveSelectedGeometryGroup(Geometry& model);
// Groups the visible items of the chosen jaws that are in no group. Not built yet.
bool CreateGroup(Geometry& model, const std::string& name, bool bake, bool upper, bool lower);
// The object lists leave the group out. Not built yet (no group is unlisted).
bool IsUnlisted(const GeometryGroup& group);
// Made by merging a tooth with its attachments. Not built yet.
bool HasMergedAttachments(const GeometryObject& object);
// A linked part takes its reference's current placement again. Not built yet.
bool RefreshFromReference(GeometryObject& object);

} // namespace Geometry
} // namespace Vreo
