// Geometry: sectioning the model by a custom plane, the inverse section and the reset.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"

#include <memory>

namespace Vreo {
namespace Geometry {

using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryObject;

namespace {

// Undo of the list of section cap fillers, which lives beside the parameter record.
class CapFillersCommand : public History::HistoryCommand
{
public:
    // The copy is taken on construction, so the command must be created before the list is
    // changed. The list itself is held by reference and has to outlive the command.
    CapFillersCommand(History::HistorySet* owner, std::vector<PlaneCutFiller>& fillers)
        : History::HistoryCommand(owner), m_fillers(fillers), m_copy(fillers)
    {
    }
    void Before() override {}
    // Exchanging live list and copy serves undo and redo alike. After a first section the copy is
    // empty: one swap empties the live list and keeps the filler in the copy, the next swap brings
    // it back.
    void Swap() override { std::swap(m_fillers, m_copy); }
    void After() override {}
    void Discard() override {}

private:
    std::vector<PlaneCutFiller>& m_fillers;
    std::vector<PlaneCutFiller> m_copy;
};

} // namespace

// The points are usable only if the result is true; on failure some of them may already have been
// written.
bool Geometry::GetCustomPlanePoints(const Measurements::CustomPlane& plane, Math::Point points[3]) const
{
    if (!plane.IsComplete())
        return false;
    for (unsigned i = 0; i < 3; ++i) {
        if (!plane.GetWorldPoint(i, points[i]))
            return false;
    }
    return true;
}

// Cuts the objects with the selected custom plane as one undo step. Nothing happens if the plane
// is missing or incomplete, or if the same plane has been applied already.
void Geometry::SectionByPlane()
{
    const Measurements::CustomPlane* custom = GetCustomPlane(parameters.selectedCustomPlane);
    Math::Point points[3];
    if (custom == nullptr || !GetCustomPlanePoints(*custom, points))
        return;
    Math::Plane plane;
    plane.SetFromPoints(points[0], points[1], points[2]);
    // Only the points are shifted a little along the normal. The filler that does the cutting uses
    // the shifted points, while the plane stored in sectionPlanes keeps the original position.
    for (Math::Point& point : points)
        point = point + plane.normal * 0.001f;
    Math::Plane ground;
    ground.Set(Math::Point(), Math::Point(0.0f, 0.0f, 1.0f));
    // True only if all three shifted points lie on the positive side of the plane z = 0; one point
    // on the other side is enough to make it false. CutObjects then swaps which part stays in the
    // list.
    bool exchange = true;
    for (const Math::Point& point : points)
        exchange = exchange && ground.IsOnPositiveSide(point, Math::Plane::kSideTolerance);

    PlaneCutFiller filler;
    filler.SetPlane(points[0], points[1], points[2]);
    // Compared before any set is created, so repeating a section leaves no undo step. Both sides
    // of the comparison were built from shifted points.
    for (const PlaneCutFiller& applied : sectionCapFillers) {
        if (applied.HasSamePlane(filler))
            return;
    }
    auto set = std::make_unique<History::HistorySet>();
    // This command copies the filler list, so it has to come before the push_back.
    set->Add(new CapFillersCommand(set.get(), sectionCapFillers));
    sectionCapFillers.push_back(filler);
    CutObjects(filler, false, exchange, set.get());
    // The parameters are recorded before the new section plane is appended below, so that undo
    // returns to the list without it.
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, this, &parameters));
    History::HistoryManager::Instance().AddSet(set.release());
    GeometryParameters::SectionPlane section;
    section.plane = plane;
    parameters.sectionPlanes.push_back(section);
    Repaint();
    ComponentsChanged();
}

