#pragma once

#include "geometry/filechunk.h"

#include <cstdint>

namespace Vreo {
namespace Studies {

// Where a chunk that this version does not read is kept until the study is saved.
enum class KeptChunkOwner {
    Volume,  // the volume section, before COMPARISON
    Tail,    // the study records after the last model section
    Object,  // the object whose chunk it follows
    Model,   // the model section it stands in
    Unknown, // no family: kept where it stood (after an object: with that object; among the
             // volume's chunks or the study records: with them)
};

KeptChunkOwner KeptChunkOwnerOf(uint32_t id);

// A stripped save leaves out the patient's pictures, notes and cephalometry, and every
// chunk of no known family, which could hold anything.
bool IsLeftOutOfStrippedSave(uint32_t id);

// The chunks that go with the pictures and region notes of a model (the cephalometry
// belongs to its picture).
bool IsPictureOrNoteChunk(uint32_t id);

// The study-level chunks kept from the study file.
struct StudyKeptChunks
{
    Geometry::FileChunks volume;
    // Chunks of no model that stood before the first model section.
    Geometry::FileChunks beforeModels;
    Geometry::FileChunks tailBeforePersonalInformation;
    Geometry::FileChunks tailAfterPersonalInformation;
    // Study records that stood after the medical card, written after it again.
    Geometry::FileChunks tailAfterCard;

    bool IsEmpty() const
    {
        return volume.empty() && beforeModels.empty() && tailBeforePersonalInformation.empty()
            && tailAfterPersonalInformation.empty() && tailAfterCard.empty();
    }
};

} // namespace Studies
} // namespace Vreo
