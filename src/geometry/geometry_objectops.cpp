// Geometry: removing, duplicating and renumbering whole objects and groups.
#include "geometry/geometry.h"

#include "geometry/history/historycommandbracketsettings.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandgeometrygroup.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/history/subjectdatacommand.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "scene/duplicaterequest.h"
#include "utils/log.h"
#include "utils/objectcolor.h"
#include "utils/progress.h"
#include "zebris/zebris.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Geometry {

using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryGroup;
using History::Geometry::HistoryCommandGeometryObject;

namespace {

// Takes the first listed object out of the list; false when it is not listed.
bool Unlist(std::vector<GeometryObject*>& objects, GeometryObject* object)
{
    // Only the list entry goes; the object is not deleted, so the caller must pass it on to a
    // history command or another owner. Erasing invalidates iterators, so this must not be called
    // from inside a loop over the same list.
    const auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end())
        return false;
    objects.erase(found);
    return true;
}

} // namespace

void Geometry::RemoveGeometryObjectOfType(int32_t typeCode, History::HistorySet* pSet, bool dontAsk)
{
    // A set made here is committed here as its own undo step. A set given by the caller is only
    // filled, and the caller commits it.
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    // dontAsk skips more than the question: the tooth's width measurement and its bracket
    // reference points are left alone as well.
    if (!dontAsk) {
        GeometryObject* object = GetGeometryObjectOfType(typeCode);
        if (object == nullptr)
            return;
        if (GeometryObjectTypes::IsTooth(typeCode) && !object->IsReferenceCopy()) {
            const std::wstring text = L"Do you really want remove " + object->GetName() + L" ?";
            if (!GetUserPrompts().AskYesNo(L"Removing object", text))
                return;
            // The width of the removed tooth: its index comes from the code,
            // so a tooth without a bracket record touches no other width.
            const int32_t tooth = GetToothNumberIndex(typeCode);
            const auto width = toothMeasurements.find(tooth);
            if (tooth != kNoTooth && width != toothMeasurements.end()) {
                auto* measurement = dynamic_cast<Measurements::PointToPointMeasurement*>(width->second);
                if (measurement != nullptr) {
                    // Recorded before the flags are written; a command made afterwards would see
                    // the already cleared values.
                    pSet->Add(new SubjectDataCommand<Measurements::PointToPointMeasurement>(pSet, nullptr, measurement));
                    measurement->data.picked[0] = measurement->data.picked[1] = false;
                    measurement->data.unavailable = true;
                }
            }
            if (Brackets::Bracket* bracket = GetBracketOfType(typeCode)) {
                bracket->owner = this;
                // The settings are recorded before ClearReferencePoints, so that the state from
                // before the removal is what goes into the set.
                pSet->Add(new History::Brackets::HistoryCommandBracketSettings(pSet, bracket, &bracket->settings));
                bracket->ClearReferencePoints();
            }
        }
    }
    // Looked up again because the dontAsk path has not searched yet.
    GeometryObject* object = GetGeometryObjectOfType(typeCode);
    if (object == nullptr) {
        // An empty set is simply freed, so a removal that found nothing leaves no blank undo step.
        if (own != nullptr && !own->IsEmpty())
            History::HistoryManager::Instance().AddSet(own.release());
        return;
    }
    std::vector<GeometryObject*> linked;
    for (GeometryObject* part : object->GetLinkedObjects()) {
        if (part == nullptr)
            continue;
        // The links are resolved through the type code to the object actually listed. The object
        // itself is left for later, and a part linked twice is recorded once, because the second
        // Unlist no longer finds it.
        GeometryObject* listed = GetGeometryObjectOfType(part->GetTypeCode());
        if (listed != nullptr && listed != object && Unlist(objects, listed))
            linked.push_back(listed);
    }
    for (GeometryObject* part : linked)
        pSet->Add(new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kOutOfDocument, this, part,
                                                   nullptr));
    pSet->Add(new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kOutOfDocument, this, object,
                                               nullptr));
    Unlist(objects, object);
    // Runs after the removal, since the selection may still name an object that is gone. It gets
    // pSet, so that a changed selection can join the same undo step.
    EnsureSelection(pSet);
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::RemoveSelectedGeometryObject()
{
    // Does nothing while a group is selected. Passing no set and dontAsk as false makes this a
    // removal with a question and its own undo step.
    if (parameters.objectSelectionMode)
        RemoveGeometryObjectOfType(parameters.selectedObjectId, nullptr, false);
}

