// Study file: the single values of a model (segmentation state and step, grid, note text,
// save counter and digest, kept texts and values, lock digests, pivot points, cone size,
// insert parameters) and the study's zero-model flag.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <algorithm>

namespace Vreo {
namespace Studies {

namespace {

// The lock digests in file order: the three password digests, then the three second ones.
std::string* LockDigest(Geometry::GeometryLockState& locks, int index)
{
    // Returns a pointer into the given state, valid as long as that state. Index 0 to 2 picks the
    // lock digests, 3 to 5 the context digests of the same locks: index 4 is the context digest of
    // movement. Loading and saving both go through here, so their order cannot drift apart.
    Geometry::StudyLock* lock[3] = {&locks.implants, &locks.movement, &locks.grouping};
    return index < 3 ? &lock[index]->lockDigest : &lock[index - 3]->contextDigest;
}

// One byte for the flag and two points, matching what SaveChunkFC_PIVOTPOINTS writes per object.
constexpr uint64_t kPivotRecordSize = 1 + 2 * kPointSize;

} // namespace

// The ids listed here are those that LoadModelValueChunk has a case for; a new value chunk has to
// be entered in both. FC_ZEROMODEL is absent because it sets a flag of the study and not a value
// of the model.
bool Study::IsModelValueChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::MODEL_STATE:
    case ChunkId::GRID:
    case ChunkId::MODEL_NOTES:
    case ChunkId::CHECKSUM:
    case ChunkId::REFERENCE_TEXT:
    case ChunkId::IPA:
    case ChunkId::SEGMENTATION_STEP:
    case ChunkId::CONESIZE:
    case ChunkId::FC_PIVOTPOINTS:
    case ChunkId::GEOMETRY_INSERT_PARAMETERS:
    case ChunkId::LOCK_DIGESTS:
        return true;
    default:
        return false;
    }
}

// Called after a text could not be read, to decide whether the load may still succeed. True
// accepts what has been loaded so far, false makes the load of the chunk fail; callers pass the
// result on.
bool Study::EndUncheckedRead(StudyChunkReader& chunk, KeptChunkCursor& cursor)
{
    switch (chunk.GetStatus()) {
    case StudyFileReader::Status::EndOfStream:
        return true; // the file ends inside the chunk: the walk ends with it
    case StudyFileReader::Status::BeyondLimit:
        // Where the next chunk begins is not known: the rest of the file is not read.
        Log("Study::Load chunk %x: a text runs past the end of the chunk", chunk.Id());
        // Tells the walk over the chunks, through the shared cursor, that it cannot go on from
        // here.
        cursor.unframed = true;
        return true;
    default:
        Log("Study::Load chunk %x can not be read: out of memory", chunk.Id());
        return false;
    }
}

