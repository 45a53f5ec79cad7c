// Geometry: the clicks of the 3D views on brackets and on the tooth of the
// current bracket while its tooth points are measured.
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

constexpr float kPickStart = 10000.0f;
constexpr int kBracketPlacementTool = 1;

// The visible flag of the object's outermost group (true when in no group).
bool RootShown(const Geometry& document, GeometryObject* object)
{
    if (!object->IsInGroup())
        return true;
    const Moveable* root = document.GetRootItem(object);
    return root == nullptr || root == object || root->IsVisible();
}

} // namespace

bool Geometry::PickBracket(float x, float y, const Math::Matrix& view, int32_t& tooth)
{
    if (display.bracketsShown == 0 && !dragTargets.wireBracketsMode)
        return false;
    float best = kPickStart;
    for (auto& entry : brackets) {
        GeometryObject* object = GetGeometryObjectOfTooth(entry.first);
        if (object == nullptr || !object->IsVisible())
            continue;
        Math::Matrix screen = view;
        screen.Multiply(GetGeometryObjectMatrix(object->GetTypeCode()));
        // The bracket itself under the mouse, not its handles (they are the drags').
        Math::GeometryObjectPoint hit;
        if (!entry.second.HitTest(x, y, screen, best, hit, nullptr))
            continue;
        tooth = entry.first;
        return true;
    }
    return false;
}

bool Geometry::PickToothMeasuringPoint(const Math::Matrix& view, float x, float y)
{
    if (!display.toothMeasuring || display.activeTool != kBracketPlacementTool)
        return false;
    float best = kPickStart;
    Math::GeometryObjectPoint hit;
    bool found = false;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    const GeometryObject::PickFilter inside = PickRegionFilter(view);
    for (GeometryObject* object : objects) {
        if (object == nullptr || !object->IsVisible() || !RootShown(*this, object))
            continue;
        Math::Matrix screen = view;
        screen.Multiply(indirect.GetMatrixForObject(object));
        screen.Multiply(parameters.globalMatrix);
        if (object->Pick(x, y, screen, best, hit, inside))
            found = true;
    }
    if (!found)
        return false;
    const auto record = brackets.find(parameters.currentToothObject);
    if (record == brackets.end())
        return false;
    auto set = std::make_unique<History::HistorySet>();
    record->second.SetToothPoint(hit, set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

} // namespace Geometry
} // namespace Vreo
