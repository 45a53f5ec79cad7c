// Geometry: the wire ends fitted to the first molars, the current arch, the
// soft-tissue switch and the second pivot points.
#include "applicationsettings/settings.h"
#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <map>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryObject;
using Types = GeometryObjectTypes;

// Passed to the indirect matrix builder in CalculateBeginEndShape, so upper and lower wires are
// fitted under the same flags.
constexpr int32_t kAllIndirectFlags = 255;

// indirect x G x the object's transform.
Math::Matrix ToothWorldMatrix(const Geometry& document, const GeometryObjectIndirectMatrix& indirect,
                              const GeometryObject& tooth)
{
    // The order of the factors matters, since matrix products do not commute: the object's own
    // transform is the innermost factor, then the document's global matrix, then the indirect
    // matrix of this object.
    Math::Matrix m = indirect.GetMatrixForObject(&tooth);
    m.Multiply(document.parameters.globalMatrix);
    m.Multiply(tooth.GetTransform());
    return m;
}

// One side of a jaw: the molar and the premolar in front of it.
struct WireSide
{
    int32_t molar;    // tooth index
    int32_t premolar; // tooth index
};

// The molar's two reference points in world coordinates, the one nearer to
// the premolar's reference point 0 first (point 1 on a tie).
bool SidePoints(Geometry& document, const GeometryObjectIndirectMatrix& indirect, const WireSide& side,
                int32_t jawModel, int32_t jawGingiva, Math::Point& mesial, Math::Point& distal)
{
    // Both teeth need a bracket record, as the points come from the molar and the direction
    // towards the front comes from the premolar.
    const Brackets::Bracket* molar = document.GetBracketOfTooth(side.molar);
    const Brackets::Bracket* premolar = document.GetBracketOfTooth(side.premolar);
    if (molar == nullptr || premolar == nullptr)
        return false;
    // Finds the object whose transform carries a tooth's points: the tooth's own object, else the
    // jaw model, else the gingiva. On an unsegmented jaw both teeth can resolve to the same
    // object.
    const auto objectOf = [&](int32_t tooth) {
        GeometryObject* object = document.GetGeometryObjectOfType(Geometry::GetObjectTypeOfTooth(tooth));
        if (object == nullptr)
            object = document.GetGeometryObjectOfType(jawModel);
        if (object == nullptr)
            object = document.GetGeometryObjectOfType(jawGingiva);
        return object;
    };
    GeometryObject* molarObject = objectOf(side.molar);
    GeometryObject* premolarObject = objectOf(side.premolar);
    if (molarObject == nullptr || premolarObject == nullptr)
        return false;
    // Molar and premolar may hang on different objects with different transforms, so each is taken
    // to world space with its own matrix before distances are compared.
    const Math::Matrix molarWorld = ToothWorldMatrix(document, indirect, *molarObject);
    const Math::Point p0 = molar->GetReferencePoint(0).Transform(molarWorld);
    const Math::Point p1 = molar->GetReferencePoint(1).Transform(molarWorld);
    const Math::Point front =
        premolar->GetReferencePoint(0).Transform(ToothWorldMatrix(document, indirect, *premolarObject));
    if ((p0 - front).Length() < (p1 - front).Length()) {
        mesial = p0;
        distal = p1;
    } else {
        mesial = p1;
        distal = p0;
    }
    return true;
}

// Fits both ends of one jaw's wire. A null arch is accepted and ignored, so the caller need not
// check whether the jaw has one.
void FitWire(Geometry& document, const GeometryObjectIndirectMatrix& indirect, Arches::Arch* arch,
             const WireSide& right, const WireSide& left, int32_t jawModel, int32_t jawGingiva)
{
    if (arch == nullptr)
        return;
    // Slot 0 receives the mesial point and slot 1 the distal one, for the right side in begin and
    // the left side in end.
    Math::Point begin[2];
    Math::Point end[2];
    // Both sides or neither: a jaw missing one keeps its wire.
    if (!SidePoints(document, indirect, right, jawModel, jawGingiva, begin[0], begin[1]) ||
        !SidePoints(document, indirect, left, jawModel, jawGingiva, end[0], end[1]))
        return;
    arch->FitBeginToPoint(begin[0], begin[1]);
    arch->FitEndToPoint(end[0], end[1]);
}

