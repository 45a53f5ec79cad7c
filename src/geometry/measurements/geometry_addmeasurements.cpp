// Geometry: the picks that add a point to a measurement still being built or
// make a new measurement or custom plane (one undo step each), the grid
// planes, the tooth measurement picks and the removals of the measurements tab.
#include "geometry/geometry.h"

#include "geometry/brackets/bracket.h"
#include "geometry/history/historycommandcustomplane.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandguideline.h"
#include "geometry/history/historycommandmeasurement.h"
#include "geometry/history/historycommandplanetoplanemeasurement.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/log.h"

#include <QCoreApplication>

#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

namespace Commands = History::Measurements;
namespace Kinds = Measurements;
using History::Geometry::HistoryCommandGeometry;

// Looks the text up in the translation context "Measurement", the one the QT_TRANSLATE_NOOP marks
// below use; the two must agree or no entry is found. Qt returns the source text when there is no
// translation.
std::wstring Label(const char* text)
{
    return QCoreApplication::translate("Measurement", text).toStdWString();
}

// The undo command of a measurement's own kind in the mode, for the list of
// the model: null for a kind without one.
History::HistoryCommand* ListCommand(History::HistorySet* set, int32_t mode, Geometry* model,
                                     Kinds::Measurement* measurement, int32_t index)
{
    if (auto* m = dynamic_cast<Kinds::PlaneToPlaneMeasurement*>(measurement))
        return new (std::nothrow) Commands::HistoryCommandPlaneToPlaneMeasurement(set, mode, model, m, index);
// Each expansion tests one kind and returns its command at the first match. dynamic_cast also
// accepts derived classes, so a kind that inherits from another listed kind has to stand before
// it. A new kind needs its own line here to be recorded.
#define MIROVA_LIST_COMMAND(Kind, Command)                                                                          \
    if (auto* m = dynamic_cast<Kinds::Kind*>(measurement))                                                          \
        return new (std::nothrow) Commands::Command(set, mode, model, m, index);
    MIROVA_LIST_COMMAND(AngleMeasurement, HistoryCommandAngleMeasurement)
    MIROVA_LIST_COMMAND(OverbiteMeasurement, HistoryCommandOverbiteMeasurement)
    MIROVA_LIST_COMMAND(OverjetMeasurement, HistoryCommandOverjetMeasurement)
    MIROVA_LIST_COMMAND(PointToPointMeasurement, HistoryCommandPointToPointMeasurement)
    MIROVA_LIST_COMMAND(PointToLineMeasurement, HistoryCommandPointToLineMeasurement)
    MIROVA_LIST_COMMAND(PointToPlaneMeasurement, HistoryCommandPointToPlaneMeasurement)
    MIROVA_LIST_COMMAND(ReferencePointMeasurement, HistoryCommandReferencePointMeasurement)
    MIROVA_LIST_COMMAND(SegmentMeasurement, HistoryCommandSegmentMeasurement)
    MIROVA_LIST_COMMAND(SegmentAreaMeasurement, HistoryCommandSegmentAreaMeasurement)
#undef MIROVA_LIST_COMMAND
    return nullptr;
}

// The first pending measurement of the kind that takes the point.
template <typename Kind, typename Pending>
bool OfferToPending(const std::vector<Kinds::Measurement*>& list, const Math::GeometryObjectPoint& point,
                    const Pending& pending)
{
    // The search runs from the front of the list, so of several pending measurements the earliest
    // gets the point. One that refuses it does not end the search; the next of the kind is tried.
    for (Kinds::Measurement* measurement : list) {
        auto* kind = dynamic_cast<Kind*>(measurement);
        if (kind != nullptr && pending(*kind) && kind->AddPoint(point))
            return true;
    }
    return false;
}

} // namespace

// Shared end of most picks that start a measurement: records the addition and the parameters as
// one undo step, then lists the measurement last and selects it. The caller passes one it has just
// made and not yet listed. Both commands are built before the list and the selection change.
void Geometry::AppendMeasurement(Measurements::Measurement* measurement, bool objectsRepaint)
{
    auto* set = new History::HistorySet();
    // Mode 2 goes with an addition and mode 1, further down, with a removal. The index is -1 here,
    // while the removals pass the position in the list.
    set->Add(ListCommand(set, 2, this, measurement, -1));
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    History::HistoryManager::Instance().AddSet(set);
    measurements.push_back(measurement);
    parameters.selectedMeasurement = static_cast<int32_t>(measurements.size()) - 1;
    if (objectsRepaint)
        ObjectsRepaint();
    else
        Repaint();
    Modified();
    ComponentsChanged();
}

