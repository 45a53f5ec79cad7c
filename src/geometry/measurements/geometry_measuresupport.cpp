// Geometry: what the measurement classes, the analyses and their tabs ask of
// the model document: selection, guide lines, picking starts with the view
// turned to the tooth, the stepping order, suspicious superimposition points.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandguideline.h"
#include "geometry/measurements/analyse.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/measurements/symetryanalyse.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/informationbox.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;

// SelectToothMeasurement sets this mode, and PickNextTarget steps on only while it is in force.
constexpr int32_t kToothMeasurementMode = 15;
constexpr int32_t kAnalysePickingMode = 16;
constexpr int32_t kMacroPickingMode = 24;
// PickNextTarget requires this tool as well as the tooth mode, so SelectToothMeasurement sets
// both.
constexpr int32_t kToothMeasuringTool = 2;
constexpr float kPickingZoom = 0.6f;
// So small that float coordinates count as equal only when they are identical or both extremely
// close to zero.
constexpr float kAxisEpsilon = 2.220446e-16f;
// In the millimetres shown to the user. A difference of exactly 5.0 still passes without a
// message.
constexpr double kSuspiciousDistance = 5.0;

template <typename T>
T* At(const std::vector<T*>& list, int32_t index)
{
    // Any index outside the list, negative ones included, gives null, so callers can pass stored
    // or user-given indices and test only the result.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

// The camera and jaw of a tooth measurement key; false for a key the table
// does not name.
struct KeyView
{
    float x = 0.0f;
    float z = 0.0f;
    bool upper = false;
};

// Looks the key up in a table of key ranges; the first row that contains it decides. On false the
// view keeps the values it came with.
bool ViewOfToothMeasurement(int32_t k, KeyView& view)
{
    struct Row
    {
        // Both ends belong to the range. Neighbouring keys of a row differ only in z, by step
        // degrees; a step of 0 gives the whole row one view.
        int32_t first, last;
        float x, z, step;
        bool upper;
    };
    static const Row rows[] = {
        {0, 7, -30, 180, -15, true},     {8, 15, -30, 180, 15, true},     {16, 23, 210, 180, 15, false},
        {24, 31, 210, 180, -15, false},  {32, 34, -30, 112.5f, 30, true}, {35, 37, -30, 187.5f, 30, true},
        {38, 40, 210, 247.5f, -30, false}, {41, 43, 210, 172.5f, -30, false},
        {44, 44, -30, 142.5f, 0, true},  {45, 45, -30, 217.5f, 0, true},  {46, 46, 210, 217.5f, 0, false},
        {47, 47, 210, 142.5f, 0, false}, {76, 83, -70, 180, -15, true},   {84, 91, -70, 180, 15, true},
        {92, 99, 250, 180, 15, false},   {100, 107, 250, 180, -15, false}, {113, 113, -90, 180, 0, true},
        {126, 126, -90, 180, 0, true},   {114, 114, -90, 180, 0, false},  {127, 127, -90, 180, 0, false},
        {48, 49, 0, 180, 0, true},       {53, 64, 0, 180, 0, true},       {108, 112, 0, 180, 0, true},
        {120, 122, 0, 180, 0, true},     {128, 132, 0, 180, 0, true},     {50, 52, 180, 180, 0, false},
        {65, 75, 180, 180, 0, false},    {115, 119, 180, 180, 0, false},  {123, 125, 180, 180, 0, false},
        {133, 134, 180, 180, 0, false},
    };
    for (const Row& row : rows) {
        if (k >= row.first && k <= row.last) {
            view.x = row.x;
            // Key 10 lies in the row 8 to 15, so z = 180 + 15 * (10 - 8) = 210 with x = -30 and
            // the upper jaw. Key 42 gives 172.5 - 30 = 142.5 with the lower jaw.
            view.z = row.z + row.step * static_cast<float>(k - row.first);
            view.upper = row.upper;
            return true;
        }
    }
    return false;
}

} // namespace

Measurements::GuideLine* Geometry::GetGuideLine(int32_t index) const
{
    return At(guideLines, index);
}

