// Study saving: the chunks that create the models, their objects and groups.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "studies/meshblock.h"
#include "studies/meshencodes.h"
#include "studies/studyfilewriter.h"
#include "studies/studymodelchunkwriter.h"
#include "studies/studymodelrecords.h"
#include "utils/log.h"

#include <new>

namespace Vreo {
namespace Studies {

bool Study::SaveChunkFC_NEXTGEOMETRY(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    NextGeometryChunk record;
    record.name = model.GetGeometryName();
    record.description = model.GetGeometryDescription();
    record.setupModel = model.studyFields.setupModel;
    return WriteNextGeometryChunk(writer, record);
}

bool Study::SaveChunkGEOMETRY(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    return WriteGeometryChunk(writer, GeometryChunkOf(model.parameters));
}

bool Study::SaveChunkGEOMETRYOBJECT(StudyFileWriter& writer, Geometry::GeometryObject& object, uint32_t id,
                                    MeshBlockEncoder& encoder, MeshEncodes* encodes)
{
    const Geometry::GeometryObjectState& state = object.GetState();
    GeometryObjectChunk record;
    record.visible = object.GetVisibleFlag();
    record.typeCode = object.GetTypeCode();
    record.color = state.color;
    record.name = object.GetName();
    record.matrix = state.movementMatrix;
    record.rotationCentre = state.rotationCentres[0];
    record.groupId = state.groupId;
    record.followsLowerJaw = state.followsIndirectMatrix;
    // A large mesh was compressed on a thread ahead of the writer.
    MeshBlockEncoder::Result meshResult = MeshBlockEncoder::Result::Ok;
    const MeshBlockEncoder* encoded = encodes != nullptr ? encodes->Take(object, meshResult) : nullptr;
    if (encoded == nullptr) {
        meshResult = EncodeObjectMesh(object, encoder);
        encoded = &encoder;
    }
    if (meshResult == MeshBlockEncoder::Result::Ok) {
        const bool written = WriteEncodedGeometryObjectChunk(writer, id, record, *encoded);
        if (encodes != nullptr) {
            encodes->Release();
        }
        return written;
    }
    switch (meshResult) {
    case MeshBlockEncoder::Result::Ok:
        break; // the stream failed; Save reports it
    case MeshBlockEncoder::Result::PackMemoryError:
        Log("Study::SaveGeometry Memory allocation error (2)");
        break;
    case MeshBlockEncoder::Result::CompressMemoryError:
        Log("Study::SaveGeometry Memory allocation error");
        break;
    case MeshBlockEncoder::Result::CompressError:
        Log("Study::SaveGeometry compression error");
        break;
    case MeshBlockEncoder::Result::TooLarge:
        // The packed mesh would not fit the 32-bit raw size of the mesh block.
        Log("Study::SaveGeometry mesh of object %d too large (%u faces, %u vertices)", record.typeCode,
            object.faceCount, object.vertexCount);
        break;
    case MeshBlockEncoder::Result::IndexOutOfRange:
        // Such a file could not be read back; better not to replace the old one with it.
        Log("Study::SaveGeometry object %d has a face that refers to a missing vertex", record.typeCode);
        break;
    }
    return false;
}

bool Study::SaveChunkGEOMETRYGROUP(StudyFileWriter& writer, const Geometry::GeometryGroup& group)
{
    return WriteGeometryGroupChunk(writer, GeometryGroupChunkOf(group.GetState()));
}

} // namespace Studies
} // namespace Vreo
