#pragma once

#include "geometry/measurements/measurement.h"
#include "geometry/measurements/planereference.h"
#include "math/color.h"
#include "math/plane.h"

#include <string>

namespace Vreo {
namespace Measurements {

class CustomPlane;

// What a plane-to-plane measurement's undo command copies.
struct PlaneToPlaneMeasurementData
{
    std::wstring name;
    bool unavailable = false;
    bool visible = true;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// The angle between two custom planes of the model, 0 to 90 degrees; no
// points. Each plane is kept as a reference and as the measurement's own
// copy, which a removed plane is measured and drawn by.
class PlaneToPlaneMeasurement : public Measurement
{
public:
    static constexpr int32_t kTag = 6;

    explicit PlaneToPlaneMeasurement(Geometry::Geometry* owner) : Measurement(owner, kTag) {}
    PlaneToPlaneMeasurement(Geometry::Geometry* owner, const std::wstring& name, CustomPlane* first,
                            CustomPlane* second);

    std::wstring GetName() const override { return data.name; }
    std::wstring GetUnit() const override;
    float GetValue() const override;
    bool IsVisible() const override { return data.visible; }
    void SetVisible(bool visible) override;
    void SetVisibleNoHistory(bool shown) override { data.visible = shown; }
    void SetName(const std::wstring& name) override;
    bool IsMissing() const override { return data.unavailable; }
    // The mark without undo.
    void SetMissing(History::HistorySet* pSet) override;
    bool IsComplete() const override { return true; }
    void Draw(bool active) override;
    int GetPointCount() const override { return 1; }
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet);

    // The copies refreshed from the planes the model still holds.
    void RefreshPlanes() const;

    PlaneToPlaneMeasurementData data;
    PlaneReference planes[2]; // not owned
    mutable Math::Plane planeCopies[2];

protected:
    Repaint GetRepaint() const override { return Repaint::kView; }
};

} // namespace Measurements
} // namespace Vreo
