/*
 * Applies one layer of each visible implant to a copy of an object by a chain of mesh booleans,
 * each working on the mesh the last successful one left. Cut does the work for both jobs, which
 * differ in the layer and the operation they pass. The source has to be set first, and the
 * finished object is left in the result pointer for the caller to take.
 */
#include "jobs/geometryjobimplantcut.h"

#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/geometryjobboolean.h"
#include "jobs/meshresult.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

GeometryObject* GeometryJobImplantCut::TakeResult()
{
    GeometryObject* result = m_result;
    m_result = nullptr;
    return result;
}

namespace {

// The layer as a loose object placed by the implant's transform; null when
// its arrays cannot be made.
std::unique_ptr<GeometryObject> MakeCutter(const Implants::ImplantLayer& layer, const Math::Matrix& transform)
{
    auto cutter = std::make_unique<GeometryObject>(nullptr, false);
    if (!cutter->CreateFaces(layer.GetFaceCount()) || !cutter->CreateVertices(layer.GetVertexCount())) {
        return nullptr;
    }
    for (uint32_t v = 0; v < layer.GetVertexCount(); ++v) {
        cutter->vertices[v].position = layer.vertices[v].position.Transform(transform);
    }
    for (uint32_t f = 0; f < layer.GetFaceCount(); ++f) {
        cutter->faces[f] = layer.faces[f];
    }
    return cutter;
}

} // namespace

void GeometryJobImplantCut::Cut(int layerKey, int operation, const char* memoryErrorText)
{
    // The old result is dropped without a delete, because it belongs to the caller even when it
    // was not taken.
    m_result = nullptr;
    if (owner == nullptr || m_source == nullptr) {
        return;
    }
    int n = 0;
    for (const Implants::Implant* implant : owner->implants) {
        if (implant != nullptr && implant->IsVisible()) {
            ++n;
        }
    }
    Utils::ProgressValueGuard guard(progress, n);
    if (progress != nullptr) {
        progress->Init(0, n);
        progress->SetValue(0);
    }
    std::unique_ptr<GeometryObject> result(new (std::nothrow) GeometryObject(owner, false));
    if (!result || !result->CopyMeshFrom(m_source, 0)) {
        Log("%s", memoryErrorText);
        return;
    }
    // The copy carries the source's full transform while the booleans run, as the cutters are
    // placed by their implants' transforms. The source's own state replaces it after the loop.
    result->SetMatrix(m_source->GetTransform());
    bool delivered = false;
    int built = 0;
    for (const Implants::Implant* implant : owner->implants) {
        if (implant == nullptr || !implant->IsVisible()) {
            continue;
        }
        const Implants::ImplantLayer* layer =
            implant->definition ? implant->definition->GetLayer(layerKey) : nullptr;
        // An implant without a definition or without this layer is passed over and does not count
        // as a failure.
        if (layer == nullptr) {
            continue;
        }
        std::unique_ptr<GeometryObject> cutter = MakeCutter(*layer, implant->GetTransform());
        if (!cutter) {
            continue;
        }
        ++built;
        GeometryJobBoolean boolean(owner, GeometryJobBoolean::kTolerance);
        // The boolean gets bare pointers, so both meshes must outlive its run. The old mesh is
        // released only when the new one takes its place below.
        boolean.SetParameters(result.get(), cutter.get(), operation);
        boolean.Run(nullptr, std::wstring());
        std::unique_ptr<GeometryObject> next(boolean.TakeResult());
        if (next && boolean.Succeeded()) {
            result = std::move(next);
            delivered = true;
        } else if (!boolean.Succeeded()) {
            // An open mesh is never handed on: the mesh before this implant stays.
            Log("GeometryJobImplantCut::Cut: the boolean with implant %d failed, the mesh before it is kept", built);
            succeeded = false;
        }
        if (progress != nullptr) {
            progress->SetValue(built);
        }
    }
    // The whole state is copied first, as it would otherwise overwrite the movement matrix set
    // below.
    result->GetState() = m_source->GetState();
    // Without any boolean the copy is still in the source's own frame, so it
    // keeps the source's movement matrix.
    if (delivered) {
        result->GetState().movementMatrix = InverseGlobalMatrix(*owner);
    }
    result->SetTypeCode(m_source->GetTypeCode());
    result->ResetBoundBox();
    result->CalculateAxes();
    m_result = result.release();
}

void GeometryJobCutObjectByImplants::DoThreadJob()
{
    Cut(Implants::ImplantDefinition::kHoleLayer, 1, "GeometryJobCutObjectByImplants::DoThreadJob memory error");
}

void GeometryJobCutObjectByInserts::SetParameters(GeometryObject* source, bool cut, bool inserts)
{
    m_source = source;
    m_cut = cut;
    m_inserts = inserts;
}

void GeometryJobCutObjectByInserts::DoThreadJob()
{
    // For example, inserts with cut off pass the insert layer with operation 0, which adds them;
    // with cut on the same layer goes in with operation 1.
    Cut(m_inserts ? Implants::ImplantDefinition::kInsertLayer : Implants::ImplantDefinition::kAbutmentLayer,
        m_cut ? 1 : 0, "GeometryJobCutObjectByInserts::DoThreadJob memory error");
}

} // namespace Geometry
} // namespace Vreo
