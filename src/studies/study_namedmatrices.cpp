// Study file: the named matrices of each object and the named matrix sets of each model.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "namedmatrices/namedmatricesstate.h"
#include "namedmatrices/namedmatrixmap.h"
#include "studies/boundedread.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

namespace Vreo {
namespace Studies {

// Reads a type code, an entry count and then pairs of id and matrix into the map of the object
// ObjectOfChunk finds. An object that is not found skips the chunk with true; a failed read gives
// false.
bool Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(StudyChunkReader& chunk, const KeptChunkCursor& cursor)
{
    static const char* kName = "Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES";
    int32_t typeCode = 0;
    uint32_t count = 0;
    try {
        typeCode = static_cast<int32_t>(BoundedReadU32(1, chunk));
        count = BoundedReadU32(2, chunk);
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", kName, e.Number());
        return false;
    }
    Geometry::GeometryObject* object = ObjectOfChunk(typeCode, cursor, kName);
    if (object == nullptr) {
        return true;
    }
    NamedMatrices::NamedMatrixMap& matrices = object->GetNamedMatrices();
    // SetMatrix gets a set of its own here, so nothing it records there outlives this call.
    History::HistorySet discarded;
    Math::Matrix matrix; // an entry cut after its id keeps the matrix read before
    // The entries end with the chunk, whatever the count says.
    for (uint32_t i = 0; i < count && chunk.Remaining() != 0; ++i) {
        int32_t id = 0;
        if (!chunk.ReadI32(id)) {
            Log("%s read matrix error(1)", kName);
            return false;
        }
        // A chunk may end right after an id, and that entry is still set. If any bytes follow the
        // id, a matrix has to be readable from them.
        if (chunk.Remaining() != 0 && !chunk.ReadMatrix(matrix)) {
            Log("%s read matrix error(2)", kName);
            return false;
        }
        // Entries reach the object one by one, so a read error further on leaves the earlier ones
        // in place.
        matrices.SetMatrix(id, matrix, &discarded);
    }
    return true;
}

bool Study::LoadChunkGEOMETRY_NAMEDMATRICES(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadChunkGEOMETRY_NAMEDMATRICES";
    if (!workingModel) {
        return false;
    }
    // A copy: ids and names are read into it, and it goes back to the model only after the last
    // entry, so a failed read leaves the model as it was. Names under ids the chunk does not list
    // are kept.
    NamedMatrices::NamedMatricesState state = workingModel->GetNamedMatricesState();
    uint32_t count = 0;
    try {
        count = BoundedReadU32(1, chunk);
        // Both set ids are optional. A chunk that ends early keeps the model's present ids.
        if (chunk.Remaining() != 0) {
            state.initialSetId = static_cast<int32_t>(BoundedReadU32(2, chunk));
        }
        if (chunk.Remaining() != 0) {
            state.currentSetId = static_cast<int32_t>(BoundedReadU32(3, chunk));
        }
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", kName, e.Number());
        return false;
    }
    // Every entry is read from the chunk: a count beyond its bytes fails at its end.
    for (uint32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!chunk.ReadI32(id)) {
            Log("%s read id error", kName);
            return false;
        }
        std::wstring name;
        if (!chunk.ReadWString(name)) {
            Log("%s read name error", kName);
            return false;
        }
        // A repeated id keeps the last name read.
        state.names[id] = name;
    }
    workingModel->SetNamedMatricesState(state);
    return true;
}

bool Study::SaveChunkGEOMETRYOBJECT_NAMEDMATRICES(StudyFileWriter& writer, const Geometry::GeometryObject& object)
{
    const NamedMatrices::NamedMatrixMap::Matrices& matrices = object.GetNamedMatrices().GetMatrices();
    // The 8 bytes are type code and count; three matrices make 8 + 3 * (4 + kMatrixSize). An empty
    // map is still written, with count 0.
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_NAMEDMATRICES, 8 + (4 + kMatrixSize) * matrices.size())
        || !writer.WriteI32(object.GetTypeCode()) || !writer.WriteU32(static_cast<uint32_t>(matrices.size()))) {
        return false;
    }
    for (const auto& entry : matrices) {
        writer.WriteI32(entry.first);
        writer.WriteMatrix(entry.second);
    }
    return writer.EndChunk();
}

bool Study::SaveChunkGEOMETRY_NAMEDMATRICES(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    const NamedMatrices::NamedMatricesState& state = model.GetNamedMatricesState();
    // Count, initial id and current id take 12 bytes. Names differ in length, so their sizes are
    // added up before BeginChunk, which needs the total.
    uint64_t length = 12;
    for (const auto& entry : state.names) {
        length += 4 + WStringSize(entry.second);
    }
    if (!writer.BeginChunk(ChunkId::GEOMETRY_NAMEDMATRICES, length)
        || !writer.WriteU32(static_cast<uint32_t>(state.names.size())) || !writer.WriteI32(state.initialSetId)
        || !writer.WriteI32(state.currentSetId)) {
        return false;
    }
    for (const auto& entry : state.names) {
        writer.WriteI32(entry.first);
        writer.WriteWString(entry.second);
    }
    return writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
