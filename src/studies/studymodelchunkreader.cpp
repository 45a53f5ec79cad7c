/*
 * Reads the payloads of model, object and group chunks field by field into plain records, and
 * answers a failure with false and a log text that mostly carries the number of the failed field.
 * Which fields are read depends on the chunk identifier, its length, or the form or sub-version
 * the caller passes. An object chunk carries a compressed mesh between its fixed fields and its
 * trailing flag. That mesh is inflated into the record's vectors or into render arrays, or handed
 * back still compressed for DecodeGeometryObjectMesh to inflate later. Both routes into render
 * arrays share one decoder, so they give the same mesh and the same error texts.
 */
#include "studies/studymodelchunkreader.h"

#include "studies/boundedread.h"
#include "studies/compressedblock.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "utils/parallelparts.h"

#include <cstdio>
#include <new>

namespace Vreo {
namespace Studies {

namespace {

// Answers false in every case, so that a reader can set the log text and leave in one return
// statement. The number tells which read failed; a text beyond 127 characters would be cut, not
// overrun.
bool ReadError(std::string& error, const char* name, int number)
{
    char text[128];
    std::snprintf(text, sizeof text, "%s read error(%d)", name, number);
    error = text;
    return false;
}

// The counterpart of ReadError for failures that belong to no single field, such as memory or mesh
// contents.
bool Error(std::string& error, const char* name, const char* what)
{
    error = std::string(name) + " " + what;
    return false;
}

const char* const kNextGeometry = "Study::FC_NEXTGEOMETRY";
const char* const kGeometry = "Study::LoadChunkGEOMETRY";
const char* const kGroup = "Study::LoadChunkGEOMETRYGROUP";
const char* const kGroupOld = "Study::LoadChunkGEOMETRYGROUP_OLD";

// A render array of count records; null for 0. False when it cannot be had (or would
// exceed what a render array may hold).
template <typename Record>
bool MakeArray(std::unique_ptr<Record[]>& array, uint32_t count)
{
    // Any earlier array is freed first, so a false answer leaves the pointer null.
    array.reset();
    if (count == 0) {
        return true;
    }
    // The limit is on bytes, not records, and the product is formed in 64 bits so that it cannot
    // wrap. For a 16-byte record 268435455 records (4294967280 bytes) pass and one more is
    // refused.
    if (static_cast<uint64_t>(count) * sizeof(Record) > UINT32_MAX) {
        return false;
    }
    // The nothrow form turns a failed allocation into a null pointer, which the caller reports as
    // an error text instead of meeting an exception.
    array.reset(new (std::nothrow) Record[count]);
    return array != nullptr;
}

// Inflates the block (whose header ReadMeshBlock checked) piece by piece straight into
// render records, checking every face index against the vertex count. On failure the mesh
// is empty.
bool DecodeIntoMesh(const StoredMeshBlock& block, MeshFaceLayout layout, MeshRecordOrder order,
                    GeometryObjectMesh& mesh, const char* name, std::string& error)
{
    mesh = GeometryObjectMesh();
    const uint32_t faceCount = block.header.faceCount;
    const uint32_t vertexCount = block.header.vertexCount;
    // The two arrays are made (and their records set) at once for a large mesh.
    bool verticesMade = false;
    Utils::TaskGroup vertexArray;
    // The face count alone decides: from kThreadedMeshFaces on, the vertex array is made in a task
    // while this thread makes the face array.
    if (faceCount >= kThreadedMeshFaces) {
        vertexArray.Run([&] { verticesMade = MakeArray(mesh.vertices, vertexCount); });
    } else {
        verticesMade = MakeArray(mesh.vertices, vertexCount);
    }
    const bool facesMade = MakeArray(mesh.faces, faceCount);
    // The wait must come before verticesMade is looked at and before the mesh is reset on a face
    // failure, because the task writes both verticesMade and mesh.vertices.
    vertexArray.Wait();
    if (!facesMade) {
        mesh = GeometryObjectMesh();
        return Error(error, name, "create faces error");
    }
    if (!verticesMade) {
        mesh = GeometryObjectMesh();
        return Error(error, name, "create vertices error");
    }
    Geometry::MeshFace* const faces = mesh.faces.get();
    Geometry::MeshVertex* const vertices = mesh.vertices.get();
    // The two callbacks take the unpacked bytes of a run of records, with the index of its first
    // record. Each call writes only from that index on (first 1000, i 5 goes to record 1005) and
    // keeps no state between calls.
    const MeshBlockStatus status = InflateMeshBlock(
        block, layout,
        [&](uint32_t first, uint32_t count, const uint8_t* packed) {
            // The answer of UnpackMeshFaces is passed on, so a face that names a vertex outside
            // the mesh stops the decoding.
            return UnpackMeshFaces(packed, count, vertexCount, layout, [&](uint32_t i, const MeshBlockFace& f) {
                Geometry::MeshFace& face = faces[first + i];
                face.vertices[0] = f.vertices[0];
                face.vertices[1] = f.vertices[1];
                face.vertices[2] = f.vertices[2];
                face.flags = f.flags;
                // 0, the value of a new face, in the 13-byte form.
                face.region = f.attribute;
            });
        },
        [&](uint32_t first, uint32_t count, const uint8_t* packed) {
            UnpackMeshVertices(packed, count,
                               [&](uint32_t i, const Math::Point& position) { vertices[first + i].position = position; });
            // Positions have no range to check, so this callback has no failure to report.
            return true;
        },
        order, MeshSinkCalls::AtOnce);
    if (status != MeshBlockStatus::Ok) {
        mesh = GeometryObjectMesh();
    }
    switch (status) {
    case MeshBlockStatus::Ok:
        break;
    case MeshBlockStatus::MemoryError:
        return Error(error, name, "memory error");
    case MeshBlockStatus::SizeMismatch:
        return Error(error, name, "mesh size error");
    case MeshBlockStatus::IndexOutOfRange:
        return Error(error, name, "mesh index error");
    default:
        return Error(error, name, "uncompress error");
    }
    // The counts are set last: a mesh with nonzero counts has complete arrays, and a failed one
    // has null arrays and zero counts.
    mesh.faceCount = faceCount;
    mesh.vertexCount = vertexCount;
    return true;
}

} // namespace

// Fields go straight into the record, so after a failure it may be partly filled; use it only when
// the answer is true. The identifier comparisons rely on later forms having higher identifiers and
// only adding fields at the end.
bool ReadNextGeometryChunk(StudyChunkReader& chunk, NextGeometryChunk& record, std::string& error)
{
    if (!chunk.ReadWString(record.name)) {
        return ReadError(error, kNextGeometry, 1);
    }
    if (chunk.Id() >= ChunkId::FC_NEXTGEOMETRY_1871 && !chunk.ReadWString(record.description)) {
        return ReadError(error, kNextGeometry, 2);
    }
    // Set before the identifier test, so the older forms give false whatever the record held.
    record.setupModel = false;
    if (chunk.Id() >= ChunkId::FC_NEXTGEOMETRY_1872) {
        uint32_t flag = 0;
        if (!chunk.ReadU32(flag)) {
            return ReadError(error, kNextGeometry, 3);
        }
        // Only the value 1 counts as set; a stored 2 reads as false.
        record.setupModel = flag == 1;
    }
    return true;
}

bool ReadGeometryChunk(StudyChunkReader& chunk, GeometryChunk& r, std::string& error)
{
    // Read into a copy, so that a failed chunk leaves the caller's values whole.
    GeometryChunk g = r;
    if (!chunk.ReadMatrix(g.articulatorMatrix)) {
        return ReadError(error, kGeometry, 1);
    }
    if (!chunk.ReadFloat(g.rotationAroundCondyles)) {
        return ReadError(error, kGeometry, 2);
    }
    if (!chunk.ReadPoint(g.rightCondyle)) {
        return ReadError(error, kGeometry, 3);
    }
    if (!chunk.ReadPoint(g.leftCondyle)) {
        return ReadError(error, kGeometry, 4);
    }
    // The length must match exactly to end here. A chunk of 170 bytes goes on with 14 bytes left,
    // reads fields 5 to 7 and fails at the next one with number 8.
    if (chunk.Length() == kGeometryChunkShortLength) {
        r = g;
        return true;
    }
    if (!chunk.ReadFloat(g.rotationAroundLeftCondyle)) {
        return ReadError(error, kGeometry, 5);
    }
    if (!chunk.ReadFloat(g.rotationAroundRightCondyle)) {
        return ReadError(error, kGeometry, 6);
    }
    if (!chunk.ReadFloat(g.leftEminenceAngle)) {
        return ReadError(error, kGeometry, 7);
    }
    // Three fields share number 8, so from here the log numbers run behind the field numbers in
    // the header: field 11 fails as 9, field 18 as 16.
    if (!chunk.ReadFloat(g.rightEminenceAngle) || !chunk.ReadFloat(g.protrusion) || !chunk.ReadI32(g.condyleMode)) {
        return ReadError(error, kGeometry, 8);
    }
    // Done before the middle-length return, so both the middle and the full length deliver a valid
    // mode.
    if (g.condyleMode != 1 && g.condyleMode != 2) {
        g.condyleMode = 1;
    }
    // Fields 5 to 10 take 4 bytes each, which brings 156 to 180.
    if (chunk.Length() == kGeometryChunkMiddleLength) {
        r = g;
        return true;
    }
    if (!chunk.ReadI32(g.xRayIndex)) {
        return ReadError(error, kGeometry, 9);
    }
    if (!chunk.ReadFloat(g.xRayPositionY)) {
        return ReadError(error, kGeometry, 10);
    }
    if (!chunk.ReadFloat(g.xRayPositionZ)) {
        return ReadError(error, kGeometry, 11);
    }
    if (!chunk.ReadFloat(g.xRayRotation)) {
        return ReadError(error, kGeometry, 12);
    }
    if (!chunk.ReadI32(g.frontalXRayIndex)) {
        return ReadError(error, kGeometry, 13);
    }
    if (!chunk.ReadFloat(g.frontalXRayPositionY)) {
        return ReadError(error, kGeometry, 14);
    }
    if (!chunk.ReadFloat(g.frontalXRayPositionX)) {
        return ReadError(error, kGeometry, 15);
    }
    if (!chunk.ReadFloat(g.frontalXRayRotation)) {
        return ReadError(error, kGeometry, 16);
    }
    // The last nine fields take 36 bytes, from 180 to 216. A 0x302 chunk has only eight of them,
    // and the caller's value for this one stays.
    if (chunk.Id() >= ChunkId::GEOMETRY_303 && !chunk.ReadFloat(g.frontalXRayPositionZ)) {
        return ReadError(error, kGeometry, 15);
    }
    r = g;
    return true;
}

GeometryObjectForm GeometryObjectFormOfSubVersion(uint32_t subVersion)
{
    switch (subVersion) {
    case 0:
        return GeometryObjectForm::Face13;
    case 1:
        return GeometryObjectForm::Face14;
    // Later sub-versions are read as the nerve form too. Old and Surgery never come from here; the
    // caller has to name them.
    default:
        return GeometryObjectForm::WithNerve;
    }
}

const char* GeometryObjectLogName(GeometryObjectForm form)
{
    switch (form) {
    case GeometryObjectForm::Old:
        return "Study::LoadChunkGEOMETRYOBJECT_OLD";
    case GeometryObjectForm::Surgery:
        return "Study::LoadChunkGEOMETRYOBJECT_SURGERY";
    default:
        return "Study::LoadChunkGEOMETRYOBJECT";
    }
}

namespace {

// The layout fixes the size of a packed face, and with it the raw size a block must have: 10 faces
// take 130 bytes in one layout and 140 in the other.
MeshFaceLayout LayoutOf(GeometryObjectForm form)
{
    return form == GeometryObjectForm::Old || form == GeometryObjectForm::Face13 ? MeshFaceLayout::Face13
                                                                                 : MeshFaceLayout::Face14;
}

MeshRecordOrder OrderOf(GeometryObjectForm form)
{
    return form == GeometryObjectForm::Surgery ? MeshRecordOrder::VerticesFirst : MeshRecordOrder::FacesFirst;
}

} // namespace

// The form must be the one the block was read with, since it selects the layout, the record order
// and the name in the log text.
bool DecodeGeometryObjectMesh(const StoredMeshBlock& block, GeometryObjectForm form, GeometryObjectMesh& mesh,
                              std::string& error)
{
    return DecodeIntoMesh(block, LayoutOf(form), OrderOf(form), mesh, GeometryObjectLogName(form), error);
}

// Fields are written into the record as they are read, so a failure can leave it partly filled.
// The mesh block is first only fetched; it is inflated after the flag behind it has been read.
bool ReadGeometryObjectChunk(StudyChunkReader& chunk, GeometryObjectForm form, GeometryObjectChunk& r,
                             std::string& error, GeometryObjectMesh* mesh, StoredMeshBlock* deferred)
{
    const char* name = GeometryObjectLogName(form);
    const MeshFaceLayout layout = LayoutOf(form);
    if (!chunk.ReadBool(r.visible)) {
        return ReadError(error, name, 1);
    }
    if (!chunk.ReadI32(r.typeCode)) {
        return ReadError(error, name, 2);
    }
    if (!chunk.ReadPackedColor(r.color)) {
        return ReadError(error, name, 3);
    }
    // The old form stores the name's length apart from its text, so it has two numbers, 4 and 5,
    // where the other forms have only 4.
    if (form == GeometryObjectForm::Old) {
        uint16_t length = 0;
        if (!chunk.ReadU16(length)) {
            return ReadError(error, name, 4);
        }
        if (!chunk.ReadLocalString(length, r.name)) {
            return ReadError(error, name, 5);
        }
    } else if (!chunk.ReadWString(r.name)) {
        return ReadError(error, name, 4);
    }
    if (!chunk.ReadMatrix(r.matrix) || !chunk.ReadPoint(r.rotationCentre) || !chunk.ReadI32(r.groupId)) {
        return ReadError(error, name, 6);
    }

    StoredMeshBlock block;
    const MeshBlockStatus read = ReadMeshBlock(chunk, layout, block);
    // A nonzero number means that a field of the block could not be read. Zero covers success as
    // well as the failures without a field, which the switch below sorts out.
    if (const int number = MeshBlockReadErrorNumber(read)) {
        return ReadError(error, name, number);
    }
    switch (read) {
    case MeshBlockStatus::Ok:
        break;
    case MeshBlockStatus::MemoryError:
        return Error(error, name, "memory error");
    default:
        // The raw size differs from what the counts need, or exceeds what the compressed
        // bytes can inflate to: refused before any buffer of that size is made.
        return Error(error, name, "mesh size error");
    }
    // Read before the inflating, so a chunk that ends here is refused without that work.
    if (!chunk.ReadBool(r.followsLowerJaw)) {
        return ReadError(error, name, 12);
    }
    const MeshRecordOrder order = OrderOf(form);
    // Both pointers are needed to defer; with `deferred` alone the mesh is decoded into the
    // record. Errors in the compressed data then show up only in DecodeGeometryObjectMesh, while
    // the fields after the block are still read here.
    if (mesh != nullptr && deferred != nullptr) {
        *deferred = std::move(block);
        *mesh = GeometryObjectMesh();
    } else if (mesh != nullptr) {
        if (!DecodeIntoMesh(block, layout, order, *mesh, name, error)) {
            return false;
        }
    } else if (order != MeshRecordOrder::FacesFirst) {
        // The call below takes no record order, so a block with its vertices first is refused
        // here.
        return Error(error, name, "mesh size error");
    } else {
        switch (DecodeMeshBlock(block, layout, r.faces, r.vertices)) {
        case MeshBlockStatus::Ok:
            break;
        case MeshBlockStatus::MemoryError:
            return Error(error, name, "memory error");
        case MeshBlockStatus::IndexOutOfRange:
            return Error(error, name, "mesh index error");
        case MeshBlockStatus::SizeMismatch:
            return Error(error, name, "mesh size error");
        default:
            return Error(error, name, "uncompress error");
        }
    }
    // Releases the compressed bytes before the nerve points are read; after a deferral there is
    // nothing left to release.
    block = StoredMeshBlock();

    if (form == GeometryObjectForm::WithNerve) {
        if (!chunk.ReadBool(r.nerve)) {
            return ReadError(error, name, 13);
        }
        if (!chunk.ReadFloat(r.nerveRadius)) {
            return ReadError(error, name, 14);
        }
        uint32_t count = 0;
        if (!chunk.ReadU32(count)) {
            return ReadError(error, name, 15);
        }
        // The count is checked against the bytes left before the vector grows.
        if (!chunk.ReadPoints(r.nervePoints, count)) {
            // ReadPoints fails for two reasons, and the reader's status tells lack of memory from
            // a count that does not fit the chunk.
            return chunk.GetStatus() == StudyFileReader::Status::MemoryError ? Error(error, name, "memory error")
                                                                              : ReadError(error, name, 16);
        }
    }
    return true;
}

// The helpers throw with the field number, and the catch below turns that into the usual false and
// text. Work goes on in a copy, so the caller's record changes only on success. Fields 7 to 9
// depend on the sub-version: with 0, field 10 follows field 6 directly; with 2, it follows field
// 8.
bool ReadGeometryGroupChunk(StudyChunkReader& chunk, uint32_t subVersion, GeometryGroupChunk& r, std::string& error)
{
    GeometryGroupChunk g = r;
    try {
        BoundedRead(1, g.visible, chunk);
        // BoundedReadU32 returns a value instead of filling a variable, so the bytes left are
        // tested first; otherwise the default colour could not be kept.
        if (chunk.Remaining() != 0) {
            g.color.FromRGBA(BoundedReadU32(2, chunk));
            g.colorRead = true;
        }
        // The name is read whatever remains: a group chunk holds at least fields 1 to 3.
        BoundedReadRequire(3, chunk.ReadWString(g.name));
        // The array starts with the present centre, so a component that is not filled goes back
        // unchanged.
        float centre[3] = {g.rotationCentre.x, g.rotationCentre.y, g.rotationCentre.z};
        BoundedRead(4, centre, chunk, 3);
        g.rotationCentre = Math::Point(centre[0], centre[1], centre[2]);
        if (chunk.Remaining() != 0) {
            g.id = static_cast<int32_t>(BoundedReadU32(5, chunk));
        }
        BoundedRead(6, g.followsLowerJaw, chunk);
        if (subVersion >= 1) {
            BoundedRead(7, g.beforeTreatment, chunk);
        }
        if (subVersion >= 2) {
            BoundedRead(8, g.afterTreatment, chunk);
        }
        if (subVersion >= 3 && chunk.Remaining() != 0) {
            // The cast brings back negative numbers: a stored 0xFFFFFFFF becomes -1, the record's
            // default.
            g.groupId = static_cast<int32_t>(BoundedReadU32(9, chunk));
        }
        BoundedRead(10, g.locked, chunk);
        BoundedRead(11, g.movable, chunk);
    } catch (const BoundedReadError& e) {
        return ReadError(error, kGroup, e.Number());
    }
    r = g;
    return true;
}

// Apart from the name's length this form has nothing variable: every field must be present. The
// treatment flags, enclosing group, lock and movable flag are not stored, so they keep the
// caller's values.
bool ReadGeometryGroupOldChunk(StudyChunkReader& chunk, GeometryGroupChunk& r, std::string& error)
{
    GeometryGroupChunk g = r;
    if (!chunk.ReadBool(g.visible)) {
        return ReadError(error, kGroupOld, 1);
    }
    if (!chunk.ReadPackedColor(g.color)) {
        return ReadError(error, kGroupOld, 3);
    }
    g.colorRead = true;
    uint16_t length = 0;
    if (!chunk.ReadU16(length)) {
        return ReadError(error, kGroupOld, 4);
    }
    if (!chunk.ReadLocalString(length, g.name)) {
        return ReadError(error, kGroupOld, 5);
    }
    // Centre and identifier share number 6, so the log text does not tell which of them was cut
    // off.
    if (!chunk.ReadPoint(g.rotationCentre) || !chunk.ReadI32(g.id)) {
        return ReadError(error, kGroupOld, 6);
    }
    if (!chunk.ReadBool(g.followsLowerJaw)) {
        return ReadError(error, kGroupOld, 7);
    }
    r = g;
    return true;
}

} // namespace Studies
} // namespace Vreo
