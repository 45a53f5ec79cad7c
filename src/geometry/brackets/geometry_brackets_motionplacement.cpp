// The motion appliance on its first molar: the surface profile and first head
// frame (the bracket's fitting with the appliance's rules), the point at the
// requested distance from the edge, the glue by the head's critical points,
// the two turns of the head and the arm laid against the jaw.
#include "geometry/brackets/motion.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"
#include "platform/kinvale/kinvale.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Vreo {
namespace Brackets {

namespace Kinvale = Platform::Kinvale;

namespace {

using Types = Geometry::GeometryObjectTypes;

// Stands for "nothing found", both as a distance and as the starting cost of the trials. Real
// distances must stay well below it.
constexpr float kNoHit = 10000.0f;
// Added for a critical point whose ray misses, so that hanging over the surface's border does not
// look like a close fit. With six points, five hits at 0.5 and one miss cost 12.5, while six hits
// at 1.0 cost 6 and win.
constexpr float kMissCost = 10.0f;

using PointReader = void (*)(int, int, int, int, int, int, float*, float*, float*);
using PointCounter = int (*)(int, int, int, int, int);

std::vector<Math::Point> ReadPoints(PointCounter count, PointReader read, int lib, int len, int type, int right,
                                    int upper)
{
    // The points stay in the library's own coordinates for the head or arm; callers transform
    // them. A count of zero gives an empty list, which the callers' loops pass over.
    std::vector<Math::Point> points;
    const int n = count(lib, len, type, right, upper);
    for (int i = 0; i < n; ++i) {
        Math::Point p;
        read(lib, len, type, right, upper, i, &p.x, &p.y, &p.z);
        points.push_back(p);
    }
    return points;
}

// W * local * W^-1: a motion in head coordinates as one in the tooth's.
Math::Matrix InToothFrame(const Math::Matrix& w, const Math::Matrix& local)
{
    // Needed for the placement points, which are kept in tooth coordinates: read from the right, a
    // point goes back into the head's frame, moves there and returns. Critical points are already
    // in head coordinates and need just w * local.
    Math::Matrix back = w;
    back.Invert();
    Math::Matrix result = w;
    result.Multiply(local);
    result.Multiply(back);
    return result;
}

// Translate(c) * middle * Translate(-c).
Math::Matrix About(const Math::Point& c, const Math::Matrix& middle)
{
    // Leaves c where it is when middle is a rotation: c goes to the origin, is turned there and
    // comes back.
    Math::Matrix m;
    m.Translate(c.x, c.y, c.z);
    m.Multiply(middle);
    m.Translate(-c.x, -c.y, -c.z);
    return m;
}

} // namespace

SurfaceFit Motion::Fit(bool axis)
{
    SurfaceFit fit{settings, surface, surfacePoint, distanceToEdge, profileLength};
    fit.lingual = false;
    fit.frontTooth = false;
    // With the axis the jaw comes from IsLowerJaw(), without it from the upperJaw member that is
    // also passed to the library; the site radius differs between the two variants as well.
    fit.upperJaw = axis ? !IsLowerJaw() : upperJaw != 0;
    fit.siteRadius = axis ? 0.0f : 10.5f;
    fit.motion = true;
    return fit;
}

// For settings whose axis is ready; Place and GlueBracket choose between this and the variant
// without an axis by IsAxisReady().
void Motion::PositionOnSurface(Geometry::GeometryObject* tooth, bool force)
{
    Fit(true).Build(tooth, force, false, true);
}

void Motion::PositionOnSurfaceWithoutAxis(Geometry::GeometryObject* tooth, bool force, bool retry)
{
    Fit(false).Build(tooth, force, retry, false);
}

bool Motion::CastRay(const Geometry::GeometryObject* tooth, const Math::Point& origin, const Math::Point& direction,
                     Math::Point& hit, float& distance, bool frontOnly) const
{
    // Reset before the cast, so a value left in the caller's variable cannot pass for a hit.
    distance = kNoHit;
    return CastRayOnFaceList(tooth, surface, origin, direction, hit, distance, frontOnly);
}

bool Motion::CastRayOnJaw(const Geometry::GeometryObject* tooth, const Math::Point& origin,
                          const Math::Point& direction, Math::Point& hit, float& distance, bool frontOnly) const
{
    // Reset once for the whole jaw and not per object, so the distance from one object's cast is
    // handed on to the next.
    distance = kNoHit;
    if (tooth == nullptr || owner == nullptr)
        return false;
    // Indices 0 to 15 are the upper jaw; any other index, a negative one included, selects the
    // mandible.
    const bool upper = settings.toothIndex >= 0 && settings.toothIndex <= 15;
    bool found = false;
    for (const Geometry::GeometryObject* object : owner->objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        // The jaw's model, its teeth and its gingiva count as obstacles; other objects of the same
        // jaw are passed over.
        const bool ofJaw = upper ? Types::IsMaxilla(code) && (Types::IsMaxillaModel(code) || Types::IsTooth(code) ||
                                                             Types::IsMaxillaGingiva(code))
                                 : Types::IsMandible(code) && (Types::IsMandibleModel(code) || Types::IsTooth(code) ||
                                                              Types::IsMandibleGingiva(code));
        if (ofJaw && CastRayOnFaces(object, nullptr, origin, direction, hit, distance, frontOnly))
            found = true;
    }
    return found;
}

Math::Matrix Motion::GetHeadMatrix() const
{
    // Computed from the placement points at each call. A matrix fetched earlier is out of date
    // once those points move, which is why GlueBracket fetches it again.
    return FrameOfPlacementPoints(settings);
}

void Motion::Place(Geometry::GeometryObject* tooth, double distance, bool, History::HistorySet*, bool glueFlag)
{
    if (!HasAllReferencePoints() || tooth == nullptr)
        return;
    settings.afterMode = false;
    settings.showSagittalRing = settings.showAxialRing = false;
    settings.showXAxis = settings.showYAxis = settings.showZAxis = true;
    const bool axis = settings.IsAxisReady();
    if (axis)
        PositionOnSurface(tooth, true);
    else
        PositionOnSurfaceWithoutAxis(tooth, true, false);
    // Needs the surface profile that the positioning above has built, and must come before the
    // glue, which starts from the chosen place.
    Fit(axis).PlaceAtEdgeDistance(distance, axis);
    GlueBracket(tooth, false, axis ? glueFlag : true);
}

// Slides the head along its normal until the nearest critical point touches, rocks it in two turns
// to bring further points close, stores the frame and finally lays the arm against the jaw. With a
// canine request pending it sets the angulation first and runs itself again.
void Motion::GlueBracket(Geometry::GeometryObject* tooth, bool keepOrientation, bool flag)
{
    // Stays false on each early return below, so Draw leaves out a head that found no place.
    settings.fitted = false;
    settings.placed = true;
    if (settings.IsAxisReady())
        PositionOnSurface(tooth, true);
    else
        PositionOnSurfaceWithoutAxis(tooth, true, false);
    if (!HasAllReferencePoints() || tooth == nullptr)
        return;

    // Points into the settings, so moving p changes what GetHeadMatrix returns.
    Math::GeometryObjectPoint* p = settings.placementPoints;
    Math::Matrix w = GetHeadMatrix();
    Math::Point n = PlaneNormal(p[3].point, p[1].point, p[0].point);
    const std::vector<Math::Point> head =
        ReadPoints(Kinvale::GetNumberOfCriticalPointsForHead, Kinvale::GetCriticalPointsForHeadAtIndex, Lib(), Len(),
                   motionType, rightSide, upperJaw);

    // The critical point nearest to the surface along the head's normal.
    float best = kNoHit;
    size_t contact = head.size();
    // The smallest positive distance wins: 2.1, 0.8 and 1.5 make the second point the contact.
    // Moving by 0.8 lets it touch while the others keep gaps of 1.3 and 0.7; a larger move would
    // push it into the tooth.
    for (size_t i = 0; i < head.size(); ++i) {
        Math::Point hit;
        float d = 0.0f;
        if (CastRay(tooth, head[i].Transform(w), n, hit, d, true) && d > 0.0f && d < best) {
            best = d;
            contact = i;
        }
    }
    // No ray hit, or the head has no critical points. Returning here also guarantees that
    // head[contact] below is a valid index.
    if (best > 9999.0f)
        return;
    for (int k = 0; k < 4; ++k)
        p[k].point = p[k].point + n * best;
    // This path returns before framePoints is written; the placement points alone carry the move.
    if (keepOrientation) {
        // The arm keeps its angle: the appliance goes with the handle as one piece.
        settings.fitted = true;
        return;
    }

    // Whole-degree trials of a turn in head coordinates; the critical points
    // left out are not tested. Returns false when every angle penetrates.
    const auto turn = [&](const std::function<Math::Matrix(float)>& motionAt, const std::vector<size_t>& skip,
                          Math::Matrix& chosen, size_t& nearestPoint) {
        // Refreshed here and used again by apply, so apply must follow its turn before anything
        // else moves the placement points.
        w = GetHeadMatrix();
        bool accepted = false;
        float bestCost = kNoHit;
        chosen = Math::Matrix();
        nearestPoint = head.size();
        // Sixty trials, -30 to 29 degrees. Equal costs keep the earlier, more negative angle
        // because the comparison below is strict.
        for (int a = -30; a < 30; ++a) {
            const Math::Matrix local = motionAt(static_cast<float>(a));
            const Math::Matrix moved = InToothFrame(w, local);
            Math::Point y[4];
            for (int k = 0; k < 4; ++k)
                y[k] = p[k].point.Transform(moved);
            // The points 1, 0, 3 are the same cycle as 3, 1, 0 above, so the normal keeps pointing
            // to the same side.
            const Math::Point normal = PlaneNormal(y[1], y[0], y[3]);
            Math::Matrix toTooth = w;
            toTooth.Multiply(local);
            float cost = 0.0f;
            float nearest = 100000.0f;
            size_t nearestIndex = head.size();
            bool rejected = false;
            for (size_t j = 0; j < head.size() && !rejected; ++j) {
                // Skipped points lie on the axis of the turn and do not move; they already touch,
                // so testing them would tell nothing about the angle.
                if (std::find(skip.begin(), skip.end(), j) != skip.end())
                    continue;
                Math::Point hit;
                float d = 0.0f;
                if (!CastRay(tooth, head[j].Transform(toTooth), normal, hit, d, true)) {
                    cost += kMissCost;
                    continue;
                }
                // A negative distance means the point is inside the tooth, and one such point
                // rules out the whole angle however well the others fit.
                if (d < 0.0f) {
                    rejected = true;
                    continue;
                }
                cost += d;
                if (d < nearest) {
                    nearest = d;
                    nearestIndex = j;
                }
            }
            if (rejected)
                continue;
            accepted = true;
            if (cost < bestCost) {
                bestCost = cost;
                chosen = local;
                // Remains head.size() if no ray hit at this angle, which the caller reads as no
                // second contact.
                nearestPoint = nearestIndex;
            }
        }
        if (accepted && bestCost >= kNoHit) {
            chosen = Math::Matrix();
            nearestPoint = head.size();
        }
        return accepted;
    };
    const auto apply = [&](const Math::Matrix& local) {
        const Math::Matrix moved = InToothFrame(w, local);
        for (int k = 0; k < 4; ++k)
            p[k].point = p[k].point.Transform(moved);
    };

    // First turn: about the head's Y axis through the contact.
    const Math::Point q = head[contact];
    Math::Matrix chosen;
    size_t second = head.size();
    const bool turned = turn(
        [&q](float a) {
            Math::Matrix r;
            r.RotateY(a);
            return About(q, r);
        },
        {contact}, chosen, second);
    // The head has been slid by now, but framePoints still holds the old frame and fitted stays
    // false.
    if (!turned)
        return;
    apply(chosen);

    // Second turn: about the line through both contacts. Without a second
    // contact there is no line; the head keeps the first turn.
    if (second < head.size()) {
        const Math::Point q2 = head[second];
        const Math::Point m = PlaneNormal(q, q2, Math::Point());
        Math::Matrix r;
        // The Y turn is set between r and its inverse so that it goes about the contacts' line
        // instead of the head's own Y axis. About(q2, ...) puts that axis through q2, so both
        // contacts stay in place.
        r.SetRotationFromAxes(q - q2, m);
        Math::Matrix rBack = r;
        rBack.Invert();
        // turn overwrites second. The skip list is built from its old value before the call, and
        // q2 is a copy, so neither is affected.
        const bool rocked = turn(
            [&](float a) {
                Math::Matrix middle = rBack;
                middle.RotateY(a);
                middle.Multiply(r);
                return About(q2, middle);
            },
            {contact, second}, chosen, second);
        if (!rocked)
            return;
        apply(chosen);
    }
    // Stored after both turns have succeeded, so a rejected turn never leaves a half-turned frame
    // here.
    for (int k = 0; k < 4; ++k)
        settings.framePoints[k].point = p[k].point;

    Math::GeometryObjectPoint* f = settings.framePoints;
    // Taken again because the turns have tilted the head; the arm's rays below go along this new
    // normal.
    n = PlaneNormal(f[3].point, f[1].point, f[0].point);
    const Math::Point v = Unit(f[3].point - f[1].point);

    if (canineAngulationRequest) {
        // The angulation of the quadrant's canine bracket, placed 4 mm from its
        // edge (not undoable); then the glue once more without the request.
        Bracket* canine = owner != nullptr ? owner->GetBracketOfTooth(settings.toothIndex - 3) : nullptr;
        // A canine can be found only through the owner, so owner needs no further test inside.
        if (canine != nullptr) {
            Geometry::GeometryObject* canineTooth = owner->GetGeometryObjectOfTooth(settings.toothIndex - 3);
            History::HistorySet discarded;
            canine->PlaceAtDistance(canineTooth, 4.0, true, &discarded, false);
            const Math::Point t = canine->surfacePoint;
            const float len = static_cast<float>(settings.bracketNr);
            const Math::Point g1 = Unit(f[3].point - f[1].point) * len;
            const Math::Point g0 = Unit(f[0].point - f[1].point) * len;
            Math::Plane h;
            h.Set(f[1].point, g1.Cross(g0));
            // Chooses which way along g0 the reference direction runs: upper right and lower left
            // give 0 degrees and e = f1 + g0, the other two quadrants 180 degrees and practically
            // e = f1 - g0.
            const bool towardsZero = (upperJaw != 0) == (rightSide != 0);
            const double direction = (towardsZero ? 0.0 : 180.0) * 3.1415 / 180.0;
            const Math::Point e = f[1].point + g1 * static_cast<float>(std::sin(direction)) +
                                  g0 * static_cast<float>(std::cos(direction));
            // Both directions are projected into the head's plane, so the canine's height above or
            // below it does not affect the angle.
            const Math::Point centre = h.ProjectPoint(f[1].point);
            const Math::Point toE = Unit(h.ProjectPoint(e) - centre);
            const Math::Point toT = Unit(h.ProjectPoint(t) - centre);
            const float angle = static_cast<float>(Math::AcosClamped(toE.Dot(toT)) * 180.0 / 3.14159265358979323846);
            Log("Motion::GlueBracket canine angle %f", static_cast<double>(angle));
            // The arc cosine gives 0 to 180 degrees without a sign, so the side of the jaw
            // supplies it.
            settings.SetAngulation(rightSide != 0 ? -angle : angle);
            armTilt = 0.0f;
        }
        // Must be cleared before the call below, or the glue would call itself without end. The
        // inner call lays the arm, hence the return after it.
        canineAngulationRequest = false;
        GlueBracket(tooth, false, flag);
        return;
    }

    // The arm: the first angle at which it touches the jaw without entering it.
    const std::vector<Math::Point> arm =
        ReadPoints(Kinvale::GetNumberOfCriticalPointsForArm, Kinvale::GetCriticalPointsForArmAtIndex, Lib(), Len(),
                   motionType, rightSide, upperJaw);
    w = GetHeadMatrix();
    // Whether the arm at angle a enters the jaw, and whether it touches it.
    const auto lay = [&](float a, bool& touches) {
        // The same chain as in Draw: head, Z turn, then X tilt.
        Math::Matrix toTooth = w;
        toTooth.RotateZ(a);
        toTooth.RotateX(armTilt);
        float nearest = kNoHit;
        for (const Math::Point& c : arm) {
            Math::Point hit;
            float d = 0.0f;
            if (!CastRayOnJaw(tooth, c.Transform(toTooth), n, hit, d, false))
                continue;
            // Leaves touches as it was, so callers must look at the return value first. An arm
            // that meets nothing returns false with touches false: free, but not resting on the
            // jaw.
            if (d < 0.0f)
                return true;
            nearest = std::min(nearest, d);
        }
        touches = nearest < kNoHit;
        return false;
    };
    bool touches = false;
    // After an arrow drag the arm keeps its angle, or turns the least that
    // takes it out of the jaw.
    bool kept = false;
    // Offsets grow to 60 degrees, enough to get from one limit of the range to the other. From 10
    // the order is 10, 9.5, 10.5, 9, 11 and so on; being clear of the jaw is enough here, touching
    // is not required.
    for (int k = 0; keepArmAngle && !kept && k <= 120; ++k) {
        // The kept angle once, then a turn either way of it.
        const float turn = 0.5f * static_cast<float>(k);
        for (int side = k == 0 ? 1 : 0; !kept && side < 2; ++side) {
            const float a = side == 0 ? armAngle - turn : armAngle + turn;
            if (a >= -30.0f && a <= 30.0f && !lay(a, touches)) {
                armAngle = a;
                kept = true;
            }
        }
    }
    float start = -30.0f;
    float step = 0.5f;
    float limit = 30.0f;
    // The upper jaw sweeps from -15 up on the right and from 15 down on the left. armAngle is
    // preset to the far limit as the result if no angle touches; in the lower jaw it then keeps
    // its former value.
    if (upperJaw != 0 && !kept) {
        start = rightSide != 0 ? -15.0f : 15.0f;
        step = rightSide != 0 ? 0.5f : -0.5f;
        armAngle = rightSide != 0 ? 30.0f : -30.0f;
    }
    // The end value is not tried: upward the last angle is 29.5, downward -29.5.
    for (float a = start; !kept && (step > 0.0f ? a < limit : a > -limit); a += step) {
        if (!lay(a, touches) && touches) {
            armAngle = a;
            break;
        }
    }
    Log("New best angle %f", static_cast<double>(armAngle));

    // Brings point 3 to one unit from point 1 in the same direction; the placement points keep
    // their own spacing.
    f[3].point = f[1].point + v;
    settings.fitted = true;
    settings.placed = true;
}

} // namespace Brackets
} // namespace Vreo