// An index outside the list returns false before history or the model is touched.
bool Geometry::RemoveGuideLine(int32_t index)
{
    Measurements::GuideLine* line = GetGuideLine(index);
    if (line == nullptr)
        return false;
    // The command receives the line together with its index, the place it had in the list, so it
    // must be made before the erase below.
    History::HistoryManager::Instance().AddCommand(new History::Measurements::HistoryCommandGuideLine(
        nullptr, History::Measurements::HistoryCommandGuideLine::kRemoved, this, line, index));
    // Takes only the pointer out of the list. The line is not deleted here, because the history
    // command above still refers to it.
    guideLines.erase(guideLines.begin() + index);
    Repaint();
    Modified();
    ComponentsChanged();
    return true;
}

Measurements::Measurement* Geometry::GetSelectedMeasurement() const
{
    return At(measurements, parameters.selectedMeasurement);
}

Measurements::CustomPlane* Geometry::GetSelectedCustomPlane() const
{
    return At(customPlanes, parameters.selectedCustomPlane);
}

// The field must be a member of parameters, because that is the block handed to the history
// command. The index is stored without a range check; the getters above return null for one that
// does not fit.
void Geometry::SetSelectedIndex(int32_t& field, int32_t index)
{
    // Choosing the same index again adds no history entry and does not mark the model as modified.
    if (field == index)
        return;
    // Made before the assignment, so that the recorded parameters still hold the old index.
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::kParameters, this, &parameters));
    field = index;
    ObjectsRepaint();
    Modified();
    ComponentsChanged();
}

void Geometry::SetSelectedMeasurement(int32_t index)
{
    SetSelectedIndex(parameters.selectedMeasurement, index);
}

void Geometry::SetSelectedCustomPlane(int32_t index)
{
    SetSelectedIndex(parameters.selectedCustomPlane, index);
}

// Common start of the picking modes. With pSet the changes join the caller's set, and the caller
// must hand it to the history and repaint. Without pSet, record decides: true makes a set here and
// finishes the job, false changes the parameters with neither history nor repaint. The set passed
// to turnView is null in that last case.
void Geometry::StartMeasurePicking(History::HistorySet* pSet, bool record, int32_t mode,
                                   const std::function<void(History::HistorySet*)>& turnView)
{
    // Owns the set only when it was made here; set is the plain pointer used for both origins.
    std::unique_ptr<History::HistorySet> own;
    History::HistorySet* set = pSet;
    if (set == nullptr && record) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    // Must precede the clearing and the mode change below, or the points picked so far would be
    // missing from the recorded parameters.
    if (set != nullptr)
        set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    parameters.pickedPoints.clear();
    parameters.secondPickedPoints.clear();
    parameters.polygonPoints.clear();
    parameters.firstSuperimpositionPoints.clear();
    parameters.interactionMode = mode;
    // Runs while the set is still open, so that the camera and jaw changes land in the same set as
    // the parameters.
    if (turnView)
        turnView(set);
    // Only a set made here is handed over and followed by a repaint; for a caller's set this would
    // come too early, as more may be added to it.
    if (own != nullptr) {
        History::HistoryManager::Instance().AddSet(own.release());
        ObjectsRepaint();
        ComponentsChanged();
    }
}

// Turns the view to the jaw that the symmetry object names and hides the other one.
void Geometry::SetupAnalysePicking(History::HistorySet* pSet, bool record)
{
    StartMeasurePicking(pSet, record, kAnalysePickingMode, [this](History::HistorySet* set) {
        // Without a symmetry object the upper jaw is shown.
        const bool lower = symmetry != nullptr && symmetry->IsMandible();
        SetViewCamera(Math::Point(), lower ? Math::Point(180, 0, 0) : Math::Point(0, 0, 180), kPickingZoom, set);
        // The first flag is the upper jaw, the second the lower one.
        SetJawsVisibility(!lower, lower, set);
    });
}

