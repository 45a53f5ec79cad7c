// The handle drags of a bracket over its tooth, with their one undo step.
#include "brackets/bracket.h"

#include "geometry/geometry.h"
#include "geometry/historycommandbracketsettings.h"
#include "history/historymanager.h"
#include "math/plane.h"

#include <algorithm>

namespace Vreo {
namespace Brackets {

namespace {

constexpr float kFineDrag = 20.0f;
constexpr float kLowestPosition = 0.01f;
constexpr float kHighestPosition = 0.99f;
constexpr float kShortestProfile = 1.0f;

Math::Point Flat(const Math::Point& p)
{
    return Math::Point(p.x, p.y, 0.0f);
}

Math::Point Unit(Math::Point p)
{
    p.Normalize();
    return p;
}

} // namespace

void Bracket::MoveOnTooth(Geometry::GeometryObject* tooth, const Math::Matrix& view, const Math::Point& start,
                          const Math::Point& end, bool firstEvent, bool /*attachment*/)
{
    const bool allReferences = settings.referencePointSet[0] && settings.referencePointSet[1] &&
                               settings.referencePointSet[2] && settings.referencePointSet[3];
    if (!settings.used || !allReferences || settings.accepted)
        return;
    // The after-mode moves and the rings need the after-mode check and the
    // placement on the surface.
    if (settings.afterMode || (pickedHandle != kLongArrow && pickedHandle != kCrossArrow))
        return;

    // The drag's one step, also when its first move does not move.
    if (firstEvent)
        History::HistoryManager::Instance().AddCommand(new History::Brackets::HistoryCommandBracketSettings(
            nullptr, History::Brackets::HistoryCommandBracketSettings::kReplaced, tooth, this, &settings));

    const bool shift = owner != nullptr && owner->drag.shiftHeld;
    const bool reverse = owner != nullptr && owner->parameters.bracketsOnWires && owner->IsSegmented();
    const Math::Point& a0 = settings.handlePoints[0];
    const Math::Point& tip = settings.handlePoints[pickedHandle == kLongArrow ? 2 : 1];

    // The drag line on the screen through the handle.
    const Math::Point h0 = Flat(a0.Transform(view));
    const Math::Point hk = Flat(tip.Transform(view));
    Math::Plane line;
    line.SetFromPoints(h0, hk, hk + Math::Point(0.0f, 0.0f, 1.0f));
    const Math::Point s = Flat(line.ProjectPoint(start));
    const Math::Point e = Flat(line.ProjectPoint(end));
    const Math::Point delta = s - e;
    float length = delta.Length();
    if (shift)
        length /= kFineDrag;
    if (delta.Length() <= 0.0f || (h0 - hk).Length() <= 0.0f)
        return;
    const float c = Unit(delta).Dot(Unit(h0 - hk));

    if (pickedHandle == kLongArrow) {
        // The drag length in model units along the long arrow.
        Math::Matrix back = view;
        back.Invert();
        const Math::Point v0 = a0.Transform(view);
        const Math::Point along = Unit(settings.handlePoints[2].Transform(view) - v0);
        float distance = ((v0 + along * length).Transform(back) - a0).Length();
        if (reverse)
            distance = -distance;
        float value = settings.labValues[2] - c * distance;
        value = std::min(value, profileLength);
        settings.labValues[2] = std::max(value, kShortestProfile);
    } else {
        if (!reverse)
            length = -length;
        if (IsLingual())
            length = -length;
        settings.labValues[0] = std::min(kHighestPosition, std::max(kLowestPosition, settings.labValues[0] + c * length));
    }
    // The full placement on the surface runs when the drag ends.
    pendingPlacement = true;
    if (owner != nullptr) {
        owner->Modified();
        owner->ObjectsRepaint();
        owner->ComponentsChanged();
    }
}

} // namespace Brackets
} // namespace Vreo
