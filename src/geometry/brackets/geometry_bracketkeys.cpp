// Geometry: the arrow keys of the bracket editing tool: an after-mode
// bracket of the selected bracket tooth turns about its sagittal (Left,
// Right) or axial (Up, Down) axis by one degree; any other bracket's
// angulation changes by one degree, Left and Right by the tooth's side.
#include "geometry/geometry.h"

#include "geometry/brackets/bracket.h"
#include "geometry/objects/geometryobject.h"

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kBracketTool = 1;

Brackets::Bracket* EditedBracket(const Geometry& document, GeometryObject*& tooth)
{
    if (document.GetActiveTool() != kBracketTool)
        return nullptr;
    const int32_t index = document.GetSelectedBracketTooth();
    Brackets::Bracket* bracket = document.GetBracketOfTooth(index);
    tooth = document.GetGeometryObjectOfTooth(index);
    return bracket != nullptr && tooth != nullptr ? bracket : nullptr;
}

// Left (-1) and Right (+1).
bool TurnSideways(Geometry& document, float direction)
{
    GeometryObject* tooth = nullptr;
    Brackets::Bracket* bracket = EditedBracket(document, tooth);
    if (bracket == nullptr)
        return false;
    if (bracket->settings.IsAfterMode()) {
        bracket->SetValueAroundSagittal(bracket->settings.valueAroundSagittal + direction, tooth, true);
    } else {
        const float side = bracket->IsRightSideTooth() ? -1.0f : 1.0f;
        bracket->SetAngulation(tooth, bracket->settings.GetAngulation() + side * direction, true);
    }
    return true;
}

// Up (+1) and Down (-1): after-mode brackets only.
bool TurnAxially(Geometry& document, float direction)
{
    GeometryObject* tooth = nullptr;
    Brackets::Bracket* bracket = EditedBracket(document, tooth);
    if (bracket == nullptr || !bracket->settings.IsAfterMode())
        return false;
    bracket->SetValueAroundAxial(bracket->settings.valueAroundAxial + direction, tooth, true);
    return true;
}

} // namespace

bool Geometry::HandleKeyLeft()
{
    return TurnSideways(*this, -1.0f);
}

bool Geometry::HandleKeyRight()
{
    return TurnSideways(*this, 1.0f);
}

bool Geometry::HandleKeyUp()
{
    return TurnAxially(*this, 1.0f);
}

bool Geometry::HandleKeyDown()
{
    return TurnAxially(*this, -1.0f);
}

} // namespace Geometry
} // namespace Vreo