bool Geometry::RemoveGroup()
{
    // Works on the top-level group. groupsChanged is raised only when there was a group to
    // dissolve.
    if (!DissolveGroup(GetGeometryGroup(GeometryGroup::TopLevelGroupId())))
        return false;
    groupsChanged = true;
    return true;
}

bool Geometry::DissolveGroup(GeometryGroup* group)
{
    if (group == nullptr)
        return false;
    auto set = std::make_unique<History::HistorySet>();
    // Releasing the group and repairing the selection share one set, so one undo covers both.
    ReleaseGroupInto(group, set.get());
    EnsureSelection(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

bool Geometry::DuplicateObject(int argument)
{
    // The early returns come before anything is listed or recorded, so a false result leaves the
    // object list, the parameters and the history as they were.
    if (!parameters.objectSelectionMode)
        return false;
    GeometryObject* source = GetGeometryObjectOfType(parameters.selectedObjectId);
    if (source == nullptr)
        return false;
    auto set = std::make_unique<History::HistorySet>();
    auto* copy = new GeometryObject(this, false);
    set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kInDocument, this, copy,
                                              nullptr));
    // The whole state is taken over, groupId included, and then the name and colour are replaced.
    copy->GetState() = source->GetState();
    copy->GetState().name =
        source->GetName() + L" " + QCoreApplication::translate("QLabel", "Duplicate").toStdWString();
    std::wstring colorName;
    copy->GetState().color.FromRGB(Utils::GetNextObjectColor(colorName));
    // Having no type code marks the copy for AssignFreeTypeCodes, and the source code tells it
    // which number to stay near.
    copy->SetTypeCode(GeometryObjectTypes::NoTypeCode());
    copy->SetSourceTypeCode(source->GetTypeCode());
    if (!copy->CopyMeshFrom(source, argument)) {
        // The set goes first: its command refers to the copy.
        set.reset();
        delete copy;
        return false;
    }
    // The box of the copied vertices (mirrored ones included).
    copy->ResetBoundBox();
    objects.push_back(copy);
    copy->AddObserver(this);
    // Must come before the selection is set below, which reads the code assigned here.
    AssignFreeTypeCodes();
    SortGeometryObjects();
    // Recorded before the two selection fields change, so the set holds the old selection.
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, this, &parameters));
    parameters.objectSelectionMode = true;
    parameters.selectedObjectId = copy->GetTypeCode();
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