// Cuts each object that the plane crosses. One part takes the object's place in the list, the
// other hangs on it as its other section part. With indirect set, each object is cut with its own
// placement matrix, otherwise with the identity.
void Geometry::CutObjects(PlaneCutFiller& filler, bool indirect, bool exchange, History::HistorySet* set)
{
    const GeometryObjectIndirectMatrix placement(this, GeometryObjectIndirectMatrix::kAll);
    const Math::Matrix identity;
    for (GeometryObject*& object : objects) {
        if (object == nullptr)
            continue;
        std::vector<GeometryObject*> parts;
        const Math::Matrix matrix = indirect ? placement.GetMatrixForObject(object) : identity;
        // An object that the plane does not cross gives an empty side: it stays whole.
        const bool crossed = object->CreateCrossSection(GetGlobalMatrix(), matrix, &filler, parts) &&
                             parts.size() == 2 && parts[0]->faceCount > 0 && parts[1]->faceCount > 0;
        // No one else holds these parts yet, so they are deleted here, and the object stays in the
        // list unchanged.
        if (!crossed) {
            for (GeometryObject* part : parts)
                delete part;
            continue;
        }
        // Must come before the parts are linked, because parts[0] is the one that goes into the
        // list.
        if (exchange)
            std::swap(parts[0], parts[1]);
        // The source is always the uncut object, not the part that was cut. If A was cut into B
        // and C, and B is cut again, the new parts point to A, so ReplaceGeometryObjects gets back
        // to A in one step.
        GeometryObject* source = object->GetCutSource() != nullptr ? object->GetCutSource() : object;
        for (GeometryObject* part : parts) {
            part->ClearObservers();
            part->AddObserver(this);
            part->SetCutSource(source);
        }
        parts[0]->SetOtherSectionPart(parts[1]);
        set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, this, parts[0],
                                                  nullptr));
        // A part cut again is held by the command; an unsectioned object
        // stays alive through its parts' references as their cut source.
        const bool wasPart = object->GetCutSource() != nullptr;
        set->Add(new HistoryCommandGeometryObject(
            set, wasPart ? HistoryCommandGeometryObject::kOutOfDocument : HistoryCommandGeometryObject::kOutOfDocumentLinked,
            this, object, nullptr));
        // object is a reference to the list slot, so this replaces the entry in place and keeps
        // the order. The commands above need the old object and therefore come first.
        object = parts[0];
    }
}

// Only cuts and records the objects: no section plane or cap filler is stored, and adding the set
// to the history and repainting are left to the caller. Without a set nothing is cut.
void Geometry::SectionByPoints(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2,
                               History::HistorySet* pSet)
{
    if (pSet == nullptr)
        return;
    PlaneCutFiller filler;
    filler.SetPlane(p0, p1, p2);
    CutObjects(filler, true, false, pSet);
}

// Takes the list slot by reference and puts the hidden part into it. Returns false and records
// nothing if the object has no other part; otherwise pSet must not be null.
bool Geometry::InterchangeSectionParts(GeometryObject*& object, History::HistorySet* pSet)
{
    if (object == nullptr || object->GetOtherSectionPart() == nullptr)
        return false;
    // Taking the part detaches it from the listed one before the link is made in the other
    // direction. The link thus runs only from the listed part to the hidden one, and not both
    // ways.
    GeometryObject* other = object->TakeOtherSectionPart();
    other->SetOtherSectionPart(object);
    object = other;
    // From here on object means the part that has just entered the list, so it is the one that
    // gets the observer and is recorded.
    object->ClearObservers();
    object->AddObserver(this);
    pSet->Add(new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kInterchanged, this, object,
                                               nullptr));
    return true;
}

// Works on a single selected object; with a group selected it does nothing. An object without a
// second part also ends the method, and the unused set is freed.
void Geometry::InvertSelectedObjectSection()
{
    bool isObject = false;
    int32_t id = 0;
    GetCurrentObjectId(isObject, id);
    if (!isObject)
        return;
    for (GeometryObject*& object : objects) {
        if (object == nullptr || object->GetTypeCode() != id)
            continue;
        auto set = std::make_unique<History::HistorySet>();
        if (!InterchangeSectionParts(object, set.get()))
            return;
        // Both parts carry the object's type code: the selection stays on it.
        History::HistoryManager::Instance().AddSet(set.release());
        Modified();
        ObjectsRepaint();
        ComponentsChanged();
        return;
    }
}

