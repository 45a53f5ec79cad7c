// Bracket: the placement on the tooth by the library's critical points, the
// after-mode frame and the placement at a distance from the edge.
#include "geometry/brackets/bracket.h"

#include "geometry/history/historycommandbracketsettings.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "platform/solvend/solvendcalls.h"

#include <cmath>
#include <vector>

namespace Vreo {
namespace Brackets {

namespace {

using History::Brackets::HistoryCommandBracketSettings;

// Starting value for nearest-distance and lowest-cost searches. It must stay above the 9999 that
// Place tests to see whether anything was hit.
constexpr float kNoContact = 10000.0f;
// A critical point whose ray misses the tooth costs as much as one 10 away, so a movement cannot
// look cheap by losing contact.
constexpr float kMissCost = 10.0f;

// N(X): the unit normal of the plane through X3, X1, X0.
Math::Point NormalOf(const Math::Point& x0, const Math::Point& x1, const Math::Point& x3)
{
    Math::Plane plane;
    // The sign of the normal hangs on this point order, and the turns below rely on it when they
    // use the normal times -1.
    plane.SetFromPoints(x3, x1, x0);
    return Math::Unit(plane.normal);
}

Math::Point NormalOf(const Math::GeometryObjectPoint p[4])
{
    return NormalOf(p[0].point, p[1].point, p[3].point);
}

// a turned towards b by t degrees (3.1415 / 180 in double, sine and cosine in single precision).
Math::Point Turn(const Math::Point& a, const Math::Point& b, float t)
{
    // a and b are meant to be unit vectors square to each other. Then 0 degrees gives a, 90 gives
    // practically b, and a negative angle turns away from b.
    const double radians = static_cast<double>(t) * 3.1415 / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return Math::Unit(a * c + b * s);
}

// The same with the angle converted in single precision (the torque step).
Math::Point TurnSingle(const Math::Point& a, const Math::Point& b, float t)
{
    const float radians = t * 3.1415f / 180.0f;
    return Math::Unit(a * std::cos(radians) + b * std::sin(radians));
}

struct Library
{
    int lib;
    int nr;
    int tork;
};

// The points come in the library's bracket coordinates, so they need the bracket frame matrix
// before they can be compared with the tooth. A count of zero gives an empty list.
std::vector<Math::Point> CriticalPoints(const Library& l)
{
    std::vector<Math::Point> points;
    const int count = ::GetNOCP(l.lib, l.nr, l.tork);
    for (int i = 0; i < count; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        ::GetCP(l.lib, l.nr, l.tork, i, &x, &y, &z);
        points.emplace_back(x, y, z);
    }
    return points;
}

bool IsMolarPosition(int32_t nr)
{
    // Numbers run in groups of eight, and the last three of each group count as molars: 13 % 8 = 5
    // is one, 12 % 8 = 4 is not.
    const int32_t position = nr % 8;
    return nr >= 0 && nr < 32 && position >= 5;
}

// k m k': the movement m in bracket coordinates, as a movement of tooth coordinates.
Math::Matrix InFrame(const Math::Matrix& k, const Math::Matrix& kInverse, const Math::Matrix& m)
{
    // The rightmost factor acts first: kInverse brings a tooth point into bracket coordinates, m
    // moves it there, and k takes it back.
    Math::Matrix result = k;
    result.Multiply(m);
    result.Multiply(kInverse);
    return result;
}

} // namespace

// A lingual bracket turns the other way, so a library torque of 12 degrees becomes -12.
float Bracket::GetSignedTorque() const
{
    const float torque = ::GetTorkValue(settings.libraryId, settings.bracketNr, settings.torkIndex);
    return IsLingual() ? -torque : torque;
}

// Puts the bracket on the surface, then either rebuilds the after-mode pose from the frame points
// or seeks contact with the tooth and rocks the bracket until its critical points lie close.
// Callers record undo themselves.
void Bracket::Place(Geometry::GeometryObject* tooth, bool translateOnly, bool)
{
    BracketSettings& s = settings;
    // fitted becomes true only where a branch completes. An early return leaves the bracket marked
    // as placed but not fitted.
    s.fitted = false;
    s.placed = true;
    if (s.IsAxisReady())
        PositionOnSurface(tooth, true);
    else
        PositionOnSurfaceWithoutAxis(tooth, true, false);
    Math::GeometryObjectPoint* p = s.placementPoints;

    if (s.afterMode) {
        // Each call starts again from the stored frame points, so repeated calls do not add the
        // angles up.
        for (int k = 0; k < 4; ++k)
            p[k] = s.framePoints[k];
        const Math::Point m = p[1].point;
        Math::Point u = Turn(Math::Unit(p[3].point - m), Math::Unit(p[0].point - m), -s.GetAngulation());
        // r is square to the turned arm u and to the normal. Setting points 0 and 2 at m + r and m
        // - r makes the arms square again, each of length 1.
        const Math::Point r = Math::Unit(u.Cross(NormalOf(p) * -1.0f));
        p[3].point = m + u;
        p[2].point = m - r;
        p[0].point = m + r;
        // Point 0 is set opposite point 2, which keeps both in line with the centre m.
        u = Turn(Math::Unit(p[2].point - m), NormalOf(p) * -1.0f, -BracketSettings::WrapAngle(s.valueAroundSagittal));
        p[2].point = m + u;
        p[0].point = m - u;
        // The normal is taken anew from points the previous turn has moved, so changing the order
        // of these turns changes the pose.
        u = Turn(Math::Unit(p[3].point - m), NormalOf(p) * -1.0f, -BracketSettings::WrapAngle(s.valueAroundAxial));
        p[3].point = m + u;
        // The handles are taken before the torque step below, so the arrows follow the angles set
        // by the user and not the tilt of the library torque.
        s.handlePoints[0] = p[1].point;
        s.handlePoints[1] = p[1].point + Math::Unit(p[1].point - p[2].point) * 10.0f;
        s.handlePoints[2] = p[3].point + Math::Unit(p[3].point - p[1].point) * 10.0f;
        // Takes back the torque that SetAfterMode turned into frame point 3.
        u = Turn(Math::Unit(p[3].point - m), NormalOf(p) * -1.0f, -GetSignedTorque());
        p[3].point = m + u;
        const Math::Point* a = s.handlePoints;
        const Math::Point na = Math::Unit((a[2] - a[0]).Cross(a[1] - a[0]));
        // The offset runs along the normal of the handle plane, and the two shifts run along the
        // arrows, against the way they point.
        const Math::Point move =
            na * -s.offset + Math::Unit(a[0] - a[1]) * s.shiftX + Math::Unit(a[0] - a[2]) * s.shiftY;
        for (int k = 0; k < 4; ++k)
            p[k].point = p[k].point + move;
        s.fitted = true;
        return;
    }

    if (!s.HasAllReferencePoints() || tooth == nullptr)
        return;
    const Library library{s.libraryId, s.bracketNr, s.torkIndex};
    Math::Matrix k = GetBracketFrameMatrix();
    Math::Point n = NormalOf(p);
    const std::vector<Math::Point> critical = CriticalPoints(library);
    const size_t count = critical.size();

    // Contact: the critical point that meets the tooth first along the normal.
    float best = kNoContact;
    size_t first = 0;
    for (size_t i = 0; i < count; ++i) {
        Math::Point hit;
        float d = kNoContact;
        // Only hits ahead of the point count, and the nearest wins: distances of 0.8, 0.3 and 1.1
        // choose the second point and 0.3.
        if (CastRayOnTooth(tooth, critical[i].Transform(k), n, hit, d, true) && d > 0.0f && d < best) {
            best = d;
            first = i;
        }
    }
    // No ray met the tooth, or there are no critical points. The bracket stays where the surface
    // placement put it.
    if (best > 9999.0f)
        return;
    // Moving by the shortest distance brings the first point into contact, while the others still
    // have a way to go along the normal.
    for (int j = 0; j < 4; ++j)
        p[j].point = p[j].point + n * best;
    if (translateOnly) {
        s.fitted = true;
        return;
    }

    const bool molar = IsMolarPosition(s.bracketNr);
    // Both ranges give 30 trial angles, as the end is left out: -60 to 56 in steps of 4 and -30 to
    // 28 in steps of 2. Zero is among them, so staying put is tried as well.
    const float start = molar ? -60.0f : -30.0f;
    const float end = molar ? 60.0f : 30.0f;
    const float step = molar ? 4.0f : 2.0f;
    const Math::Point p1 = critical[first];

    // The cost of a movement r (bracket coordinates) for every critical point but the skipped ones.
    struct Cost
    {
        // The sum adds the distance of each hit and 10 for each miss: hits at 0.4 and 0.7 with one
        // miss make 11.1. The nearest hit of the first rocking becomes the second contact.
        float sum = 0.0f;
        bool counted = false;
        float nearest = 100000.0f;
        size_t nearestIndex = 0;
    };
    const auto cost = [&](const Math::Matrix& kk, const Math::Matrix& kkInverse, const Math::Matrix& r,
                          size_t skip1, size_t skip2) {
        Cost c;
        const Math::Matrix moved = InFrame(kk, kkInverse, r);
        Math::GeometryObjectPoint q[4];
        // The trial works on copies of the placement points, needed only for the normal the rays
        // follow. The real points move in movePlacement, once the best angle is known.
        for (int j = 0; j < 4; ++j)
            q[j].point = p[j].point.Transform(moved);
        const Math::Point normal = NormalOf(q);
        // The critical points are in bracket coordinates, so they take r first and then the frame.
        Math::Matrix kr = kk;
        kr.Multiply(r);
        for (size_t j = 0; j < count; ++j) {
            if (j == skip1 || j == skip2)
                continue;
            Math::Point hit;
            float d = kNoContact;
            if (CastRayOnTooth(tooth, critical[j].Transform(kr), normal, hit, d, true)) {
                c.sum += d;
                c.counted = true;
                if (d < c.nearest) {
                    c.nearest = d;
                    c.nearestIndex = j;
                }
            } else {
                c.sum += kMissCost;
            }
        }
        return c;
    };
    const auto movePlacement = [&](const Math::Matrix& moved) {
        for (int j = 0; j < 4; ++j)
            p[j].point = p[j].point.Transform(moved);
    };

    // First rocking, about the bracket's Y axis through the first contact.
    k = GetBracketFrameMatrix();
    Math::Matrix kInverse = k;
    kInverse.Invert();
    float bestSum = kNoContact;
    bool chosen = false;
    size_t second = 0;
    Math::Matrix bestR;
    for (float t = start; t < end; t += step) {
        Math::Matrix r;
        // Read from the last step to the first: the contact goes to zero, the turn runs, and the
        // contact returns to its place. It therefore stays on the tooth during the rocking.
        r.Translate(p1.x, p1.y, p1.z);
        r.RotateY(t);
        r.Translate(-p1.x, -p1.y, -p1.z);
        // count is no valid index, so passing it as the second skip leaves out the first contact
        // only.
        const Cost c = cost(k, kInverse, r, first, count);
        // At least one ray must hit, or there would be no second contact. The strict comparison
        // keeps the earliest angle when sums are equal.
        if (c.counted && c.sum < bestSum) {
            bestSum = c.sum;
            chosen = true;
            second = c.nearestIndex;
            bestR = r;
        }
    }
    // No counting angle below the start cost: no second contact to rock about.
    if (!chosen)
        return;
    movePlacement(InFrame(k, kInverse, bestR));

    // Second rocking, about the line through both contacts.
    const Math::Point p2 = critical[second];
    // The placement points have moved, so the frame is read again. p1 and p2 are in bracket
    // coordinates and stay valid.
    k = GetBracketFrameMatrix();
    kInverse = k;
    kInverse.Invert();
    // g is square to the plane through zero and both contacts, hence also to the line between
    // them, and serves as the second axis.
    const Math::Point g = Math::Unit((Math::Point() - p1).Cross(p2 - p1));
    Math::Matrix axes;
    axes.SetRotationFromAxes(p1 - p2, g);
    Math::Matrix axesInverse = axes;
    axesInverse.Invert();
    bestSum = kNoContact;
    Math::Matrix secondR;
    bool secondChosen = false;
    for (float t = start; t < end; t += step) {
        Math::Matrix r;
        r.Translate(p2.x, p2.y, p2.z);
        // Between the two translations by p2, axes lines up the contacts, the turn runs, and
        // axesInverse, which acts after it, undoes the alignment.
        r.Multiply(axesInverse);
        r.RotateY(t);
        r.Multiply(axes);
        r.Translate(-p2.x, -p2.y, -p2.z);
        const Cost c = cost(k, kInverse, r, first, second);
        if (c.sum < bestSum) {
            bestSum = c.sum;
            secondR = r;
            secondChosen = true;
        }
    }
    if (secondChosen)
        movePlacement(InFrame(k, kInverse, secondR));
    // From here the two sets differ: the placement points keep the pose without torque, while the
    // frame points get it below.
    for (int j = 0; j < 4; ++j)
        s.framePoints[j] = p[j];

    // The library torque turns frame point 3 only.
    Math::GeometryObjectPoint* f = s.framePoints;
    const Math::Point turned =
        TurnSingle(Math::Unit(f[3].point - f[1].point), NormalOf(f) * -1.0f, GetSignedTorque());
    f[3].point = f[1].point + turned;
    s.fitted = true;
    s.placed = true;
    // Comes last because it reads both the placement points and the finished frame points.
    UpdateMeasurements();
}

// Tries the current after-mode values and tells whether the bracket stays clear of the tooth. The
// placement points are written before the test, so they hold the tried pose even when the answer
// is false. Outside after mode nothing changes and the answer is false.
bool Bracket::PlaceInAfterMode(Geometry::GeometryObject* tooth)
{
    BracketSettings& s = settings;
    if (!s.afterMode)
        return false;
    Math::GeometryObjectPoint* p = s.placementPoints;
    const Math::GeometryObjectPoint* f = s.framePoints;
    const float t = GetSignedTorque();
    const auto normal = [&]() { return NormalOf(p); };
    // g = unit(L cos a + M sin a) with the angle in 3.1415 / 180.
    const auto rotate = [](const Math::Point&, const Math::Point& l, const Math::Point& m, float a) {
        return Turn(l, m, a);
    };
    // Built from the frame points alone, so what an earlier attempt left in the placement points
    // has no effect.
    p[3].point = f[1].point + rotate(f[1].point, Math::Unit(f[3].point - f[1].point),
                                     NormalOf(f[0].point, f[1].point, f[3].point) * -1.0f, -t);
    p[0].point = f[0].point;
    p[1].point = f[1].point;
    p[2].point = f[2].point;
    const Math::Point c = p[1].point;
    p[3].point = c + rotate(c, Math::Unit(p[3].point - c), normal() * -1.0f, t);
    // The turns follow the order used in Place: angulation, sagittal, axial, and last the torque
    // taken back.
    Math::Point g = rotate(c, Math::Unit(p[3].point - c), Math::Unit(p[0].point - c), -s.GetAngulation());
    p[3].point = c + g;
    const Math::Point side = Math::Unit(g.Cross(normal() * -1.0f));
    p[2].point = c - side;
    p[0].point = c + side;
    g = rotate(c, Math::Unit(p[2].point - c), normal() * -1.0f, -BracketSettings::WrapAngle(s.valueAroundSagittal));
    p[2].point = c + g;
    p[0].point = c - g;
    g = rotate(c, Math::Unit(p[3].point - c), normal() * -1.0f, -BracketSettings::WrapAngle(s.valueAroundAxial));
    p[3].point = c + g;
    const Math::Point t0 = c;
    // These match the handle directions in Place but stay local. Only their directions matter
    // here, so the length of 10 has no effect on the shift.
    const Math::Point t1 = c + Math::Unit(c - p[2].point) * 10.0f;
    const Math::Point t2 = c + Math::Unit(p[3].point - c) * 10.0f;
    p[3].point = c + rotate(c, Math::Unit(p[3].point - c), normal() * -1.0f, -t);
    Math::Plane triangle;
    triangle.SetFromPoints(t0, t1, t2);
    const Math::Point move = Math::Unit(triangle.normal) * s.offset + Math::Unit(t0 - t1) * s.shiftX +
                             Math::Unit(t0 - t2) * s.shiftY;
    for (int k = 0; k < 4; ++k)
        p[k].point = p[k].point + move;

    // Normal and frame are read after the shift, so the rays start from the final pose.
    const Math::Point direction = normal();
    const Math::Matrix frame = GetBracketFrameMatrix();
    for (const Math::Point& q : CriticalPoints({s.libraryId, s.bracketNr, s.torkIndex})) {
        Math::Point hit;
        float d = kNoContact;
        // A single critical point closer than 0.01 is enough to refuse the pose; points whose rays
        // miss do not count against it.
        if (CastRayOnTooth(tooth, q.Transform(frame), direction, hit, d, false) && d < 0.01f)
            return false;
    }
    return true;
}

// Leaves after mode and puts the bracket on the surface at the given distance from the edge. It
// does not seek contact, so fitted stays unset here until Place is called.
void Bracket::PlaceOnSurface(Geometry::GeometryObject* tooth, double distance, bool record, History::HistorySet* set)
{
    BracketSettings& s = settings;
    if (!s.HasAllReferencePoints())
        return;
    // The command is made before the first change, while the settings still hold the old state. A
    // given set takes it; otherwise it becomes an undo step of its own.
    if (record) {
        auto* command = new HistoryCommandBracketSettings(set, HistoryCommandBracketSettings::kReplaced, tooth, this,
                                                          &settings);
        if (set != nullptr)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    s.afterMode = false;
    s.showSagittalRing = s.showAxialRing = false;
    s.showXAxis = s.showYAxis = s.showZAxis = true;
    s.fitted = false;
    s.MarkPlaced();
    const bool axis = s.IsAxisReady();
    if (axis)
        PositionOnSurface(tooth, true);
    else
        PositionOnSurfaceWithoutAxis(tooth, true, false);
    // The fitting starts from the surface position, so it has to follow the positioning above.
    Fit().PlaceAtEdgeDistance(distance, false);
    UpdateMeasurements();
}

void Bracket::PlaceAtDistance(Geometry::GeometryObject* tooth, double distance, bool record, History::HistorySet* set,
                              bool)
{
    if (!settings.HasAllReferencePoints() || tooth == nullptr)
        return;
    // Recording happens inside this call, before anything moves, so the contact search that
    // follows needs no command of its own.
    PlaceOnSurface(tooth, distance, record, set);
    Place(tooth, false);
    UpdateMeasurements();
}

} // namespace Brackets
} // namespace Vreo
