// The brackets tab's setters of the selected bracket tooth's
// bracket, and laying a bracket on its tooth at a distance from the edge.
#include "jobs/geometrybracketservices.h"

#include "geometry/geometry.h"

#include "geometry/brackets/bracket.h"
#include "geometry/objects/geometryobject.h"

namespace Vreo {
namespace Geometry {

namespace {

// The selected tooth's bracket and object; false without a bracket.
bool SelectedBracket(const Geometry& document, Brackets::Bracket*& bracket, GeometryObject*& tooth)
{
    // Bracket and tooth come from the same index, so they belong together. The tooth is looked up
    // only once a bracket is found, and the result speaks for the bracket alone. Both outputs are
    // overwritten in either case.
    const int32_t index = document.GetSelectedBracketTooth();
    bracket = document.GetBracketOfTooth(index);
    tooth = bracket != nullptr ? document.GetGeometryObjectOfTooth(index) : nullptr;
    return bracket != nullptr;
}

} // namespace

// Like the other setters here, it does nothing when the selected tooth has no bracket. The bracket
// does the work itself; no repaint or change notice is sent from here.
void SetSelectedBracketAngulation(Geometry& model, float value, bool record)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetAngulation(tooth, value, record);
}

// This value is set on the bracket alone; the tooth object is looked up but not needed.
void SetSelectedBracketDistanceToPrevious(Geometry& model, float value, bool record)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetDistanceToPrevious(value, record, true);
}

// No history set is passed along, unlike in the jobs that work on all teeth.
void SetSelectedBracketLibrary(Geometry& model, int32_t libraryId)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetLibrary(libraryId, tooth, true, nullptr);
}

void SetSelectedBracketParam2(Geometry& model, float value, bool record)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetParam2(tooth, value, record);
}

void SetSelectedBracketParam3(Geometry& model, float value, bool record)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetParam3(tooth, value, record);
}

// The last argument is fixed to true; the caller decides only about the offset and whether it is
// kept.
void SetSelectedBracketOffset(Geometry& model, float offset, bool keep)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetOffset(tooth, offset, keep, true);
}

void SetSelectedBracketTork(Geometry& model, int32_t torkIndex)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetTork(torkIndex, tooth, true);
}

void SetSelectedBracketNr(Geometry& model, int32_t bracketNr)
{
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
    if (SelectedBracket(model, bracket, tooth))
        bracket->SetBracketNr(bracketNr, tooth, true);
}

// Works on the given tooth, not on the selected one. An unknown tooth returns at once without any
// notice. A hidden tooth or one without a bracket is not laid anew, but the model is still
// repainted and marked as modified, so callers should not use this as a mere query.
void LayBracketOnTooth(Geometry& model, int32_t toothIndex, double distance, bool record)
{
    GeometryObject* tooth = model.GetGeometryObjectOfTooth(toothIndex);
    if (tooth == nullptr)
        return;
    Brackets::Bracket* bracket = model.GetBracketOfTooth(toothIndex);
    if (tooth->IsVisible() && bracket != nullptr)
        bracket->PlaceAtDistance(tooth, distance, record, nullptr, true);
    model.ComponentsChanged();
    model.Repaint();
    model.Modified();
}

} // namespace Geometry
} // namespace Vreo
