// Geometry: the tooth measurements made on first use of their key, the PAR
// segments between neighbouring tooth widths, the projection planes and the
// sections through overbite and overjet measurements.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "geometry/history/historycommandcustomplane.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/subjectdatacommand.h"
#include "geometry/measurements/automatictoothmeasurements.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/measurements/toothmeasurementmode.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/log.h"

#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using Measurements::PointToPointMeasurement;

constexpr float kSectionZoom = 0.6f;

bool KeyIn(int32_t key, std::initializer_list<int32_t> keys)
{
    for (int32_t k : keys)
        if (k == key)
            return true;
    return false;
}

// The measurement a key makes: the table of the tooth measurement keys.
Measurements::Measurement* MakeToothMeasurement(Geometry* owner, int32_t key)
{
    // These two keys are settled before the mode lookup, as their class takes a fixed number
    // instead of a projection mode.
    if (key == 52)
        return new (std::nothrow) Measurements::PointToPTPMeasurement(owner, 50);
    if (key == 53)
        return new (std::nothrow) Measurements::PointToPTPMeasurement(owner, 49);
    const int32_t mode = ToothMeasurementProjectionMode(static_cast<uint32_t>(key));
    if (KeyIn(key, {111, 112, 115, 116}))
        return new (std::nothrow) Measurements::PointToLineMeasurement(owner, mode);
    if (key == 126 || key == 127)
        return new (std::nothrow) Measurements::ReferencePointMeasurement(owner, mode);
    // Whatever key is not named above becomes a point-to-point measurement, so this function
    // returns null only when memory runs out.
    return new (std::nothrow) PointToPointMeasurement(owner, mode);
}

// Neighbouring teeth of each PAR segment, first molar to first molar.
struct ParSegment
{
    // a and b are the keys of two tooth width measurements; key is that of the segment made
    // between them.
    int32_t a;
    int32_t b;
    int32_t key;
};
// Each jaw is one chain of eleven segments. The rows {8, 0, 59} and {24, 16, 70} join its two
// halves, whose width keys count outwards from the middle.
const ParSegment kParSegments[] = {
    {4, 5, 54},    {3, 4, 55},    {2, 3, 56},    {1, 2, 57},    {0, 1, 58},    {8, 0, 59},
    {8, 9, 60},    {9, 10, 61},   {10, 11, 62},  {11, 12, 63},  {12, 13, 64},  {20, 21, 65},
    {19, 20, 66},  {18, 19, 67},  {17, 18, 68},  {16, 17, 69},  {24, 16, 70},  {24, 25, 71},
    {25, 26, 72},  {26, 27, 73},  {27, 28, 74},  {28, 29, 75},
};

// The teeth each neighbour, next-but-one and cross-arch key measures between,
// as FDI numbers.
struct NeighbourPair
{
    int32_t key;
    int32_t first;
    int32_t second;
};
// The order within a pair matters: first is bound to point 0 of the measurement and second to
// point 1.
const NeighbourPair kNeighbourTeethPairs[] = {
    {32, 15, 16},  {33, 13, 14},  {34, 11, 12},  {35, 21, 22},  {36, 23, 24},  {37, 25, 26},  {38, 35, 36},
    {39, 33, 34},  {40, 31, 32},  {41, 41, 42},  {42, 43, 44},  {43, 45, 46},  {44, 13, 15},  {45, 23, 25},
    {46, 33, 35},  {47, 43, 45},  {48, 16, 26},  {49, 14, 24},  {50, 34, 44},  {51, 36, 46},  {54, 15, 16},
    {55, 14, 15},  {56, 13, 14},  {57, 12, 13},  {58, 11, 12},  {59, 21, 11},  {60, 21, 22},  {61, 22, 23},
    {62, 23, 24},  {63, 24, 25},  {64, 25, 26},  {65, 35, 36},  {66, 34, 35},  {67, 33, 34},  {68, 32, 33},
    {69, 31, 32},  {70, 41, 31},  {71, 41, 42},  {72, 42, 43},  {73, 43, 44},  {74, 44, 45},  {75, 45, 46},
    {121, 13, 23}, {122, 16, 26}, {124, 33, 43}, {125, 36, 46},
};

