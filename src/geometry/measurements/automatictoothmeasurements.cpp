// The automatic tooth measurements: cusp and fissure points found on the
// tooth meshes inside planes built from the bracket records' points.
#include "geometry/measurements/automatictoothmeasurements.h"

#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"
#include "scene/meshvertex.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

using Math::Plane;
using Math::Point;

// Tooth 16, 13, 26, 23, 36, 46: the code of its object and its tooth index.
enum Tooth { k16, k13, k26, k23, k36, k46, kTeeth };
const int32_t kToothCodes[kTeeth] = {0x1000, 0x0D00, 0x1A00, 0x1700, 0x12400, 0x12E00};
const int32_t kToothIndices[kTeeth] = {5, 2, 13, 10, 21, 29};

Plane Through(const Point& p, const Point& normal)
{
    Plane plane;
    plane.Set(p, normal);
    return plane;
}

// The bounds of a block of vertices; vertices with a NaN co-ordinate are
// left out (no search takes them).
struct Box
{
    double lo[3] = {kInf, kInf, kInf};
    double hi[3] = {-kInf, -kInf, -kInf};
    static constexpr double kInf = std::numeric_limits<double>::infinity();

    void Add(const Point& p)
    {
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            if (c[k] < lo[k])
                lo[k] = c[k];
            if (c[k] > hi[k])
                hi[k] = c[k];
        }
    }
};

// A plane's side test with its normal length kept: the answer of
// Plane::IsOnPositiveSide with the tolerance, reached without the division
// where the sign already tells.
struct SideTest
{
    explicit SideTest(const Plane& plane)
        : a(plane.a), b(plane.b), c(plane.c), d(plane.d), length(std::sqrt(a * a + b * b + c * c))
    {
        // Below it the quotient lies far under the tolerance; a vanishing
        // normal compares the value itself, a tiny one always divides.
        if (length == 0.0)
            surelyOutside = -Plane::kSideTolerance;
        else if (length < 1e-100)
            surelyOutside = -std::numeric_limits<double>::infinity();
        else
            surelyOutside = -4.0 * Plane::kSideTolerance * length;
    }
    double Value(const Point& p) const { return a * p.x + b * p.y + c * p.z + d; }
    bool Inside(double value) const
    {
        if (value >= 0.0)
            return true;
        if (value < surelyOutside)
            return false;
        return SignedDistance(value) >= -Plane::kSideTolerance;
    }
    bool Inside(const Point& p) const { return Inside(Value(p)); }
    // Whether every vertex in the box surely fails, or surely passes, the
    // test: the value at the box's farthest or nearest corner beyond the
    // double rounding of a vertex's value (a NaN answers no).
    bool SurelyOutside(const Box& box) const { return Extreme(box, true) + Slack(box) < surelyOutside; }
    bool SurelyInside(const Box& box) const { return Extreme(box, false) - Slack(box) >= 0.0; }
    double Extreme(const Box& box, bool top) const
    {
        const double n[3] = {a, b, c};
        double value = d;
        for (int k = 0; k < 3; ++k)
            value += n[k] * ((n[k] > 0.0) == top ? box.hi[k] : box.lo[k]);
        return value;
    }
    double Slack(const Box& box) const
    {
        const double n[3] = {a, b, c};
        double size = 1.0 + std::fabs(d);
        for (int k = 0; k < 3; ++k)
            size += std::fabs(n[k]) * std::max(std::fabs(box.lo[k]), std::fabs(box.hi[k]));
        return 1e-12 * size;
    }
    double SignedDistance(double value) const { return length != 0.0 ? value / length : value; }

    double a;
    double b;
    double c;
    double d;
    double length;
    double surelyOutside = 0.0;
};