// Starts picking for one key. With a null pSet the step gets its own history entry;
// SetCurrentAnalyse passes its set to keep everything together.
void Geometry::SelectToothMeasurement(int32_t key, History::HistorySet* pSet)
{
    display.activeTool = kToothMeasuringTool;
    StartMeasurePicking(pSet, true, kToothMeasurementMode, [this, key](History::HistorySet* set) {
        // Assigned inside the callback, thus after StartMeasurePicking has recorded the parameters
        // with the previous key.
        parameters.toothMeasurementKind = key;
        KeyView view;
        // A key without a row, such as 135, is still selected, but both jaws are hidden and the
        // camera stays where it was.
        if (!ViewOfToothMeasurement(key, view)) {
            SetJawsVisibility(false, false, set);
            return;
        }
        SetViewCamera(Math::Point(), Math::Point(view.x, 0.0f, view.z), kPickingZoom, set);
        SetJawsVisibility(view.upper, !view.upper, set);
    });
}

// Makes the analysis current and starts its picking under one history set. An index that yields no
// analysis changes nothing.
void Geometry::SetCurrentAnalyse(int32_t index)
{
    Measurements::Analyse* analysis = At(analyses, index);
    if (analysis == nullptr)
        return;
    auto* set = new History::HistorySet();
    // A symmetry analysis has its own picking mode; the others begin at the tooth measurement key
    // they report themselves.
    if (dynamic_cast<Measurements::SymetryAnalyse*>(analysis) != nullptr)
        SetupAnalysePicking(set, false);
    else
        SelectToothMeasurement(analysis->GetKindConstant(), set);
    // Must follow the calls above: they record the parameters, and the record has to hold the
    // previous analysis.
    parameters.currentAnalysis = analysis;
    // Neither call above posts a set it was given or repaints for it, so both are done here.
    History::HistoryManager::Instance().AddSet(set);
    ComponentsChanged();
    Repaint();
}

// Each of the three kinds differs only in the z angle of the camera. Other kinds return before
// points are cleared or history is written.
void Geometry::SetMeasuringSegment(int kind)
{
    float z = 0.0f;
    switch (kind) {
    case 7:
        z = -90.0f;
        break;
    case 10:
        z = 0.0f;
        break;
    case 11:
        z = 90.0f;
        break;
    default:
        return;
    }
    // Mode 0 is not the tooth measurement mode, so PickNextTarget stays idle afterwards. Both jaws
    // are shown.
    StartMeasurePicking(nullptr, true, 0, [this, z](History::HistorySet* set) {
        SetViewCamera(Math::Point(), Math::Point(90.0f, 180.0f, z), kPickingZoom, set);
        SetJawsVisibility(true, true, set);
    });
}

void Geometry::SetMacroPickingMode(History::HistorySet* pSet)
{
    // With no turnView the camera and the jaws stay as they are; only the picked points and the
    // mode change.
    StartMeasurePicking(pSet, true, kMacroPickingMode, nullptr);
}

// Fills the order in which PickNextTarget walks the keys. Each key stands here once, which matters
// because the search for the current key stops at its first place. Keys left out, such as 108 or
// 128, are not stepped to or from.
void Geometry::RebuildToothMeasurementOrder()
{
    std::vector<int32_t>& order = toothMeasurementOrder;
    order.clear();
    const auto ascending = [&order](int32_t first, int32_t last) {
        for (int32_t k = first; k <= last; ++k)
            order.push_back(k);
    };
    const auto descending = [&order](int32_t first, int32_t last) {
        // The counter has to be signed: the run 7 to 0 ends only when k reaches -1.
        for (int32_t k = first; k >= last; --k)
            order.push_back(k);
    };
    ascending(109, 118);
    order.push_back(75);
    // The direction of these runs keeps the camera turning evenly. By the view table, keys 7 to 0
    // take z from 75 to 180 and 8 to 15 go on to 285; then 23 to 16 and 24 to 31 lead the lower
    // jaw back from 285 to 75.
    descending(7, 0);
    ascending(8, 15);
    descending(23, 16);
    ascending(24, 31);
    ascending(32, 47);
    order.insert(order.end(), {49, 48, 129, 50, 51, 53, 52});
    descending(83, 76);
    order.push_back(84);
    ascending(85, 91);
    descending(99, 92);
    ascending(100, 107);
    ascending(54, 74);
}

