#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {

// Base of the measurement kinds of a model document (point to point, angle,
// overbite, overjet, segment, ...) and of its tooth measurements. Each kind
// adds its own data record; the document owns its measurements and deletes
// them through this base. Points are kept local to the objects they were
// picked on; world positions are computed at every use through the owner's
// object matrices, so a measurement follows its moved models. The parts that
// need the model document are defined with it (geometry/measurement_*.cpp).
class Measurement
{
public:
    // The owner is not owned (may be null); the tag is the kind's integer tag.
    Measurement(Geometry::Geometry* owner, int32_t tag, int32_t projectionMode = 0);
    virtual ~Measurement();

    Measurement(const Measurement&) = delete;
    Measurement& operator=(const Measurement&) = delete;

    Geometry::Geometry* GetOwner() const { return m_owner; }
    // A tooth measurement is handed to the document that draws it.
    void SetOwner(Geometry::Geometry* owner) { m_owner = owner; }
    int32_t GetTag() const { return m_tag; }
    // 0 none, 1 to 3 the owner's first to third projection plane.
    int32_t GetProjectionMode() const { return m_projectionMode; }

    // The text of the lists; GetValueText unless a kind says more.
    virtual std::wstring GetDescription() const;
    // The value with two decimals in the default locale, " deg. " or " mm. ",
    // then the name.
    virtual std::wstring GetValueText() const;
    virtual std::wstring GetName() const;
    // "deg" or "mm" ("mm^2" for an area).
    virtual std::wstring GetUnit() const;
    // Degrees or millimetres; 0 while the points it needs are not all set.
    virtual float GetValue() const;
    virtual bool IsVisible() const;
    // Nothing when unchanged; else its own undo step, then notified.
    virtual void SetVisible(bool visible);
    // The flag only: no undo, no notification.
    virtual void SetVisibleNoHistory(bool visible);
    // Nothing for the same name; else its own undo step, modified and components.
    virtual void SetName(const std::wstring& name);
    virtual bool IsMissing() const;
    // Complete without points: the points are reset; undo into pSet or its own step.
    virtual void SetMissing(History::HistorySet* pSet);
    virtual bool IsComplete() const;
    // OpenGL drawing in the current context; active for the selected one.
    virtual void Draw(bool active);
    // False past the last point, for an unset point or without an owner.
    virtual bool GetWorldPoint(unsigned index, Math::Point& point) const;
    // The local position under the same conditions (point to point only).
    virtual bool GetRawPoint(unsigned index, Math::Point& point) const;
    // The set point under (x, y) in normalised device coordinates of the
    // view matrix, -1 none; record: the state before the coming drag becomes
    // its own undo step.
    virtual int32_t Pick(float x, float y, const Math::Matrix& view, bool record);
    // record: its own undo step first; then SetPoint.
    virtual void MovePoint(unsigned index, const Math::GeometryObjectPoint& point, bool record);
    // Stores the point, marks it set and the measurement visible; no undo.
    virtual void SetPoint(unsigned index, const Math::GeometryObjectPoint& point);
    // The picking step: places the next point as one undo step.
    virtual bool AddPoint(const Math::GeometryObjectPoint& point);
    virtual int GetPointCount() const;
    // Unsets every point (the point data stays); undo into pSet or its own step.
    virtual void ClearPoints(History::HistorySet* pSet);
    // Points on a maxilla object take the maxilla code, points on a mandible
    // object the mandible code; every face index becomes 0. Recorded only
    // into a given set; no notification.
    virtual void RetargetJaws(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet);
    // A new measurement of the same kind, owner, projection mode and data.
    virtual Measurement* Clone() const;

protected:
    enum class Repaint { kObjects, kView };

    // Modified, then (when asked) components and the kind's repaint; nothing
    // without an owner. The last two are muted by the owner's update counter.
    void Notify(bool components, bool repaint) const;
    // Objects repaint for most kinds, a view repaint for the others.
    virtual Repaint GetRepaint() const { return Repaint::kObjects; }
    // The object matrix of a type code; identity without an owner. visible:
    // an object of the code exists and is shown.
    Math::Matrix MatrixOf(int32_t typeCode, bool* visible = nullptr) const;
    Math::Point ToWorld(const Math::GeometryObjectPoint& point) const;
    // The world points of the set points (one matrix lookup when all carry
    // the same type code); unset points are taken as they are.
    void ToWorld(const Math::GeometryObjectPoint* points, const bool* set, int count, Math::Point* world,
                 bool* visible = nullptr) const;
    // The plane of projection mode 1 to 3; false when the owner has none.
    bool GetProjectionPlane(int32_t mode, Math::Plane& plane) const;
    // Whether the world point lies within 0.01 of (x, y) after the view matrix
    // (its z set to 0).
    static bool IsNear(const Math::Point& world, float x, float y, const Math::Matrix& view);
    // The rebinding of one point.
    static void Rebind(Math::GeometryObjectPoint& point, int32_t mandibleCode, int32_t maxillaCode);
    // The text of a value with two decimals and its unit word.
    static std::wstring ValueText(float value, bool degrees, const std::wstring& name);

private:
    Geometry::Geometry* m_owner; // not owned
    int32_t m_tag;
    int32_t m_projectionMode; // set by the constructor, never stored
};

} // namespace Measurements
} // namespace Vreo