// One search over the vertices of an object. Highest: the vertex inside the
// base plane and every bounding plane and outside every outer plane with the
// greatest height above the base (the first of equal heights). Fissure: the
// vertex inside the base plane whose projection on it lies nearest to the
// target point (closer than 100).
struct Search
{
    enum Kind { kHighest, kFissure };
    Search(Kind k, const Plane& basePlane, const std::vector<Plane>& boundPlanes, const std::vector<Plane>& outerPlanes,
           const Point& to = Point())
        : kind(k), plane(basePlane), base(basePlane), target(to), best(k == kFissure ? 100.0 : 0.0)
    {
        for (const Plane& p : boundPlanes)
            bounds.emplace_back(p);
        for (const Plane& p : outerPlanes)
            outer.emplace_back(p);
        // The fissure score skips its projection where it surely loses; that
        // needs a plane normal of unit length, as Plane::Set gives it.
        reach = 1.0 + std::sqrt(static_cast<double>(target.x) * target.x + static_cast<double>(target.y) * target.y +
                                static_cast<double>(target.z) * target.z);
        passBy = kind == kFissure && std::fabs(base.length - 1.0) < 1e-3 && reach < kFar;
        inverseLength = passBy ? 1.0 / base.length : 1.0;
        targetHeight = std::fabs(base.Value(target)) * inverseLength;
    }

    // Whether the fissure score of v, a vertex at value from the plane, is
    // surely not below the best. With h and h' the heights of v and of the
    // target over the plane, the score's exact value q has
    // q^2 >= |v - t|^2 - h^2 - 2 h h', and |v - t| <= q + h; its float
    // rounding is below 1e-5 (1 + |t| + |v - t|)(1 + h) within kFar of the
    // target. So the test needs no root.
    bool SurelyFarther(const Point& v, double value) const
    {
        const double h = std::fabs(value) * inverseLength;
        const double g = 1e-5 * (1.0 + h);
        const double dx = static_cast<double>(v.x) - target.x;
        const double dy = static_cast<double>(v.y) - target.y;
        const double dz = static_cast<double>(v.z) - target.z;
        const double apart = dx * dx + dy * dy + dz * dz;
        if (!(g < 0.5 && apart < kFar * kFar))
            return false;
        const double limit = best + g * (reach + h);
        return (apart - h * (h + 2.0 * targetHeight)) * (1.0 - g) * (1.0 - g) > limit * limit;
    }

    static constexpr double kFar = 1e4; // mm

    // Whether no vertex in the box can be found.
    bool SurelyNone(const Box& box) const
    {
        if (base.SurelyOutside(box))
            return true;
        for (const SideTest& test : bounds) {
            if (test.SurelyOutside(box))
                return true;
        }
        for (const SideTest& test : outer) {
            if (test.SurelyInside(box))
                return true;
        }
        return false;
    }

    // The vertices in order; those surely outside the base plane at a glance.
    void VisitAll(const MeshVertex* vertices, uint32_t count)
    {
        const double pa = base.a;
        const double pb = base.b;
        const double pc = base.c;
        const double pd = base.d;
        const double outside = base.surelyOutside;
        for (uint32_t i = 0; i < count; ++i) {
            const Point& v = vertices[i].position;
            if (pa * v.x + pb * v.y + pc * v.z + pd >= outside)
                Visit(v);
        }
    }

    void Visit(const Point& v)
    {
        const double value = base.Value(v);
        if (!base.Inside(value))
            return;
        for (const SideTest& test : bounds) {
            if (!test.Inside(v))
                return;
        }
        for (const SideTest& test : outer) {
            if (test.Inside(v))
                return;
        }
        if (passBy && SurelyFarther(v, value))
            return;
        const double score = kind == kHighest ? std::fabs(base.SignedDistance(value))
                                              : static_cast<double>((plane.ProjectPoint(v) - target).Length());
        if (kind == kHighest ? score > best : score < best) {
            best = score;
            found = v;
            any = true;
        }
    }

    Kind kind;
    Plane plane;
    SideTest base;
    std::vector<SideTest> bounds;
    std::vector<SideTest> outer;
    Point target;
    double best;
    Point found;
    bool any = false;
    bool passBy = false;
    double reach = 1.0; // 1 + |target|
    double inverseLength = 1.0;
    double targetHeight = 0.0;
};

// Every search of the object over its vertices, a block of them at a time
// (in cache for the next search), passing by the blocks whose bounds rule
// them out; each search sees the vertices in index order.
void RunSearches(const GeometryObject* object, std::vector<Search*> searches)
{
    if (object == nullptr || object->vertices == nullptr || searches.empty())
        return;
    constexpr uint32_t kBlock = 64;
    const MeshVertex* vertices = object->vertices.get();
    for (uint32_t first = 0; first < object->vertexCount; first += kBlock) {
        const uint32_t count = std::min(kBlock, object->vertexCount - first);
        const MeshVertex* block = vertices + first;
        Box box;
        for (uint32_t i = 0; i < count; ++i)
            box.Add(block[i].position);
        for (Search* search : searches) {
            if (!search->SurelyNone(box))
                search->VisitAll(block, count);
        }
    }
}

