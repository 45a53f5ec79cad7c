// The arch wires' and arch curves' edits, layouts and labels that need the
// model document: undo steps, notifications, the tooth measurements.
#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandarch.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/measurements/measurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "opengl/glhelper.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>
#include <memory>

namespace Vreo {
namespace Arches {

namespace {

constexpr double kSideTolerance = std::numeric_limits<double>::epsilon();

using Placed = std::function<bool(int32_t, const Math::Point&, const Math::Point&)>;

// Lays one side's teeth out along the segments (from, to) given in walk
// order; true when placed asked to stop.
template <typename Segments, typename Width, typename Space>
bool LayOutSide(Segments&& segments, size_t count, int32_t start, float d, bool forward,
                Measurements::Measurement* (*first)(const void*, int32_t&),
                Measurements::Measurement* (*next)(const void*, int32_t&), const void* owner, Width&& width,
                Space&& space, ToothPositionMap& map, const Placed& placed)
{
    // d is the distance from the walk's first point to the next mark to be set, which is
    // alternately a tooth's start and its end; a is the length of the segments already passed.
    // With d at 50, a space of 1 and a width of 8, the tooth runs from 51 to 59.
    int32_t t = start;
    Measurements::Measurement* m = first(owner, t);
    // A side without a measured tooth is not a request to stop, so the caller goes on to the other
    // side.
    if (m == nullptr)
        return false;
    d += space(t);
    float a = 0.0f;
    bool atStart = true;
    Math::Point s;
    for (size_t i = 0; i < count; ++i) {
        Math::Point from;
        Math::Point to;
        segments(i, from, to);
        const float length = (to - from).Length();
        // A loop and not a single test, because one long segment can hold several marks. The range
        // is half open, so a mark exactly on a joint falls to the later segment only, and a
        // segment of zero length holds none, which keeps Unit away from a null vector.
        while (a <= d && static_cast<double>(d) < static_cast<double>(a) + static_cast<double>(length)) {
            const Math::Point p = from + Math::Unit(to - from) * (d - a);
            if (atStart) {
                s = p;
                atStart = false;
                // The start is known now, so d moves on by the tooth's width to its end, which may
                // lie in this segment or a later one.
                d += width(t, m);
                continue;
            }
            // Whichever way a wire is walked, first is the point nearer the wire's stored end:
            // that is the tooth's end going forward and its start going backward. The callback
            // below gets start and end in walk order instead.
            map[t] = forward ? std::make_pair(p, s) : std::make_pair(s, p);
            if (placed && placed(t, s, p))
                return true;
            // t now names the next measured tooth of the quadrant, and its space is added to the
            // end of the tooth just placed. A space of 0 makes the two teeth touch.
            m = next(owner, t);
            if (m == nullptr)
                return false;
            d += space(t);
            atStart = true;
        }
        a += length;
    }
    // The wire ended before the teeth did. A tooth whose end mark was not reached is not in the
    // map, even if its start was.
    return false;
}

// These four adapters let LayOutSide serve two unrelated classes through one pointer type. The
// untyped pointer must have come from the class that is cast to here: Arch for this pair,
// ArchCurve for the next.
Measurements::Measurement* ArchFirst(const void* arch, int32_t& index)
{
    return static_cast<const Arch*>(arch)->FindFirstMeasuredTooth(index);
}

Measurements::Measurement* ArchNext(const void* arch, int32_t& index)
{
    return static_cast<const Arch*>(arch)->FindNextMeasuredTooth(index);
}

Measurements::Measurement* CurveFirst(const void* curve, int32_t& index)
{
    return static_cast<const ArchCurve*>(curve)->FindFirstMeasuredTooth(index);
}

Measurements::Measurement* CurveNext(const void* curve, int32_t& index)
{
    return static_cast<const ArchCurve*>(curve)->FindNextMeasuredTooth(index);
}

// Uses find, as operator[] would add an empty entry to the map for each tooth asked about.
Measurements::Measurement* ExistingMeasurement(const Geometry::Geometry* owner, int32_t key)
{
    if (owner == nullptr)
        return nullptr;
    const auto found = owner->toothMeasurements.find(key);
    return found != owner->toothMeasurements.end() ? found->second : nullptr;
}

// The quadrant walk: index itself first (unless advanceFirst), up to the quadrant's last index.
Measurements::Measurement* QuadrantWalk(const Geometry::Geometry* owner, int32_t& index, bool advanceFirst)
{
    // The 32 tooth indices of both jaws are accepted, since a curve is not tied to one jaw by
    // type; its two start indices decide the quadrants.
    if (index < 0 || index > 31)
        return nullptr;
    const int32_t last = (index / 8) * 8 + 7;
    const auto measured = [owner](int32_t i) -> Measurements::Measurement* {
        Measurements::Measurement* m = ExistingMeasurement(owner, i);
        return m != nullptr && m->IsComplete() ? m : nullptr;
    };
    if (!advanceFirst) {
        if (Measurements::Measurement* m = measured(index))
            return m;
    }
    while (index < last) {
        ++index;
        if (Measurements::Measurement* m = measured(index))
            return m;
    }
    return nullptr;
}

} // namespace

// ---- Arch ----

Arch::~Arch() = default;

// Adds a single undo command outside of any set. The setters call it before they assign, because
// the command receives the arch and not the old value.
void Arch::RecordStep()
{
    History::HistoryManager::Instance().AddCommand(new History::Arches::HistoryCommandArch(nullptr, 0, this, nullptr));
}

// Asks for a repaint and reports the change. An arch without an owner can still be edited; there
// is just nobody to tell.
void Arch::NotifyOwner()
{
    if (m_owner == nullptr)
        return;
    m_owner->ObjectsRepaint();
    m_owner->ComponentsChanged();
    m_owner->Modified();
}

// For changes that move the wire itself: the collisions with the teeth are refreshed before the
// repaint is requested, so the notification follows the new state.
void Arch::RefreshAndNotify()
{
    if (m_owner != nullptr)
        m_owner->RefreshTeethCollisions(false, false, nullptr);
    NotifyOwner();
}

void Arch::SetLocked(bool value)
{
    // An unchanged value returns early, so it leaves no empty step in the undo history. The
    // setters that take a record flag have no such test and leave the choice to the caller.
    if (locked == value)
        return;
    RecordStep();
    locked = value;
    NotifyOwner();
}

void Arch::SetShowBolton(bool value)
{
    if (showBolton == value)
        return;
    RecordStep();
    showBolton = value;
    NotifyOwner();
}

void Arch::SetBoltonMode(int32_t value)
{
    // The stored mode is unsigned and value is signed; comparing in 64 bits avoids the conversion
    // that would turn a negative value into a large positive one.
    if (static_cast<int64_t>(boltonMode) == value)
        return;
    RecordStep();
    boltonMode = static_cast<uint32_t>(value);
    NotifyOwner();
}

// Passing record as false changes the value without an undo step, which FitBeginClipping relies
// on. Clipping changes notify the owner but do not refresh the collisions.
void Arch::SetBeginClipping(float value, bool record)
{
    if (record)
        RecordStep();
    beginClipping = value;
    NotifyOwner();
}

void Arch::SetEndClipping(float value, bool record)
{
    if (record)
        RecordStep();
    endClipping = value;
    NotifyOwner();
}

// Shifts the point from which both halves of the teeth are laid out, see PlaceTeethOnWire.
void Arch::SetMiddlePointOffset(float value, bool record)
{
    if (record)
        RecordStep();
    middlePointOffset = value;
    RefreshAndNotify();
}

void Arch::SetPosition(const Math::Point& value, bool record)
{
    if (record)
        RecordStep();
    position = value;
    RefreshAndNotify();
}

void Arch::SetRotation(const Math::Point& value, bool record)
{
    if (record)
        RecordStep();
    rotation = value;
    RefreshAndNotify();
}

void Arch::SetScale(const Math::Point& value, bool record)
{
    if (record)
        RecordStep();
    scale = value;
    RefreshAndNotify();
}

// Looks the wire up by its id and makes it current. An unknown id changes nothing and records
// nothing; if an id occurs twice, the first shape is taken.
void Arch::SelectShapeById(int32_t wireId, History::HistorySet* set)
{
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].wireId != wireId)
            continue;
        // With a set, the step joins the caller's larger one and the refresh below is left to the
        // caller. Without one, the arch records and notifies by itself.
        if (set != nullptr)
            set->Add(new History::Arches::HistoryCommandArch(set, 0, this, nullptr));
        else
            RecordStep();
        currentShape = static_cast<int32_t>(i);
        storedShapePosition = 0;
        if (set == nullptr)
            RefreshAndNotify();
        return;
    }
}

