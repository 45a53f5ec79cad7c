// Geometry: the teeth placed along the arch wires by their brackets (job
// kind 5), the brackets-on-wires switch and the wire direction.
#include "geometry/geometry.h"

#include "geometry/arches/arch.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/setup/toothcontacts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

constexpr double kPi = 3.14159265358979323846;
constexpr float kWireSample = 0.05f;
constexpr int kWireSamples = 30;
constexpr float kCoarseStep = 0.2f;
constexpr float kFineStep = 0.025f;
// The collision spacing of one tooth gives up beyond this extra gap, or
// beyond the two teeth's box diagonals when they are larger: a tooth moved
// that far along the wire has passed its neighbour unless it never moves.
constexpr float kMaxExtraGap = 10.0f;
// How far a wire is taken on straight beyond each of its ends.
constexpr double kWireExtension = 60.0;
// The previous width of a tooth without a width measurement.
constexpr float kUnmeasuredWidth = 2.0f;
// A tooth whose neighbour stands in it deeper than this share of the
// narrower one's width holds it: their surfaces need not cross.
constexpr float kHeldShare = 0.5f;

// A jaw's wire: its polyline and the arc length up to each point.
class Wire
{
public:
    explicit Wire(std::vector<Math::Point> points) : m_points(std::move(points))
    {
        double length = 0.0;
        for (size_t i = 0; i < m_points.size(); ++i) {
            if (i > 0)
                length += Math::Distance(m_points[i - 1], m_points[i]);
            m_along.push_back(length);
        }
    }

    double Length() const { return m_along.empty() ? 0.0 : m_along.back(); }

    // The point at arc length s and the wire angle there; false off the wire.
    // A wire shorter than its teeth goes on straight beyond its ends, as a
    // longer wire would, so that the last teeth are spaced as the others.
    bool At(double s, Math::Point& point, float& angle) const
    {
        if (m_points.size() < 2 || !(s >= -kWireExtension) || s > Length() + kWireExtension)
            return false;
        if (s < 0.0 || s > Length()) {
            const bool before = s < 0.0;
            const size_t n = m_points.size();
            const Math::Point& end = before ? m_points[0] : m_points[n - 1];
            const Math::Point& inner = before ? m_points[1] : m_points[n - 2];
            const Math::Point direction = Math::Unit(end - inner);
            point = end + direction * static_cast<float>(before ? -s : s - Length());
            // The straight part's direction, the same before and after.
            const Math::Point& start = before ? end : inner;
            const Math::Point& stop = before ? inner : end;
            const Math::Point step = stop - start;
            angle = Geometry::GetWireAngle(start - step, start, stop, stop + step, 0.5f,
                                           Math::Point(0.0f, 1.0f, 0.0f));
            return true;
        }
        size_t i = static_cast<size_t>(std::upper_bound(m_along.begin(), m_along.end(), s) - m_along.begin());
        i = std::min(std::max<size_t>(i, 1), m_points.size() - 1) - 1;
        // Step over segments of no length.
        while (i + 2 < m_points.size() && m_along[i + 1] - m_along[i] <= 0.0)
            ++i;
        const double length = m_along[i + 1] - m_along[i];
        const float fraction = length > 0.0 ? static_cast<float>((s - m_along[i]) / length) : 0.0f;
        const Math::Point& start = m_points[i];
        const Math::Point& end = m_points[i + 1];
        point = start + (end - start) * fraction;
        const Math::Point& previous = i > 0 ? m_points[i - 1] : start;
        const Math::Point& next = i + 2 < m_points.size() ? m_points[i + 2] : end;
        angle = Geometry::GetWireAngle(previous, start, end, next, fraction, Math::Point(0.0f, 1.0f, 0.0f));
        return true;
    }

private:
    std::vector<Math::Point> m_points;
    std::vector<double> m_along;
};

// The tooth's width measurement (key: its tooth index), when it has both points.
bool ToothWidth(const Geometry& document, int32_t toothIndex, float& width)
{
    const auto found = document.toothMeasurements.find(toothIndex);
    if (found == document.toothMeasurements.end())
        return false;
    const auto* measurement = dynamic_cast<const Measurements::PointToPointMeasurement*>(found->second);
    if (measurement == nullptr || measurement->data.unavailable || !measurement->data.picked[0] ||
        !measurement->data.picked[1])
        return false;
    width = Math::Distance(measurement->data.points[0].point, measurement->data.points[1].point);
    return true;
}

GeometryObject* ToothObject(const Geometry& document, int32_t toothIndex)
{
    GeometryObject* object = document.GetGeometryObjectOfTooth(toothIndex);
    return object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()) ? object : nullptr;
}