// The search for the central fissure: the plane through D1 with the normal D0 - D1.
Search CentralFissure(const Brackets::Bracket& record)
{
    const Point d0 = record.GetDerivedPoint(0);
    const Point d1 = record.GetDerivedPoint(1);
    return Search(Search::kFissure, Through(d1, d0 - d1), {}, {}, d1);
}

Math::GeometryObjectPoint Owned(const Point& p, int32_t owner)
{
    Math::GeometryObjectPoint point;
    point.point = p;
    point.objectType = owner;
    return point;
}

void Store(Geometry& model, int32_t key, Measurements::Measurement* measurement)
{
    if (measurement == nullptr) {
        Log("Geometry::GetToothMeasurement Memory error");
        return;
    }
    const auto found = model.toothMeasurements.find(key);
    if (found != model.toothMeasurements.end()) {
        delete found->second;
        found->second = measurement;
    } else {
        model.toothMeasurements[key] = measurement;
    }
}

void StoreDistance(Geometry& model, int32_t key, const std::wstring& name, int32_t mode, bool found,
                   const Math::GeometryObjectPoint& a, const Math::GeometryObjectPoint& b)
{
    auto* distance = new (std::nothrow) Measurements::PointToPointMeasurement(&model, mode);
    if (distance != nullptr && found) {
        distance->data.name = name;
        distance->data.points[0] = a;
        distance->data.points[1] = b;
        distance->data.picked[0] = distance->data.picked[1] = true;
    }
    Store(model, key, distance);
}

void StoreAngle(Geometry& model, int32_t key, const std::wstring& name, bool found,
                const Math::GeometryObjectPoint points[3])
{
    auto* angle = new (std::nothrow) Measurements::AngleMeasurement(&model);
    if (angle != nullptr && found) {
        angle->data.name = name;
        for (int i = 0; i < 3; ++i) {
            angle->data.points[i] = points[i];
            angle->data.picked[i] = true;
        }
    }
    Store(model, key, angle);
}

} // namespace

