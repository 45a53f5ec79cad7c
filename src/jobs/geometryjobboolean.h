#pragma once

#include "jobs/geometryjob.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Vreo {
namespace Geometry {

class GeometryObject;

// Union (operation 0), difference A - B (1) or that difference without the
// untouched faces of A (2) of two objects of a model document, as a new red
// object placed by the inverse of the document's global matrix. An operand
// without faces crosses nothing: a union is the other operand, a difference
// from it nothing, a difference of it A. The operands and the document are
// not changed; the caller takes the result.
class GeometryJobBoolean : public GeometryJob
{
public:
    static constexpr double kTolerance = 1.1920928955078125e-7; // 2^-23

    GeometryJobBoolean(Geometry* owner, double tolerance);
    // Deletes a result that nobody took.
    ~GeometryJobBoolean();

    void SetParameters(GeometryObject* a, GeometryObject* b, int operation);
    // Progress range 0..10.
    void DoThreadJob() override;

    // Hands the result over to the caller (null when nothing was built).
    GeometryObject* TakeResult();

    // a := a joined with b (0 union, 1 difference) at once in this thread, at
    // kTolerance. a stays, and the failure is logged, when the job gives nothing or
    // fails (an open result of closed operands); false then. a's observers are cleared.
    static bool JoinInto(Geometry* owner, GeometryObject*& a, GeometryObject* b, int operation);
    // What the user is told when joins failed: the names of the objects left out, in order.
    static QString FailedJoinsMessage(const QStringList& names);

private:
    // The result object from arrays in the document's frame.
    void BuildResult(const std::vector<MeshVertex>& vertices, const std::vector<MeshFace>& faces);

    GeometryObject* m_a = nullptr;
    GeometryObject* m_b = nullptr;
    GeometryObject* m_result = nullptr;
    double m_tolerance;
    int m_operation = 0;
};

} // namespace Geometry
} // namespace Vreo