// Puts the value into the working model, which must exist already. False means failure; a text cut
// short can still give true through EndUncheckedRead.
bool Study::LoadModelValueChunk(StudyChunkReader& chunk, KeptChunkCursor& cursor)
{
    if (!workingModel) {
        return false;
    }
    Geometry::Geometry& model = *workingModel;
    Geometry::GeometryParameters& parameters = model.parameters;
    switch (chunk.Id()) {
    case ChunkId::MODEL_STATE: {
        uint32_t state = 0;
        if (!chunk.ReadU32(state)) {
            Log("Study::LoadChunkMODEL_STATE read error(0)");
            return false;
        }
        // The cast back from unsigned mirrors the one in SaveChunkMODEL_STATE, so a negative state
        // comes through a save and a load unchanged.
        parameters.segmentationState = static_cast<int32_t>(state);
        return true;
    }
    case ChunkId::GRID: {
        Geometry::GridSettings& grid = model.grid.GetSettings();
        // Read into a copy and assigned only when the five reads have succeeded; a failure leaves
        // the model's grid as it was.
        Geometry::GridSettings read = grid;
        // The entries of a braced list are evaluated from left to right, so the reads follow the
        // file order. The later ones run even after a failure, and the loop below logs the first
        // that failed, numbered from 1.
        const bool ok[5] = {chunk.ReadBool(read.showXY), chunk.ReadBool(read.showYZ), chunk.ReadBool(read.showZX),
                            chunk.ReadPoint(read.position), chunk.ReadPoint(read.rotation)};
        for (int i = 0; i < 5; ++i) {
            if (!ok[i]) {
                Log("Study::LoadChunkGRID read error(%d)", i + 1);
                return false;
            }
        }
        grid = read;
        return true;
    }
    case ChunkId::MODEL_NOTES:
        // EndUncheckedRead runs only when the read has failed.
        return chunk.ReadWString(model.studyFields.noteText) || EndUncheckedRead(chunk, cursor);
    case ChunkId::REFERENCE_TEXT:
        return chunk.ReadWString(model.studyFields.referenceText) || EndUncheckedRead(chunk, cursor);
    case ChunkId::CHECKSUM: {
        uint32_t counter = 0;
        if (!chunk.ReadU32(counter)) {
            Log("Study::LoadChunkCHECKSUM read error(1)");
            return false;
        }
        unsigned char digest[16] = {};
        if (!chunk.ReadBytes(digest, sizeof digest)) {
            Log("Study::LoadChunkCHECKSUM read error(2)");
            return false;
        }
        // Counter and digest belong together and are stored only when both have been read.
        model.studyFields.modificationCounter = counter;
        std::copy(digest, digest + 16, model.modelDigest);
        return true;
    }
    case ChunkId::IPA:
        if (!chunk.ReadU32(model.studyFields.ipa)) {
            Log("Study::LoadChunkIPA read error(1)");
            return false;
        }
        return true;
    case ChunkId::SEGMENTATION_STEP: {
        uint32_t step = 0;
        bool option = false;
        if (!chunk.ReadU32(step)) {
            Log("Study::LoadChunkSEGMENTATION_STEP read error(1)");
            return false;
        }
        if (!chunk.ReadBoolNonZero(option)) {
            Log("Study::LoadChunkSEGMENTATION_STEP read error(2)");
            return false;
        }
        // Step and option are likewise taken over together, after the second read.
        parameters.segmentationStep = static_cast<int32_t>(step);
        parameters.manualSegmentation = option;
        return true;
    }
    case ChunkId::CONESIZE: {
        uint32_t size = 0;
        if (!chunk.ReadU32(size)) {
            Log("Study::LoadChunkCONESIZE read error(1)");
            return false;
        }
        parameters.coneSize = static_cast<int32_t>(size);
        return true;
    }
    // The records carry no object id and are matched by position alone, so the objects must be in
    // the list, in the order of saving, before this chunk is read.
    case ChunkId::FC_PIVOTPOINTS:
        // One record per object of the list as it stands; the records end with the chunk.
        for (Geometry::GeometryObject* object : model.objects) {
            // Tested before a record is begun: with 3 records and 5 objects, the last two objects
            // keep their values, and this is not an error.
            if (chunk.Remaining() == 0) {
                break;
            }
            bool set = false;
            Math::Point first;
            Math::Point second;
            if (!chunk.ReadBool(set)) {
                Log("Study::LoadChunkFC_PIVOTPOINTS read error(1)");
                return false;
            }
            if (!chunk.ReadPoint(first)) {
                Log("Study::LoadChunkFC_PIVOTPOINTS read error(2)");
                return false;
            }
            if (!chunk.ReadPoint(second)) {
                Log("Study::LoadChunkFC_PIVOTPOINTS read error(3)");
                return false;
            }
            // The record has been read in full by now, so a null entry uses up one record and the
            // position stays in step with the list.
            if (object != nullptr) {
                Geometry::GeometryObjectState& state = object->GetState();
                state.pivotPointSet = set;
                state.rotationCentres[0] = first;
                state.rotationCentres[1] = second;
            }
        }
        return true;
    case ChunkId::GEOMETRY_INSERT_PARAMETERS:
        // The two values are read straight into the parameters, so the first one is kept even if
        // the second fails.
        for (int i = 0; i < 2; ++i) {
            if (!chunk.ReadFloat(parameters.drillGuideValues[i])) {
                Log("Study::LoadChunkGEOMETRY_INSERT_PARAMETERS read error(%d)", i + 1);
                return false;
            }
        }
        return true;
    case ChunkId::LOCK_DIGESTS: {
        // Works on a copy, so a return with false leaves the locks of the model untouched.
        Geometry::GeometryLockState read = model.locks;
        for (int i = 0; i < 6; ++i) {
            std::string* digest = LockDigest(read, i);
            // Cleared first, so the model's former digest is not what a failed read falls back on.
            // Digests after the one that failed are not reached and keep the former values.
            digest->clear();
            if (!chunk.ReadString8(*digest)) {
                if (!EndUncheckedRead(chunk, cursor)) {
                    return false;
                }
                break; // the digests read stand; the walk ends here
            }
        }
        // Every lock that is set is in force until its password is given.
        for (Geometry::StudyLock* lock : {&read.implants, &read.movement, &read.grouping}) {
            // Done after the loop and also when it ended early, so a digest entered for the former
            // state cannot open the loaded locks.
            lock->enteredDigest.clear();
        }
        model.locks = read;
        return true;
    }
    default:
        return false;
    }
}

bool Study::LoadChunkFC_ZEROMODEL(StudyChunkReader& chunk)
{
    uint32_t value = 0;
    if (!chunk.ReadU32(value)) {
        Log("Study::LoadChunkFC_ZEROMODEL read error(1)");
        return false;
    }
    // Only the value 1 sets the flag; 0 and other numbers clear it.
    flags.zeroModel = value == 1;
    return true;
}