void Geometry::DuplicateGroup(int argument)
{
    // The counterpart of DuplicateObject for group selection; in object mode it does nothing.
    if (parameters.objectSelectionMode)
        return;
    GeometryGroup* group = GetGeometryGroup(parameters.selectedGroupId);
    if (group == nullptr)
        return;
    auto set = std::make_unique<History::HistorySet>();
    std::vector<Moveable*> created;
    DuplicateRequest request;
    request.groupId = group->GetGroupId();
    // Numbering of the copies starts above the highest group id in use, so they cannot clash with
    // existing groups.
    request.runningCounter = GetFreeGroupId();
    request.mirror = argument;
    request.pSet = set.get();
    // Collects the items made along the way. They are not in the document's lists yet, so this
    // vector is the only handle here for listing them or, on failure, deleting them.
    request.createdItems = &created;
    auto* copy = dynamic_cast<GeometryGroup*>(group->Duplicate(request));
    if (copy == nullptr) {
        // The set goes first: its commands refer to the copies.
        set.reset();
        for (Moveable* item : created)
            delete item;
        return;
    }
    // Each item goes into the list that fits its actual type. Its observers are cleared first, so
    // that this document is the only one afterwards.
    for (Moveable* item : created) {
        if (auto* object = dynamic_cast<GeometryObject*>(item)) {
            objects.push_back(object);
            object->ClearObservers();
            object->AddObserver(this);
        } else if (auto* member = dynamic_cast<GeometryGroup*>(item)) {
            groups.push_back(member);
            member->ClearObservers();
            member->AddObserver(this);
        }
    }
    AssignFreeTypeCodes();
    SortGeometryObjects();
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, this, &parameters));
    parameters.objectSelectionMode = false;
    parameters.selectedGroupId = copy->GetId();
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::SplitObject(const Math::GeometryObjectPoint& point)
{
    auto set = std::make_unique<History::HistorySet>();
    GeometryObject* source = GetGeometryObjectOfType(point.objectType);
    std::vector<GeometryObject*> newObjects;
    std::vector<GeometryGroup*> newGroups;
    bool split = false;
    // With no source object split stays false. The steps after the split block still run, so the
    // call ends the interaction mode and adds an undo step in that case too.
    if (source != nullptr) {
        source->SetProgress(GetProgress(), QCoreApplication::translate("QLabel", "Splitting object...").toStdWString());
        split = source->Split(point.faceIndex, newObjects, newGroups);
    }
    if (split) {
        // Taken out first, so the hiding loop below does not touch the source.
        Unlist(objects, source);
        set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kOutOfDocument, this, source,
                                                  nullptr));
        if (!newObjects.empty()) {
            for (GeometryObject* object : objects) {
                // Only objects outside any group are hidden one by one; the rest are covered by
                // hiding the groups. The new parts join the lists after both loops and are not
                // hidden by them.
                if (object == nullptr || object->GetState().groupId != MoveableState::kNoGroup)
                    continue;
                // Each state is recorded before its visible flag is cleared, here and for the
                // groups below.
                set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kState, this, object,
                                                          &object->GetState()));
                object->GetState().visible = false;
            }
            for (GeometryGroup* group : groups) {
                set->Add(new HistoryCommandGeometryGroup(set.get(), 0, this, group, &group->GetState()));
                group->GetState().visible = false;
            }
            for (GeometryGroup* group : newGroups) {
                group->ClearObservers();
                group->AddObserver(this);
                groups.push_back(group);
                set->Add(new HistoryCommandGeometryGroup(set.get(), 2, this, group, nullptr));
            }
            for (GeometryObject* object : newObjects) {
                object->ClearObservers();
                object->AddObserver(this);
                objects.push_back(object);
                set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kInDocument, this,
                                                          object, nullptr));
            }
            // Everything was hidden above, so the root item of the first new part is shown again.
            // The new groups and objects have to be listed by now.
            GetRootItem(newObjects.front())->SetVisible(true, set.get());
            AssignFreeTypeCodes();
        }
    }
    // Recorded before interactionMode is reset, so the set keeps the mode that was active.
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, this, &parameters));
    History::HistoryManager::Instance().AddSet(set.release());
    parameters.interactionMode = 0;
    Modified();
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::AssignFreeTypeCodes()
{
    for (GeometryObject* object : objects) {
        // Objects that already have a code keep it. Codes are given one at a time, so each search
        // runs with the earlier ones already set. A negative source code means there is no wish,
        // and any free code will do.
        if (object != nullptr && object->GetTypeCode() == GeometryObjectTypes::NoTypeCode()) {
            const int32_t wished = object->GetSourceTypeCode();
            object->SetTypeCode(wished >= 0 ? GetFreeObjectIdNear(wished) : GetFreeObjectId());
        }
    }
}