// Moves on to the next key that the current analysis uses. Outside tooth measuring, or without an
// analysis, it does nothing.
void Geometry::PickNextTarget()
{
    const Measurements::Analyse* analysis = parameters.currentAnalysis;
    if (analysis == nullptr || display.activeTool != kToothMeasuringTool
        || parameters.interactionMode != kToothMeasurementMode)
        return;
    if (toothMeasurementOrder.empty())
        RebuildToothMeasurementOrder();
    const std::vector<int32_t>& order = toothMeasurementOrder;
    const auto at = std::find(order.begin(), order.end(), parameters.toothMeasurementKind);
    // A key that is not in the order has no successor, so the selection stays.
    if (at == order.end())
        return;
    size_t index = static_cast<size_t>(at - order.begin());
    for (size_t step = 0; step < 2 * order.size(); ++step) {
        // Wraps at the end: after 74, the last entry, comes 109, the first. The current key itself
        // turns up at the end of a round, so an analysis that uses no other key starts picking it
        // again.
        index = (index + 1) % order.size();
        if (analysis->UsesToothMeasurement(order[index])) {
            SelectToothMeasurement(order[index], nullptr);
            return;
        }
    }
}

// Compares the distance between the two newest points of one side with the distance between their
// partners on the other side, and warns when they differ too much. thisSide tells which side has
// just received a point.
void Geometry::CheckSuspiciousPoints(bool thisSide)
{
    const std::vector<Math::GeometryObjectPoint>& mine = parameters.firstSuperimpositionPoints;
    const std::vector<Math::GeometryObjectPoint>& other = parameters.secondSuperimpositionPoints;
    const size_t c1 = mine.size();
    const size_t c2 = other.size();
    if (c1 < 2 || c2 < 2)
        return;
    // The newest point needs a partner with the same number. With 4 points here and 3 on the other
    // side, a check for this side waits until the fourth partner is picked.
    if (thisSide ? c2 < c1 : c1 < c2)
        return;
    // Zero-based index of the newest point. With c1 = 3, c2 = 5 and thisSide set, k is 2 and the
    // points at indices 1 and 2 are compared, shown to the user as points 2 and 3.
    const size_t k = (thisSide ? c1 : c2) - 1;
    Math::Point a;
    Math::Point b;
    // If either point cannot be resolved on the model there is no distance to compare, and no
    // message appears.
    if (!GetObjectPoint(mine[k - 1], a) || !GetObjectPoint(mine[k], b))
        return;
    const auto distance = [](const Math::Point& p, const Math::Point& q) {
        const double dx = static_cast<double>(p.x) - q.x;
        const double dy = static_cast<double>(p.y) - q.y;
        const double dz = static_cast<double>(p.z) - q.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    const double d1 = distance(a, b);
    // The other side is taken from its stored coordinates, while this side went through
    // GetObjectPoint. Only lengths are compared, so the two sides need not lie in the same
    // position.
    const double d2 = distance(other[k - 1].point, other[k].point);
    if (std::fabs(d1 - d2) <= kSuspiciousDistance)
        return;
    // The macro only marks the texts for extraction; the translation happens in the translate call
    // below, whose context must match the one given here.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("Geometry", "Distance between point %1 and %2 is\n    %3 mm on first compared study\n    %4 mm "
                                      "on second compared study\n\nPlease check if points are picked correctly"),
        QT_TRANSLATE_NOOP("Geometry", "Distance between point %1 and %2 is\n    %3 mm on Vreo model\n    %4 mm on volume "
                                      "data (DICOM files)\n\nPlease check if points are picked correctly")};
    const char* text = texts[studyFields.comparisonMark ? 0 : 1];
    // Each arg call fills the lowest numbered place marker still left, so the calls must stay in
    // the order of %1 to %4.
    ShowInformation(QCoreApplication::translate("Geometry", "Suspicious points"),
                    QCoreApplication::translate("Geometry", text)
                        .arg(k)
                        .arg(k + 1)
                        .arg(d1, 0, 'f', 2)
                        .arg(d2, 0, 'f', 2));
}

