#pragma once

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
    // Carried unchanged from the file that brought the model; a setup copy takes its source's.
    std::wstring referenceText;
};

} // namespace Geometry
} // namespace Vreo
