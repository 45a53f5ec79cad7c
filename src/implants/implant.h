#pragma once

#include "geometry/moveable.h"
#include "implants/implantdefinition.h"
#include "implants/implantparameters.h"
#include "math/matrix.h"

#include <memory>

namespace Vreo {
namespace Implants {

// A dental implant of a model document, which owns it: a movable item whose
// placement state is its parameter record. Its bodies are in the geometry
// library (geometry/implant_moveable.cpp), beside the other movable items.
// Generating and drawing the shape come with the implants.
class Implant : public Geometry::Moveable
{
public:
    // The owner is not owned; the implant gets an empty definition.
    explicit Implant(Geometry::Geometry* owner);
    ~Implant() override;

    Geometry::Geometry* GetOwner() const { return GetGeometry(); }
    // The pick ray under the cursor against the implant's mesh: a hit nearer
    // than distance lowers it. No hit until the implant's mesh is built.
    bool Pick(float /*x*/, float /*y*/, const Math::Matrix& /*view*/, float& /*distance*/) const { return false; }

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
    // Makes the layers' meshes from the definition. Building the shapes comes with
    // the implants; until then the layers keep what they hold.
    bool Generate() { return definition != nullptr; }
    virtual bool IsSelected() const { return selected; }

    ImplantParameters parameters;
    std::unique_ptr<ImplantDefinition> definition;
    bool selected = false;
};

} // namespace Implants
} // namespace Vreo