// An angle that still lacks points gets the pick, and only when none takes it does a new angle
// start. In the first case nothing is recorded or repainted here; that is left to the
// measurement's AddPoint. The other methods built on OfferToPending work the same way.
bool Geometry::AddAngleMeasurement(const Math::GeometryObjectPoint& point)
{
    if (OfferToPending<Kinds::AngleMeasurement>(measurements, point,
                                                [](const Kinds::AngleMeasurement& m) { return !m.HasAllPoints(); }))
        return true;
    auto* angle
        = new (std::nothrow) Kinds::AngleMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Angle")), point);
    if (angle == nullptr)
        return false;
    AppendMeasurement(angle, true);
    return true;
}

bool Geometry::AddPointToPointMeasurement(const Math::GeometryObjectPoint& point)
{
    // The constructor takes the first point, so the next pick goes to the same measurement while
    // HasBothPoints is false. Once it is true, a pick starts another distance.
    if (OfferToPending<Kinds::PointToPointMeasurement>(
            measurements, point, [](const Kinds::PointToPointMeasurement& m) { return !m.HasBothPoints(); }))
        return true;
    auto* distance = new (std::nothrow)
        Kinds::PointToPointMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Point to point")), point, 1);
    if (distance == nullptr)
        return false;
    AppendMeasurement(distance, true);
    return true;
}

bool Geometry::AddSegmentMeasurement(const Math::GeometryObjectPoint& point)
{
    // There is no point count to reach here: a segment is offered each pick until
    // IsAddingPointsDisabled turns true.
    if (OfferToPending<Kinds::SegmentMeasurement>(
            measurements, point, [](const Kinds::SegmentMeasurement& m) { return !m.IsAddingPointsDisabled(); }))
        return true;
    auto* segment = new (std::nothrow)
        Kinds::SegmentMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Segment")), point, 1);
    if (segment == nullptr)
        return false;
    AppendMeasurement(segment, true);
    return true;
}

bool Geometry::AddSegmentAreaMeasurement(const Math::GeometryObjectPoint& point)
{
    if (OfferToPending<Kinds::SegmentAreaMeasurement>(
            measurements, point, [](const Kinds::SegmentAreaMeasurement& m) { return !m.IsAddingPointsDisabled(); }))
        return true;
    auto* area = new (std::nothrow)
        Kinds::SegmentAreaMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Segment Area")), point, 1);
    if (area == nullptr)
        return false;
    AppendMeasurement(area, true);
    return true;
}

bool Geometry::AddPointToPlaneMeasurement(const Math::GeometryObjectPoint& point)
{
    // The test lets every measurement of this kind through, so AddPoint alone decides whether one
    // of them can still use the point.
    if (OfferToPending<Kinds::PointToPlaneMeasurement>(measurements, point,
                                                       [](const Kinds::PointToPlaneMeasurement&) { return true; }))
        return true;
    // The selected plane matters only for a new measurement. With none selected, the pick is
    // refused before anything is made or recorded.
    Measurements::CustomPlane* plane = GetSelectedCustomPlane();
    if (plane == nullptr)
        return false;
    auto* toPlane = new (std::nothrow)
        Kinds::PointToPlaneMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Point to plane")), point, plane);
    if (toPlane == nullptr)
        return false;
    AppendMeasurement(toPlane, false);
    return true;
}

bool Geometry::AddReferencePointMeasurement(const Math::GeometryObjectPoint& point)
{
    auto* reference = new (std::nothrow)
        Kinds::ReferencePointMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Reference point")), point, 0);
    if (reference == nullptr)
        return false;
    AppendMeasurement(reference, true);
    return true;
}