// One walk along a wire from a start position, one tooth after the other.
class WireWalk
{
public:
    WireWalk(Geometry& document, const Wire& wire, int direction, bool check, bool reset, Utils::Progress* progress,
             int& count)
        : m_document(document)
        , m_wire(wire)
        , m_direction(direction)
        , m_check(check)
        , m_reset(reset)
        , m_progress(progress)
        , m_count(count)
    {
    }

    // Places the teeth of first..last (in tooth order) from position along
    // the wire after the previous tooth (none: the first placed tooth is the
    // anchor, which keeps its stored distance with reset too, and its arc
    // position is anchorPosition). False when the walk reached the end of the wire.
    bool Walk(int32_t first, int32_t last, double& position, int32_t& previousTooth, float& previousWidth,
              double* anchorPosition = nullptr)
    {
        const bool anchorFirst = previousTooth < 0;
        for (int32_t tooth = first; tooth <= last; ++tooth) {
            const auto record = m_document.brackets.find(tooth);
            if (record == m_document.brackets.end() || !record->second.IsUsed())
                continue;
            GeometryObject* object = ToothObject(m_document, tooth);
            if (object == nullptr)
                continue;
            Brackets::Bracket& bracket = record->second;
            const bool anchor = anchorFirst && previousTooth < 0;
            float width = 0.0f;
            const bool measured = ToothWidth(m_document, tooth, width);
            float gap = bracket.settings.distanceToPrevious;
            bool store = false;
            float stored = 0.0f;
            if (gap < 0.0f || (m_reset && !anchor)) {
                if (measured) {
                    gap = anchor ? 0.7f * width : 0.7f * (width + previousWidth);
                    store = true;
                    stored = gap;
                } else {
                    gap = 1.4f;
                }
                if (m_reset && !anchor)
                    gap *= 0.3f;
            }
            // A tooth beyond the wire's end keeps its wire data.
            const double start = position;
            if (!Place(bracket, start, gap))
                return false;
            if (store)
                bracket.settings.distanceToPrevious = stored;
            bool endReached = false;
            if (m_check && previousTooth >= 0)
                endReached = Space(bracket, tooth, ToothObject(m_document, previousTooth), object, start, gap);
            position = start + m_direction * static_cast<double>(gap);
            if (anchor && anchorPosition != nullptr)
                *anchorPosition = position;
            previousTooth = tooth;
            previousWidth = measured ? width : kUnmeasuredWidth;
            if (m_check) {
                ++m_count;
                if (m_progress != nullptr)
                    m_progress->SetValue(m_count);
            }
            if (endReached)
                return false;
        }
        return true;
    }

private:
    bool Place(Brackets::Bracket& bracket, double start, float gap)
    {
        Math::Point point;
        float angle = 0.0f;
        if (!m_wire.At(start + m_direction * static_cast<double>(gap), point, angle))
            return false;
        bracket.settings.wirePoint.point = point;
        bracket.settings.wireValue = angle;
        return true;
    }

    // The two teeth's surfaces cross, or one stands inside the other (a
    // small tooth placed within its larger neighbour crosses no surface):
    // along the wire they overlap by more than half the narrower one.
    bool Colliding(GeometryObject* previous, GeometryObject* current) const
    {
        if (m_document.IsObjectsColliding(previous, current))
            return true;
        const Brackets::Bracket* a = m_document.GetBracketOfType(previous->GetTypeCode());
        const Brackets::Bracket* b = m_document.GetBracketOfType(current->GetTypeCode());
        if (a == nullptr || b == nullptr || !a->HasAllReferencePoints() || !b->HasAllReferencePoints())
            return false;
        const float narrower = std::min(Math::Distance(a->GetReferencePoint(0), a->GetReferencePoint(1)),
                                        Math::Distance(b->GetReferencePoint(0), b->GetReferencePoint(1)));
        const ToothContact contact = ToothContacts::CalculateContact(m_document, previous, previous->GetTransform(),
                                                                     current, current->GetTransform());
        return narrower > 0.0f && contact.distance < -kHeldShare * narrower;
    }