// Stretches the line through p and q, seen in the xy plane, until both ends lie on the border of
// the bounding box. The z values are not touched.
void Geometry::CalculateAxisEnds(Math::Point& p, Math::Point& q) const
{
    int count = 0;
    const Math::Box box = GetBoundBoxOfCodeRange(0u, 0xFFFFFFFEu, count);
    const float xmin = box.min.x;
    const float xmax = box.max.x;
    const float ymin = box.min.y;
    const float ymax = box.max.y;
    // Handles horizontal lines and also coinciding points. Together with the vertical case below
    // it ensures that the slope is neither infinite nor zero, as the code further down divides by
    // both the x difference and a.
    if (std::fabs(q.y - p.y) < kAxisEpsilon) {
        p.x = xmin;
        q.x = xmax;
        return;
    }
    if (std::fabs(q.x - p.x) < kAxisEpsilon) {
        p.y = ymin;
        q.y = ymax;
        return;
    }
    const float a = (q.y - p.y) / (q.x - p.x);
    const float b = p.y - a * p.x;
    const auto inY = [&](float y) { return y >= ymin && y <= ymax; };
    const auto inX = [&](float x) { return x >= xmin && x <= xmax; };
    // The first candidate on the rectangle that fits; false when none does.
    const auto place = [&](Math::Point& end, float xEnd, float yFirst, float ySecond) {
        // The left or right side is tried first, then the two horizontal sides in the order given
        // by the caller.
        if (inY(a * xEnd + b)) {
            end.x = xEnd;
            end.y = a * xEnd + b;
        } else if (inX((yFirst - b) / a)) {
            end.x = (yFirst - b) / a;
            end.y = yFirst;
        } else if (inX((ySecond - b) / a)) {
            end.x = (ySecond - b) / a;
            end.y = ySecond;
        } else {
            return false;
        }
        return true;
    };
    // For a box from -10 to 10 both ways and the line y = 2x, x = -10 gives y = -20, which is
    // outside, so p becomes (-5, -10) by way of ymin, and q becomes (5, 10) by way of ymax. A line
    // that misses the box leaves both points unchanged.
    if (place(p, xmin, ymin, ymax))
        place(q, xmax, ymax, ymin);
}


// Returns the first plane in list order that carries the flag, or null. The value of which must be
// 0, 1 or 2, as it indexes the flags unchecked.
Measurements::CustomPlane* Geometry::FirstPlaneOfProjection(int which) const
{
    for (Measurements::CustomPlane* plane : customPlanes) {
        if (plane != nullptr && plane->data.projection[which] != 0)
            return plane;
    }
    return nullptr;
}

Measurements::CustomPlane* Geometry::GetFirstProjectionPlane() const
{
    return FirstPlaneOfProjection(0);
}

Measurements::CustomPlane* Geometry::GetSecondProjectionPlane() const
{
    return FirstPlaneOfProjection(1);
}

Measurements::CustomPlane* Geometry::GetThirdProjectionPlane() const
{
    return FirstPlaneOfProjection(2);
}

bool Geometry::IsCustomPlanePresent(const Measurements::CustomPlane* plane) const
{
    // Compares addresses only and does not read through the pointer.
    return plane != nullptr && std::find(customPlanes.begin(), customPlanes.end(), plane) != customPlanes.end();
}

