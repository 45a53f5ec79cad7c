// Study file: the aligner steps, row pairs and per-tooth step matrices of a model, and its
// tables of distances between neighbouring teeth.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <map>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

namespace {

// Prefix of the read-error messages of the matrices chunk, shared by ReadStepList and the chunk's
// loader.
constexpr const char* kMatricesName = "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES";
// One matrix entry: 4 bytes for the step number and 128 for the matrix. The loader checks counts
// with it and the saver adds up the chunk length with it, so it must follow any change to the
// stored entry.
constexpr uint64_t kStepMatrixSize = 4 + 128;
// Two 32-bit tooth codes and one float, 3 * 4 bytes.
constexpr uint64_t kDistanceEntrySize = 12;

// Returns false whatever it is given, so that a reader can log the failed step and leave in a
// single return statement.
bool Fail(const char* reader, const char* step)
{
    Log("%s read error(%s)", reader, step);
    return false;
}

// u32 count, then id and name per entry, each replacing the name of its id.
bool ReadStepList(StudyChunkReader& chunk, std::map<int32_t, std::wstring>& list, const char* countStep,
                  const char* entryStep)
{
    uint32_t count = 0;
    // The count is held against the bytes left, at 8 per entry, before the loop relies on it; a
    // count too large for the chunk fails here instead of part way through the list.
    if (!chunk.ReadU32(count) || !chunk.CanRead(count, 8)) {
        return Fail(kMatricesName, countStep);
    }
    for (uint32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        std::wstring name;
        if (!chunk.ReadI32(id) || !chunk.ReadWString(name)) {
            return Fail(kMatricesName, entryStep);
        }
        list[id] = name;
    }
    return true;
}

// Bytes the saver writes for one list: 4 for the count, then per entry 4 for the id and the stored
// size of the name. It must match those writes field for field, because the chunk length is given
// before them.
uint64_t StepListSize(const std::map<int32_t, std::wstring>& list)
{
    uint64_t size = 4;
    for (const auto& entry : list) {
        size += 4 + WStringSize(entry.second);
    }
    return size;
}

// Picks the objects whose matrices are saved. The saver asks it once while counting and again
// while writing; both passes must pick the same objects, or the tooth count and chunk length would
// not fit the data.
bool IsAlignedTooth(const Geometry::GeometryObject* object)
{
    return object != nullptr && Geometry::GeometryObject::IsTooth(object->GetTypeCode()) && !object->IsReferenceCopy();
}

} // namespace

// Reads two lists of step names, the row pairs and then the matrices tooth by tooth, storing each
// part in the working model as it goes. On failure, what was read up to then stays in the model.
bool Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    const uint32_t length = chunk.Length();
    if (length == 0 || length == 8) {
        return true; // an empty or an early form: stepped over
    }
    Geometry::Geometry& model = *workingModel;
    // The four-byte form holds a single count, which is read and dropped; the model is left as it
    // was.
    if (length == 4) {
        uint32_t count = 0;
        return chunk.ReadU32(count) || Fail(kMatricesName, "1");
    }
    // The second list starts where the first one ends, so a failure in the first stops the
    // reading. ReadStepList has logged the step by then.
    if (!ReadStepList(chunk, model.setup.alignerStepNames[0], "1", "2")
        || !ReadStepList(chunk, model.setup.alignerStepNames[1], "3", "4")) {
        return false;
    }
    // A failure of the pairs shows as that of the tooth count.
    uint32_t pairCount = 0;
    bool pairsRead = chunk.ReadU32(pairCount) && chunk.CanRead(pairCount, 8);
    for (uint32_t i = 0; pairsRead && i < pairCount; ++i) {
        std::pair<uint32_t, uint32_t> pair;
        pairsRead = chunk.ReadU32(pair.first) && chunk.ReadU32(pair.second);
        if (pairsRead) {
            model.setup.alignerRowPairs.push_back(pair);
        }
    }
    // Two empty lists and a pair count take up 4 + 4 + 4 = 12 bytes, so this form has no tooth
    // count to read.
    if (length == 12) {
        return true;
    }
    uint32_t toothCount = 0;
    // 8 bytes is the smallest tooth entry: a type code and a matrix count of zero.
    if (!pairsRead || !chunk.ReadU32(toothCount) || !chunk.CanRead(toothCount, 8)) {
        return Fail(kMatricesName, "5");
    }
    for (uint32_t t = 0; t < toothCount; ++t) {
        int32_t typeCode = 0;
        if (!chunk.ReadI32(typeCode)) {
            return Fail(kMatricesName, "6 - object type");
        }
        Geometry::GeometryObject* object = model.GetGeometryObjectOfType(typeCode);
        uint32_t matrixCount = 0;
        if (!chunk.ReadU32(matrixCount) || !chunk.CanRead(matrixCount, kStepMatrixSize)) {
            return Fail(kMatricesName, "6 - object size");
        }
        // A tooth the model lacks does not fail the load. Its matrices are still read below, so
        // that the next type code is read from the right place.
        if (object == nullptr) {
            Log("%s object not found: type %d, entry skipped", kMatricesName, static_cast<int>(typeCode));
        }
        for (uint32_t m = 0; m < matrixCount; ++m) {
            int32_t step = 0;
            Math::Matrix matrix;
            if (!chunk.ReadI32(step) || !chunk.ReadMatrix(matrix)) {
                return Fail(kMatricesName, "6 - objects matrixes");
            }
            if (object != nullptr) {
                // A step named twice keeps the later matrix; steps the chunk does not name keep
                // the one they had.
                object->GetAlignerStepMatrixMap()[step] = matrix;
            }
        }
    }
    return true;
}