// With a caller's set, the exchange is only recorded there, and the history entry and repaint are
// the caller's job. Without one, the method does both itself.
void Geometry::InterchangeGeometryObjects(History::HistorySet* pSet)
{
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    for (GeometryObject*& object : objects)
        InterchangeSectionParts(object, pSet);
    if (own != nullptr) {
        History::HistoryManager::Instance().AddSet(own.release());
        Repaint();
        ComponentsChanged();
    }
}

// Flips only the flag of the last stored plane. The parts of the objects are not touched;
// InterchangeGeometryObjects exchanges those.
void Geometry::InvertLastSectionPlane(History::HistorySet* pSet)
{
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    // Recorded before the flag is flipped, so that undo gets the old value.
    pSet->Add(new HistoryCommandGeometry(pSet, HistoryCommandGeometry::kParameters, this, &parameters));
    if (!parameters.sectionPlanes.empty())
        parameters.sectionPlanes.back().inverted = !parameters.sectionPlanes.back().inverted;
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
}

// Puts the uncut source back in place of each part. With record false, pSet is ignored and the
// change cannot be undone. With record true, the commands go into pSet or, if that is null, into a
// set of its own.
void Geometry::ReplaceGeometryObjects(History::HistorySet* pSet, bool record)
{
    std::unique_ptr<History::HistorySet> own;
    if (record && pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    for (GeometryObject*& object : objects) {
        if (object == nullptr || object->GetCutSource() == nullptr)
            continue;
        // The part is kept in a variable because the list slot is overwritten next, while the part
        // is still needed for its command or its release.
        GeometryObject* part = object;
        GeometryObject* source = part->GetCutSource();
        object = source;
        if (record && pSet != nullptr) {
            pSet->Add(new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kInDocumentLinked, this,
                                                       source, nullptr));
            pSet->Add(new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kOutOfDocument, this,
                                                       part, nullptr));
        } else {
            // Without undo the part goes for good; the list holds the source now.
            source->AddRef();
            // The source has got its reference for the list by now. This order matters because the
            // part's own reference to its source can go when the part is deleted.
            part->ClearObservers();
            if (part->Release())
                delete part;
        }
        source->ClearObservers();
        source->AddObserver(this);
    }
    // No own set means that the caller gave one or wanted no undo; history and repaint are left to
    // the caller in both cases.
    if (own == nullptr)
        return;
    // If no object was sectioned, the set is dropped, so that no empty undo step arises.
    if (own->IsEmpty())
        return;
    History::HistoryManager::Instance().AddSet(own.release());
    Repaint();
    ComponentsChanged();
}

// Clears the stored planes and cap fillers only; the objects stay cut until ReplaceGeometryObjects
// puts their sources back. With record false, pSet is ignored.
void Geometry::ResetSectionPlanes(History::HistorySet* pSet, bool record)
{
    std::unique_ptr<History::HistorySet> own;
    if (record) {
        if (pSet == nullptr) {
            own = std::make_unique<History::HistorySet>();
            pSet = own.get();
        }
        // Both commands have to be created before the lists are cleared, or they would record
        // empty lists.
        pSet->Add(new HistoryCommandGeometry(pSet, HistoryCommandGeometry::kParameters, this, &parameters));
        pSet->Add(new CapFillersCommand(pSet, sectionCapFillers));
    }
    parameters.sectionPlanes.clear();
    // With the fillers gone, SectionByPlane no longer finds an equal plane, so the same section
    // can be applied again.
    sectionCapFillers.clear();
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
}

} // namespace Geometry
} // namespace Vreo
