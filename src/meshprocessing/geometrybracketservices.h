#pragma once

// The model document's services for the brackets and motion tabs: the
// setters of the selected bracket tooth's bracket, laying a bracket on its
// tooth, the library-to-all jobs and the brackets XML. Each takes the model.

#include <cstdint>
#include <string>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {
class Geometry;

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

// The semi-automatic set-up with the two bracket sets: the teeth are
// contoured and clipped, the set-up starts anew, both jaws get their set in
// the default position and are put on the wires with collisions checked,
// the gingivae are hidden and the wire ends fitted. The undo history is
// cleared afterwards: the run cannot be undone.
void RunSemiAutomaticSetup(Geometry& model, int32_t upperLibrary, int32_t lowerLibrary);

// Writes the brackets XML under "Generating XML..."; a file that cannot be
// written is reported in a box "Error" and gives false.
bool SaveBracketsXml(Geometry& model, const std::wstring& fileName);

} // namespace Geometry
} // namespace Vreo