bool Study::SaveModelValuesAfterGeometry(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    const Geometry::GeometryParameters& parameters = model.parameters;
    // The chunk size is stated before the content: two floats of 4 bytes make 8.
    if (!writer.BeginChunk(ChunkId::GEOMETRY_INSERT_PARAMETERS, 8) || !writer.WriteFloat(parameters.drillGuideValues[0])
        || !writer.WriteFloat(parameters.drillGuideValues[1]) || !writer.EndChunk()) {
        return false;
    }
    // LockDigest needs a state it may change, and the model is const here, hence the copy.
    Geometry::GeometryLockState locks = model.locks;
    uint64_t length = 0;
    for (int i = 0; i < 6; ++i) {
        // The length has to be known when the chunk begins, so the six strings are gone through
        // twice, once for their size and once to write them.
        length += String8Size(*LockDigest(locks, i));
    }
    if (!writer.BeginChunk(ChunkId::LOCK_DIGESTS, length)) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        writer.WriteString8(*LockDigest(locks, i));
    }
    return writer.EndChunk();
}

bool Study::SaveChunkMODEL_STATE(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    return writer.BeginChunk(ChunkId::MODEL_STATE, 4)
        && writer.WriteU32(static_cast<uint32_t>(model.parameters.segmentationState)) && writer.EndChunk();
}

// The model is not const because the save raises its counter. The chunks are written in a fixed
// sequence: grid, notes, guide lines, counter with digest, reference text, ipa. The first failure
// ends it.
bool Study::SaveModelValues(StudyFileWriter& writer, Geometry::Geometry& model)
{
    Geometry::GeometryStudyState& fields = model.studyFields;
    const Geometry::GridSettings& grid = model.grid.GetSettings();
    // Three flags of one byte and two points, in the order in which the load reads them.
    if (!writer.BeginChunk(ChunkId::GRID, 3 + 2 * kPointSize) || !writer.WriteBool(grid.showXY)
        || !writer.WriteBool(grid.showYZ) || !writer.WriteBool(grid.showZX) || !writer.WritePoint(grid.position)
        || !writer.WritePoint(grid.rotation) || !writer.EndChunk()) {
        return false;
    }
    if (!writer.BeginChunk(ChunkId::MODEL_NOTES, WStringSize(fields.noteText)) || !writer.WriteWString(fields.noteText)
        || !writer.EndChunk() || !SaveGuideLines(writer, model)) {
        return false;
    }
    // The counter counts the saves of the model; the model keeps the raised value.
    ++fields.modificationCounter;
    // 4 bytes of counter and 16 of digest. The digest is written as the model holds it and is not
    // worked out here. The counter is already raised at this point, so it stays raised if a write
    // fails.
    if (!writer.BeginChunk(ChunkId::CHECKSUM, 20) || !writer.WriteU32(fields.modificationCounter)
        || !writer.WriteBytes(model.modelDigest, 16) || !writer.EndChunk()) {
        return false;
    }
    if (!writer.BeginChunk(ChunkId::REFERENCE_TEXT, WStringSize(fields.referenceText))
        || !writer.WriteWString(fields.referenceText) || !writer.EndChunk()) {
        return false;
    }
    return writer.BeginChunk(ChunkId::IPA, 4) && writer.WriteU32(fields.ipa) && writer.EndChunk();
}

bool Study::SaveChunkSEGMENTATION_STEP(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    const Geometry::GeometryParameters& parameters = model.parameters;
    // 4 bytes for the step and 1 for the option.
    return writer.BeginChunk(ChunkId::SEGMENTATION_STEP, 5)
        && writer.WriteU32(static_cast<uint32_t>(parameters.segmentationStep))
        && writer.WriteBool(parameters.manualSegmentation) && writer.EndChunk();
}

bool Study::SaveChunkCONESIZE(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    return writer.BeginChunk(ChunkId::CONESIZE, 4) && writer.WriteU32(static_cast<uint32_t>(model.parameters.coneSize))
        && writer.EndChunk();
}

bool Study::SaveChunkFC_PIVOTPOINTS(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    // One record per object written: the list the reader walks.
    const uint64_t count = static_cast<uint64_t>(
        std::count_if(model.objects.begin(), model.objects.end(), [](const auto* object) { return object != nullptr; }));
    // The size counts only objects that are not null: a list of 4 entries with one null gives 3
    // records. The loop below must skip the same entries, or size and content would disagree.
    if (!writer.BeginChunk(ChunkId::FC_PIVOTPOINTS, kPivotRecordSize * count)) {
        return false;
    }
    for (const Geometry::GeometryObject* object : model.objects) {
        if (object == nullptr) {
            continue;
        }
        const Geometry::GeometryObjectState& state = object->GetState();
        writer.WriteBool(state.pivotPointSet);
        writer.WritePoint(state.rotationCentres[0]);
        writer.WritePoint(state.rotationCentres[1]);
    }
    return writer.EndChunk();
}

bool Study::SaveChunkFC_ZEROMODEL(StudyFileWriter& writer)
{
    // Written as a number of 4 bytes, 1 or 0; LoadChunkFC_ZEROMODEL takes 1 as set.
    return writer.BeginChunk(ChunkId::FC_ZEROMODEL, 4) && writer.WriteU32(flags.zeroModel ? 1 : 0)
        && writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