    // Widens the gap while the tooth collides with the previous one: coarse
    // steps until free, back to the last colliding gap, then fine steps.
    // Stops at the end of the wire or after the largest extra gap; true at
    // the end.
    bool Space(Brackets::Bracket& bracket, int32_t tooth, GeometryObject* previous, GeometryObject* current,
               double start, float& gap)
    {
        if (previous == nullptr || current == nullptr)
            return false;
        const float firstGap = gap;
        previous->CalculateBoundBox();
        current->CalculateBoundBox();
        const float maxExtraGap =
            std::max(kMaxExtraGap, Math::Distance(previous->GetBoundBox().min, previous->GetBoundBox().max) +
                                       Math::Distance(current->GetBoundBox().min, current->GetBoundBox().max));
        bool fine = false;
        while (Colliding(previous, current)) {
            if (gap - firstGap > maxExtraGap) {
                Log("Geometry::ThreadPutTeethOnWires tooth %d still collides after %.1f mm", tooth,
                    static_cast<double>(maxExtraGap));
                return false;
            }
            const float lastGap = gap;
            gap += fine ? kFineStep : kCoarseStep;
            if (!Place(bracket, start, gap)) {
                gap = lastGap;
                Place(bracket, start, gap);
                bracket.settings.distanceToPrevious = gap;
                Log("Geometry::ThreadPutTeethOnWires tooth %d reached the end of the wire", tooth);
                return true;
            }
            bracket.settings.distanceToPrevious = gap;
            if (!fine && !Colliding(previous, current)) {
                gap = lastGap;
                bracket.settings.distanceToPrevious = gap;
                Place(bracket, start, gap);
                fine = true;
            }
        }
        return false;
    }

    Geometry& m_document;
    const Wire& m_wire;
    int m_direction; // -1 towards the wire's start, +1 towards its end
    bool m_check;
    bool m_reset;
    Utils::Progress* m_progress; // not owned
    int& m_count;
};

// The walks along both jaws' wires.
void WalkTheWires(Geometry& document, bool check, bool reset, Utils::Progress* progress, int& count)
{
    // Each wire begins on the patient's right: the right quadrant (1x, 4x)
    // is walked towards the wire's begin, the left (2x, 3x) towards its end.
    struct Jaw
    {
        const Arches::Arch* arch;
        int32_t rightTooth; // first index of the right quadrant: 0 upper, 24 lower
        int32_t leftTooth; // of the left: 8 upper, 16 lower
    };
    for (const Jaw& jaw : {Jaw{document.upperArch.get(), 0, 8}, Jaw{document.lowerArch.get(), 24, 16}}) {
        if (jaw.arch == nullptr || !jaw.arch->HasCurrentShape())
            continue;
        const Wire wire(jaw.arch->GetWirePolyline());
        const double centre = wire.Length() * 0.5 + jaw.arch->GetOffsetAlongWire();
        double position = centre;
        int32_t previousTooth = -1;
        float previousWidth = kUnmeasuredWidth;
        WireWalk firstSide(document, wire, -1, check, reset, progress, count);
        double anchorPosition = centre;
        firstSide.Walk(jaw.rightTooth, jaw.rightTooth + 7, position, previousTooth, previousWidth, &anchorPosition);

        // The second side starts at the anchor (the first placed tooth of
        // the first side), else at the centre after the central incisor.
        int32_t anchor = -1;
        for (int32_t tooth = jaw.rightTooth; tooth <= jaw.rightTooth + 7 && anchor < 0; ++tooth) {
            const auto record = document.brackets.find(tooth);
            if (record != document.brackets.end() && record->second.IsUsed() && ToothObject(document, tooth) != nullptr)
                anchor = tooth;
        }
        if (anchor < 0)
            anchor = jaw.rightTooth;
        float anchorWidth = kUnmeasuredWidth;
        float width = 0.0f;
        if (ToothWidth(document, anchor, width))
            anchorWidth = width;
        int32_t secondPrevious = anchor;
        WireWalk secondSide(document, wire, +1, check, reset, progress, count);
        secondSide.Walk(jaw.leftTooth, jaw.leftTooth + 7, anchorPosition, secondPrevious, anchorWidth);
    }
}

} // namespace

float Geometry::GetWireAngle(const Math::Point& previous, const Math::Point& start, const Math::Point& end,
                             const Math::Point& next, float fraction, const Math::Point& up)
{
    const Math::Point current = Math::Unit(end - start);
    const Math::Point before = Math::Unit(start - previous);
    const Math::Point after = Math::Unit(next - end);
    const float length = Math::Distance(start, end);
    const auto samples = [](float distance) { return static_cast<int>(distance / kWireSample); };
    const auto blend = [&](int count, const Math::Point& beyond) {
        if (count > kWireSamples)
            return current * static_cast<float>(kWireSamples);
        return current * static_cast<float>(count) + beyond * static_cast<float>(kWireSamples - count);
    };
    Math::Point direction = current;
    direction += blend(samples((1.0f - fraction) * length), after);
    direction += blend(samples(fraction * length), before);
    direction.Normalize();
    const double a = Math::AcosClamped(direction.Dot(Math::Unit(up))) * 180.0 / kPi;
    const Math::Point side = up.Cross(Math::Point(0.0f, 0.0f, 1.0f));
    return static_cast<float>(direction.Dot(side) >= 0.0f ? 360.0 - a : a);
}

