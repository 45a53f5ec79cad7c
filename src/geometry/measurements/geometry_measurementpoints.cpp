// Geometry: replacing one point of a measurement, recording a measurement's
// state, and the measurement point drags.
#include "geometry/geometry.h"

#include "geometry/history/historycommandmeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

namespace Commands = History::Measurements;
namespace Kinds = Measurements;

// The value drag.pointTarget must have before MovePointInSpace moves a point.
constexpr int32_t kMeasurementPoint = 1;

// Pairs a measurement class with its undo command class, as types only. An empty value of it is
// passed to the visiting function, which reads the command type back with decltype.
template <typename Subject, typename Command>
struct Kind
{
    using SubjectType = Subject;
    using CommandType = Command;
};

// Tries the listed kinds in order and calls the function at most once, for the first cast that
// succeeds. A null measurement fails each cast and gives false. The if constexpr is needed because
// the recursion could not be instantiated with no kind left.
template <typename F, typename First, typename... Rest>
bool VisitKinds(Measurements::Measurement* measurement, F&& function)
{
    if (auto* subject = dynamic_cast<typename First::SubjectType*>(measurement)) {
        function(*subject, First());
        return true;
    }
    if constexpr (sizeof...(Rest) > 0)
        return VisitKinds<F, Rest...>(measurement, std::forward<F>(function));
    return false;
}

// Calls the function with the measurement as its own kind and that kind's
// command; false for a measurement without a point record here.
template <typename F>
bool VisitMeasurement(Measurements::Measurement* measurement, F&& function)
{
    // The function is instantiated for each kind listed, so a kind added here needs a data record
    // with points, placed flags and a visible flag, and a command with kState.
    return VisitKinds<F, Kind<Kinds::PointToPointMeasurement, Commands::HistoryCommandPointToPointMeasurement>,
                      Kind<Kinds::AngleMeasurement, Commands::HistoryCommandAngleMeasurement>,
                      Kind<Kinds::OverbiteMeasurement, Commands::HistoryCommandOverbiteMeasurement>,
                      Kind<Kinds::OverjetMeasurement, Commands::HistoryCommandOverjetMeasurement>,
                      Kind<Kinds::PointToPlaneMeasurement, Commands::HistoryCommandPointToPlaneMeasurement>,
                      Kind<Kinds::ReferencePointMeasurement, Commands::HistoryCommandReferencePointMeasurement>,
                      Kind<Kinds::SegmentMeasurement, Commands::HistoryCommandSegmentMeasurement>,
                      Kind<Kinds::SegmentAreaMeasurement, Commands::HistoryCommandSegmentAreaMeasurement>>(
        measurement, std::forward<F>(function));
}

Math::GeometryObjectPoint& PointOf(Math::GeometryObjectPoint& point)
{
    return point;
}

// Together with the overload above, this lets one lambda handle both point layouts. It returns a
// reference, so a write reaches the record itself.
Math::GeometryObjectPoint& PointOf(Kinds::ListedPoint& point)
{
    return point.point;
}

// Whether point i of a measurement's record is placed.
template <typename Data>
bool IsPlaced(const Data& data, size_t i)
{
    // A listed point carries its own flag; the other records keep a picked array beside the
    // points, under the same index.
    if constexpr (std::is_same_v<std::decay_t<decltype(data.points[0])>, Kinds::ListedPoint>)
        return data.points[i].picked;
    else
        return data.picked[i];
}

} // namespace

Measurements::Measurement* Geometry::GetMeasurement(int32_t list) const
{
    if (list < 0 || static_cast<size_t>(list) >= measurements.size())
        return nullptr;
    return measurements[static_cast<size_t>(list)];
}

// Returns a pointer into the measurement's own record, or null for a bad list or point index.
// Whether the point is placed is not checked.
Math::GeometryObjectPoint* Geometry::GetMeasurementPoint(int32_t list, int32_t index) const
{
    Math::GeometryObjectPoint* found = nullptr;
    VisitMeasurement(GetMeasurement(list), [&](auto& subject, auto) {
        auto& points = subject.data.points;
        if (index >= 0 && static_cast<size_t>(index) < std::size(points))
            found = &PointOf(points[static_cast<size_t>(index)]);
    });
    return found;
}

// Overwrites the point and nothing else: no undo step, no placed flag, no repaint. A caller that
// needs undo records first, as MoveMeasurementPoint does.
bool Geometry::SetMeasurementPoint(int32_t list, int32_t index, const Math::GeometryObjectPoint& point)
{
    Math::GeometryObjectPoint* target = GetMeasurementPoint(list, index);
    if (target == nullptr)
        return false;
    *target = point;
    return true;
}

// Has to run before the change it is to undo, since the command is built from the data as it
// stands. Without a set the command becomes its own undo step.
bool Geometry::RecordMeasurement(int32_t list, History::HistorySet* pSet)
{
    return VisitMeasurement(GetMeasurement(list), [&](auto& subject, auto kind) {
        using Command = typename decltype(kind)::CommandType;
        auto* command = new Command(pSet, Command::kState, this, &subject, &subject.data);
        if (pSet != nullptr)
            pSet->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    });
}

int32_t Geometry::PickMeasurementPoint(Measurements::Measurement* measurement, float x, float y,
                                       const Math::Matrix& view, bool record)
{
    int32_t hit = -1;
    VisitMeasurement(measurement, [&](auto& subject, auto kind) {
        if (!subject.data.visible)
            return;
        std::vector<Math::GeometryObjectPoint> points;
        // std::vector<bool> packs its bits and has no bool array to pass on, hence the plain
        // array.
        std::unique_ptr<bool[]> placed(new bool[std::size(subject.data.points)]);
        for (size_t i = 0; i < std::size(subject.data.points); ++i) {
            points.push_back(PointOf(subject.data.points[i]));
            placed[i] = IsPlaced(subject.data, i);
        }
        hit = PickPlacedPoint(points.data(), placed.get(), points.size(), x, y, view);
        // A miss records nothing, so a press beside the points adds no undo step.
        if (hit >= 0 && record) {
            using Command = typename decltype(kind)::CommandType;
            History::HistoryManager::Instance().AddCommand(
                new Command(nullptr, Command::kState, this, &subject, &subject.data));
        }
    });
    return hit;
}

bool Geometry::MoveMeasurementPoint(const Math::GeometryObjectPoint& point)
{
    // Checked before recording, so a drag whose indices no longer fit adds no undo step.
    if (GetMeasurementPoint(drag.pointList, drag.pointIndex) == nullptr)
        return false;
    // The first change of the press records the measurement: one drag, one step.
    if (!drag.pointRecorded)
        drag.pointRecorded = RecordMeasurement(drag.pointList, GetPendingSet());
    return SetMeasurementPoint(drag.pointList, drag.pointIndex, point);
}

bool Geometry::MovePointInSpace(const Math::Point& point)
{
    if (!IsMeasurementsShown(0) || drag.pointTarget != kMeasurementPoint)
        return false;
    Math::GeometryObjectPoint inSpace;
    inSpace.point = point;
    // The point lies on no object, so it carries the code for no type.
    inSpace.objectType = GeometryObjectTypes::NoTypeCode();
    if (!MoveMeasurementPoint(inSpace))
        return false;
    Repaint();
    return true;
}

} // namespace Geometry
} // namespace Vreo