// The points are stored even when there is no current shape. With one, the shape computes the
// clipping and hands it back through SetBeginClipping, without an undo step of its own.
void Arch::FitBeginToPoint(const Math::Point& p, const Math::Point& q)
{
    SetBeginPoints(p, q);
    if (const ArchShape* shape = GetCurrentShape())
        shape->FitBeginClipping(*this, p, q);
}

void Arch::FitEndToPoint(const Math::Point& p, const Math::Point& q)
{
    SetEndPoints(p, q);
    if (const ArchShape* shape = GetCurrentShape())
        shape->FitEndClipping(*this, p, q);
}

// Moves the whole arch by delta. Later calls of the same drag can pass record as false, so that
// undoing returns to the position before the first one.
void Arch::Drag(const Math::Matrix& /*toView*/, int32_t /*picked*/, const Math::Point& delta, bool record)
{
    if (record) {
        auto* set = new History::HistorySet();
        set->Add(new History::Arches::HistoryCommandArch(set, 0, this, nullptr));
        // The dragged arch becomes the model's current one in the same step.
        if (m_owner != nullptr)
            m_owner->SetCurrentArch(this, set);
        History::HistoryManager::Instance().AddSet(set);
    }
    // Only now does the position change, after the command above was created with the arch.
    position = position + delta;
    if (m_owner != nullptr) {
        m_owner->RefreshTeethCollisions(false, false, nullptr);
        m_owner->ObjectsRepaint();
        m_owner->Modified();
    }
}