// Replaces the vertex map of the object with this type code by an empty one, passing the set along
// for undo. A document without such an object is left as it is.
void SetEmptyVertexMap(Geometry& document, int32_t code, History::HistorySet* set)
{
    if (GeometryObject* gingiva = document.GetGeometryObjectOfType(code))
        gingiva->SetVertexMap(std::map<int32_t, Math::Point>(), set, true);
}

} // namespace

void Geometry::CalculateBeginEndShape()
{
    // Built once and shared by both jaws, so the two fits work from the same indirect matrices.
    const GeometryObjectIndirectMatrix indirect(this, kAllIndirectFlags);
    // Upper: 16 (index 5) with 15 (4) begins, 26 (13) with 25 (12) ends.
    FitWire(*this, indirect, upperArch.get(), {5, 4}, {13, 12}, 0x0000, 0x0700);
    // Lower: 46 (29) with 45 (28) begins, 36 (21) with 35 (20) ends.
    FitWire(*this, indirect, lowerArch.get(), {29, 28}, {21, 20}, 0x10000, 0x10700);
}

// Variant for callers that are already collecting an undo step: the set stays theirs to hand over,
// and no repaint is triggered here. Without a set the arch is not changed at all.
void Geometry::SetCurrentArch(Arches::Arch* arch, History::HistorySet* pSet)
{
    if (arch == nullptr || pSet == nullptr || parameters.currentArch == arch)
        return;
    RecordParameters(pSet);
    parameters.currentArch = arch;
}

// Makes one jaw the working jaw: current arch, visibility and camera change together and go into
// one set, so a single undo reverts all three.
void Geometry::SelectArchJaw(bool upper)
{
    // A jaw without a wire gives null here, and null then becomes the current arch.
    Arches::Arch* arch = upper ? upperArch.get() : lowerArch.get();
    if (parameters.currentArch == arch)
        return;
    auto set = std::make_unique<History::HistorySet>();
    // Must come before the assignment, or the recorded parameters would already hold the new arch.
    RecordParameters(set.get());
    parameters.currentArch = arch;
    SetJawsVisibility(upper, !upper, set.get());
    // The two views differ in the first angle, 0 for the upper jaw and 180 for the lower.
    const Math::Point angles = upper ? Math::Point(0.0f, 0.0f, 180.0f) : Math::Point(180.0f, 0.0f, 180.0f);
    SetViewCamera(Math::Point(0.0f, 0.0f, 0.0f), angles, -1.0f, set.get());
    // release() gives up the unique_ptr's ownership, so the set is not deleted when this function
    // returns.
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
}

bool Geometry::IsCurrentArchMaxilla() const
{
    // The null test matters when there is no upper arch: two null pointers would otherwise compare
    // equal and report the upper jaw.
    return parameters.currentArch != nullptr && parameters.currentArch == upperArch.get();
}

void Geometry::SetSoftTissueSimulation(bool on)
{
    // Repeating the present setting adds no empty undo step.
    if (parameters.jawObjectsFromTeeth == on)
        return;
    auto set = std::make_unique<History::HistorySet>();
    RecordParameters(set.get());
    parameters.jawObjectsFromTeeth = on;
    // Switching on derives the jaw objects from the teeth; switching off empties the vertex maps
    // of both gingivae. Either way the changes join the set that holds the old parameters.
    if (on) {
        UpdateJawObjectsFromTeeth(true, true, set.get(), true);
    } else {
        SetEmptyVertexMap(*this, 0x10700, set.get());
        SetEmptyVertexMap(*this, 0x0700, set.get());
    }
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
}

