// The contour job's cone run: every clipped tooth closed with its root
// cone, the clipped crowns kept as one hidden object per jaw.
#include "jobs/geometryjobcontour.h"

#include "geometry/brackets/bracket.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/objectworkingmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/history/historycommandtoothcontour.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "utils/log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <memory>

namespace Vreo {
namespace Geometry {

using History::Geometry::HistoryCommandGeometryObject;

namespace {

constexpr uint32_t kClipedTeethColour = 0xff66ffff;
// 40 and 160 degrees with pi as 3.14159.
const float kFirstNotchCosine = static_cast<float>(std::cos(0.6981311111111111));
// The cosines come to about 0.766 and -0.940. The first goes to the notch filling on the freshly
// clipped crown, the second to the one after the sides have been filled.
const float kLastNotchCosine = static_cast<float>(std::cos(2.7925244444444446));
constexpr float kShortBorderEdge = 0.22f;
constexpr uint32_t kLayerStep = 2;
constexpr uint32_t kLayerRows = 3;
constexpr float kSideSmoothLimit = 0.4f;
constexpr uint32_t kSideSmoothIterations = 4;
// A scanned vertex this far from the crown's border is not smoothed.
constexpr float kSideSmoothReach = 2.0f;

// True when the code is a tooth and both its jaw test and its tooth index agree with the asked
// jaw. A code whose jaw and index disagree belongs to neither run, so its object stays as it is.
bool Handled(int32_t code, bool lower)
{
    if (!GeometryObjectTypes::IsTooth(code))
        return false;
    const int32_t tooth = Geometry::ToothIndexOfTypeCode(code);
    return lower ? GeometryObjectTypes::IsMandible(code) && Geometry::IsLowerToothIndex(tooth)
                 : GeometryObjectTypes::IsMaxilla(code) && Geometry::IsUpperToothIndex(tooth);
}

} // namespace

// Appends the new object at the end of the owner's list and records nothing in the history. The
// caller has to add the command once the object is complete, or take the object out again. Returns
// null, with the list unchanged, when the object cannot be allocated.
GeometryObject* GeometryJobContour::AddGeometryObject(int32_t typeCode, const std::wstring& name)
{
    auto* object = new (std::nothrow) GeometryObject(owner, false);
    if (object == nullptr)
        return nullptr;
    object->SetTypeCode(typeCode);
    object->SetNameNoHistory(name);
    object->GetState().movementMatrix = Math::Matrix();
    object->AddObserver(owner);
    owner->objects.push_back(object);
    return object;
}

// One tooth can fail in several steps of the cone run, for example in the layer, in the merge and
// in the final closedness check. The search by index keeps it to one entry, under the name given
// first. Both lists grow together here, so equal positions belong to the same tooth.
void GeometryJobContour::NameFailedTooth(const std::wstring& name, int32_t tooth)
{
    if (std::find(m_failedToothIndices.begin(), m_failedToothIndices.end(), tooth) != m_failedToothIndices.end())
        return;
    m_failedTeeth.push_back(name);
    m_failedToothIndices.push_back(tooth);
}

// Both jaws are worked before either result is looked at, so trouble in the upper jaw does not
// keep the lower one from its run. The contours are needed by both runs and therefore leave the
// model last. Without a history set nothing is touched.
bool GeometryJobContour::AddCones(History::HistorySet* set)
{
    if (set == nullptr)
        return false;
    const bool upper = AddConesToUpperTeeth(set);
    const bool lower = AddConesToLowerTeeth(set);
    // The commands are added before the map is cleared, because afterwards the map no longer leads
    // to the contours and their keys.
    for (auto& entry : owner->toothContours) {
        if (entry.second != nullptr) {
            set->Add(new History::Contours::HistoryCommandToothContour(
                set, History::Contours::HistoryCommandToothContour::kOut, owner, entry.second, entry.first));
        }
    }
    owner->toothContours.clear();
    if (!upper || !lower)
        return false;
    // The state change goes into the same set as the objects and contours, so one history step
    // covers them together. The sorting follows because the closed teeth were appended at the end
    // of the list, away from the places of the crowns they replace.
    owner->SetSegmentationState(5, set);
    owner->SortGeometryObjects();
    return true;
}

// Merges the clipped crowns of one jaw into a single hidden object. It has to run while the crowns
// are still in the model, which is why AddConesToTeeth calls it before its first pass.
bool GeometryJobContour::CreateSubObjectCliped(History::HistorySet* set, bool lower)
{
    // The crowns are gathered before AddGeometryObject extends the list, so the loop walks a list
    // that does not change under it.
    std::vector<GeometryObject*> crowns;
    for (GeometryObject* object : owner->objects) {
        if (object != nullptr && Handled(object->GetTypeCode(), lower))
            crowns.push_back(object);
    }
    const char* name = lower ? "Lower cliped teeth" : "Upper cliped teeth";
    GeometryObject* sub = AddGeometryObject(lower ? 0x10600 : 0x600,
                                            QCoreApplication::translate("Geometry", name).toStdWString());
    if (sub == nullptr)
        return false;
    sub->GetState().color.FromRGBA(kClipedTeethColour);
    sub->GetState().visible = false;
    if (lower)
        sub->GetState().followsIndirectMatrix = true;
    // AddGeometryObject put this object at the end of the list and nothing has been appended
    // since, so on failure pop_back removes exactly this one.
    if (!sub->MergeFrom(crowns)) {
        // Not left in the model without its undo.
        owner->objects.pop_back();
        sub->ClearObservers();
        delete sub;
        return false;
    }
    // Recorded after the merge has succeeded, so the history does not refer to an object that was
    // deleted above.
    set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, owner, sub, nullptr));
    return true;
}