// Changes the space in front of the picked tooth, which lies between it and its neighbour towards
// the middle. The teeth are laid out again to find where the tooth stands, and the search ends
// there.
void Arch::DragToothSpace(int32_t picked, const Math::Point& delta, bool record, int32_t forwardStart,
                          int32_t backwardStart)
{
    if (record)
        RecordStep();
    PlaceTeethOnWire(forwardStart, backwardStart, [&](int32_t index, const Math::Point& s, const Math::Point& e) {
        if (index != picked)
            return false;
        Math::Plane atStart;
        // The normal points from the tooth's end to its start, that is, towards the middle of the
        // wire. A drag to that side closes the space, a drag to the other side opens it.
        atStart.Set(s, s - e);
        // The full length of the drag counts, whatever its angle to the wire. The result stays
        // from 0 to 10: a space of 1.5 dragged 2 towards the middle becomes 0, and 9 dragged 2
        // outwards becomes 10.
        const float amount = delta.Length();
        float space = GetToothSpace(picked);
        if (atStart.IsOnPositiveSide(s + delta, kSideTolerance))
            space = std::max(0.0f, space - amount);
        else
            space = std::min(10.0f, space + amount);
        // The jaw's element; SetToothSpace without a set records nothing.
        SetToothSpace(picked, space, nullptr);
        // Stopping here matters, as the layout in progress was computed with the old space.
        return true;
    });
    if (m_owner != nullptr) {
        m_owner->ObjectsRepaint();
        m_owner->ComponentsChanged();
    }
}