// Switches objects and groups between rotation centre 0 and 1. Switching on also computes centre 1
// for teeth with a bracket record, and gives groups the mean of their teeth's pivots.
void Geometry::UseSecondPivotPoint(bool use, History::HistorySet* pSet)
{
    // Holds a set only when the caller passed none; such a set is handed to the history at the
    // end, while a caller's set remains the caller's to add.
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    // A separate pass, so that every object's state is recorded before the next loop starts to
    // change any.
    for (GeometryObject* object : objects) {
        if (object != nullptr)
            pSet->Add(new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kState, this, object,
                                                       &object->GetState()));
    }
    std::map<int32_t, std::pair<Math::Point, int>> sums; // root group id -> (sum, count)
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        GeometryObjectState& state = object->GetState();
        // Switching off resets the index alone; the stored centre 1 stays in place.
        if (!use) {
            state.centreIndex = 0;
            continue;
        }
        const int32_t code = object->GetTypeCode();
        const Brackets::Bracket* record = Types::IsTooth(code) ? GetBracketOfType(code) : nullptr;
        if (record != nullptr) {
            const Math::Matrix m = object->GetTransform();
            const Math::Point p0 = record->GetToothPoint(0).Transform(m);
            const Math::Point p1 = record->GetToothPoint(1).Transform(m);
            const float d = (p1 - p0).Length();
            const int32_t index = GetToothNumberIndex(code);
            // Eight teeth per quadrant: index 13 gives (1 + 1) * 10 + 5 + 1 = 26, and index 29
            // gives 46.
            const int32_t fdi = (index / 8 + 1) * 10 + index % 8 + 1;
            ApplicationSettings::Settings::GetInstance()->SetToothValue(fdi, 2.0f * d);
            // A front tooth starts from tooth point 1, other teeth from the midpoint of tooth
            // points 1 and 2.
            const Math::Point base = Types::IsFrontTooth(code)
                                         ? p1
                                         : (p1 + record->GetToothPoint(2).Transform(m)) * 0.5f;
            Math::Point direction = record->GetDerivedPoint(1).Transform(m) - base;
            const float length = direction.Length();
            // Rescales the direction to twice d, so with d = 8 the pivot lies 16 from the base. A
            // zero length would divide by zero; the pivot then falls on the base itself.
            if (length > 0.0f)
                direction = direction * (2.0f * d / length);
            const Math::Point pivot = base + direction;
            state.rotationCentres[1] = pivot;
            const int32_t group = GetRootGroupId(object);
            auto& sum = sums[group];
            sum.first = sum.first + pivot;
            ++sum.second;
        }
        // Objects without a bracket record reach this too, and use whatever centre 1 they already
        // hold.
        state.centreIndex = 1;
        state.referencePoint = state.GetCurrentRotationCentre();
    }
    for (GeometryGroup* group : groups) {
        if (group == nullptr)
            continue;
        group->GetState().centreIndex = use ? 1 : 0;
        // When switching off, sums is empty and just the index changes. When switching on, a group
        // without contributing teeth keeps its centre; two pivots at z = 2 and z = 4 give z = 3.
        const auto found = sums.find(group->GetId());
        if (found != sums.end() && found->second.second > 0)
            group->GetState().rotationCentres[use ? 1 : 0] =
                found->second.first * (1.0f / static_cast<float>(found->second.second));
    }
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    ObjectsRepaint();
    ComponentsChanged();
}

bool Geometry::IsSecondPivotPointUsed() const
{
    // The first object stands for the rest, because UseSecondPivotPoint gives the same index to
    // all non-null objects. An empty list or a null first entry counts as not used.
    return !objects.empty() && objects.front() != nullptr && objects.front()->GetState().centreIndex != 0;
}

} // namespace Geometry
} // namespace Vreo
