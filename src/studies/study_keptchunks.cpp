// The chunks of a study file that this version cannot read: kept where they stood and
// written back on save.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <algorithm>

namespace Vreo {
namespace Studies {

// Moves the cursor past a chunk that has been read, so that KeepChunk can file a later unreadable
// one beside its neighbours. Must run after the read, with the list sizes taken before it, since
// it finds a new object by comparing them. The section tells the part of the file, the phase the
// part of the model and object the owner of chunks that follow directly.
void Study::PassReadChunk(uint32_t id, size_t objectsBefore, size_t savedObjectsBefore, KeptChunkCursor& cursor)
{
    using Phase = KeptChunkCursor::Phase;
    using Section = KeptChunkCursor::Section;
    switch (id) {
    case ChunkId::COMPARISON:
        cursor.section = Section::Models;
        break;
    case ChunkId::FC_NEXTGEOMETRY_1870:
    case ChunkId::FC_NEXTGEOMETRY_1871:
    case ChunkId::FC_NEXTGEOMETRY_1872:
        cursor.section = Section::Models;
        // A new model starts over at its name; without clearing the object, chunks after the name
        // would go to an object of the previous model.
        cursor.phase = Phase::Name;
        cursor.object = nullptr;
        break;
    case ChunkId::GEOMETRYOBJECT_OLD:
    case ChunkId::GEOMETRYOBJECT_310:
    case ChunkId::GEOMETRYOBJECT_311:
    case ChunkId::GEOMETRYOBJECT_312:
    case ChunkId::GEOMETRYOBJECT_SURGERY:
        cursor.section = Section::Models;
        cursor.phase = Phase::Objects;
        // Only an object that this chunk really added becomes the owner: with 4 before and 5 now
        // it is the last one, with 4 and still 4 there is none and chunks that follow go to the
        // model.
        cursor.object = workingModel && workingModel->objects.size() > objectsBefore ? workingModel->objects.back()
                                                                                     : nullptr;
        break;
    case ChunkId::GEOMETRYOBJECT_1650:
        cursor.section = Section::Models;
        cursor.phase = Phase::SavedObjects;
        // The same test on the list of saved objects, which has its own phase and so its own list
        // of kept chunks.
        cursor.object = workingModel && workingModel->savedObjects.size() > savedObjectsBefore
            ? workingModel->savedObjects.back()
            : nullptr;
        break;
    case ChunkId::GEOMETRYGROUP_OLD:
    case ChunkId::GEOMETRYGROUP_320:
    case ChunkId::GEOMETRYGROUP_321:
    case ChunkId::GEOMETRYGROUP_322:
    case ChunkId::GEOMETRYGROUP_323:
    case ChunkId::GEOMETRYGROUP_324:
        cursor.section = Section::Models;
        // A group shares the phase of the objects but owns no chunks, so what follows it is kept
        // in the model's list after the objects.
        cursor.phase = Phase::Objects;
        cursor.object = nullptr;
        break;
    case ChunkId::GEOMETRY_302:
    case ChunkId::GEOMETRY_303:
        cursor.section = Section::Models;
        cursor.phase = Phase::Geometry;
        cursor.object = nullptr;
        break;
    // Chunks of the model: the chunks of the object before them end.
    case ChunkId::MAXILLAARCH:
    case ChunkId::MANDIBLEARCH:
    case ChunkId::ArchCurve_2000:
    case ChunkId::ArchCurve_2100:
    case ChunkId::FIORELLIARCH_UPPER:
    case ChunkId::FIORELLIARCH_LOWER:
    case ChunkId::FIORELLIARCH_POINTS:
    case ChunkId::FIORELLIARCH_TOOTH_PARAMETERS:
    case ChunkId::TOOTH_CONTOUR_900:
    case ChunkId::TOOTH_CONTOUR_1700:
    case ChunkId::TOOTH_CONTOUR_1750:
    case ChunkId::LAB_BRACKET_958:
    case ChunkId::LAB_BRACKET_959:
    case ChunkId::LAB_BRACKET_95A:
    case ChunkId::LAB_BRACKET_1020:
    case ChunkId::LAB_BRACKET_1021:
    case ChunkId::LAB_BRACKET_SHIFT:
    case ChunkId::MOTION:
    case ChunkId::LAB_BRACKET_2502:
    case ChunkId::LAB_BRACKET_2510:
    case ChunkId::LAB_BRACKET_2511:
    case ChunkId::BRACKETSONWIRE:
    case ChunkId::DSDAdditionalAttachments_2503:
    case ChunkId::DSDAdditionalAttachments_2505:
    case ChunkId::DSDAdditionalAttachments_2506:
    case ChunkId::BeforeSetupLengths_1B40:
    case ChunkId::BeforeSetupLengths_1B41:
    case ChunkId::ZerbisData:
        // The phase stays as it is: a kept chunk after one of these goes to the list of the phase
        // already reached.
        cursor.section = Section::Models;
        cursor.object = nullptr;
        break;
    case ChunkId::SEGMENTATION_STEP:
        // Opens the segmentation part of the model: the pre-segmentation objects follow.
        cursor.section = Section::Models;
        cursor.phase = Phase::SavedObjects;
        cursor.object = nullptr;
        break;
    case ChunkId::GEOMETRY_NAMEDMATRICES:
    case ChunkId::MODEL_STATE:
    case ChunkId::GRID:
    case ChunkId::MODEL_NOTES:
    case ChunkId::CHECKSUM:
    case ChunkId::REFERENCE_TEXT:
    case ChunkId::IPA:
    case ChunkId::CONESIZE:
    case ChunkId::FC_PIVOTPOINTS:
    case ChunkId::GEOMETRY_INSERT_PARAMETERS:
    case ChunkId::LOCK_DIGESTS:
    case ChunkId::GEOMETRYOBJECT_PHANTOMS:
    case ChunkId::ATTACHMENT_TYPES:
    case ChunkId::GEOMETRYOBJECT_ALIGNERSMATRICES:
    case ChunkId::GEOMETRYOBJECT_ALIGNERS_DISTANCES:
    case ChunkId::GEOMETRYOBJECT_SETUP_DISTANCES:
    case ChunkId::GUIDELINE:
    case ChunkId::MACROPROGRAM:
        // A chunk of the model ends the chunks of the object before it.
        cursor.object = nullptr;
        break;
    case ChunkId::FC_ZEROMODEL:
        cursor.section = Section::Tail;
        break;
    case ChunkId::PersonalInformation_1880:
    case ChunkId::PersonalInformation_1881:
    case ChunkId::PersonalInformation_1882:
        cursor.section = Section::Tail;
        // Splits the tail in two: KeepChunk uses a different list before and after this point.
        cursor.personalInformationRead = true;
        break;
    case ChunkId::RusianData_1B10:
    case ChunkId::RusianData_1B11:
    case ChunkId::RusianData_1B13:
    case ChunkId::RusianDataExtra:
        cursor.section = Section::Tail;
        cursor.object = nullptr;
        // Takes precedence over personalInformationRead when KeepChunk picks a tail list.
        cursor.cardRead = true;
        break;
    case ChunkId::DICOMBITMAP:
        cursor.section = Section::Volume;
        break;
    default:
        // Families recognised by a predicate instead of single ids. An id that none of them
        // accepts leaves the cursor unchanged.
        if (IsVolumeChunk(id)) {
            cursor.section = Section::Volume;
        } else if (IsImplantChunk(id)) {
            cursor.section = Section::Models;
            cursor.object = nullptr;
        } else if (IsInterviewChunk(id)) {
            cursor.section = Section::Tail;
            cursor.object = nullptr;
        } else if (IsPictureChunk(id) || IsPlaneChunk(id) || IsCephalometryChunk(id)
                   || IsMeasurementChunk(id)) {
            // A chunk of the model ends the chunks of the object before it.
            cursor.object = nullptr;
        }
        break;
    }
}

// Copies a chunk's bytes and appends them to the list for the place where it stood. The owner
// comes from the id's family if it has one, otherwise from the section, and within a model from
// the current object or the phase.
void Study::KeepChunk(StudyChunkReader& chunk, KeptChunkCursor& cursor)
{
    Geometry::FileChunk kept;
    kept.id = chunk.Id();
    kept.length = chunk.Length();
    // Tested before the read, so that a length beyond the available data returns without the loss
    // being reported as a memory error.
    if (!chunk.CanRead(chunk.Length(), 1)) {
        return; // cut short by the end of the file: the walk ends with it
    }
    if (!chunk.ReadBytes(kept.payload, chunk.Length())) {
        if (chunk.GetStatus() == StudyFileReader::Status::MemoryError) {
            Log("Study::Load can not keep chunk %x of %u bytes: out of memory", kept.id,
                static_cast<unsigned>(chunk.Length()));
            // Tells the caller, through the cursor, that a chunk is missing from what a later save
            // can write back.
            cursor.lost = true;
        }
        return;
    }

    using Phase = KeptChunkCursor::Phase;
    using Section = KeptChunkCursor::Section;
    // A known family wins over the position: a volume chunk found among the models still goes to
    // the volume list and moves the section there.
    KeptChunkOwner owner = KeptChunkOwnerOf(kept.id);
    // A chunk of no family belongs to the part of the file it stands in.
    if (owner == KeptChunkOwner::Unknown && cursor.section == Section::Volume) {
        owner = KeptChunkOwner::Volume;
    } else if (owner == KeptChunkOwner::Unknown && cursor.section == Section::Tail) {
        owner = KeptChunkOwner::Tail;
    }
    // A new owner or phase value needs a case that sets this, since it is dereferenced after the
    // switch without a check.
    Geometry::FileChunks* place = nullptr;
    switch (owner) {
    case KeptChunkOwner::Volume:
        cursor.section = Section::Volume;
        place = &cursor.study.volume;
        break;
    case KeptChunkOwner::Tail:
        cursor.section = Section::Tail;
        // Tested from the latest position back: once the card has been read the chunk goes after
        // it, even if personal information was read too.
        place = cursor.cardRead                  ? &cursor.study.tailAfterCard
            : cursor.personalInformationRead ? &cursor.study.tailAfterPersonalInformation
                                             : &cursor.study.tailBeforePersonalInformation;
        break;
    case KeptChunkOwner::Object:
    case KeptChunkOwner::Unknown:
    case KeptChunkOwner::Model:
        cursor.section = Section::Models;
        // Unknown arrives here only when the section is neither volume nor tail. With a current
        // object, both it and an object chunk go to that object; without one they are filed like a
        // chunk of the model.
        if (owner != KeptChunkOwner::Model && cursor.object != nullptr) {
            place = &cursor.object->KeptFileChunks();
            break;
        }
        // A chunk of the model ends the chunks of the object before it.
        cursor.object = nullptr;
        // No model exists yet to hold the chunk, so the study keeps it ahead of the models.
        if (!workingModel) {
            place = &cursor.study.beforeModels;
            break;
        }
        // The four lists keep a chunk between the same parts of the model: after its name, its
        // objects, its geometry or its saved objects.
        switch (cursor.phase) {
        case Phase::Name:
            place = &workingModel->studyFields.chunksAfterName;
            break;
        case Phase::Objects:
            place = &workingModel->studyFields.chunksAfterObjects;
            break;
        case Phase::Geometry:
            place = &workingModel->studyFields.chunksAfterGeometry;
            break;
        case Phase::SavedObjects:
            place = &workingModel->studyFields.chunksAfterSavedObjects;
            break;
        }
        break;
    }
    place->push_back(std::move(kept));
}

// Appends the model's four lists to the study's list in front of the models, in the order name,
// objects, geometry, saved objects. Chunks kept by the model's single objects are not moved.
void Study::MoveInitialModelChunks(Geometry::Geometry& model, KeptChunkCursor& cursor)
{
    Geometry::GeometryStudyState& fields = model.studyFields;
    for (Geometry::FileChunks* list : {&fields.chunksAfterName, &fields.chunksAfterObjects,
                                       &fields.chunksAfterGeometry, &fields.chunksAfterSavedObjects}) {
        std::move(list->begin(), list->end(), std::back_inserter(cursor.study.beforeModels));
        // Moving leaves emptied elements behind, which would otherwise be saved as chunks without
        // their bytes.
        list->clear();
    }
}

// Covers the model's own four lists through the overload below; the lists held by its objects are
// not visited.
void Study::DropKeptPictureAndNoteChunks(Geometry::Geometry& model)
{
    Geometry::GeometryStudyState& fields = model.studyFields;
    for (Geometry::FileChunks* list : {&fields.chunksAfterName, &fields.chunksAfterObjects,
                                       &fields.chunksAfterGeometry, &fields.chunksAfterSavedObjects}) {
        DropKeptPictureAndNoteChunks(*list);
    }
}

void Study::DropKeptPictureAndNoteChunks(Geometry::FileChunks& chunks)
{
    // remove_if only shifts the remaining chunks forward, in their old order; erase then cuts off
    // the leftover end.
    chunks.erase(std::remove_if(chunks.begin(), chunks.end(),
                                [](const Geometry::FileChunk& chunk) { return IsPictureOrNoteChunk(chunk.id); }),
                 chunks.end());
}

// Writes the list in its order and stops with false at the first failure, leaving the rest
// unwritten. An empty list is a success.
bool Study::SaveKeptChunks(StudyFileWriter& writer, const Geometry::FileChunks& chunks)
{
    for (const Geometry::FileChunk& chunk : chunks) {
        // Skipped chunks stay in the list, so a later full save still writes them; they are not
        // counted either.
        if (flags.strippedSave && IsLeftOutOfStrippedSave(chunk.id)) {
            continue;
        }
        // Written with the length it was read with: the bytes come back as they were.
        const uint64_t length = std::max<uint64_t>(chunk.length, chunk.payload.size());
        if (!writer.BeginChunk(chunk.id, length)
            || !writer.WriteBytesCountedAs(chunk.payload.data(), chunk.payload.size(), length) || !writer.EndChunk()) {
            return false;
        }
        // Counts only chunks written to the end. The counter runs on over several calls, since it
        // is not reset here.
        ++keptChunksWritten;
    }
    return true;
}

} // namespace Studies
} // namespace Vreo
