/*
 * Combines two objects of a document by union or difference and builds the outcome as a new
 * object. SetParameters stores the operands, DoThreadJob places both in one common frame and
 * either runs the mesh kernel or, when an operand has no faces, copies the other one where the
 * operation allows it. Both ways end in BuildResult, which leaves the object in m_result until
 * TakeResult hands it over. JoinInto runs that whole sequence at once and swaps the outcome into
 * the caller's pointer.
 */
#include "jobs/geometryjobboolean.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "jobs/meshresult.h"
#include "meshkernels/meshboolean.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <string>

namespace Vreo {
namespace Geometry {

GeometryJobBoolean::GeometryJobBoolean(Geometry* jobOwner, double tolerance)
    : GeometryJob(jobOwner), m_tolerance(tolerance)
{
}

GeometryJobBoolean::~GeometryJobBoolean()
{
    delete m_result;
}

void GeometryJobBoolean::SetParameters(GeometryObject* a, GeometryObject* b, int operation)
{
    m_a = a;
    m_b = b;
    m_operation = operation;
}

bool GeometryJobBoolean::JoinInto(Geometry* owner, GeometryObject*& a, GeometryObject* b, int operation)
{
    GeometryJobBoolean job(owner, kTolerance);
    job.SetParameters(a, b, operation);
    job.Run(nullptr, std::wstring());
    // Owned here at once, because a failed run can still leave a result; it is then deleted on
    // return.
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    // Both tests are needed: a difference from an operand without faces builds nothing, yet does
    // not clear the success flag.
    const bool joined = job.Succeeded() && result != nullptr;
    if (joined) {
        // The old object is an operand, so it may go only after the run. Other pointers to it are
        // dangling from here on; only the caller's own is updated.
        delete a;
        a = result.release();
    } else {
        // The name logged is that of b, the operand left out.
        const std::string name = b != nullptr ? QString::fromStdWString(b->GetName()).toStdString() : std::string();
        Log("GeometryJobBoolean::JoinInto: %s of \"%s\" failed, the mesh before it is kept",
            operation == 0 ? "union" : "difference", name.c_str());
    }
    a->ClearObservers();
    return joined;
}

QString GeometryJobBoolean::FailedJoinsMessage(const QStringList& names)
{
    // The names go in after the lookup, so the translation key stays a fixed text.
    return QCoreApplication::translate("GeometryJobBoolean",
                                       "These objects could not be joined, the merged object was made without them: %1")
        .arg(names.join(QStringLiteral(", ")));
}

GeometryObject* GeometryJobBoolean::TakeResult()
{
    GeometryObject* result = m_result;
    // Clearing the member passes ownership on: neither the destructor nor a second run deletes the
    // object, and a second call gives null.
    m_result = nullptr;
    return result;
}

namespace {

MeshKernels::BooleanOperandMesh OperandOf(Geometry& document, const GeometryObjectIndirectMatrix& indirect,
                                          const GeometryObject* object)
{
    MeshKernels::BooleanOperandMesh operand;
    if (object == nullptr) {
        return operand;
    }
    if (object->vertices != nullptr && object->faces != nullptr) {
        // The arrays are borrowed, not copied, so the object must keep them unchanged while the
        // operand is in use.
        operand.vertices = object->vertices.get();
        operand.vertexCount = object->vertexCount;
        operand.faces = object->faces.get();
        operand.faceCount = object->faceCount;
    }
    Math::Matrix transform = indirect.GetMatrixForObject(object);
    // The global matrix becomes part of the placement here; BuildResult makes up for it with the
    // inverse.
    transform.Multiply(document.GetGlobalMatrix());
    transform.Multiply(object->GetTransform());
    operand.transform = transform;
    return operand;
}

bool HasFaces(const MeshKernels::BooleanOperandMesh& operand)
{
    return operand.faces != nullptr && operand.faceCount > 0 && operand.vertices != nullptr;
}

// The operand's mesh in the document's frame.
void PlacedCopy(const MeshKernels::BooleanOperandMesh& operand, std::vector<MeshVertex>& vertices,
                std::vector<MeshFace>& faces)
{
    vertices.assign(operand.vertices, operand.vertices + operand.vertexCount);
    for (MeshVertex& v : vertices) {
        v.position = v.position.Transform(operand.transform);
    }
    faces.assign(operand.faces, operand.faces + operand.faceCount);
}

} // namespace

void GeometryJobBoolean::DoThreadJob()
{
    // A run repeated on the same job drops a result nobody took, so an old one cannot pass for the
    // new.
    delete m_result;
    m_result = nullptr;
    if (owner == nullptr) {
        Utils::ProgressValueGuard guard(progress, 10);
        return;
    }
    const GeometryObjectIndirectMatrix indirect(owner, GeometryObjectIndirectMatrix::kAll);
    const MeshKernels::BooleanOperandMesh a = OperandOf(*owner, indirect, m_a);
    const MeshKernels::BooleanOperandMesh b = OperandOf(*owner, indirect, m_b);
    if (!HasFaces(a) || !HasFaces(b)) {
        // Nothing to cross: a union is the other operand, a difference
        // without anything to take away is A; the rest is empty.
        Utils::ProgressValueGuard guard(progress, 10);
        const MeshKernels::BooleanOperandMesh* kept = nullptr;
        if (m_operation == 0) {
            kept = HasFaces(a) ? &a : (HasFaces(b) ? &b : nullptr);
        } else if (m_operation == 1 && HasFaces(a)) {
            // Operation 2 keeps nothing here: with no B to cross, all faces of A are untouched,
            // and those are what it leaves out.
            kept = &a;
        }
        if (kept != nullptr) {
            std::vector<MeshVertex> vertices;
            std::vector<MeshFace> faces;
            PlacedCopy(*kept, vertices, faces);
            BuildResult(vertices, faces);
        }
        return;
    }
    MeshKernels::MeshBoolean kernel(m_tolerance);
    kernel.SetParameters(a, b, m_operation);
    kernel.Run(progress);
    // No return here: the kernel may report failure and still have a mesh, which is built for the
    // caller to judge by the success flag.
    if (!kernel.Succeeded()) {
        succeeded = false;
    }
    if (kernel.HasResult()) {
        BuildResult(kernel.ResultVertices(), kernel.ResultFaces());
    }
}

void GeometryJobBoolean::BuildResult(const std::vector<MeshVertex>& vertices, const std::vector<MeshFace>& faces)
{
    GeometryObjectState state;
    // The vertices already contain the global matrix, so its inverse as movement keeps it from
    // counting twice.
    state.movementMatrix = InverseGlobalMatrix(*owner);
    state.color = Math::Color(1.0f, 0.0f, 0.0f, 1.0f);
    std::unique_ptr<GeometryObject> result = BuildResultObject(*owner, vertices, faces, state);
    if (!result) {
        succeeded = false;
        return;
    }
    result->SetTypeCode(owner->GetFreeObjectId());
    m_result = result.release();
}

} // namespace Geometry
} // namespace Vreo
