#pragma once

#include "jobs/geometryjob.h"

namespace Vreo {
namespace Geometry {

class GeometryObject;

// Closes the holes of one object, steered by the three faces under the
// object's picked points (faceMarks): the largest outline by a surface patch,
// the largest one left by an advancing front. The result is a new object in
// the source's frame placed by the inverse of the document's global matrix;
// the source is not changed.
class GeometryJobFillHoles : public GeometryJob
{
public:
    // Face indices of the source under the three picked points; -1 unset.
    // Set by the launcher before Run and back to -1 after it.
    static int faceMarks[3];

    explicit GeometryJobFillHoles(Geometry* owner);
    // Deletes a result that nobody took.
    ~GeometryJobFillHoles();

    void SetSource(GeometryObject* source) { m_source = source; }
    // Progress range 0..1.
    void DoThreadJob() override;

    // Hands the result over to the caller (null when nothing was built).
    GeometryObject* TakeResult();

private:
    GeometryObject* m_source = nullptr;
    GeometryObject* m_result = nullptr;
};

} // namespace Geometry
} // namespace Vreo