// Lays the measured teeth along the current wire, starting at the middle and going both ways. It
// answers the two points of each placed tooth by index, or an empty map without a shape of at
// least two points. If placed answers true, the map holds only the teeth up to that one.
ToothPositionMap Arch::PlaceTeethOnWire(int32_t forwardStart, int32_t backwardStart, const Placed& placed) const
{
    ToothPositionMap map;
    const ArchShape* shape = GetCurrentShape();
    if (shape == nullptr || shape->points.size() < 2)
        return map;
    const Math::Matrix transform = GetTransform();
    std::vector<Math::Point> wire;
    wire.reserve(shape->points.size());
    // The points are transformed before lengths are taken, because the arch's scale changes them
    // and the tooth widths are not scaled.
    for (const Math::Point& p : shape->points)
        wire.push_back(p.Transform(transform));
    float length = 0.0f;
    for (size_t i = 0; i + 1 < wire.size(); ++i)
        length += (wire[i + 1] - wire[i]).Length();
    const size_t n = wire.size();
    const auto width = [](int32_t, const Measurements::Measurement* m) { return m->GetValue(); };
    const auto space = [this](int32_t t) { return GetToothSpace(t); };
    const auto forward = [&wire](size_t i, Math::Point& from, Math::Point& to) {
        from = wire[i];
        to = wire[i + 1];
    };
    // The same polyline read from its last point, so both sides can be walked with growing
    // distance by LayOutSide.
    const auto backward = [&wire, n](size_t i, Math::Point& from, Math::Point& to) {
        from = wire[n - 1 - i];
        to = wire[n - 2 - i];
    };
    // Both sides start from the same point of the wire. With a length of 100 and an offset of 2,
    // the forward walk starts 52 from the first point and the backward walk 48 from the last,
    // which is the same place. A stop on this side also skips the other one.
    if (LayOutSide(forward, n - 1, forwardStart, middlePointOffset + length / 2.0f, true, &ArchFirst, &ArchNext,
                   this, width, space, map, placed))
        return map;
    LayOutSide(backward, n - 1, backwardStart, length / 2.0f - middlePointOffset, false, &ArchFirst, &ArchNext, this,
               width, space, map, placed);
    return map;
}

void Arch::DrawLabel(const Math::Point& at, const wchar_t* text, int rgb) const
{
    // The destination is replaced by the source colour times one minus the destination, so the
    // text contrasts with what is behind it: white text on black comes out white, on white black.
    // The usual alpha blending is set again at the end.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    Math::Matrix modelView;
    Math::Matrix projection;
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.m);
    glGetDoublev(GL_PROJECTION_MATRIX, projection.m);
    Math::Matrix inverse = modelView;
    inverse.Invert();
    // The origin after the translation is the label's place, here in eye coordinates.
    const Math::Point eye = Math::Point().Transform(modelView);
    // The difference of the two points, taken back through the inverse, is a step of 0.04 to the
    // right on the screen, expressed in the label's local space. It follows the viewing direction
    // however the model is turned.
    const Math::Point w =
        eye.Transform(inverse) - (eye + Math::Point(-0.04f, 0.0f, 0.0f)).Transform(inverse);
    const float characters = static_cast<float>(std::wcslen(text));
    // Shifts the text left by a quarter of w per character to centre it about its place: two
    // characters give half of w, which is 0.02 in eye coordinates.
    const Math::Point anchor = w * (-0.5f * characters * 0.5f);
    if (m_owner != nullptr) {
        // The model view read above already contains the translation, so anchor is relative to the
        // label's place and must not have at added again.
        Math::Matrix toView = projection;
        toView.Multiply(modelView);
        const Math::Point view = anchor.Transform(toView);
        m_owner->DrawTextAt(view.x, view.y, text, rgb);
    }
    glPopMatrix();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// ---- ArchShape fits ----

