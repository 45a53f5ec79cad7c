#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

// Base of the measurement kinds of a model document (point to point, angle,
// overbite, overjet, segment, ...) and of its tooth measurements. Each kind
// adds its own data record; the document owns its measurements and deletes
// them through this base.
class Measurement
{
public:
    // The owner is not owned; the tag is the kind's integer tag.
    Measurement(Geometry::Geometry* owner, int32_t tag);
    virtual ~Measurement();

    Measurement(const Measurement&) = delete;
    Measurement& operator=(const Measurement&) = delete;

    Geometry::Geometry* GetOwner() const { return m_owner; }
    // A tooth measurement is handed to the document that draws it.
    void SetOwner(Geometry::Geometry* owner) { m_owner = owner; }
    int32_t GetTag() const { return m_tag; }
    // The kind's visible flag, without undo or notification; kinds without
    // one ignore it.
    virtual void SetVisibleNoHistory(bool) {}

private:
    Geometry::Geometry* m_owner; // not owned
    int32_t m_tag;
};

} // namespace Measurements
} // namespace Vreo
