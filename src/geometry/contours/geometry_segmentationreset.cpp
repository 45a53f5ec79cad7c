// Geometry: leaving the picking tools and undoing the segmentation workflow:
// the objects put aside come back, the contours return to a saved map.
#include "geometry/geometry.h"

#include "geometry/contours/toothcontour.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/history/historycommandtoothcontour.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Contours::HistoryCommandToothContour;
using History::Geometry::HistoryCommandGeometryObject;

// The state in which contours are picked and checked, so the workflow can begin again from there.
constexpr int32_t kContouredState = 2;

} // namespace

void Geometry::ResetPickingMode()
{
    SetPickingMode(0, nullptr);
}

// Requires a set, as there is no fallback for null. The contours are not deleted: the records are
// built with the same pointers, and only the map lets go of them. Recording must come before the
// clear, which would lose the tooth indices.
void Geometry::ClearToothContours(History::HistorySet* pSet)
{
    for (auto& entry : toothContours) {
        if (entry.second != nullptr)
            pSet->Add(new HistoryCommandToothContour(pSet, HistoryCommandToothContour::kOut, this, entry.second,
                                                     entry.first));
    }
    toothContours.clear();
}

// Replaces the current contours with copies of the source. The source keeps its own contours, so
// it can be restored from again after the copies have been edited. An empty source leaves the map
// empty.
void Geometry::RestoreContoursFrom(const std::map<int32_t, Contours::ToothContour*>& source,
                                   History::HistorySet* pSet)
{
    auto own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = pSet != nullptr ? pSet : own.get();
    // Copies first: the source may be the map itself.
    std::map<int32_t, Contours::ToothContour*> copies;
    for (const auto& entry : source) {
        if (entry.second != nullptr)
            copies[entry.first] = new Contours::ToothContour(*entry.second);
    }
    // The old contours are recorded as going out before the new ones are recorded as coming in, so
    // both halves lie in one set in the order in which they happened.
    ClearToothContours(set);
    for (const auto& entry : copies) {
        toothContours[entry.first] = entry.second;
        set->Add(new HistoryCommandToothContour(set, HistoryCommandToothContour::kIn, this, entry.second,
                                                entry.first));
    }
    if (pSet == nullptr) {
        if (!own->IsEmpty())
            History::HistoryManager::Instance().AddSet(own.release());
        ComponentsChanged();
        ObjectsRepaint();
    }
}

void Geometry::RestoreContoursFromBackup(History::HistorySet* pSet)
{
    RestoreContoursFrom(savedContours[0], pSet);
}

void Geometry::RestoreContoursFromSnapshot(History::HistorySet* pSet)
{
    // Slot 1 is filled by AcceptToothContours, while slot 0 holds the separate backup.
    RestoreContoursFrom(savedContours[1], pSet);
}

void Geometry::ResetSegmentation(History::HistorySet* pSet)
{
    auto own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = pSet != nullptr ? pSet : own.get();
    // Nothing put aside: the object list is the model as it is, and taking
    // it out would empty the scene.
    if (!savedObjects.empty()) {
        // Takes each object out of the list before its record is made, until none is left; null
        // entries just disappear.
        while (!objects.empty()) {
            GeometryObject* object = objects.front();
            objects.erase(objects.begin());
            if (object != nullptr)
                set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kOutOfDocument, this,
                                                          object, nullptr));
        }
        for (GeometryObject* object : savedObjects) {
            if (object == nullptr)
                continue;
            // savedObjects keeps its entries, so the document's list takes a reference of its own.
            // Old observers are removed before the model is added, which leaves the model
            // registered once.
            object->AddRef();
            object->ClearObservers();
            object->AddObserver(this);
            objects.push_back(object);
            set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, this, object,
                                                      nullptr));
        }
    }
    ClearToothContours(set);
    // The parameters are recorded before each of the two writes, so state and step each have a
    // record made ahead of their change.
    RecordParameters(set);
    parameters.segmentationState = kContouredState;
    RecordParameters(set);
    parameters.segmentationStep = 0;
    // With a given set, committing and repainting are up to the caller, and the own set is
    // discarded empty.
    if (pSet == nullptr) {
        History::HistoryManager::Instance().AddSet(own.release());
        ComponentsChanged();
        ObjectsRepaint();
    }
}

} // namespace Geometry
} // namespace Vreo
