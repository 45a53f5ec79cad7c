#pragma once

#include "geometry/objects/geometrygroupstate.h"
#include "scene/moveable.h"
#include "history/historyupdatecounter.h"
#include "math/color.h"
#include "math/point.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Math {
class MD5;
}
namespace Geometry {

class Geometry;
class GeometryGroupObserver;
struct DuplicateRequest;

// A named group of items of one model that is moved, hidden, locked and
// coloured as one; groups nest. The members are the objects and groups whose
// group id equals the group's own id (GeometryGroupState::id), as the model
// document lists them.
//
// Implemented in geometrygroup.cpp (construction, observers, notifications,
// accessors) and geometrygroup_edits.cpp (edits with undo, axes, walks and
// duplication).
class GeometryGroup : public History::HistoryUpdateCounter, public Moveable
{
public:
    // The document's id of the top level (members there count as free items).
    static constexpr int32_t TopLevelGroupId() { return MoveableState::kTopLevelGroup; }

    // Visible, alpha 1, not following the indirect matrix, id 0.
    explicit GeometryGroup(Geometry* owner);
    ~GeometryGroup() override;

    // Appends a non-null observer.
    void AddObserver(GeometryGroupObserver* observer);
    void ClearObservers();
    const std::vector<GeometryGroupObserver*>& GetObservers() const { return m_observers; }

    // Muted while the update counter is not 0; NotifyLayersChanged sends
    // nothing for groups; NotifyModified always runs.
    void NotifyRepaint() override;
    void NotifyLayersChanged() override;
    void NotifyObjectsRepaint() override;
    void NotifyComponentsChanged() override;
    void NotifyModified() override;
    // A state command (mode 0) into pSet, or as its own undo step.
    void RecordHistory(History::HistorySet* pSet) override;
    GeometryGroupState& GetState() override { return m_state; }
    const GeometryGroupState& GetState() const override { return m_state; }
    MoveableState& GetMoveableState() override { return m_state; }
    const MoveableState& GetMoveableState() const override { return m_state; }
    // The group, then every member's ForEach (objects first, then groups, in
    // the document's order), depth first. A group reached twice (a cycle of
    // group ids from a file) is not walked again.
    void ForEach(const std::function<void(Item3D*)>& function) override;
    // True when an object of the group itself (not of a sub-group) is a tooth.
    bool IsTooth() const override;
    // First axis: the normalised sum of the members' first axes (a); third:
    // a x b with b the normalised sum of their second axes; second: third x a;
    // each 20 long. Members' axes are recomputed first.
    void CalculateAxes() override;
    // Copies the group with all its members (see DuplicateRequest); null when
    // a member cannot be copied.
    Moveable* Duplicate(DuplicateRequest& request) override;
    // Groups do not follow the articulator themselves.
    bool FollowsMandible() const override;
    // 0 unless the owner is in object-manipulation mode; the answer is kept
    // as the group's picked handle (geometrygroup_handles.cpp).
    uint32_t HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings) override;

    int32_t GetId() const { return m_state.id; }
    void SetId(int32_t id) { m_state.id = id; }
    std::wstring GetName() const { return m_state.name; }
    // The temporary group (id -6) stays out of the object lists.
    bool IsUnlisted() const { return m_state.id == TopLevelGroupId(); }

    // Packed red, green and blue compared (alpha ignored); equal: nothing.
    // Else one undo step through a scope that also queues the components and
    // objects-repaint updates; then modified.
    void SetColor(const Math::Color& color);
    // As SetColor without recording; modified, components, objects.
    void SetColorNoHistory(const Math::Color& color);
    // The colour only, without notifying (the painting's reset).
    void SetColorSilent(const Math::Color& color);
    // Equal text: nothing; else its own undo step; components, modified.
    void SetName(const std::wstring& name);
    // record: its own undo step first; modified, components, objects.
    void SetTransparency(float alpha, bool record);
    // Recorded into pSet when given; nothing sent.
    void SetTransparency(float alpha, History::HistorySet* pSet);
    // Equal value: nothing. Into pSet, or a new set that is committed, then
    // modified, objects, components.
    void SetFollowsIndirectMatrix(bool follows, History::HistorySet* pSet);
    void SetBeforeTreatment(bool value, History::HistorySet* pSet);
    void SetAfterTreatment(bool value, History::HistorySet* pSet);

    // Feeds the visible byte, the follows-indirect byte and the id.
    void AddToDigest(Math::MD5& digest) const;

    // Pivot points 0 and 1 and which one is used.
    Math::Point pivotPoints[2];
    bool useSecondPivot = false;

private:
    std::vector<GeometryGroupObserver*> m_observers; // not owned
    GeometryGroupState m_state;
};

} // namespace Geometry
} // namespace Vreo