// Shared by overbite and overjet. parameters.threePointMeasurement points to the one being built,
// so no list search is needed: while it is set the picks go to it, and a new measurement is made
// only when it is null.
bool Geometry::AddFrontMeasurement(const Math::GeometryObjectPoint& point, bool overbite)
{
    Measurements::Measurement* current = parameters.threePointMeasurement;
    if (current != nullptr) {
        const bool isOverbite = dynamic_cast<Kinds::OverbiteMeasurement*>(current) != nullptr;
        // One pointer serves both kinds, so an overjet pick while an overbite is pending is
        // refused, and the other way round. Without this test the point would land in the wrong
        // measurement.
        if (isOverbite != overbite)
            return false;
        return current->AddPoint(point);
    }
    Measurements::Measurement* created = overbite
        ? static_cast<Measurements::Measurement*>(
            new (std::nothrow) Kinds::OverbiteMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Overbite"))))
        : new (std::nothrow) Kinds::OverjetMeasurement(this, Label(QT_TRANSLATE_NOOP("Measurement", "Overjet")));
    if (created == nullptr)
        return false;
    // AppendMeasurement is not used because these kinds are built without a point. The first point
    // is added below and recorded into this same set, so one undo step covers the measurement and
    // its point.
    auto* set = new History::HistorySet();
    set->Add(ListCommand(set, 2, this, created, -1));
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    measurements.push_back(created);
    parameters.threePointMeasurement = created;
    parameters.selectedMeasurement = static_cast<int32_t>(measurements.size()) - 1;
    if (overbite)
        static_cast<Kinds::OverbiteMeasurement*>(created)->AddPoint(point, set);
    else
        static_cast<Kinds::OverjetMeasurement*>(created)->AddPoint(point, set);
    History::HistoryManager::Instance().AddSet(set);
    Repaint();
    Modified();
    ComponentsChanged();
    return true;
}

bool Geometry::AddOverbiteMeasurement(const Math::GeometryObjectPoint& point)
{
    return AddFrontMeasurement(point, true);
}

bool Geometry::AddOverjetMeasurement(const Math::GeometryObjectPoint& point)
{
    return AddFrontMeasurement(point, false);
}

// Records only: the caller still has to push the plane into customPlanes and hand the set to the
// history manager. Call it before the selection changes. Keeping the set outside lets
// AddGridPlanes collect several planes in one undo step.
void Geometry::AppendCustomPlane(Measurements::CustomPlane* plane, History::HistorySet* set)
{
    set->Add(new History::Measurements::HistoryCommandCustomPlane(
        set, History::Measurements::HistoryCommandCustomPlane::kAdded, this, plane));
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
}

bool Geometry::AddCustomPlane(const Math::GeometryObjectPoint& point)
{
    const int32_t mode = parameters.interactionMode;
    // Only mode 14 offers the pick to planes already begun; modes 12 and 13 make planes that need
    // a single point and are complete at once. The null set makes AddPoint record its own undo
    // step.
    if (mode == 14) {
        for (Measurements::CustomPlane* plane : customPlanes) {
            if (plane != nullptr && plane->AddPoint(point, nullptr))
                return true;
        }
    }
    const char* name = mode == 12 ? "Sagittal plane" : (mode == 13 ? "Frontal plane" : "Horizontal plane");
    // These conditions must stay the same as those for the name above: any mode other than 12 and
    // 13 gives the three-point kind.
    const int32_t kind = mode == 12 ? 0 : (mode == 13 ? 1 : 2);
    auto* plane = new (std::nothrow) Measurements::CustomPlane(this, Label(name), point, kind);
    if (plane == nullptr)
        return false;
    auto* set = new History::HistorySet();
    AppendCustomPlane(plane, set);
    History::HistoryManager::Instance().AddSet(set);
    customPlanes.push_back(plane);
    parameters.selectedCustomPlane = static_cast<int32_t>(customPlanes.size()) - 1;
    ObjectsRepaint();
    Modified();
    ComponentsChanged();
    return true;
}

// Adds up to three planes, each with its second and third points 1 unit out along two axes. They
// share one undo step, and the selected plane index stays as it was.
void Geometry::AddGridPlanes()
{
    struct GridPlane
    {
        const wchar_t* name;
        Math::Point second;
        Math::Point third;
    };
    const GridPlane planes[] = {
        {L"XZ", Math::Point(1.0f, 0.0f, 0.0f), Math::Point(0.0f, 1.0f, 0.0f)},
        {L"XY", Math::Point(1.0f, 0.0f, 0.0f), Math::Point(0.0f, 0.0f, 1.0f)},
        {L"YZ", Math::Point(0.0f, 1.0f, 0.0f), Math::Point(0.0f, 0.0f, 1.0f)},
    };
    auto* set = new History::HistorySet();
    for (const GridPlane& grid : planes) {
        // A plane counts as present by its exact name alone. A second call adds nothing while the
        // names are unchanged, but a grid plane that was renamed is added again.
        bool present = false;
        for (const Measurements::CustomPlane* plane : customPlanes)
            present = present || (plane != nullptr && plane->data.name == grid.name);
        if (present)
            continue;
        Math::GeometryObjectPoint origin;
        origin.objectType = -1;
        auto* plane = new (std::nothrow) Measurements::CustomPlane(this, grid.name, origin, 2);
        if (plane == nullptr)
            continue;
        AppendCustomPlane(plane, set);
        Math::GeometryObjectPoint point = origin;
        point.point = grid.second;
        // AddPoint fills the next unplaced point, so the order of the calls sets the order of the
        // points: for YZ, (0, 1, 0) becomes the second and (0, 0, 1) the third.
        plane->AddPoint(point, set);
        point.point = grid.third;
        plane->AddPoint(point, set);
        customPlanes.push_back(plane);
    }
    History::HistoryManager::Instance().AddSet(set);
}

// Sends a pick to the tooth measurement of the current key. The measurement's class chooses the
// branch, and the first two branches then refuse keys outside their range before a set is made.
// Except in the last branch, what one pick changes goes into one set.
bool Geometry::AddToothMeasurementPoint(const Math::GeometryObjectPoint& point)
{
    const int32_t key = parameters.toothMeasurementKind;
    Measurements::Measurement* measurement = GetToothMeasurement(key);
    if (measurement == nullptr) {
        Log("Geometry::AddToothMeasurementPoint Memory error");
        return false;
    }
    if (auto* reference = dynamic_cast<Kinds::ReferencePointMeasurement*>(measurement)) {
        if (key != 126 && key != 127)
            return false;
        auto* set = new History::HistorySet();
        const bool added = reference->AddPoint(point, set);
        History::HistoryManager::Instance().AddSet(set);
        ComponentsChanged();
        Repaint();
        return added;
    }
    if (auto* toLine = dynamic_cast<Kinds::PointToLineMeasurement*>(measurement)) {
        if (key < 108 || key > 119)
            return false;
        auto* set = new History::HistorySet();
        const bool added = toLine->AddPoint(point, set);
        // Called after AddPoint so that the new point counts, and given the same set, so one undo
        // step covers the point and the recalculated segments.
        CalculateParIndexSegmentsFromTeethMeasurements(set);
        History::HistoryManager::Instance().AddSet(set);
        ComponentsChanged();
        Repaint();
        return added;
    }
    if (auto* distance = dynamic_cast<Kinds::PointToPointMeasurement*>(measurement)) {
        auto* set = new History::HistorySet();
        const bool added = distance->AddPoint(point, set);
        CalculateParIndexSegmentsFromTeethMeasurements(set);
        // A tooth's width gives its bracket record's points 0 and 1, picked
        // on the analysis tab whether or not the teeth are being measured.
        if (key >= 0 && key < 32) {
            if (Brackets::Bracket* bracket = GetBracketOfTooth(key))
                bracket->AddReferencePoint(point.point, point.objectType, set);
        }
        History::HistoryManager::Instance().AddSet(set);
        ComponentsChanged();
        Repaint();
        return added;
    }
    // This kind is given no set; undo, repaint and notification are left to its own AddPoint.
    if (dynamic_cast<Kinds::PointToPTPMeasurement*>(measurement) != nullptr)
        return measurement->AddPoint(point);
    return false;
}

bool Geometry::AddGuideLinePoint(const Math::GeometryObjectPoint& point)
{
    for (Measurements::GuideLine* line : guideLines) {
        if (line != nullptr && !line->IsComplete() && line->AddPoint(point))
            return true;
    }
    auto* line
        = new (std::nothrow) Measurements::GuideLine(this, Label(QT_TRANSLATE_NOOP("Measurement", "Guide")), point);
    if (line == nullptr)
        return false;
    auto* set = new History::HistorySet();
    // The typed null selects the constructor that takes line data; the removal below passes a list
    // index in the same place.
    set->Add(new Commands::HistoryCommandGuideLine(set, Commands::HistoryCommandGuideLine::kAdded, this, line,
                                                   static_cast<const Measurements::GuideLineData*>(nullptr)));
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    History::HistoryManager::Instance().AddSet(set);
    guideLines.push_back(line);
    Repaint();
    Modified();
    ComponentsChanged();
    return true;
}

void Geometry::RemoveVisibleGuideLines()
{
    auto* set = new History::HistorySet();
    // Runs from the back so that an erase does not shift the entries still to be visited. With
    // visible lines at 1 and 3, index 3 is recorded and erased first, then 1; taken back in
    // reverse order, each index is right again.
    for (size_t i = guideLines.size(); i-- > 0;) {
        Measurements::GuideLine* line = guideLines[i];
        if (line == nullptr || !line->IsVisible())
            continue;
        set->Add(new Commands::HistoryCommandGuideLine(set, Commands::HistoryCommandGuideLine::kRemoved, this, line,
                                                       static_cast<int32_t>(i)));
        // Only the pointer leaves the list. The line must stay alive, because the command just
        // recorded still refers to it.
        guideLines.erase(guideLines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    History::HistoryManager::Instance().AddSet(set);
    Repaint();
    Modified();
    ComponentsChanged();
}

void Geometry::RemoveCurrentMeasurement()
{
    const int32_t index = parameters.selectedMeasurement;
    // A selection that is out of range, as in an empty list, gives null here, so the call ends
    // with no undo step and no repaint.
    Measurements::Measurement* measurement = GetMeasurement(index);
    if (measurement == nullptr)
        return;
    auto* set = new History::HistorySet();
    set->Add(ListCommand(set, 1, this, measurement, index));
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    measurements.erase(measurements.begin() + index);
    // A pending overbite or overjet must also be forgotten when it is removed; otherwise the next
    // front pick would add its point to a measurement that is no longer listed.
    if (parameters.threePointMeasurement == measurement)
        parameters.threePointMeasurement = nullptr;
    // Selects the first remaining measurement. With an empty list 0 is out of range and
    // GetMeasurement returns null, so no special value is needed.
    parameters.selectedMeasurement = 0;
    History::HistoryManager::Instance().AddSet(set);
    ObjectsRepaint();
    Modified();
    ComponentsChanged();
}

void Geometry::RemoveVisibleMeasurements()
{
    auto* set = new History::HistorySet();
    // Back to front, as for the guide lines: with entries 0 and 2 visible and 1 hidden, 2 goes
    // first, then 0, and the hidden one ends up at 0.
    for (size_t i = measurements.size(); i-- > 0;) {
        Measurements::Measurement* measurement = measurements[i];
        if (measurement == nullptr || !measurement->IsVisible())
            continue;
        set->Add(ListCommand(set, 1, this, measurement, static_cast<int32_t>(i)));
        measurements.erase(measurements.begin() + static_cast<std::ptrdiff_t>(i));
        if (parameters.threePointMeasurement == measurement)
            parameters.threePointMeasurement = nullptr;
    }
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    parameters.selectedMeasurement = 0;
    History::HistoryManager::Instance().AddSet(set);
    ObjectsRepaint();
    Modified();
    ComponentsChanged();
}

void Geometry::RemoveCurrentPlane()
{
    const int32_t index = parameters.selectedCustomPlane;
    Measurements::CustomPlane* plane = GetCustomPlane(index);
    if (plane == nullptr)
        return;
    auto* set = new History::HistorySet();
    set->Add(new History::Measurements::HistoryCommandCustomPlane(
        set, History::Measurements::HistoryCommandCustomPlane::kRemoved, this, plane, index));
    // Both commands are built before the erase and the selection change, while the plane is still
    // at its index and the old selection still stands.
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    customPlanes.erase(customPlanes.begin() + index);
    parameters.selectedCustomPlane = 0;
    History::HistoryManager::Instance().AddSet(set);
    ObjectsRepaint();
    Modified();
    ComponentsChanged();
}

void Geometry::RemoveVisiblePlanes()
{
    auto* set = new History::HistorySet();
    // Hidden planes stay. The backward walk keeps each recorded index equal to the plane's
    // position before the first removal.
    for (size_t i = customPlanes.size(); i-- > 0;) {
        Measurements::CustomPlane* plane = customPlanes[i];
        if (plane == nullptr || !plane->IsVisible())
            continue;
        set->Add(new History::Measurements::HistoryCommandCustomPlane(
            set, History::Measurements::HistoryCommandCustomPlane::kRemoved, this, plane, static_cast<int32_t>(i)));
        customPlanes.erase(customPlanes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    parameters.selectedCustomPlane = 0;
    History::HistoryManager::Instance().AddSet(set);
    ObjectsRepaint();
    Modified();
    ComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