// Type code of the tooth object of an FDI number.
int32_t TypeOfFdi(int32_t fdi)
{
    // Numbers from 31 up get 256 added before the shift: 16 gives 16 * 256 = 4096, while 36 gives
    // (36 + 256) * 256 = 74752.
    return fdi >= 31 ? (fdi + 256) << 8 : fdi << 8;
}

// No root is taken, since the results are only compared with each other and the order stays the
// same.
double SquaredDistance(const Math::Point& p, const Math::Point& q)
{
    const double dx = static_cast<double>(p.x) - q.x;
    const double dy = static_cast<double>(p.y) - q.y;
    const double dz = static_cast<double>(p.z) - q.z;
    return dx * dx + dy * dy + dz * dz;
}

// The n-th measurement of the kind (0 the first) and its place in the list.
template <typename Kind>
Kind* NthOfKind(const std::vector<Measurements::Measurement*>& list, int n, int32_t& position)
{
    int seen = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        auto* measurement = dynamic_cast<Kind*>(list[i]);
        if (measurement == nullptr)
            continue;
        // Only measurements of the kind are counted, while position is the index in the whole
        // list. For the kinds A, B, A and n = 1, the second A is found at position 2. If there are
        // too few, position is left alone.
        if (seen++ == n) {
            position = static_cast<int32_t>(i);
            return measurement;
        }
    }
    return nullptr;
}

// The point a section goes through: the first picked point of an available
// measurement; null for none.
template <class Kind>
const Math::GeometryObjectPoint* SectionPoint(const Kind* measurement)
{
    // The second point is not looked at, so a half-picked measurement can already give a section.
    if (measurement == nullptr || measurement->data.unavailable || !measurement->data.picked[0])
        return nullptr;
    return &measurement->data.points[0];
}

} // namespace

// Returns the measurement of a key and makes it on first use, so even a mere query can add to
// toothMeasurements. Code that only wants to look must search the map itself, as the PAR and
// neighbour functions below do.
Measurements::Measurement* Geometry::GetToothMeasurement(int32_t key)
{
    const auto found = toothMeasurements.find(key);
    if (found != toothMeasurements.end())
        return found->second;
    if (key == 128 || key == 129) {
        // Made together with the other automatic tooth measurements.
        AddAutomaticToothMeasurements(*this);
        // The map has to be searched again, as the call above is what may have filled it. The
        // result is null if the key is still absent.
        const auto made = toothMeasurements.find(key);
        return made != toothMeasurements.end() ? made->second : nullptr;
    }
    Measurements::Measurement* measurement = MakeToothMeasurement(this, key);
    if (measurement == nullptr) {
        Log("Geometry::GetToothMeasurement Memory error");
        return nullptr;
    }
    // Stored only on success, so a failed allocation is tried again at the next request.
    toothMeasurements[key] = measurement;
    return measurement;
}

// Puts the point into the first free slot of the measurement. When both are taken, the point is
// ignored and nothing is recorded.
void Geometry::SetNextMeasurementPoint(PointToPointMeasurement& measurement, const Math::GeometryObjectPoint& point,
                                       History::HistorySet* pSet)
{
    Measurements::PointToPointMeasurementData& data = measurement.data;
    const int slot = !data.picked[0] ? 0 : (!data.picked[1] ? 1 : -1);
    if (slot < 0)
        return;
    // Built before the slot is filled, so that it is given the measurement in its old state.
    auto* command = new SubjectDataCommand<PointToPointMeasurement>(pSet, this, &measurement);
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    data.points[slot] = point;
    data.picked[slot] = true;
    Modified();
    ComponentsChanged();
    ObjectsRepaint();
}

