// Placing the whole model in the program's frame.
#include "geometry/modelplacement.h"

#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objectbake.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "scene/matrixproducts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

// At most this many vertices of the model are read to find its frame.
constexpr size_t kSampledVertices = 200000;
// The midline band: this share of the arch's width on each side of its middle.
constexpr float kMidlineBand = 0.15f;
// The crowns: the vertices this close to the occlusal plane (mm); gums, palate
// and bases lie further off.
constexpr float kCrownBand = 3.0f;
constexpr size_t kFewestCrownSamples = 100;

struct Sample
{
    Math::Point point; // in the model's frame
    bool upper;
};

std::vector<Sample> SampleVertices(const Geometry& model)
{
    size_t total = 0;
    for (const GeometryObject* object : model.objects)
        total += object != nullptr ? object->vertexCount : 0;
    const size_t stride = std::max<size_t>(1, total / kSampledVertices);
    std::vector<Sample> samples;
    samples.reserve(total / stride + model.objects.size());
    for (const GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        const Math::Matrix transform = object->GetTransform();
        const bool upper = !GeometryObjectTypes::IsMandible(object->GetTypeCode());
        for (uint32_t v = 0; v < object->vertexCount; v += static_cast<uint32_t>(stride))
            samples.push_back({object->vertices[v].position.Transform(transform), upper});
    }
    return samples;
}

// How far the midline band of the arch falls short of each end of the axis:
// the front end of the arch has its incisors on the midline, the back end
// only the ends of the two sides.
float EndAsymmetry(const std::vector<Sample>& samples, const Math::Point& axis, const Math::Point& across,
                   bool& frontIsPositive)
{
    float low = INFINITY, high = -INFINITY, acrossLow = INFINITY, acrossHigh = -INFINITY;
    for (const Sample& s : samples) {
        const float a = s.point.Dot(axis), b = s.point.Dot(across);
        low = std::min(low, a);
        high = std::max(high, a);
        acrossLow = std::min(acrossLow, b);
        acrossHigh = std::max(acrossHigh, b);
    }
    const float middle = 0.5f * (acrossLow + acrossHigh);
    const float band = kMidlineBand * (acrossHigh - acrossLow);
    float bandLow = INFINITY, bandHigh = -INFINITY;
    for (const Sample& s : samples) {
        if (std::fabs(s.point.Dot(across) - middle) > band)
            continue;
        const float a = s.point.Dot(axis);
        bandLow = std::min(bandLow, a);
        bandHigh = std::max(bandHigh, a);
    }
    if (bandLow > bandHigh)
        return 0.0f;
    const float gapLow = bandLow - low, gapHigh = high - bandHigh;
    frontIsPositive = gapHigh < gapLow;
    return std::fabs(gapHigh - gapLow);
}

} // namespace

