#include "studies/studymodelchunkwriter.h"

#include "studies/studychunkids.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"

namespace Vreo {
namespace Studies {

namespace {

// GEOMETRYOBJECT without its name and compressed bytes: visible, type code, colour,
// matrix, rotation centre, group id, the four counts of the mesh block, lower-jaw flag.
constexpr uint64_t kObjectFixedSize = kBoolSize + kI32Size + kPackedColorSize + kMatrixSize + kPointSize
    + kI32Size + kMeshBlockHeaderSize + kBoolSize;
static_assert(kObjectFixedSize == 170, "GEOMETRYOBJECT fixed part");

// GEOMETRYGROUP without its name.
constexpr uint64_t kGroupFixedSize = kBoolSize + kPackedColorSize + kPointSize + kI32Size + kBoolSize + kBoolSize
    + kBoolSize + kI32Size + kBoolSize + kBoolSize;
static_assert(kGroupFixedSize == 30, "GEOMETRYGROUP fixed part");

constexpr uint64_t kGeometryPayloadSize = kMatrixSize + kFloatSize + 2 * kPointSize + 5 * kFloatSize + kI32Size
    + kI32Size + 3 * kFloatSize + kI32Size + 4 * kFloatSize;
static_assert(kGeometryPayloadSize == kGeometryChunkLength, "GEOMETRY 0x303 payload");

} // namespace

uint64_t NextGeometryChunkLength(const NextGeometryChunk& record)
{
    return WStringSize(record.name) + WStringSize(record.description) + kU32Size;
}

bool WriteNextGeometryChunk(StudyFileWriter& writer, const NextGeometryChunk& record)
{
    return writer.BeginChunk(ChunkId::FC_NEXTGEOMETRY_WRITTEN, NextGeometryChunkLength(record))
        && writer.WriteWString(record.name) && writer.WriteWString(record.description)
        && writer.WriteU32(record.setupModel ? 1 : 0) && writer.EndChunk();
}

bool WriteGeometryChunk(StudyFileWriter& writer, const GeometryChunk& g)
{
    return writer.BeginChunk(ChunkId::GEOMETRY_WRITTEN, kGeometryPayloadSize) && writer.WriteMatrix(g.articulatorMatrix)
        && writer.WriteFloat(g.rotationAroundCondyles) && writer.WritePoint(g.rightCondyle)
        && writer.WritePoint(g.leftCondyle) && writer.WriteFloat(g.rotationAroundLeftCondyle)
        && writer.WriteFloat(g.rotationAroundRightCondyle) && writer.WriteFloat(g.leftEminenceAngle)
        && writer.WriteFloat(g.rightEminenceAngle) && writer.WriteFloat(g.protrusion) && writer.WriteI32(g.condyleMode)
        && writer.WriteI32(g.xRayIndex) && writer.WriteFloat(g.xRayPositionY) && writer.WriteFloat(g.xRayPositionZ)
        && writer.WriteFloat(g.xRayRotation) && writer.WriteI32(g.frontalXRayIndex)
        && writer.WriteFloat(g.frontalXRayPositionY) && writer.WriteFloat(g.frontalXRayPositionX)
        && writer.WriteFloat(g.frontalXRayRotation) && writer.WriteFloat(g.frontalXRayPositionZ) && writer.EndChunk();
}

uint64_t GeometryObjectChunkLength(const GeometryObjectChunk& record, const MeshBlockEncoder& encoder)
{
    return kObjectFixedSize + WStringSize(record.name) + encoder.Header().compressedSize;
}

bool WriteGeometryObjectChunk(StudyFileWriter& writer, uint32_t id, const GeometryObjectChunk& r,
                              MeshBlockEncoder& encoder, MeshBlockEncoder::Result& meshResult)
{
    // The counts are those of the record's arrays; a mesh of 2^32 faces or more cannot be stored.
    if (r.faces.size() > UINT32_MAX || r.vertices.size() > UINT32_MAX) {
        meshResult = MeshBlockEncoder::Result::TooLarge;
        return false;
    }
    meshResult = encoder.Encode(r.faces.data(), static_cast<uint32_t>(r.faces.size()), r.vertices.data(),
                                static_cast<uint32_t>(r.vertices.size()), MeshFaceLayout::Face14);
    if (meshResult != MeshBlockEncoder::Result::Ok) {
        return false;
    }
    return WriteEncodedGeometryObjectChunk(writer, id, r, encoder);
}

bool WriteEncodedGeometryObjectChunk(StudyFileWriter& writer, uint32_t id, const GeometryObjectChunk& r,
                                     const MeshBlockEncoder& encoder)
{
    return writer.BeginChunk(id, GeometryObjectChunkLength(r, encoder)) && writer.WriteBool(r.visible)
        && writer.WriteI32(r.typeCode) && writer.WritePackedColor(r.color) && writer.WriteWString(r.name)
        && writer.WriteMatrix(r.matrix) && writer.WritePoint(r.rotationCentre) && writer.WriteI32(r.groupId)
        && encoder.Write(writer) && writer.WriteBool(r.followsLowerJaw) && writer.EndChunk();
}

uint64_t GeometryGroupChunkLength(const GeometryGroupChunk& record)
{
    return kGroupFixedSize + WStringSize(record.name);
}

bool WriteGeometryGroupChunk(StudyFileWriter& writer, const GeometryGroupChunk& g)
{
    return writer.BeginChunk(ChunkId::GEOMETRYGROUP_WRITTEN, GeometryGroupChunkLength(g)) && writer.WriteBool(g.visible)
        && writer.WritePackedColor(g.color) && writer.WriteWString(g.name) && writer.WritePoint(g.rotationCentre)
        && writer.WriteI32(g.id) && writer.WriteBool(g.followsLowerJaw) && writer.WriteBool(g.beforeTreatment)
        && writer.WriteBool(g.afterTreatment) && writer.WriteI32(g.groupId) && writer.WriteBool(g.locked)
        && writer.WriteBool(g.movable) && writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
