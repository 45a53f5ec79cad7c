#pragma once

#include "geometry/implants/implantdefinition.h"
#include "geometry/implants/implantparameters.h"
#include "math/box.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "scene/moveable.h"

#include <memory>

namespace Vreo {
namespace Implants {

// A dental implant of a model document, which owns it: a movable item whose
// placement state is its parameter record. Its bodies are in the geometry
// library (geometry/geometry_implants_moveable.cpp, geometry_implants_generate.cpp
// and geometry_implants_draw.cpp), beside the other movable items.
class Implant : public Geometry::Moveable
{
public:
    // The owner is not owned; the implant gets an empty definition.
    explicit Implant(Geometry::Geometry* owner);
    ~Implant() override;

    Geometry::Geometry* GetOwner() const { return GetGeometry(); }
    // The pick ray through (x, y) under the view matrix against the body,
    // abutment, sleeve and sleeve holder layers whose owner switch is on; a
    // hit nearer than distance lowers it and fills the hit (the point, the
    // implant's index in the owner's list, 0). False when hidden or unowned.
    bool Pick(float x, float y, const Math::Matrix& view, float& distance, Math::GeometryObjectPoint& hit) const;
    bool Pick(float x, float y, const Math::Matrix& view, float& distance) const
    {
        Math::GeometryObjectPoint hit;
        return Pick(x, y, view, distance, hit);
    }
    // Draws the visible implant under base x its transform with the owner's
    // layer switches; with the two axis lines when asked.
    void Draw(const Math::Matrix& base, float alpha, bool showAxis, bool showAbutmentAxis);

    // Forward to the owner's notifications; nothing without an owner.
    void NotifyRepaint() override;
    void NotifyLayersChanged() override;
    void NotifyObjectsRepaint() override;
    void NotifyComponentsChanged() override;
    void NotifyModified() override;
    // A state snapshot of the parameters into the set, or its own undo step.
    void RecordHistory(History::HistorySet* pSet) override;
    Geometry::MoveableState& GetMoveableState() override { return parameters; }
    const Geometry::MoveableState& GetMoveableState() const override { return parameters; }
    bool IsTooth() const override { return false; }
    // 0 unless the implant is visible and the owner's manipulation is active.
    uint32_t HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings) override;
    // (0, 0, 20), (-20, 0, 0) and (0, -20, 0).
    void CalculateAxes() override;

    // Makes the matrix the movement matrix as one step (recorded when asked);
    // the current rotation centre follows the change.
    void Transform(const Math::Matrix& matrix, bool record);
    // Rebuilds the derived layers, every layer's mesh and the boxes; the
    // current rotation centre becomes the world centre of the layers box.
    // False when a layer's mesh cannot be made (later layers keep theirs).
    bool Generate();
    // Rebuilds the profiles of the derived layers (keys 3 to 8).
    void CreateSafetyZone();
    void UpdateBoxes();
    const Math::Box& GetLayersBox() const { return layersBox; }
    const Math::Box& GetBodyBox() const { return bodyBox; }
    virtual bool IsSelected() const { return selected; }

    ImplantParameters parameters;
    std::unique_ptr<ImplantDefinition> definition;
    bool selected = false;

private:
    Math::Box layersBox{Math::Point(), Math::Point(), 0};
    Math::Box bodyBox{Math::Point(), Math::Point(), 0};
};

} // namespace Implants
} // namespace Vreo