bool Geometry::RefreshTeethCollisions(bool check, bool reset, History::HistorySet* set)
{
    teethOnWireCheckCollisions = check;
    teethOnWireResetPositions = check && reset;
    teethOnWireSet = set;
    if (!check) {
        ThreadPutTeethOnWires();
        return true;
    }
    jobKind = kTeethOnWiresJob;
    jobFailed = false;
    if (m_progress != nullptr)
        m_progress->RunJob(this);
    else
        DoThreadJob();
    ObjectsRepaint();
    ComponentsChanged();
    return !jobFailed;
}

void Geometry::ThreadPutTeethOnWires()
{
    const bool check = teethOnWireCheckCollisions;
    const bool reset = teethOnWireResetPositions;
    // The collision spacing tests the teeth where the wires put them,
    // whether or not the views show them there yet.
    struct OnWires
    {
        bool& flag;
        const bool kept;
        ~OnWires() { flag = kept; }
    } onWires{parameters.bracketsOnWires, parameters.bracketsOnWires};
    if (check)
        parameters.bracketsOnWires = true;
    const int total = static_cast<int>(brackets.size()) + 1;
    Utils::Progress* progress = check ? m_progress : nullptr;
    if (progress != nullptr)
        progress->Init(0, total);
    Utils::ProgressValueGuard guard(progress, total);
    int count = 0;

    // A walk that ends by an exception part way puts every record back, and
    // with them the teeth, and leaves no undo step of its own.
    std::vector<std::pair<Brackets::Bracket*, Brackets::BracketSettings>> kept;
    kept.reserve(brackets.size());
    for (auto& entry : brackets)
        kept.emplace_back(&entry.second, entry.second.settings);
    std::unique_ptr<History::HistorySet> ownSet;
    if (check) {
        // The commands exchange the records on undo, so the set may hold
        // them before the changes.
        History::HistorySet* set = teethOnWireSet;
        if (set == nullptr) {
            ownSet = std::make_unique<History::HistorySet>();
            set = ownSet.get();
        }
        for (auto& entry : brackets) {
            entry.second.owner = this;
            entry.second.SaveUndoState(set);
        }
    }
    try {
        WalkTheWires(*this, check, reset, progress, count);
    } catch (...) {
        for (auto& [bracket, settings] : kept)
            bracket->settings = settings;
        throw;
    }
    if (ownSet)
        History::HistoryManager::Instance().AddSet(ownSet.release());
}

bool Geometry::HasPlacedFrontBracket() const
{
    for (int32_t tooth = 0; tooth <= 6; ++tooth) {
        const auto record = brackets.find(tooth);
        if (record != brackets.end() && record->second.IsUsed() && record->second.IsPlaced())
            return true;
    }
    return false;
}

int Geometry::ShowBracketsOnWires(bool on, History::HistorySet* set)
{
    if (parameters.bracketsOnWires == on)
        return 0;
    const bool own = set == nullptr;
    std::unique_ptr<History::HistorySet> ownSet(own ? new History::HistorySet() : nullptr);
    History::HistorySet* undo = own ? ownSet.get() : set;
    undo->Add(new HistoryCommandGeometry(undo, HistoryCommandGeometry::kParameters, this, &parameters));
    parameters.bracketsOnWires = on;

    const bool placed = HasPlacedFrontBracket();
    try {
        if (placed && parameters.collisionCheckPending) {
            caption = QCoreApplication::translate("Geometry", "Checking collisions\nbetween teeth").toStdWString();
            // A check that fails stays pending.
            if (RefreshTeethCollisions(true, true, undo))
                parameters.collisionCheckPending = false;
        } else if (placed) {
            RefreshTeethCollisions(false, false, nullptr);
        } else {
            teethOnWireCheckCollisions = false;
            teethOnWireResetPositions = false;
            teethOnWireSet = nullptr;
            ThreadPutTeethOnWires();
        }
    } catch (...) {
        // Run inline, the check's exception comes here: the switch is not made.
        teethOnWireSet = nullptr;
        parameters.bracketsOnWires = !on;
        throw;
    }
    teethOnWireSet = nullptr;

    if (own) {
        History::HistoryManager::Instance().AddSet(ownSet.release());
        if (parameters.automaticOcclusionUpdate)
            UpdateOcclusionNow();
        Repaint();
        ComponentsChanged();
    }
    return 1;
}

} // namespace Geometry
} // namespace Vreo