namespace {

// The length along the wire from its first (forward) or last point to the foot of p.
bool FitAlong(const Arch& arch, const std::vector<Math::Point>& points, const Math::Point& p, bool forward,
              float& clipping)
{
    if (points.size() < 2)
        return false;
    const Math::Matrix transform = arch.GetTransform();
    std::vector<Math::Point> wire;
    for (const Math::Point& point : points)
        wire.push_back(point.Transform(transform));
    const size_t n = wire.size();
    float a = 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        // Going backward swaps the roles of the ends, so a always grows from the end of the wire
        // that is to be clipped.
        const Math::Point& from = forward ? wire[i] : wire[n - 1 - i];
        const Math::Point& to = forward ? wire[i + 1] : wire[n - 2 - i];
        Math::Plane atFrom;
        Math::Plane atTo;
        atFrom.Set(from, from - to);
        atTo.Set(to, from - to);
        // Planes with the same normal at both ends, as in the jaws' OnTooth: differing answers
        // mean that p projects into the segment. If the first segment is 3 long and the foot lies
        // 1.5 into the second, the clipping is 4.5.
        if (atFrom.IsOnPositiveSide(p, kSideTolerance) != atTo.IsOnPositiveSide(p, kSideTolerance)) {
            clipping = a + static_cast<float>(atFrom.GetDistance(p));
            return true;
        }
        a += (to - from).Length();
    }
    return false;
}

} // namespace

// If p projects into no segment, the old clipping stays and the owner is not notified.
void ArchShape::FitBeginClipping(Arch& arch, const Math::Point& p, const Math::Point& /*q*/) const
{
    float clipping = 0.0f;
    if (FitAlong(arch, points, p, true, clipping))
        arch.SetBeginClipping(clipping, false);
}

void ArchShape::FitEndClipping(Arch& arch, const Math::Point& p, const Math::Point& /*q*/) const
{
    float clipping = 0.0f;
    if (FitAlong(arch, points, p, false, clipping))
        arch.SetEndClipping(clipping, false);
}

// ---- ArchCurve ----

Measurements::Measurement* ArchCurve::FindFirstMeasuredTooth(int32_t& index) const
{
    return QuadrantWalk(owner, index, false);
}

Measurements::Measurement* ArchCurve::FindNextMeasuredTooth(int32_t& index) const
{
    return QuadrantWalk(owner, index, true);
}

// The counterpart of Arch::PlaceTeethOnWire for a sampled curve. Both sides start at half the
// length, as a curve has no middle offset.
ToothPositionMap ArchCurve::PlaceTeeth() const
{
    ToothPositionMap map;
    const float half = GetLength() / 2.0f;
    // The room a tooth takes is its measured width plus its two stripping values, so a negative
    // value there narrows it.
    const auto width = [this](int32_t t, const Measurements::Measurement* m) {
        return GetFirstToothValue(t) + m->GetValue() + GetSecondToothValue(t);
    };
    const auto space = [this](int32_t t) { return GetSpace(t); };
    for (const bool forward : {true, false}) {
        // LayOutSide asks for segments by number, while the curve hands its samples to a callback,
        // so they are collected first. Each is stored as previous to sample, which is the walking
        // direction.
        std::vector<std::pair<Math::Point, Math::Point>> samples;
        const auto collect = [&samples](const Math::Point& sample, const Math::Point& previous) {
            samples.emplace_back(previous, sample);
            return true;
        };
        if (forward)
            SampleForward(collect);
        else
            SampleBackward(collect);
        const auto segments = [&samples](size_t i, Math::Point& from, Math::Point& to) {
            from = samples[i].first;
            to = samples[i].second;
        };
        // Both sides add their first tooth's space, as the wire arches do.
        LayOutSide(segments, samples.size(), forward ? firstToothIndex : secondToothIndex, half, forward, &CurveFirst,
                   &CurveNext, this, width, space, map, nullptr);
    }
    return map;
}

