#pragma once

#include "geometry/filechunk.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Geometry {

// What the study keeps in each of its models: the flags by which it finds the
// setup model and the models built from two studies. Stored in study files
// with the model; no undo.
struct GeometryStudyState
{
    // The model holds the planned tooth positions (at most one per study in normal use).
    bool setupModel = false;
    // Cleared on the setup copy; the model's content may be replaced.
    bool keepContent = true;
    // Set on the models built from two studies.
    bool comparisonMark = false;
    // The arch tab draws the brackets with the arches.
    bool bracketsInArchShown = false;
    // The eight lengths recorded before a semi-automatic set-up.
    float beforeSetupLengths[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // Carried unchanged from the file that brought the model; a setup copy takes its source's.
    std::wstring referenceText;
    // The notes tab's text field.
    std::wstring noteText;
    // Carried unchanged from the file that brought the model, like the reference text.
    uint32_t ipa = 0;
    // Saves of the model: raised by one before each save writes it.
    uint32_t modificationCounter = 0;
    // The model's chunks of its study file that this version cannot read, by where
    // they stood in the model's section: after its name, after its objects and
    // groups, after its GEOMETRY chunk, after its put-aside objects. The chunks
    // that follow one object are kept by that object.
    FileChunks chunksAfterName;
    FileChunks chunksAfterObjects;
    FileChunks chunksAfterGeometry;
    FileChunks chunksAfterSavedObjects;
};

} // namespace Geometry
} // namespace Vreo
