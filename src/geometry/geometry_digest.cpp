// Geometry: the model digest over the state that places the model.
#include "geometry/geometry.h"

#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "math/md5.h"
#include "meshkernels/meshdigest.h"

#include <cstring>

namespace Vreo {
namespace Geometry {

namespace {

// What GeometryObject::AddToDigest feeds, with the mesh arrays fed in bulk
// (a per-value feed of a million-vertex scan is several times slower).
void AddObjectToDigest(Math::MD5& digest, const GeometryObject& object)
{
    // The feed order below is part of the digest: swapping two calls gives another digest for the
    // same model.
    const GeometryObjectState& state = object.GetState();
    digest.AddChar(state.visible ? 1 : 0);
    digest.AddChar(state.followsIndirectMatrix ? 1 : 0);
    // Entries are narrowed to float first, so a matrix difference too small for a float leaves the
    // digest as it was.
    float matrix[16];
    for (int i = 0; i < 16; ++i)
        matrix[i] = static_cast<float>(state.movementMatrix.m[i]);
    MeshKernels::AddFloatsToDigest(digest, matrix, 16);
    digest.AddInt(state.groupId);
    MeshKernels::AddMeshToDigest(digest, object.vertices.get(), object.vertexCount, object.faces.get(),
                                 object.faceCount);
}

} // namespace

// Feeds the articulator values, the global matrix, then objects and groups in list order, so
// reordering a list alters the digest. Null entries are skipped and leave no trace in it.
void Geometry::AddStateToDigest(Math::MD5& digest) const
{
    const float articulator[] = {
        parameters.firstCondylePoint.x,  parameters.firstCondylePoint.y,  parameters.firstCondylePoint.z,
        parameters.secondCondylePoint.x, parameters.secondCondylePoint.y, parameters.secondCondylePoint.z,
        parameters.rotationAroundCondyles, parameters.rotationAroundLeftCondyle,
        parameters.rotationAroundRightCondyle, parameters.leftEminenceAngle, parameters.rightEminenceAngle,
        parameters.protrusion,
    };
    // The count comes from the array itself, twelve floats here, so a value added above is fed
    // without another edit.
    MeshKernels::AddFloatsToDigest(digest, articulator, sizeof articulator / sizeof articulator[0]);
    digest.AddInt(parameters.condyleMode);
    float matrix[16];
    for (int i = 0; i < 16; ++i)
        matrix[i] = static_cast<float>(parameters.globalMatrix.m[i]);
    MeshKernels::AddFloatsToDigest(digest, matrix, 16);
    for (const GeometryObject* object : objects) {
        if (object != nullptr)
            AddObjectToDigest(digest, *object);
    }
    for (const GeometryGroup* group : groups) {
        if (group != nullptr)
            group->AddToDigest(digest);
    }
}

void Geometry::GetStateDigest(unsigned char digest[16]) const
{
    Math::MD5 md5;
    AddStateToDigest(md5);
    md5.Finalize(digest);
}

// Recomputes the digest over every mesh and compares all 16 bytes with modelDigest, so the cost
// grows with the model. A change that is taken back to the same values counts as original again.
bool Geometry::IsModelOriginal() const
{
    unsigned char digest[16];
    GetStateDigest(digest);
    return std::memcmp(digest, modelDigest, sizeof digest) == 0;
}

} // namespace Geometry
} // namespace Vreo