void Geometry::CalculateParIndexSegmentsFromTeethMeasurements(History::HistorySet* pSet)
{
    // The setting switches off the whole calculation; segments that exist already stay as they
    // are.
    if (!ApplicationSettings::Settings::GetInstance()->CreateParIndexSegments)
        return;
    for (const ParSegment& segment : kParSegments)
        CalculateParIndexSegmentFromTeethMeasurements(segment.a, segment.b, segment.key, pSet);
}

// Joins two neighbouring tooth widths by the shortest of the four links between their end points.
// Nothing is filled in unless both widths are complete.
void Geometry::CalculateParIndexSegmentFromTeethMeasurements(int32_t a, int32_t b, int32_t key,
                                                             History::HistorySet* pSet)
{
    // Made on first use; a segment picked by hand is kept.
    auto* segment = dynamic_cast<PointToPointMeasurement*>(GetToothMeasurement(key));
    if (segment == nullptr || segment->data.picked[0] || segment->data.picked[1])
        return;
    // Searches the map instead of calling GetToothMeasurement, so a tooth not yet measured does
    // not get an empty measurement. A width with only one point counts as missing.
    const auto width = [this](int32_t tooth) -> const PointToPointMeasurement* {
        const auto entry = toothMeasurements.find(tooth);
        if (entry == toothMeasurements.end())
            return nullptr;
        const auto* measurement = dynamic_cast<const PointToPointMeasurement*>(entry->second);
        if (measurement == nullptr || !measurement->data.picked[0] || !measurement->data.picked[1])
            return nullptr;
        return measurement;
    };
    const PointToPointMeasurement* first = width(a);
    const PointToPointMeasurement* second = width(b);
    if (first == nullptr || second == nullptr)
        return;
    // The stored points decide, whether or not their objects are there:
    // (a0, b0), (a0, b1), (a1, b0), (a1, b1), the first of the closest.
    const Math::Point pa[2] = {first->data.points[0].point, first->data.points[1].point};
    const Math::Point pb[2] = {second->data.points[0].point, second->data.points[1].point};
    int bestA = 0;
    int bestB = 0;
    // Example along one axis: with a from 0 to 7 and b from 7.5 to 14, the squares are 56.25, 196,
    // 0.25 and 49, so the link runs from a1 to b0, the ends that face each other.
    double best = SquaredDistance(pa[0], pb[0]);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const double d = SquaredDistance(pa[i], pb[j]);
            // The strict comparison keeps the earlier pair when two are equally close.
            if (d < best) {
                best = d;
                bestA = i;
                bestB = j;
            }
        }
    }
    // Both slots were found empty above, so this call fills slot 0 with the point of a and the
    // next one slot 1 with that of b.
    SetNextMeasurementPoint(*segment, first->data.points[bestA], pSet);
    SetNextMeasurementPoint(*segment, second->data.points[bestB], pSet);
}

// Binds the existing neighbour measurements to the tooth objects of their pair. Keys that have no
// measurement yet are passed over, not created.
void Geometry::InitNeighbourTeethPairs(History::HistorySet* pSet)
{
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        // Without a caller's set one is made here, and pSet is pointed at it, so the loop need not
        // distinguish the two cases.
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    for (const NeighbourPair& pair : kNeighbourTeethPairs) {
        const auto found = toothMeasurements.find(pair.key);
        if (found == toothMeasurements.end())
            continue;
        auto* measurement = dynamic_cast<PointToPointMeasurement*>(found->second);
        if (measurement == nullptr)
            continue;
        // A measurement bound to its teeth already changes nothing.
        const Math::GeometryObjectPoint* points = measurement->data.points;
        if (points[0].objectType == TypeOfFdi(pair.first) && points[0].faceIndex == 0 &&
            points[1].objectType == TypeOfFdi(pair.second) && points[1].faceIndex == 0)
            continue;
        // Has to come before SetObjects, which changes the measurement being recorded.
        pSet->Add(new SubjectDataCommand<PointToPointMeasurement>(pSet, this, measurement));
        measurement->SetObjects(TypeOfFdi(pair.first), TypeOfFdi(pair.second));
    }
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
}