int32_t Geometry::GetFreeGroupId() const
{
    // Without groups the first id is 0. Otherwise it is one above the highest: ids 3, 7 and 5 give
    // 8, and gaps such as 4 are not filled.
    if (groups.empty())
        return 0;
    int32_t highest = groups.front()->GetId();
    for (const GeometryGroup* group : groups)
        highest = std::max(highest, group->GetId());
    return highest + 1;
}

bool Geometry::GetFreeRegionIndex(uint8_t& key) const
{
    // Finds the lowest unused key: with 0, 1 and 3 taken it gives 2. The range ends at 254, so 255
    // is never handed out. When all are taken, key keeps its old value and the result is false.
    for (int candidate = 0; candidate < 255; ++candidate) {
        if (regions.count(static_cast<uint8_t>(candidate)) == 0) {
            key = static_cast<uint8_t>(candidate);
            return true;
        }
    }
    return false;
}

void Geometry::ReplaceGeometry(Geometry* source)
{
    // Replacing a document by itself would remove its own jaw parts first, so that case is refused
    // along with null.
    if (source == nullptr || source == this)
        return;
    auto set = std::make_unique<History::HistorySet>();
    for (auto it = objects.begin(); it != objects.end();) {
        GeometryObject* object = *it;
        if (object == nullptr || !object->IsJawPart()) {
            ++it;
            continue;
        }
        // erase returns the next valid position, so the iterator is not advanced in this branch.
        // The pointer was copied out beforehand for the command.
        it = objects.erase(it);
        // The command clears the object's observers and holds it.
        set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kOutOfDocument, this,
                                                  object, nullptr));
    }
    // Incoming parts get the inverse of this document's global matrix as their own, so the two
    // cancel when multiplied. The matrix a part had in the source is overwritten.
    Math::Matrix inverse = GetGlobalMatrix();
    inverse.Invert();
    for (auto it = source->objects.begin(); it != source->objects.end();) {
        GeometryObject* object = *it;
        if (object == nullptr || !object->IsJawPart()) {
            ++it;
            continue;
        }
        // The part is detached from the source's observers and tied to this document as observer,
        // geometry and matrix manager. If one were left out, it would go on working with the
        // source.
        object->ClearObservers();
        object->AddObserver(this);
        object->SetMatrix(inverse);
        object->SetGeometry(this);
        object->SetNamedMatricesManager(this);
        objects.push_back(object);
        // The pointer leaves the source's list once it is in this one, so the part is not listed
        // in both. The set records only this document's side of the move.
        it = source->objects.erase(it);
        set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kInDocument, this, object,
                                                  nullptr));
    }
    EnsureSelection(set.get());
    // When neither document had jaw parts and the selection needed no change, the set can be empty
    // and no undo step is added.
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddSet(set.release());
    SortGeometryObjects();
}

bool Geometry::ImportZebris(const std::wstring& fileName, Utils::Progress* progress)
{
    if (progress != nullptr) {
        progress->Init(0, 100);
        progress->SetValue(0);
    }
    // The file is read into a separate record, so a failed read leaves the present articulator,
    // the parameters and the history untouched. The progress then stays at 0.
    auto record = std::make_unique<Zebris::Zebris>();
    if (!record->Read(fileName)) {
        Log("Geometry::ImportZebris: %s", record->error.c_str());
        return false;
    }
    auto set = std::make_unique<History::HistorySet>();
    // Must precede the reset of frame and movement below, so that undo can bring back their old
    // values.
    RecordParameters(set.get());
    // release() hands the old articulator over to the command, or null if there was none.
    // virtualArticulator is empty from here until the new record is moved in.
    set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kArticulator, this,
                                              virtualArticulator.release()));
    parameters.articulatorFrame = 0;
    parameters.articulatorMovement = 0;
    virtualArticulator = std::move(record);
    History::HistoryManager::Instance().AddSet(set.release());
    if (progress != nullptr)
        progress->SetValue(100);
    return true;
}

} // namespace Geometry
} // namespace Vreo
