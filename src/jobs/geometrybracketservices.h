#pragma once

// The model document's services for the brackets and motion tabs: the
// setters of the selected bracket tooth's bracket, laying a bracket on its
// tooth, the library-to-all jobs and the brackets XML. Each takes the model.

#include "geometry/geometry.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

// Each calls the bracket's setter with the tooth's object (the setter records
// its own undo step); nothing when the selected tooth has no bracket.
void SetSelectedBracketAngulation(Geometry& model, float value, bool record);
void SetSelectedBracketDistanceToPrevious(Geometry& model, float value, bool record);
void SetSelectedBracketLibrary(Geometry& model, int32_t libraryId);
void SetSelectedBracketParam2(Geometry& model, float value, bool record);
void SetSelectedBracketParam3(Geometry& model, float value, bool record);
void SetSelectedBracketOffset(Geometry& model, float offset, bool keep);
void SetSelectedBracketTork(Geometry& model, int32_t torkIndex);
void SetSelectedBracketNr(Geometry& model, int32_t bracketNr);

// Places the tooth's bracket at the distance from its edge when its object is
// visible; then components changed, repaint, modified.
void LayBracketOnTooth(Geometry& model, int32_t toothIndex, double distance, bool record);

// The library-to-all jobs under the model's progress observer, then repaint,
// components changed and modified; the motion job's messages are shown in a
// box "Error". Always true.
bool ApplySelectedBracketSetToAllTeeth(Geometry& model, int32_t libraryId, bool upper, bool lower,
                                       bool resetPosition, History::HistorySet* set);
bool ApplySelectedMotionSetToAllTeeth(Geometry& model, int32_t libraryId, bool upper, bool lower,
                                      bool resetPosition, History::HistorySet* set);

// Why the jaw's teeth cannot be put on its arch wire; empty when they can.
// The wire must be there and run along the jaw's measured teeth (records
// with all four reference points) from the central incisors to the first
// molars, none of them more than kArchFitDistance from it in the plan view
// (the wire taken on straight beyond its ends). anyMeasured, when given,
// tells whether the jaw has a measured tooth at all.
std::wstring ArchFitProblem(const Geometry& model, bool upper, bool* anyMeasured = nullptr);
constexpr float kArchFitDistance = 10.0f;

// Degrees (0 to 90) between the line of the long axis the tooth's points
// give, as the tooth stands in the model, and the model's vertical; -1 when
// the tooth has no object or no ready axis, 180 when the axis has no length.
float ToothAxisTilt(const Geometry& model, int32_t toothIndex);
// A tooth whose axis is tilted more gets no bracket from a set: the wire
// would lay it on its side.
constexpr float kToothAxisTiltLimit = 60.0f;

// The tooth objects of the jaws, incisors to second molars, that hold no used
// bracket fitted on the crown, each named with what it lacks for one ("Tooth 36: ..."), a line
// each; empty when every one has its bracket.
std::wstring TeethWithoutBracket(const Geometry& model, int32_t libraryId, bool upper, bool lower);

// Why the semi-automatic set-up with the two sets cannot start (a jaw's
// measured teeth off its wire, or no jaw of the study with a set), as the box
// says it; empty when it can.
std::wstring SemiAutomaticSetupProblem(const Geometry& model, int32_t upperLibrary, int32_t lowerLibrary);

// The semi-automatic set-up with the two bracket sets (-1: the jaw is left
// out, as the settings dialog gives it for a jaw the study has not): the
// teeth are contoured and clipped (a segmented model keeps the teeth it has
// cut), the set-up starts anew, each jaw gets its
// set in the default position and is put on its wire with collisions
// checked, the gingivae are hidden and the wire ends fitted. The undo
// history is cleared afterwards: the run cannot be undone. It does not start
// when a jaw's wire does not run along its teeth, and stops with every tooth
// where it was when the teeth cannot be segmented; both are said in a box
// "Semi automatic setup", as are the teeth left without a bracket. False when
// it did not run to its end. The segmentation's jobs can be given (null: the
// model's own).
bool RunSemiAutomaticSetup(Geometry& model, int32_t upperLibrary, int32_t lowerLibrary,
                           const Geometry::SegmentationLaunchers* launchers = nullptr);

// Writes the brackets XML under "Generating XML..."; a file that cannot be
// written is reported in a box "Error" and gives false.
bool SaveBracketsXml(Geometry& model, const std::wstring& fileName);

} // namespace Geometry
} // namespace Vreo
