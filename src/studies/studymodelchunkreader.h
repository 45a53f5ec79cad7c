#pragma once

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/color.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/meshblock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

class StudyChunkReader;

// The payloads of the chunks that create the models of a study and their objects and
// groups (FC_NEXTGEOMETRY, GEOMETRY, GEOMETRYOBJECT, GEOMETRYGROUP and their older forms),
// read into plain records. The Study's chunk readers apply the records to the working
// model; keeping the decoding apart lets it be tested and fuzzed without a model.
//
// Every function reads through the chunk's bounded reader, so nothing is read beyond the
// chunk, and every count and size is checked against the bytes really left before memory
// is reserved for it. On failure it answers false and `error` holds the log text, e.g.
// "Study::LoadChunkGEOMETRYGROUP read error(3)".

// FC_NEXTGEOMETRY 0x1870 (name), 0x1871 (+ description), 0x1872 (+ setup flag).
struct NextGeometryChunk
{
    std::wstring name;
    std::wstring description;
    bool setupModel = false; // 0x1872 only: the stored u32 is 1
};
bool ReadNextGeometryChunk(StudyChunkReader& chunk, NextGeometryChunk& record, std::string& error);

// GEOMETRY 0x302, 0x303: the articulator and X-ray picture parameters of a model, in the
// order stored. The caller fills the record with the model's current values; the fields
// a short 0x302 chunk lacks keep them.
struct GeometryChunk
{
    Math::Matrix articulatorMatrix;      // 1
    float rotationAroundCondyles = 0.0f; // 2, degrees
    Math::Point rightCondyle;            // 3
    Math::Point leftCondyle;             // 4
    float rotationAroundLeftCondyle = 0.0f;  // 5
    float rotationAroundRightCondyle = 0.0f; // 6
    float leftEminenceAngle = 40.0f;         // 7
    float rightEminenceAngle = 40.0f;        // 8
    float protrusion = 0.0f;                 // 9
    int32_t condyleMode = 1;                 // 10: 1 left, 2 right; anything else reads as 1
    int32_t xRayIndex = -1;                  // 11
    float xRayPositionY = 0.0f;              // 12
    float xRayPositionZ = 0.0f;              // 13
    float xRayRotation = 0.0f;               // 14
    int32_t frontalXRayIndex = -1;           // 15
    float frontalXRayPositionY = 0.0f;       // 16
    float frontalXRayPositionX = 0.0f;       // 17
    float frontalXRayRotation = 0.0f;        // 18
    float frontalXRayPositionZ = 0.0f;       // 19, 0x303 only
};
// Lengths at which a GEOMETRY chunk ends early: after field 4, after field 10.
constexpr uint32_t kGeometryChunkShortLength = 156;
constexpr uint32_t kGeometryChunkMiddleLength = 180;
constexpr uint32_t kGeometryChunkLength = 216; // 0x303 as written
bool ReadGeometryChunk(StudyChunkReader& chunk, GeometryChunk& record, std::string& error);

// GEOMETRYOBJECT 0x310-0x312 and 0x1650, GEOMETRYOBJECT_OLD 0x300.
enum class GeometryObjectForm {
    Old,       // 0x300: u16-counted local-code-page name, 13-byte faces
    Face13,    // 0x310 (sub-version 0)
    Face14,    // 0x311 and 0x1650 (sub-version 1)
    WithNerve, // 0x312 (sub-version 2 and above): 14-byte faces, then the nerve data
    Surgery,   // GEOMETRYOBJECT_SURGERY 0x331: the vertices packed before the 14-byte faces
};
// The form of a GEOMETRYOBJECT chunk of the given sub-version (id & 0xF).
GeometryObjectForm GeometryObjectFormOfSubVersion(uint32_t subVersion);

struct GeometryObjectChunk
{
    bool visible = true;
    int32_t typeCode = 0;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::wstring name;
    Math::Matrix matrix;
    Math::Point rotationCentre;
    int32_t groupId = -1;
    // Decoded and checked: every face index is below the vertex count.
    std::vector<MeshBlockFace> faces;
    std::vector<Math::Point> vertices;
    bool followsLowerJaw = false;
    // WithNerve only.
    bool nerve = false;
    float nerveRadius = 0.0f;
    std::vector<Math::Point> nervePoints;
};
// The mesh of an object chunk in the render records of a mesh object, for the study
// reader to hand to the object as they are (no copy of a large mesh on its way).
struct GeometryObjectMesh
{
    std::unique_ptr<Geometry::MeshFace[]> faces; // null for no faces
    uint32_t faceCount = 0;
    std::unique_ptr<Geometry::MeshVertex[]> vertices; // null for no vertices
    uint32_t vertexCount = 0;
};
// "Study::LoadChunkGEOMETRYOBJECT", for the old form "Study::LoadChunkGEOMETRYOBJECT_OLD", for
// the surgery form "Study::LoadChunkGEOMETRYOBJECT_SURGERY".
const char* GeometryObjectLogName(GeometryObjectForm form);
// With `mesh`, the mesh goes there (faces with their indices, flags and second byte as the
// region byte, vertices with their positions; the other members at their defaults) and
// the record's faces and vertices stay empty; without, it goes into the record (not for the
// surgery form, which needs `mesh`).
// With `deferred` (and `mesh`), the mesh block is left there as read, for
// DecodeGeometryObjectMesh, and `mesh` stays empty.
bool ReadGeometryObjectChunk(StudyChunkReader& chunk, GeometryObjectForm form, GeometryObjectChunk& record,
                             std::string& error, GeometryObjectMesh* mesh = nullptr,
                             StoredMeshBlock* deferred = nullptr);
// The mesh of a block that ReadGeometryObjectChunk left aside, as it would have made it;
// false with the error text when the block does not inflate into a mesh.
bool DecodeGeometryObjectMesh(const StoredMeshBlock& block, GeometryObjectForm form, GeometryObjectMesh& mesh,
                              std::string& error);

// GEOMETRYGROUP 0x320-0x324 (bounded field reading), GEOMETRYGROUP_OLD 0x301. The caller
// fills the record with a new group's values; fields that are not stored keep them.
struct GeometryGroupChunk
{
    bool visible = true;                       // 1
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f}; // 2
    std::wstring name;                         // 3
    Math::Point rotationCentre;                // 4
    int32_t id = 0;                            // 5
    bool followsLowerJaw = false;              // 6
    bool beforeTreatment = true;               // 7, sub-version 1 and above
    bool afterTreatment = false;               // 8, sub-version 2 and above
    int32_t groupId = -1;                      // 9, sub-version 3 and above: the enclosing group
    bool locked = false;                       // 10
    bool movable = true;                       // 11: the handles can be picked
    bool colorRead = false; // field 2 was stored (the second colour record takes it too)
};
bool ReadGeometryGroupChunk(StudyChunkReader& chunk, uint32_t subVersion, GeometryGroupChunk& record,
                            std::string& error);
bool ReadGeometryGroupOldChunk(StudyChunkReader& chunk, GeometryGroupChunk& record, std::string& error);

} // namespace Studies
} // namespace Vreo