bool PlacementFromPlane(const Geometry& model, const Measurements::CustomPlane& plane, Math::Matrix& placement)
{
    if (plane.GetKind() != 2 || !plane.IsComplete())
        return false;
    Math::Matrix toModel = model.GetGlobalMatrix();
    if (!toModel.Invert())
        return false;
    Math::Point p[3];
    for (unsigned i = 0; i < 3; ++i) {
        if (!plane.GetWorldPoint(i, p[i]))
            return false;
        p[i] = p[i].Transform(toModel);
    }
    Math::Point z = (p[1] - p[0]).Cross(p[2] - p[0]);
    if (z.Length() < 1e-6f)
        return false;
    z.Normalize();
    const std::vector<Sample> samples = SampleVertices(model);
    if (samples.empty())
        return false;

    // Up: the upper jaw above the plane, the lower below it; a jaw alone has
    // its gum and base on its own side.
    double upperSum = 0.0, lowerSum = 0.0;
    size_t upperCount = 0, lowerCount = 0;
    for (const Sample& s : samples) {
        const double d = z.Dot(s.point - p[0]);
        (s.upper ? upperSum : lowerSum) += d;
        ++(s.upper ? upperCount : lowerCount);
    }
    const double upperMean = upperCount > 0 ? upperSum / static_cast<double>(upperCount) : 0.0;
    const double lowerMean = lowerCount > 0 ? lowerSum / static_cast<double>(lowerCount) : 0.0;
    const bool flip = upperCount > 0 && lowerCount > 0 ? upperMean < lowerMean
                                                       : (upperCount > 0 ? upperMean < 0.0 : lowerMean > 0.0);
    if (flip)
        z = -z;

    // The arch's shape is read on its crowns, whatever base or palate it has.
    std::vector<Sample> crowns;
    for (const Sample& s : samples) {
        if (std::fabs(z.Dot(s.point - p[0])) < kCrownBand)
            crowns.push_back(s);
    }
    const std::vector<Sample>& ring = crowns.size() >= kFewestCrownSamples ? crowns : samples;

    // The arch's principal axes in the plane, from all of it: a band of the
    // crowns cut by a plane picked a little askew would turn them.
    const Math::Point seed = std::fabs(z.x) < 0.9f ? Math::Point(1.0f, 0.0f, 0.0f) : Math::Point(0.0f, 1.0f, 0.0f);
    Math::Point e1 = seed.Cross(z);
    e1.Normalize();
    const Math::Point e2 = z.Cross(e1);
    double mu = 0.0, mw = 0.0;
    for (const Sample& s : samples) {
        mu += s.point.Dot(e1);
        mw += s.point.Dot(e2);
    }
    mu /= static_cast<double>(samples.size());
    mw /= static_cast<double>(samples.size());
    double cuu = 0.0, cww = 0.0, cuw = 0.0;
    for (const Sample& s : samples) {
        const double u = s.point.Dot(e1) - mu, w = s.point.Dot(e2) - mw;
        cuu += u * u;
        cww += w * w;
        cuw += u * w;
    }
    const double angle = 0.5 * std::atan2(2.0 * cuw, cuu - cww);
    const Math::Point a = e1 * static_cast<float>(std::cos(angle)) + e2 * static_cast<float>(std::sin(angle));
    const Math::Point b = z.Cross(a);

    // The depth axis is the one whose two ends differ: the front has the
    // incisors on the midline.
    bool frontAlongA = false, frontAlongB = false;
    const float asymmetryA = EndAsymmetry(ring, a, b, frontAlongA);
    const float asymmetryB = EndAsymmetry(ring, b, a, frontAlongB);
    const Math::Point front = asymmetryA > asymmetryB ? (frontAlongA ? a : -a) : (frontAlongB ? b : -b);
    const Math::Point y = -front;
    const Math::Point x = y.Cross(z);

    // Centred in x and y, the plane at z = 0.
    float xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
    for (const Sample& s : samples) {
        xLow = std::min(xLow, s.point.Dot(x));
        xHigh = std::max(xHigh, s.point.Dot(x));
        yLow = std::min(yLow, s.point.Dot(y));
        yHigh = std::max(yHigh, s.point.Dot(y));
    }
    const Math::Point axes[3] = {x, y, z};
    const float shift[3] = {-0.5f * (xLow + xHigh), -0.5f * (yLow + yHigh), -z.Dot(p[0])};
    placement.SetIdentity();
    for (int row = 0; row < 3; ++row) {
        placement.m[row] = axes[row].x;
        placement.m[4 + row] = axes[row].y;
        placement.m[8 + row] = axes[row].z;
        placement.m[12 + row] = shift[row];
    }
    return true;
}

const Measurements::CustomPlane* PlacingPlane(const Geometry& model)
{
    const auto complete = [](const Measurements::CustomPlane* plane) {
        return plane != nullptr && plane->GetKind() == 2 && plane->IsComplete();
    };
    const Measurements::CustomPlane* selected = model.GetSelectedCustomPlane();
    if (complete(selected))
        return selected;
    for (auto it = model.customPlanes.rbegin(); it != model.customPlanes.rend(); ++it) {
        if (complete(*it))
            return *it;
    }
    return nullptr;
}

bool CanPlaceModel(const Geometry& model)
{
    if (model.IsSegmented() || model.GetCurrentSegmentationStep() > 0)
        return false;
    bool mesh = false;
    for (const GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        if (GeometryObjectTypes::IsTooth(object->GetTypeCode()) || object->IsReferenceCopy())
            return false;
        mesh = mesh || object->vertexCount > 0;
    }
    return mesh;
}

bool PlaceModel(Geometry& model, const Math::Matrix& placement, History::HistorySet* pSet)
{
    Math::Matrix inverseGlobal = model.GetGlobalMatrix();
    Math::Matrix inversePlacement = placement;
    if (!CanPlaceModel(model) || !inverseGlobal.Invert() || !inversePlacement.Invert())
        return false;
    const Math::Matrix& global = model.GetGlobalMatrix();
    // The placement in world terms: out of the global frame, placed, back.
    const Math::Matrix inWorld = Product(Product(global, placement), inverseGlobal);

    // Where each object's surface goes, taken before anything moves: the planes' points
    // picked on it go there with it.
    std::vector<GeometryObject*> objects;
    std::map<int32_t, Math::Matrix> bakeOfCode;
    for (GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        objects.push_back(object);
        bakeOfCode.emplace(object->GetTypeCode(), Product(inWorld, Product(global, object->GetTransform())));
    }

    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = pSet != nullptr ? pSet : own.get();
    for (Measurements::CustomPlane* plane : model.customPlanes) {
        if (plane == nullptr)
            continue;
        Measurements::CustomPlaneData& data = plane->data;
        if (!data.pointSet[0] && !data.pointSet[1] && !data.pointSet[2])
            continue;
        plane->RecordState(set);
        for (int i = 0; i < 3; ++i) {
            if (!data.pointSet[i])
                continue;
            const auto it = bakeOfCode.find(data.points[i].objectType);
            data.points[i].point = data.points[i].point.Transform(it != bakeOfCode.end() ? it->second : inWorld);
        }
    }
    BakeObjects(model, objects, inWorld, *set);
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    return true;
}

} // namespace Geometry
} // namespace Vreo