// Gives each of the three projection flags to the plane at the wanted index and takes it from the
// others. With 2, -1 and 0, plane 2 gets the first flag, plane 0 the third, and the second is
// cleared everywhere, as no plane has index -1.
void Geometry::SetProjectionPlanes(int32_t first, int32_t second, int32_t third)
{
    auto set = std::make_unique<History::HistorySet>();
    const int32_t wanted[3] = {first, second, third};
    for (size_t j = 0; j < customPlanes.size(); ++j) {
        Measurements::CustomPlane* plane = customPlanes[j];
        if (plane == nullptr)
            continue;
        bool recorded = false;
        for (int m = 0; m < 3; ++m) {
            const bool on = static_cast<int32_t>(j) == wanted[m];
            if ((plane->data.projection[m] != 0) == on)
                continue;
            // One command per plane, made before its first flag changes. A second command after
            // that would record a half-changed state.
            if (!recorded) {
                set->Add(new History::Measurements::HistoryCommandCustomPlane(
                    set.get(), History::Measurements::HistoryCommandCustomPlane::kState, this, plane));
                recorded = true;
            }
            plane->data.projection[m] = on ? 1 : 0;
        }
    }
    // If all flags already stood as wanted, no history entry appears and the model is not marked
    // as modified.
    if (set->IsEmpty())
        return;
    History::HistoryManager::Instance().AddSet(set.release());
    Modified();
    ComponentsChanged();
    Repaint();
}

// n counts the overbite measurements from 0. If there is no such measurement, or its first point
// is unavailable, the view stays as it is.
void Geometry::ShowOverbiteSection(int n)
{
    int32_t position = 0;
    if (const auto* point = SectionPoint(NthOfKind<Measurements::OverbiteMeasurement>(measurements, n, position)))
        ShowSectionThrough(*point, position);
}

// Works like ShowOverbiteSection, but counts the overjet measurements only.
void Geometry::ShowOverjetSection(int n)
{
    int32_t position = 0;
    if (const auto* point = SectionPoint(NthOfKind<Measurements::OverjetMeasurement>(measurements, n, position)))
        ShowSectionThrough(*point, position);
}

void Geometry::ShowMeasurementSection()
{
    const Measurements::Measurement* selected = GetSelectedMeasurement();
    // The selection may be null or of another kind; the cast then gives null, which SectionPoint
    // accepts, and the overjet kind is tried next.
    const Math::GeometryObjectPoint* point =
        SectionPoint(dynamic_cast<const Measurements::OverbiteMeasurement*>(selected));
    if (point == nullptr)
        point = SectionPoint(dynamic_cast<const Measurements::OverjetMeasurement*>(selected));
    if (point != nullptr)
        ShowSectionThrough(*point, parameters.selectedMeasurement);
}

void Geometry::ShowSectionThrough(const Math::GeometryObjectPoint& point, int32_t measurementIndex)
{
    Math::Point p;
    // Checked first, so that a point that cannot be resolved leaves the selection, view and
    // history untouched.
    if (!GetObjectPoint(point, p))
        return;
    auto* set = new History::HistorySet();
    // Records the parameters before the selection changes. The steps that follow add to the same
    // set, which makes the section a single history entry.
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    parameters.selectedMeasurement = measurementIndex;
    ReplaceGeometryObjects(set, true);
    SetViewCamera(Math::Point(), Math::Point(90.0f, 180.0f, -90.0f), kSectionZoom, set);
    SetJawsVisibility(true, true, set);
    // The three points span the plane through p along the y and z directions, so x is constant on
    // it: p = (12, 5, 3) cuts the model at x = 12.
    SectionByPoints(p, p + Math::Point(0.0f, 1.0f, 0.0f), p + Math::Point(0.0f, 0.0f, 1.0f), set);
    History::HistoryManager::Instance().AddSet(set);
    Repaint();
    ComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
