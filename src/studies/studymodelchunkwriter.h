#pragma once

#include "studies/meshblock.h"
#include "studies/studymodelchunkreader.h"

#include <cstdint>

namespace Vreo {
namespace Studies {

class StudyFileWriter;

// Writers of the chunks that create the models of a study and their objects and groups,
// from the same plain records that the readers fill (studymodelchunkreader.h). Each
// writes one whole chunk: the identifier, the length computed before the payload, the
// payload; the writer's EndChunk checks that the payload came to that length. Each
// answers false when the stream failed or the length did not match (nothing is retried).

// FC_NEXTGEOMETRY 0x1872: name, description, setup flag (u32 1 or 0).
uint64_t NextGeometryChunkLength(const NextGeometryChunk& record);
bool WriteNextGeometryChunk(StudyFileWriter& writer, const NextGeometryChunk& record);

// GEOMETRY 0x303, all 19 fields (kGeometryChunkLength bytes).
bool WriteGeometryChunk(StudyFileWriter& writer, const GeometryChunk& record);

// GEOMETRYOBJECT 0x311 (an object of the model's list) or 0x1650 (a pre-segmentation
// object): fields 1 to 9, the mesh in 14-byte faces. The mesh is packed and compressed
// through the encoder first, whose buffers are reused from object to object; when that
// fails nothing is written, false is returned and meshResult tells why (a failed write
// leaves meshResult Ok). The nerve fields of the record are not written (0x312 is read only).
bool WriteGeometryObjectChunk(StudyFileWriter& writer, uint32_t id, const GeometryObjectChunk& record,
                              MeshBlockEncoder& encoder, MeshBlockEncoder::Result& meshResult);
// The same with the mesh the encoder holds from its last successful Encode; the record's
// own mesh arrays are not read.
bool WriteEncodedGeometryObjectChunk(StudyFileWriter& writer, uint32_t id, const GeometryObjectChunk& record,
                                     const MeshBlockEncoder& encoder);
// 170 + the name's WString size + the compressed size (after a successful Encode).
uint64_t GeometryObjectChunkLength(const GeometryObjectChunk& record, const MeshBlockEncoder& encoder);

// GEOMETRYGROUP 0x324, all eleven fields.
uint64_t GeometryGroupChunkLength(const GeometryGroupChunk& record);
bool WriteGeometryGroupChunk(StudyFileWriter& writer, const GeometryGroupChunk& record);

} // namespace Studies
} // namespace Vreo