// Reads both kinds of distance chunk, which share one layout. The chunk id selects the list to
// fill and the name used in messages.
bool Study::LoadDistanceRows(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    const bool setup = chunk.Id() == ChunkId::GEOMETRYOBJECT_SETUP_DISTANCES;
    const char* name =
        setup ? "Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES" : "Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES";
    Geometry::ToothContacts& contacts = workingModel->parameters.toothContacts;
    std::vector<Geometry::StepToothDistances>& rows = setup ? contacts.setupDistances : contacts.alignerDistances;
    // The old rows go before the first read, and a row is added only once its entries are
    // complete. A failed load therefore leaves just the whole rows that came before the error.
    rows.clear();
    uint32_t rowCount = 0;
    if (!chunk.ReadU32(rowCount) || !chunk.CanRead(rowCount, 8)) {
        return Fail(name, "1");
    }
    for (uint32_t r = 0; r < rowCount; ++r) {
        uint32_t entryCount = 0;
        uint32_t rowNumber = 0;
        if (!chunk.ReadU32(entryCount)) {
            return Fail(name, "2 - rowSize");
        }
        if (!chunk.ReadU32(rowNumber)) {
            return Fail(name, "3 - rowNumber");
        }
        // The row number lies between the entry count and the entries, so the count can be checked
        // against the entries' bytes only here. The failure still carries the label of the row
        // size.
        if (!chunk.CanRead(entryCount, kDistanceEntrySize)) {
            return Fail(name, "2 - rowSize");
        }
        Geometry::StepToothDistances row(static_cast<int32_t>(rowNumber));
        for (uint32_t e = 0; e < entryCount; ++e) {
            Geometry::ToothPair pair;
            float distance = 0.0f;
            if (!chunk.ReadI32(pair.first)) {
                return Fail(name, "4 - leftObject");
            }
            if (!chunk.ReadI32(pair.second)) {
                return Fail(name, "4 - rightObject");
            }
            if (!chunk.ReadFloat(distance)) {
                return Fail(name, "4 - distance");
            }
            row.distances[pair] = distance;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

// Works out the chunk length first, since BeginChunk takes it, then writes in the loader's order.
// A model with nothing to store gives four zero counts, 16 bytes, so the 0, 4, 8 and 12 byte forms
// the loader treats apart are not produced.
bool Study::SaveChunkGEOMETRYOBJECT_ALIGNERSMATRICES(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    const Geometry::GeometrySetupState& setup = model.setup;
    uint64_t length = StepListSize(setup.alignerStepNames[0]) + StepListSize(setup.alignerStepNames[1]) + 4
        + 8 * static_cast<uint64_t>(setup.alignerRowPairs.size()) + 4;
    uint32_t toothCount = 0;
    for (Geometry::GeometryObject* object : model.objects) {
        if (IsAlignedTooth(object)) {
            ++toothCount;
            // A tooth with three matrices adds 8 + 3 * 132 = 404 bytes; one with none still adds
            // its 8.
            length += 8 + kStepMatrixSize * object->GetAlignerStepMatrixMap().size();
        }
    }
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_ALIGNERSMATRICES, length)) {
        return false;
    }
    for (const std::map<int32_t, std::wstring>& list : setup.alignerStepNames) {
        writer.WriteU32(static_cast<uint32_t>(list.size()));
        for (const auto& entry : list) {
            writer.WriteI32(entry.first);
            writer.WriteWString(entry.second);
        }
    }
    writer.WriteU32(static_cast<uint32_t>(setup.alignerRowPairs.size()));
    for (const auto& pair : setup.alignerRowPairs) {
        writer.WriteU32(pair.first);
        writer.WriteU32(pair.second);
    }
    writer.WriteU32(toothCount);
    for (Geometry::GeometryObject* object : model.objects) {
        if (!IsAlignedTooth(object)) {
            continue;
        }
        const std::map<int32_t, Math::Matrix>& matrices = object->GetAlignerStepMatrixMap();
        writer.WriteI32(object->GetTypeCode());
        writer.WriteU32(static_cast<uint32_t>(matrices.size()));
        for (const auto& entry : matrices) {
            writer.WriteI32(entry.first);
            writer.WriteMatrix(entry.second);
        }
    }
    return writer.EndChunk();
}

// Counterpart of LoadDistanceRows, with the list chosen by the flag instead of a chunk id.
bool Study::SaveDistanceRows(StudyFileWriter& writer, const Geometry::Geometry& model, bool setup)
{
    const Geometry::ToothContacts& contacts = model.parameters.toothContacts;
    const std::vector<Geometry::StepToothDistances>& rows = setup ? contacts.setupDistances : contacts.alignerDistances;
    uint64_t length = 4;
    for (const Geometry::StepToothDistances& row : rows) {
        // A row of two distances takes 8 + 2 * 12 = 32 bytes, which makes a chunk of 36 with the
        // row count.
        length += 8 + kDistanceEntrySize * row.distances.size();
    }
    const uint32_t id = setup ? ChunkId::GEOMETRYOBJECT_SETUP_DISTANCES : ChunkId::GEOMETRYOBJECT_ALIGNERS_DISTANCES;
    if (!writer.BeginChunk(id, length) || !writer.WriteU32(static_cast<uint32_t>(rows.size()))) {
        return false;
    }
    for (const Geometry::StepToothDistances& row : rows) {
        writer.WriteU32(static_cast<uint32_t>(row.distances.size()));
        // The key is signed in memory and stored unsigned; the loader casts it back.
        writer.WriteU32(static_cast<uint32_t>(row.key));
        for (const auto& entry : row.distances) {
            writer.WriteI32(entry.first.first);
            writer.WriteI32(entry.first.second);
            writer.WriteFloat(entry.second);
        }
    }
    return writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