bool GeometryJobContour::AddConesToUpperTeeth(History::HistorySet* set)
{
    return AddConesToTeeth(set, false);
}

bool GeometryJobContour::AddConesToLowerTeeth(History::HistorySet* set)
{
    return AddConesToTeeth(set, true);
}

// Works in passes over all crowns of the jaw, because the side planes need a neighbour's finished
// crown as well as the tooth's own. The map, keyed by tooth index, holds intermediate crowns that
// are in neither the model nor the history. A crown leaves it by going back into the model
// unchanged; the others serve as input for the closed teeth and are deleted at the end.
bool GeometryJobContour::AddConesToTeeth(History::HistorySet* set, bool lower)
{
    std::vector<GeometryObject*>& objects = owner->objects;
    // Looks for the first tooth of this jaw, so a jaw without teeth gets no merged object. A
    // failure is logged and the cones are still built, since the later passes do not use that
    // object.
    for (GeometryObject* object : objects) {
        if (object != nullptr && Handled(object->GetTypeCode(), lower)) {
            if (!CreateSubObjectCliped(set, lower)) {
                Log(lower ? "GeometryJobContour::CreateLowerSubObjectCliped() failed"
                          : "GeometryJobContour::CreateUpperSubObjectCliped() failed");
            }
            // Leaving the loop here is required and not just quicker: the call above appends to
            // the list being walked, which can invalidate the loop's iterators.
            break;
        }
    }

    // First pass: each crown taken out of the model as an intermediate object.
    std::map<int32_t, GeometryObject*> crowns;
    // The two buffers are shared by all teeth and passes, so they are emptied before each mesh is
    // loaded.
    Contours::ContourFaces faces;
    Contours::ContourVertices vertices;
    // The index moves on only when the object stays. After an erase the next object slides into
    // the same place: with A, B, C and A erased at 0, B is now at 0 and would be missed by an
    // increment.
    for (size_t i = 0; i < objects.size();) {
        GeometryObject* object = objects[i];
        if (object == nullptr || !Handled(object->GetTypeCode(), lower)) {
            ++i;
            continue;
        }
        Step();
        const int32_t code = object->GetTypeCode();
        const int32_t tooth = Geometry::ToothIndexOfTypeCode(code);
        Contours::ToothContour* contour = owner->GetContourOfType(code);
        // A tooth without a contour stays in the model as it is and does not enter the map, so the
        // later passes do not see it.
        if (contour == nullptr) {
            ++i;
            continue;
        }
        faces.clear();
        vertices.clear();
        Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
        contour->SetupNeighbours(tooth);
        contour->SpotContactZone();
        contour->CollapseShortBorderEdges(faces, vertices, kShortBorderEdge);
        // A failed validation is logged and the tooth goes on through the remaining steps.
        if (!contour->ToothShapeValidation(faces, vertices))
            Log("GeometryJobContour::ToothShapeValidation failed for %ls ", contour->name.c_str());
        std::vector<int32_t> notchFaces;
        // These notch faces are not carried over to the later smoothing, which starts its own list
        // in the fourth pass.
        contour->FillBorderNotches(faces, vertices, notchFaces, kFirstNotchCosine);
        for (Contours::ContourFace& f : faces)
            f.part = 0;
        GeometryObject* crown = ObjectFromWorkingMesh(faces, vertices, 0, object->GetState(), owner);
        // The replacement is built before the original is erased, so when it cannot be made the
        // original is still in its place.
        if (crown == nullptr) {
            ++i;
            continue;
        }
        crown->SetTypeCode(code);
        crown->AddObserver(owner);
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kOutOfDocument, owner, object,
                                                  nullptr));
        // The original is not deleted, because the history command just added refers to it.
        object->ClearObservers();
        crowns[tooth] = crown;
    }
    // The sides facing the neighbours, then the plane between each pair.
    for (auto& entry : crowns) {
        Contours::ToothContour* contour = owner->GetContourOfType(entry.second->GetTypeCode());
        if (contour != nullptr) {
            // Both side chains are found for all crowns before the next loop starts, as that loop
            // works on two crowns at a time.
            contour->FindLeftSideChain(*entry.second);
            contour->FindRightSideChain(*entry.second);
        }
        Step();
    }
    for (auto& entry : crowns) {
        Contours::ToothContour* contour = owner->GetContourOfType(entry.second->GetTypeCode());
        if (contour != nullptr) {
            // A pair is handled at the turn of the crown whose left neighbour is the other one. If
            // B has A on its left, the planes are made at B. A neighbour that has no intermediate
            // crown or no contour gives no planes.
            const auto left = crowns.find(contour->leftNeighbour);
            if (left != crowns.end() && owner->GetContourOfTooth(contour->leftNeighbour) != nullptr)
                contour->CreateSidePlanes(*left->second, *entry.second, false);
        }
        Step();
    }

    // Fourth pass: the root cone merged below each crown.
    for (auto& entry : crowns) {
        // A crown that reaches this pass accounts for five calls of Step: one in each of the first
        // three passes and two here.
        Step();
        Step();
        // A reference to the map's own pointer, so that setting it to null below also takes the
        // crown out of the cleanup at the end.
        GeometryObject*& crown = entry.second;
        Contours::ToothContour* contour = owner->GetContourOfType(crown->GetTypeCode());
        // The bracket of the tooth itself; a miss is no other tooth's.
        const Brackets::Bracket* bracket = owner->GetToothBracket(entry.first);
        if (contour == nullptr || bracket == nullptr) {
            // The crown stays in the model as it was clipped.
            Log("GeometryJobContour::AddCones failed for %ls ", crown->GetState().name.c_str());
            NameFailedTooth(crown->GetState().name, entry.first);
            objects.push_back(crown);
            set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, owner, crown,
                                                      nullptr));
            // The crown now belongs to the model and its history command; the null keeps the last
            // loop from deleting it.
            crown = nullptr;
            continue;
        }
        faces.clear();
        vertices.clear();
        Contours::AppendObjectToWorkingMesh(*crown, faces, vertices);
        // The smoothing is for the seam at the crown's border and for what
        // the sides and the layer add. A coarse crown keeps its scanned
        // surface: the smoothing drew such a crown's border in by up to
        // 1.6 mm. On any other the scanned vertices move less the farther
        // they lie from the border: a face at a side chain can reach the
        // crown's top, which the smoothing pulled down by half a millimetre.
        const std::vector<float> shares = contour->SideSmoothingShares(faces, vertices, kSideSmoothReach);
        // One list runs through the side chains, the side filling, the notches and the layer, and
        // then tells the smoothing which faces to work on. The shares were taken before these
        // steps, so they describe the crown as it was loaded.
        std::vector<int32_t> sideFaces;
        contour->CollectSideChainFaces(faces, vertices, sideFaces, 0);
        contour->CollectSideChainFaces(faces, vertices, sideFaces, 1);
        const Math::PointD reference(bracket->settings.GetReferenceCenter());
        for (const int side : {0, 1}) {
            if (!contour->FillToothSide(faces, vertices, sideFaces, reference, side)) {
                Log(side == 0 ? "GeometryJobContour::FillToothSide (Left) failed for %ls "
                              : "GeometryJobContour::FillToothSide (Right) failed for %ls ",
                    contour->name.c_str());
            }
        }
        contour->FillBorderNotches(faces, vertices, sideFaces, kLastNotchCosine);
        // A failed layer names the tooth but does not end its work: smoothing, merge and the new
        // object still follow.
        if (!contour->GenerateAdditionalLayer(faces, vertices, sideFaces, *bracket, kLayerStep, kLayerRows)) {
            Log("GeometryJobContour::GenerateAdditionalLayer() failed for %ls ", contour->name.c_str());
            NameFailedTooth(contour->name, entry.first);
        }
        // Smoothing comes before the merge, so the vertices the cone brings in are not moved by
        // it.
        Contours::ToothContour::SmoothFaceVertices(faces, vertices, sideFaces, kSideSmoothLimit, kSideSmoothIterations,
                                                   shares);
        if (!contour->MergeToothAndCone(faces, vertices, *bracket, static_cast<uint32_t>(entry.first))) {
            Log("GeometryJobContour::MergeToothAndCone() failed for %ls ", contour->name.c_str());
            NameFailedTooth(contour->name, entry.first);
        }
        // A side that stopped half-grown is closed by the layer and the cone
        // as a whole one is; only a tooth that ends up open is named.
        if (!Contours::IsClosedAndManifold(faces))
            NameFailedTooth(contour->name, entry.first);
        contour->ClearClipData();
        for (Contours::ContourFace& f : faces)
            f.part = 0;
        GeometryObject* closed = ObjectFromWorkingMesh(faces, vertices, 0, crown->GetState(), owner);
        if (closed == nullptr)
            continue;
        closed->SetTypeCode(crown->GetTypeCode());
        closed->AddObserver(owner);
        objects.push_back(closed);
        set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, owner, closed,
                                                  nullptr));
    }
    // What is left in the map was only input for the closed teeth and was never put into the list
    // or the history, so it is deleted here.
    for (auto& entry : crowns) {
        if (entry.second != nullptr) {
            entry.second->ClearObservers();
            delete entry.second;
        }
    }
    Step();
    return true;
}

} // namespace Geometry
} // namespace Vreo