// Builds up to five starting control points from the measured teeth. Existing control points are
// never replaced, so it can be called on every draw; while too few teeth are measured, it simply
// tries again the next time.
void ArchCurve::CreateFromToothMeasurements()
{
    if (!controlPoints.empty())
        return;
    const auto list = [this](int32_t start) {
        std::vector<Measurements::Measurement*> teethFound;
        int32_t t = start;
        // The walk variable t is moved by both calls, so each next search goes on from the tooth
        // found last. The list runs from the start index outwards.
        for (Measurements::Measurement* m = FindFirstMeasuredTooth(t); m != nullptr; m = FindNextMeasuredTooth(t))
            teethFound.push_back(m);
        return teethFound;
    };
    const std::vector<Measurements::Measurement*> a = list(firstToothIndex);
    const std::vector<Measurements::Measurement*> b = list(secondToothIndex);
    // With three teeth a side, the front, middle and back of the list are three different teeth.
    if (a.size() < 3 || b.size() < 3)
        return;
    std::vector<Math::Point> points;
    // Adds the mean of the raw points that the given measurements can supply, up to two from each.
    // A group without any point adds no control point, which also avoids a division by zero.
    const auto centre = [&points](std::initializer_list<const Measurements::Measurement*> group) {
        Math::Point sum;
        int count = 0;
        for (const Measurements::Measurement* m : group) {
            for (unsigned k = 0; k < 2; ++k) {
                Math::Point p;
                if (m->GetRawPoint(k, p)) {
                    sum = sum + p;
                    ++count;
                }
            }
        }
        if (count > 0)
            points.push_back(sum * (1.0f / static_cast<float>(count)));
    };
    const auto middle = [&centre](const std::vector<Measurements::Measurement*>& side) {
        // Four teeth give half 2 and average the second and third; three give half 1 and use the
        // second alone.
        const size_t half = side.size() / 2;
        if (half > 1)
            centre({side[half - 1], side[half]});
        else
            centre({side[half]});
    };
    // The order is the order along the curve: back of side b, its middle, the front between both
    // sides, middle of a, back of a. MoveControlPoint relies on it when it pairs points 0 with 4
    // and 1 with 3.
    centre({b.back()});
    middle(b);
    centre({a.front(), b.front()});
    middle(a);
    centre({a.back()});
    // The ends are moved outwards by 30 percent of their last span, so a span of 10 becomes 13.
    // This is done only when no group was left out, as the fixed numbers would otherwise mean
    // other points.
    if (points.size() == 5) {
        points[4] = points[4] + (points[4] - points[3]) * 0.3f;
        points[0] = points[0] + (points[0] - points[1]) * 0.3f;
    }
    controlPoints = points;
}

float ArchCurve::GetToothStripping(int32_t typeCode, int32_t selector) const
{
    const int32_t index = Geometry::Geometry::GetToothNumberIndex(typeCode);
    return selector == 1 ? GetFirstToothValue(index) : (selector == 2 ? GetSecondToothValue(index) : 0.0f);
}

// The entry of a tooth keeps its first stripping value in x, its second in y and its space in z,
// so this and SetToothSpace write different parts of the same point.
void ArchCurve::AdjustTooth(int32_t typeCode, int32_t selector, float value, History::HistorySet* set)
{
    if (set != nullptr)
        set->Add(new History::Arches::HistoryCommandArchCurve(set, 0, this, nullptr));
    Math::Point* entry = teeth.GetToothPoint(Geometry::Geometry::GetToothNumberIndex(typeCode));
    // A tooth index without an entry in the table is left alone.
    if (entry == nullptr)
        return;
    if (selector == 1)
        entry->x = value;
    else if (selector == 2)
        entry->y = value;
}

void ArchCurve::SetToothSpace(int32_t toothIndex, float value, History::HistorySet* set)
{
    if (set != nullptr)
        set->Add(new History::Arches::HistoryCommandArchCurve(set, 0, this, nullptr));
    if (Math::Point* entry = teeth.GetToothPoint(toothIndex))
        entry->z = value;
}