// Extends the three picked points by the four corners of a rectangle in their plane, large enough
// for the nearby jaw geometry. The axes are built first, then the vertices are measured along
// them.
void Geometry::CalculatePlaneExtents()
{
    std::vector<Math::Point>& points = parameters.pickedPoints;
    if (points.size() < 3)
        return;
    using Types = GeometryObjectTypes;
    const auto isJawObject = [](const GeometryObject* object) {
        return object != nullptr && static_cast<uint32_t>(object->GetTypeCode()) < 0x20000u;
    };
    // Noted per jaw, because a jaw that has teeth is measured by its teeth alone, while one
    // without teeth is measured by its other objects.
    bool upperTeeth = false;
    bool lowerTeeth = false;
    for (const GeometryObject* object : objects) {
        if (!isJawObject(object) || !Types::IsTooth(object->GetTypeCode()))
            continue;
        if (Types::IsMaxilla(object->GetTypeCode()))
            upperTeeth = true;
        else if (Types::IsMandible(object->GetTypeCode()))
            lowerTeeth = true;
    }

    // The centre of the three points is the origin of both rectangle axes and of the signed
    // distances.
    const Math::Point h = (points[0] + points[1] + points[2]) / 3.0f;
    Math::Plane d;
    d.SetFromPoints(points[0], points[1], points[2]);
    const auto unit = [](const Math::Plane& plane) {
        Math::Point n(static_cast<float>(plane.a), static_cast<float>(plane.b), static_cast<float>(plane.c));
        n.Normalize();
        return n;
    };
    const Math::Point nd = unit(d);
    Math::Plane e;
    // This plane contains the normal of d and the far point dropped onto d, so it stands upright
    // on d. Its normal ne therefore lies within d and gives the first axis of the rectangle.
    e.SetFromPoints(h, h + nd, d.ProjectPoint(Math::Point(0.0f, -1000.0f, 0.0f)));
    const Math::Point ne = unit(e);
    Math::Plane f;
    // The cross product is perpendicular to both ne and nd, which makes nf the second axis within
    // d.
    f.Set(h, ne.Cross(nd));
    const Math::Point nf = unit(f);
    const auto signedDistance = [](const Math::Plane& plane, const Math::Point& p) {
        const double distance = plane.GetDistance(p);
        // The side test supplies the sign, so the minimum and maximum below can grow in both
        // directions from the centre.
        return static_cast<float>(plane.IsOnPositiveSide(p, Math::Plane::kSideTolerance) ? distance : -distance);
    };

    // Starting at zero keeps the centre inside the rectangle even if all vertices lie on one side
    // of it. With no vertex in reach, the margin below still leaves a square of 2 by 2.
    float eLow = 0.0f;
    float eHigh = 0.0f;
    float fLow = 0.0f;
    float fHigh = 0.0f;
    for (const GeometryObject* object : objects) {
        if (!isJawObject(object) || object->vertices == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        const bool upper = Types::IsMaxilla(code);
        if (!upper && !Types::IsMandible(code))
            continue;
        if ((upper ? upperTeeth : lowerTeeth) && !Types::IsTooth(code))
            continue;
        // The slab height of the vertex's own jaw limits how far from the plane it may lie and
        // still count.
        const float reach = upper ? parameters.upperSlabHeight : parameters.lowerSlabHeight;
        const Math::Matrix world = GetGeometryObjectMatrix(code);
        for (uint32_t i = 0; i < object->vertexCount; ++i) {
            const Math::Point v = object->vertices[i].position.Transform(world);
            if (d.GetDistance(v) > reach)
                continue;
            const float de = signedDistance(e, v);
            const float df = signedDistance(f, v);
            eLow = std::min(eLow, de);
            eHigh = std::max(eHigh, de);
            fLow = std::min(fLow, df);
            fHigh = std::max(fHigh, df);
        }
    }
    // A margin of one unit on each side: a range of -20 to 25 becomes -21 to 26.
    eLow -= 1.0f;
    eHigh += 1.0f;
    fLow -= 1.0f;
    fHigh += 1.0f;
    // Drops corners left by an earlier call, so that repeated calls still end with seven points:
    // three picked and four corners.
    points.resize(3);
    // The corners go round the rectangle, each differing from the one before in a single axis;
    // another order would make the outline cross itself.
    points.push_back(h + nf * fLow + ne * eLow);
    points.push_back(h + nf * fLow + ne * eHigh);
    points.push_back(h + nf * fHigh + ne * eHigh);
    points.push_back(h + nf * fHigh + ne * eLow);
}

} // namespace Geometry
} // namespace Vreo
