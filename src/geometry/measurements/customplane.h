#pragma once

#include "geometry/measurements/customplanedata.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Measurements {

// A reference plane of a model document: a sagittal or frontal plane through
// one picked point, turned with the model's global rotation, or a plane
// through three picked points. The document owns its custom planes; the parts
// that need the document are defined with it (geometry/customplane_*.cpp).
class CustomPlane
{
public:
    CustomPlane();
    // The first point placed; the kind is fixed.
    CustomPlane(Geometry::Geometry* model, const std::wstring& name, const Math::GeometryObjectPoint& first,
                int32_t kind);
    virtual ~CustomPlane();

    // A copy is a plane of its own: references to the original do not follow it.
    CustomPlane(const CustomPlane& other);
    CustomPlane& operator=(const CustomPlane& other);

    virtual std::wstring GetName() const { return data.name; }
    virtual bool IsVisible() const { return data.visible; }
    // Nothing when unchanged; else its own undo step, then notified.
    virtual void SetVisible(bool visible);
    virtual void SetName(const std::wstring& name);
    virtual void Draw(bool active);
    // The placed point under (x, y) on a visible object, -1 none; record: the
    // plane's state becomes the coming drag's undo step.
    virtual int32_t Pick(float x, float y, const Math::Matrix& view, bool record);
    virtual void MovePoint(int32_t index, const Math::GeometryObjectPoint& point, bool record);
    // Stores point i, marks it set and the plane visible; no undo.
    virtual void SetPoint(int32_t index, const Math::GeometryObjectPoint& point);

    // The plane in world coordinates; all zero while incomplete.
    Math::Plane& GetPlane(Math::Plane& plane) const;
    Math::Plane GetPlane() const;
    // The three points that span the plane (kinds 0 and 1: the point and two
    // more 1 mm away along the rotated axes).
    bool GetWorldPoint(unsigned index, Math::Point& point) const;
    // Kinds 0 and 1 need their first point, kind 2 all three; any other kind
    // is never complete.
    bool IsComplete() const;
    // The next unplaced point of a three-point plane (its state recorded into
    // pSet, or as its own undo step); false when there is none.
    bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);
    // Moves the complete plane along its normal, one undo step.
    void MovePlane(float distance);
    void SetFirstProjectionPlane(bool on, History::HistorySet* pSet) { SetProjectionMark(0, on, pSet); }
    void SetSecondProjectionPlane(bool on, History::HistorySet* pSet) { SetProjectionMark(1, on, pSet); }
    void SetThirdProjectionPlane(bool on, History::HistorySet* pSet) { SetProjectionMark(2, on, pSet); }
    bool IsFirstProjectionPlane() const { return data.projection[0]; }
    bool IsSecondProjectionPlane() const { return data.projection[1]; }
    bool IsThirdProjectionPlane() const { return data.projection[2]; }
    void SetGeometry(Geometry::Geometry* model) { data.owner = model; }
    Geometry::Geometry* GetGeometry() const { return data.owner; }
    int32_t GetKind() const { return data.kind; }
    // Maxilla points take the maxilla code, mandible points the mandible
    // code; face indices 0. Recorded only into a given set; no notification.
    void RebindJawObjects(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet);
    // A state command (the data as it is now) into pSet, or as its own step.
    void RecordState(History::HistorySet* pSet);

    // What a weak reference to the plane watches.
    std::weak_ptr<CustomPlane*> GetToken() const { return m_token; }

    CustomPlaneData data;

private:
    void SetProjectionMark(int mark, bool on, History::HistorySet* pSet);
    // The world points of the placed points; false for an unplaced one.
    void WorldPoints(Math::Point world[3], bool shown[3]) const;
    // The model's global rotation without translation and scale.
    Math::Matrix Rotation() const;
    void Notify(bool components, bool objects) const;

    std::shared_ptr<CustomPlane*> m_token;
};

} // namespace Measurements
} // namespace Vreo