// Not const, because the first draw with enough measured teeth creates the control points.
void ArchCurve::Draw()
{
    CreateFromToothMeasurements();
    const auto pass = [this](float alpha) {
        glPointSize(5.0f);
        glDisable(GL_LIGHTING);
        OpenGL::GLHelper::Instance().SetColor(1.0f, 0.0f, 0.0f, alpha);
        glBegin(GL_POINTS);
        for (const Math::Point& p : controlPoints)
            glVertex3f(p.x, p.y, p.z);
        glEnd();
        OpenGL::GLHelper::Instance().SetColor(0.4f, 0.0f, 0.0f, alpha);
        glBegin(GL_LINES);
        // The samples are sent straight to GL between glBegin and glEnd, so this callback may
        // issue vertices but no state changes. Each sample gives a separate line from the previous
        // one, and true asks for the next.
        SampleForward([](const Math::Point& sample, const Math::Point& previous) {
            glVertex3f(previous.x, previous.y, previous.z);
            glVertex3f(sample.x, sample.y, sample.z);
            return true;
        });
        glEnd();
    };
    // Faint without the depth test first, then opaque with it, so hidden stretches of the curve
    // remain visible.
    glDisable(GL_DEPTH_TEST);
    pass(0.4f);
    glEnable(GL_DEPTH_TEST);
    pass(1.0f);
}

// Moves one control point by delta and, while shift is held, its partner on the other side as a
// mirror image. An index out of range does nothing and records nothing.
void ArchCurve::MoveControlPoint(const Math::Matrix& /*toView*/, int32_t index, const Math::Point& delta,
                                 bool record)
{
    if (index < 0 || static_cast<size_t>(index) >= controlPoints.size())
        return;
    if (record) {
        History::HistoryManager::Instance().AddCommand(
            new History::Arches::HistoryCommandArchCurve(nullptr, 0, this, nullptr));
        if (owner != nullptr)
            owner->ComponentsChanged();
    }
    controlPoints[static_cast<size_t>(index)] = controlPoints[static_cast<size_t>(index)] + delta;
    if (owner != nullptr && owner->drag.shiftHeld) {
        // The table fits the five points made by CreateFromToothMeasurements: the outer pair is 0
        // and 4, the next 1 and 3, and the front point 2 has no partner.
        const int32_t partners[] = {4, 3, -1, 1, 0};
        const int32_t partner = index < 5 ? partners[index] : -1;
        // The table assumes five points, so the partner is checked against the actual count too.
        if (partner >= 0 && static_cast<size_t>(partner) < controlPoints.size()) {
            Math::Point& mirrored = controlPoints[static_cast<size_t>(partner)];
            // Mirrored across the x direction: a delta of (1, 2, 0) on point 0 moves point 4 by
            // (-1, 2, 0), which keeps a symmetrical curve symmetrical.
            mirrored = Math::Point(mirrored.x - delta.x, mirrored.y + delta.y, mirrored.z + delta.z);
        }
    }
    if (owner != nullptr) {
        owner->ObjectsRepaint();
        owner->Modified();
    }
}

} // namespace Arches

namespace Geometry {

void Geometry::SetMaxillaArchCurrent(bool maxilla)
{
    Arches::Arch* arch = maxilla ? upperArch.get() : lowerArch.get();
    // Choosing the arch that is already current, or one that does not exist, must not leave a step
    // in the undo history.
    if (arch == nullptr || parameters.currentArch == arch)
        return;
    auto set = std::make_unique<History::HistorySet>();
    SetCurrentArch(arch, set.get());
    // The set is owned here until release hands it to the history manager, so it is freed if
    // SetCurrentArch throws.
    History::HistoryManager::Instance().AddSet(set.release());
    ComponentsChanged();
    ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
