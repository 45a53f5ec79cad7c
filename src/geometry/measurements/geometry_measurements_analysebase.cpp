// The analysis base: tooth measurements read from the owning model document.
#include "geometry/measurements/analyse.h"

#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "math/matrix.h"

#include <cmath>

namespace Vreo {
namespace Measurements {

Analyse::Analyse(Geometry::Geometry* owner) : m_owner(owner)
{
}

Analyse::~Analyse() = default;

// The pointer belongs to the model document and is null without an owner, so the methods below
// test it before use.
Measurement* Analyse::ToothMeasurement(int32_t key) const
{
    return m_owner != nullptr ? m_owner->GetToothMeasurement(key) : nullptr;
}

bool Analyse::IsToothMeasured(int32_t key) const
{
    const Measurement* measurement = ToothMeasurement(key);
    return measurement != nullptr && measurement->IsComplete();
}

float Analyse::GetToothWidth(int32_t key) const
{
    const Measurement* measurement = ToothMeasurement(key);
    return measurement != nullptr ? measurement->GetValue() : 0.0f;
}

// Stricter than IsToothMeasured: a tooth marked missing counts as measured there but not as
// present here.
bool Analyse::IsToothPresent(int32_t key) const
{
    const Measurement* measurement = ToothMeasurement(key);
    return measurement != nullptr && measurement->IsComplete() && !measurement->IsMissing();
}

// Points 0 and 1 are brought back from world space into the model's own axes, and z is then
// dropped. Local points (0, 0, 5) and (3, 4, 9) therefore give 5. The result is 0.0 when the key
// holds another kind of measurement or either point is unavailable.
double Analyse::GetToothDistance(int32_t key) const
{
    const auto* measurement = dynamic_cast<const PointToPointMeasurement*>(ToothMeasurement(key));
    if (measurement == nullptr)
        return 0.0;
    Math::Point a;
    Math::Point b;
    if (!measurement->GetWorldPoint(0, a) || !measurement->GetWorldPoint(1, b))
        return 0.0;
    Math::Matrix inverse = m_owner->GetGlobalMatrix();
    // With a matrix that cannot be inverted, both points stay in world coordinates and the
    // distance is taken along the world x and y axes.
    if (inverse.Invert()) {
        a = a.Transform(inverse);
        b = b.Transform(inverse);
    }
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace Measurements
} // namespace Vreo