void AddAutomaticToothMeasurements(Geometry& model)
{
    const bool separate = model.objects.size() >= 3;
    const GeometryObject* objects[kTeeth] = {};
    const GeometryObject* maxilla = nullptr;
    const GeometryObject* mandible = nullptr;
    for (const GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        for (int t = 0; t < kTeeth; ++t) {
            if (objects[t] == nullptr && code >= kToothCodes[t] && code < kToothCodes[t] + 256)
                objects[t] = object;
        }
        if (maxilla == nullptr && GeometryObjectTypes::IsMaxilla(code))
            maxilla = object;
        if (mandible == nullptr && GeometryObjectTypes::IsMandible(code))
            mandible = object;
    }
    const auto placeholders = [&model](bool angles) {
        for (int32_t key : {129, 128, 133})
            Store(model, key, new (std::nothrow) Measurements::PointToPointMeasurement(&model, 2));
        if (!angles)
            return;
        for (int32_t key : {132, 131})
            Store(model, key, new (std::nothrow) Measurements::AngleMeasurement(&model));
    };
    if (separate && (objects[k16] == nullptr || objects[k26] == nullptr || objects[k36] == nullptr ||
                     objects[k46] == nullptr)) {
        placeholders(false);
        return;
    }
    const Brackets::Bracket* records[kTeeth];
    for (int t = 0; t < kTeeth; ++t)
        records[t] = model.GetBracketOfTooth(kToothIndices[t]);
    if (records[k16] == nullptr || records[k26] == nullptr || records[k36] == nullptr || records[k46] == nullptr) {
        placeholders(false);
        return;
    }
    // Both width points of the tooth.
    const auto widthPoints = [&records](int k) {
        return records[k]->settings.referenceSet[0] && records[k]->settings.referenceSet[1];
    };
    if (!widthPoints(k16) || !widthPoints(k26) || !widthPoints(k36) || !widthPoints(k46) || records[k13] == nullptr ||
        records[k23] == nullptr) {
        placeholders(true);
        return;
    }
    // Vertices and owners: the tooth objects, or the jaw objects.
    const GeometryObject* searched[kTeeth];
    int32_t owners[kTeeth];
    for (int t = 0; t < kTeeth; ++t) {
        const bool upper = t != k36 && t != k46;
        searched[t] = separate ? objects[t] : (upper ? maxilla : mandible);
        owners[t] = separate && objects[t] != nullptr ? objects[t]->GetTypeCode() : 0;
    }
    const int32_t lowerOwner = mandible != nullptr ? mandible->GetTypeCode() : 0;
    const int32_t upperOwner = maxilla != nullptr ? maxilla->GetTypeCode() : 0;
    const auto R = [&records](int t, int i) { return records[t]->GetReferencePoint(i); };
    const auto T = [&records](int t, int i) { return records[t]->GetToothPoint(i); };
    const auto D = [&records](int t, int i) { return records[t]->GetDerivedPoint(i); };

    // 128: tooth point 3 of 16 and of 26.
    StoreDistance(model, 128, L"TM_MODELL_TPW", 2, true, Owned(T(k16, 3), owners[k16]), Owned(T(k26, 3), owners[k26]));

    // The searches: the central fissures of 16 and 26 (129); the disto-buccal
    // cusps of 36 and 46 (133); the cusps of 16 and 26 (131, 132, 130).
    Search fissure16 = CentralFissure(*records[k16]);
    Search fissure26 = CentralFissure(*records[k26]);
    const auto highest = [](const Plane& base, const std::vector<Plane>& bounds, const std::vector<Plane>& outer) {
        return Search(Search::kHighest, base, bounds, outer);
    };
    Search cusp36 = separate
        ? highest(Through(T(k36, 3), D(k36, 1) - D(k36, 0)),
                  {Through(R(k36, 0), T(k36, 0) - T(k36, 3)), Through(T(k36, 3), R(k36, 1) - R(k36, 0)),
                   Through(R(k36, 1), R(k36, 0) - R(k36, 1)), Through(T(k36, 0), T(k36, 3) - T(k36, 0))},
                  {})
        : highest(Through(D(k36, 0), D(k36, 1) - D(k36, 0)),
                  {Through(T(k36, 0), T(k36, 3) - T(k36, 0)), Through(R(k36, 1), R(k36, 0) - R(k36, 1)),
                   Through(D(k36, 1), T(k36, 0) - T(k36, 3)), Through(D(k36, 1), R(k36, 1) - R(k36, 0))},
                  {});
    const Point o = T(k46, 2) - Through(R(k46, 0), R(k46, 1) - R(k46, 0)).ProjectPoint(T(k46, 2));
    Search cusp46 = separate
        ? highest(Through(T(k46, 0), T(k46, 2) - T(k46, 3)),
                  {Through(R(k46, 1), T(k46, 0) - T(k46, 3)), Through(T(k46, 3), R(k46, 0) - R(k46, 1)),
                   Through(R(k46, 0) + o * 0.66f, R(k46, 1) - R(k46, 0)), Through(T(k46, 0), T(k46, 3) - T(k46, 0))},
                  {})
        : highest(Through(D(k46, 0), D(k46, 1) - D(k46, 0)),
                  {Through(T(k46, 0), T(k46, 3) - T(k46, 0)), Through(R(k46, 1), R(k46, 0) - R(k46, 1)),
                   Through(D(k46, 0), T(k46, 0) - T(k46, 3)), Through(D(k46, 0), R(k46, 1) - R(k46, 0))},
                  {});
    const Plane base16 = Through(T(k16, 1), D(k16, 1) - D(k16, 0));
    Search first16 =
        highest(base16,
                {Through(T(k16, 0), T(k16, 3) - T(k16, 0)), Through(R(k16, 1), T(k16, 0) - T(k16, 3)),
                 Through(T(k16, 0), R(k16, 1) - R(k16, 0)), Through(R(k16, 1), R(k16, 0) - R(k16, 1))},
                {});
    Search second16 =
        highest(base16, {Through(R(k16, 0), R(k16, 1) - R(k16, 0)), Through(T(k16, 3), T(k16, 0) - T(k16, 3))},
                {Through(R(k16, 1), T(k16, 0) - T(k16, 3)), Through(T(k16, 0), R(k16, 1) - R(k16, 0))});
    const Plane base26 = Through(D(k26, 0), D(k26, 1) - D(k26, 0));
    Search first26 =
        highest(base26,
                {Through(T(k26, 0), T(k26, 3) - T(k26, 0)), Through(R(k26, 0), R(k26, 1) - R(k26, 0)),
                 Through(D(k26, 1), T(k26, 0) - T(k26, 3)), Through(T(k26, 3), R(k26, 0) - R(k26, 1))},
                {});
    Search second26 =
        highest(base26, {Through(T(k26, 3), T(k26, 0) - T(k26, 3)), Through(R(k26, 1), R(k26, 0) - R(k26, 1))},
                {Through(D(k26, 1), T(k26, 0) - T(k26, 3)), Through(T(k26, 3), R(k26, 0) - R(k26, 1))});
    // One walk over each object for all the searches on it.
    const std::pair<Search*, const GeometryObject*> all[] = {
        {&fissure16, searched[k16]}, {&fissure26, searched[k26]}, {&cusp36, searched[k36]},
        {&cusp46, searched[k46]},    {&first16, searched[k16]},   {&second16, searched[k16]},
        {&first26, searched[k26]},   {&second26, searched[k26]},
    };
    std::vector<const GeometryObject*> walked;
    for (const auto& entry : all) {
        if (std::find(walked.begin(), walked.end(), entry.second) != walked.end())
            continue;
        walked.push_back(entry.second);
        std::vector<Search*> searches;
        for (const auto& other : all) {
            if (other.second == entry.second)
                searches.push_back(other.first);
        }
        RunSearches(entry.second, searches);
    }

    const bool fissures = fissure16.any && fissure26.any;
    StoreDistance(model, 129, L"TM_16_TO_26_CENTRAL_FISSURE", 2, fissures, Owned(fissure16.found, owners[k16]),
                  Owned(fissure26.found, owners[k26]));

    const bool cusps = cusp36.any && cusp46.any;
    const int32_t owner36 = separate ? owners[k36] : lowerOwner;
    const int32_t owner46 = separate ? owners[k46] : lowerOwner;
    StoreDistance(model, 133, L"TM_36_46_DB_CUSP", 2, cusps, Owned(cusp36.found, owner36),
                  Owned(cusp46.found, owner46));

    // 131, 132: the angles at the cusps of 16 and 26; 130 between their second cusps.
    const bool found16 = first16.any && second16.any;
    const Point c1 = first16.found;
    const Point c2 = second16.found;
    const bool found26 = first26.any && second26.any;
    const Point d1 = first26.found;
    const Point d2 = second26.found;
    const int32_t owner13 = separate && objects[k13] != nullptr ? objects[k13]->GetTypeCode() : 0;
    const int32_t owner23 = separate && objects[k23] != nullptr ? objects[k23]->GetTypeCode() : 0;
    {
        Plane onto;
        onto.SetFromPoints(c1, R(k23, 0), R(k13, 0));
        const Math::GeometryObjectPoint points[3] = {Owned(R(k23, 0), owner23), Owned(c1, owners[k16]),
                                                     Owned(onto.ProjectPoint(c2), owners[k16])};
        StoreAngle(model, 131, L"TM_ANGLE_16_TO_23", found16, points);
    }
    {
        Plane onto;
        onto.SetFromPoints(d1, R(k13, 0), R(k13, 1));
        const Math::GeometryObjectPoint points[3] = {Owned(R(k13, 1), owner13), Owned(d1, owners[k26]),
                                                     Owned(onto.ProjectPoint(d2), owners[k26])};
        StoreAngle(model, 132, L"TM_ANGLE_16_TO_23", found26, points);
    }
    StoreDistance(model, 134, L"TM_36_46_BC", 3, true, Owned(T(k36, 1), owner36), Owned(T(k46, 1), owner46));
    StoreDistance(model, 130, L"TM_16_26_MP", 2, found16 && found26,
                  Owned(c2, separate ? owners[k16] : upperOwner), Owned(d2, separate ? owners[k26] : upperOwner));
}

} // namespace Geometry
} // namespace Vreo
