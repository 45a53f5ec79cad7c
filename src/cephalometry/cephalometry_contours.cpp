// Cephalometry: the soft-tissue contours and help lines the user draws, their
// edits with undo, and the picks that make them.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometryowner.h"
#include "cephalometry/historycommandcephalometrycontour.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vreo {
namespace Cephalometry {

using History::Cephalometry::HistoryCommandCephalometryContour;
using History::Cephalometry::HistoryCommandCephalometryHelpLine;

namespace {

// Result of the nearest searches when nothing could be measured, as for an empty contour or a help
// line without ends.
constexpr float kNoDistance = 9999999.0f;
// Modes of the analysis's own command.
constexpr int32_t kContourAdded = 5;
constexpr int32_t kContourRemoved = 4;
constexpr int32_t kHelpLineChoice = 6;
constexpr int32_t kHelpLineRemoved = 7;
constexpr int32_t kHelpLineAdded = 8;

// Counts up for as long as the program runs. Undo, removal and renaming give no number back, so a
// later line doesn't reuse one.
int32_t g_helpLineCounter = 1;

// A command as its own undo step, or into the set.
void Record(History::HistoryCommand* command, History::HistorySet* set)
{
    // Results of the owner's command factory are passed straight in, so a null command is dropped
    // here instead of at each call.
    if (command == nullptr)
        return;
    // A command put into a set is not yet in the history: the caller still has to hand the set to
    // the manager.
    if (set != nullptr)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// Works on a copy, so the contour's own transform stays as it is.
Math::Matrix Inverse(Math::Matrix m)
{
    m.Invert();
    return m;
}

} // namespace

// ---- CephalometryContour ----

Math::Point CephalometryContour::GetPoint(int32_t index) const
{
    // A bad index yields a default point, which the caller can't tell from a real one by its
    // value. Stored positions are in the contour's own frame, and the transform takes them into
    // the picture.
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        return Math::Point();
    return points[static_cast<size_t>(index)].position.Transform(transform);
}

// Compares in picture space, so p is a picked position as it stands. An empty contour still gives
// index 0, and only the returned distance shows that nothing was found. On equal distances the
// earlier point wins.
float CephalometryContour::FindNearestPoint(const Math::Point& p, int32_t& index) const
{
    float best = kNoDistance;
    index = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const float d = (points[i].position.Transform(transform) - p).Length();
        if (d < best) {
            best = d;
            index = static_cast<int32_t>(i);
        }
    }
    return best;
}

// A contour is moved within the y-z plane and turned about x, so these three values describe its
// placement. The x translation is left out.
void CephalometryContour::GetPlacement(float& y, float& z, float& angle) const
{
    const Math::Point t = transform.GetTranslation();
    Math::Point angles;
    transform.GetEulerAngles(angles);
    y = t.y;
    z = t.z;
    angle = angles.x;
}

// The ring is a band around its radius: with a radius of 20, distances between 19 and 21 hit, both
// limits excluded. The middle of the ring does not.
bool CephalometryContour::HitRing(const Math::Point& p) const
{
    return std::fabs((p - ringCentre).Length() - ringRadius) < 1.0f;
}

// Angle of q around the ring centre in degrees, counted from the +y direction. The arc cosine
// covers just 0 to 180, so the side of a plane through the centre picks the half: a q at right
// angles to +y gives 90 on one side and 270 on the other.
float CephalometryContour::DragAngleOf(const Math::Point& q) const
{
    Math::Point v = q - ringCentre;
    v.Normalize();
    const float cosine = v.Dot(Math::Point(0.0f, 1.0f, 0.0f));
    // Rounding can put the dot product of two unit vectors just outside -1 to 1, where acos
    // returns NaN and would spoil the transform.
    float angle = cosine > 1.0f ? 0.0f : cosine < -1.0f ? 3.1415f : std::acos(cosine);
    angle = angle * 180.0f / 3.1415f;
    Math::Plane plane;
    plane.Set(ringCentre, Math::Point(0.0f, 0.0f, 1.0f));
    if (plane.IsOnPositiveSide(ringCentre + v, Math::Plane::kSideTolerance))
        angle = 360.0f - angle;
    return angle;
}

// ---- CephalometryHelpLine ----

std::wstring CephalometryHelpLine::NextName()
{
    const QString name = QCoreApplication::translate("CephalometryHelpLine", "Line") + QLatin1Char(' ') +
                         QString::number(g_helpLineCounter++);
    return name.toStdWString();
}

// The return value says that the end number exists, not that the end was placed: that is in set.
// For a number other than 0 or 1 both outputs stay untouched.
bool CephalometryHelpLine::GetEnd(int32_t end, Math::Point& position, bool& set) const
{
    if (end == 0) {
        position = first;
        set = firstEnd;
        return true;
    }
    if (end == 1) {
        position = second;
        set = secondEnd;
        return true;
    }
    return false;
}

// An end not yet placed counts as infinitely far, so its leftover position can't win. With no end
// placed, or on a tie, end is 0, so judge by the distance first.
float CephalometryHelpLine::FindNearestEnd(const Math::Point& p, int32_t& end) const
{
    const float a = firstEnd ? (first - p).Length() : kNoDistance;
    const float b = secondEnd ? (second - p).Length() : kNoDistance;
    end = b < a ? 1 : 0;
    return std::min(a, b);
}

// ---- Cephalometry ----

void Cephalometry::NotifyChanged(bool first, bool second)
{
    // Without an owner the edits still work, they just go unannounced.
    if (owner == nullptr)
        return;
    if (first)
        owner->ComponentsChanged();
    if (second)
        owner->ObjectsRepaint();
}

// Leaves the notification to the caller, which may add more commands to the same set first.
void Cephalometry::AppendContourPoint(int32_t contour, const Math::GeometryObjectPoint& picked,
                                      History::HistorySet* set)
{
    if (contour < 0 || static_cast<size_t>(contour) >= contours.size())
        return;
    CephalometryContour& c = contours[static_cast<size_t>(contour)];
    // The index is the one the point is about to get: with three points stored it is 3. Building
    // the command after push_back would make it 4.
    Record(new HistoryCommandCephalometryContour(set, HistoryCommandCephalometryContour::kPointAdded, this, contour,
                                                 static_cast<int32_t>(c.points.size())),
           set);
    CephalometryContour::ContourPoint point;
    // Stored through the inverse transform, so that GetPoint gives back the picked position even
    // after the contour was moved or turned.
    point.position = picked.point.Transform(Inverse(c.transform));
    point.faceIndex = static_cast<uint32_t>(picked.faceIndex);
    point.objectId = static_cast<uint32_t>(picked.objectType);
    c.points.push_back(point);
}

// d is a displacement in the picture. A caller that sets record just for the first step of a drag
// gets one undo step for the whole drag.
void Cephalometry::MoveContour(int32_t contour, const Math::Point& d, bool record)
{
    if (contour < 0 || static_cast<size_t>(contour) >= contours.size())
        return;
    CephalometryContour& c = contours[static_cast<size_t>(contour)];
    if (record)
        Record(new HistoryCommandCephalometryContour(nullptr, HistoryCommandCephalometryContour::kPlacement, this,
                                                     contour, -1),
               nullptr);
    // The displacement carried back through the rotation part of the transform.
    const Math::Point t = c.transform.GetTranslation();
    Math::Matrix r = Inverse(c.transform);
    r.Translate(-t.x, -t.y, -t.z);
    const Math::Point a = c.ringCentre.Transform(r);
    const Math::Point b = (c.ringCentre + d).Transform(r);
    // Taking the difference cancels any translation left in r, so only the inverse turn acts on d.
    // If the contour's own y axis points along picture z, d (0, 0, 2) becomes (0, 2, 0), and
    // translating by that in the turned frame moves it 2 along z.
    const Math::Point local = b - a;
    c.transform.Translate(local.x, local.y, local.z);
    // The ring travels with the contour, so the pivot keeps its place relative to the points.
    c.ringCentre += d;
    NotifyChanged(record, true);
}

// Shifts the pivot of later turns and leaves the points where they are.
void Cephalometry::MoveContourRingCentre(int32_t contour, const Math::Point& d, bool record)
{
    if (contour < 0 || static_cast<size_t>(contour) >= contours.size())
        return;
    if (record)
        Record(new HistoryCommandCephalometryContour(nullptr, HistoryCommandCephalometryContour::kPlacement, this,
                                                     contour, -1),
               nullptr);
    contours[static_cast<size_t>(contour)].ringCentre += d;
    NotifyChanged(record, true);
}

// Expects one call with begin, which records the placement and remembers q without turning, then
// calls without it, each turning by the step since the previous q. Without the first call the step
// would start from an old drag point.
void Cephalometry::RotateContour(int32_t contour, const Math::Point& q, bool begin)
{
    if (contour < 0 || static_cast<size_t>(contour) >= contours.size())
        return;
    CephalometryContour& c = contours[static_cast<size_t>(contour)];
    if (begin) {
        Record(new HistoryCommandCephalometryContour(nullptr, HistoryCommandCephalometryContour::kPlacement, this,
                                                     contour, -1),
               nullptr);
        NotifyChanged(true, false);
        c.dragPoint = q;
        c.dragStartAngle = c.dragAngle = c.DragAngleOf(q);
    } else {
        // The old angle is worked out again from the last drag point, so both angles refer to the
        // present ring centre. Crossing the zero direction does no harm: from 359 to 1 the
        // difference is -358, the same turn as 2.
        const float a0 = c.DragAngleOf(c.dragPoint);
        const float a1 = c.DragAngleOf(q);
        c.dragPoint = q;
        c.dragAngle = a1;
        // Read from the right: the old transform puts a point into the picture, then the ring
        // centre is shifted to the origin, the turn applied and the centre shifted back. The
        // centre is the fixed point, so ringCentre needs no update.
        Math::Matrix turn;
        turn.Translate(c.ringCentre.x, c.ringCentre.y, c.ringCentre.z);
        turn.RotateX(-(a1 - a0));
        turn.Translate(-c.ringCentre.x, -c.ringCentre.y, -c.ringCentre.z);
        turn.Multiply(c.transform);
        c.transform = turn;
    }
    NotifyChanged(false, true);
}

// Points after the removed one move down by one index. Removing the last point leaves an empty
// contour in the list.
void Cephalometry::RemoveContourPoint(int32_t contour, int32_t index)
{
    if (contour < 0 || static_cast<size_t>(contour) >= contours.size())
        return;
    CephalometryContour& c = contours[static_cast<size_t>(contour)];
    if (index < 0 || static_cast<size_t>(index) >= c.points.size())
        return;
    Record(new HistoryCommandCephalometryContour(nullptr, HistoryCommandCephalometryContour::kPointRemoved, this,
                                                 contour, index),
           nullptr);
    c.points.erase(c.points.begin() + index);
    NotifyChanged(true, true);
}

// Takes a picture position. Without record there is no undo step and no notification either, so
// the caller must see to the repaint.
void Cephalometry::SetContourPoint(const Math::Point& position, int32_t contour, int32_t index, bool record)
{
    if (contour < 0 || static_cast<size_t>(contour) >= contours.size())
        return;
    CephalometryContour& c = contours[static_cast<size_t>(contour)];
    if (index < 0 || static_cast<size_t>(index) >= c.points.size())
        return;
    if (record)
        Record(new HistoryCommandCephalometryContour(nullptr, HistoryCommandCephalometryContour::kPointChanged, this,
                                                     contour, index),
               nullptr);
    c.points[static_cast<size_t>(index)].position = position.Transform(Inverse(c.transform));
    if (record)
        NotifyChanged(true, true);
}

void Cephalometry::MoveCurrentContour(const Math::Point& d, bool record)
{
    if (currentContourIndex < 0 || static_cast<size_t>(currentContourIndex) >= contours.size())
        return;
    Math::Point displacement = d;
    if (moveAlongHelpLine && currentHelpLineIndex >= 0 &&
        static_cast<size_t>(currentHelpLineIndex) < helpLines.size()) {
        const CephalometryHelpLine& line = helpLines[static_cast<size_t>(currentHelpLineIndex)];
        if (line.firstEnd && line.secondEnd) {
            // Across the line within the picture is dropped, along it kept.
            Math::Plane plane;
            // The third point is offset along x, so the plane holds both the line and the x axis.
            // Its normal therefore lies in the picture, across the line.
            plane.SetFromPoints(line.first, line.second, line.second + Math::Point(1.0f, 0.0f, 0.0f));
            const Math::Point origin;
            Math::Plane through;
            // A displacement has no place, so it is projected on the parallel plane through the
            // origin. For a line along y, d (0, 3, 4) becomes (0, 3, 0). The original plane would
            // add its own offset.
            through.Set(origin, plane.normal);
            displacement = through.ProjectPoint(d);
        }
    }
    MoveContour(currentContourIndex, displacement, record);
}

void Cephalometry::MoveCurrentContourRingCentre(const Math::Point& d, bool record)
{
    MoveContourRingCentre(currentContourIndex, d, record);
}

void Cephalometry::RotateCurrentContour(const Math::Point& q, bool begin)
{
    RotateContour(currentContourIndex, q, begin);
}

// The turn is already in the transform and was recorded at its start, so just the shown angles are
// cleared.
void Cephalometry::EndContourRotation()
{
    if (currentContourIndex < 0 || static_cast<size_t>(currentContourIndex) >= contours.size())
        return;
    CephalometryContour& c = contours[static_cast<size_t>(currentContourIndex)];
    c.dragStartAngle = c.dragAngle = 0.0f;
}

// Any position counts as a hit while there is a current contour. A caller that tells the ring from
// the contour must therefore ask HitCurrentContourRing first.
bool Cephalometry::HitCurrentContour(const Math::Matrix&, const Math::Point&) const
{
    return currentContourIndex >= 0 && static_cast<size_t>(currentContourIndex) < contours.size();
}

bool Cephalometry::HitCurrentContourRing(const Math::Matrix&, const Math::Point& p) const
{
    if (currentContourIndex < 0 || static_cast<size_t>(currentContourIndex) >= contours.size())
        return false;
    return contours[static_cast<size_t>(currentContourIndex)].HitRing(p);
}

// A new contour and its first point go into one set, so a single undo takes back both. With no
// contour yet, one is started even if newContour is false.
void Cephalometry::AddContourPoint(const Math::GeometryObjectPoint& picked, bool newContour)
{
    auto set = std::make_unique<History::HistorySet>();
    if (!newContour && !contours.empty()) {
        AppendContourPoint(currentContourIndex, picked, set.get());
    } else {
        contours.emplace_back();
        currentContourIndex = static_cast<int32_t>(contours.size()) - 1;
        if (owner != nullptr)
            Record(owner->MakeCephalometryCommand(set.get(), kContourAdded, currentContourIndex),
                   set.get());
        AppendContourPoint(currentContourIndex, picked, set.get());
    }
    History::HistoryManager::Instance().AddSet(set.release());
    NotifyChanged(true, true);
}

void Cephalometry::RemoveNearestContourPoint(const Math::GeometryObjectPoint& picked, float tolerance,
                                             bool wholeContour)
{
    int32_t contour = -1;
    int32_t point = -1;
    if (!FindNearestContourPoint(picked.point, tolerance, contour, point))
        return;
    if (!wholeContour) {
        // Records and notifies by itself, so nothing more may follow here.
        RemoveContourPoint(contour, point);
        return;
    }
    // Made while the contour is still in the list, since after the erase the index would mean the
    // next one.
    if (owner != nullptr)
        Record(owner->MakeCephalometryCommand(nullptr, kContourRemoved, contour), nullptr);
    contours.erase(contours.begin() + contour);
    NotifyChanged(true, true);
}

// Fills the first free end. False means that the line is missing or already complete, which
// AddHelpLinePoint takes as the sign to start another line. With a null set nothing is recorded.
bool Cephalometry::AddHelpLineEnd(int32_t line, const Math::Point& position, History::HistorySet* set)
{
    if (line < 0 || static_cast<size_t>(line) >= helpLines.size())
        return false;
    CephalometryHelpLine& h = helpLines[static_cast<size_t>(line)];
    if (h.firstEnd && h.secondEnd)
        return false;
    if (set != nullptr)
        set->Add(new HistoryCommandCephalometryHelpLine(set, 0, this, line));
    if (!h.firstEnd) {
        h.first = position;
        h.firstEnd = true;
    } else {
        h.second = position;
        h.secondEnd = true;
    }
    return true;
}

// Picks pair up on the last line, not on the current one: the first pick starts a line, the second
// completes it, the third starts the next. All commands of one pick form one undo step.
void Cephalometry::AddHelpLinePoint(const Math::GeometryObjectPoint& picked)
{
    auto set = std::make_unique<History::HistorySet>();
    const auto newLine = [&] {
        CephalometryHelpLine line;
        line.text = CephalometryHelpLine::NextName();
        helpLines.push_back(line);
        const auto last = static_cast<int32_t>(helpLines.size()) - 1;
        if (owner != nullptr) {
            Record(owner->MakeCephalometryCommand(set.get(), kHelpLineAdded, last), set.get());
            // Made before currentHelpLineIndex changes, while the old choice is still in place.
            Record(owner->MakeCephalometryCommand(set.get(), kHelpLineChoice, 0), set.get());
        }
        currentHelpLineIndex = last;
    };
    if (helpLines.empty())
        newLine();
    if (!AddHelpLineEnd(static_cast<int32_t>(helpLines.size()) - 1, picked.point, set.get())) {
        newLine();
        AddHelpLineEnd(static_cast<int32_t>(helpLines.size()) - 1, picked.point, set.get());
    }
    History::HistoryManager::Instance().AddSet(set.release());
    NotifyChanged(true, true);
}

// Also places an end that was not set before. Without record the change is silent, as in
// SetContourPoint.
bool Cephalometry::SetHelpLineEnd(const Math::Point& position, int32_t line, int32_t end, bool record)
{
    if (line < 0 || static_cast<size_t>(line) >= helpLines.size() || end < 0 || end > 1)
        return false;
    if (record)
        Record(new HistoryCommandCephalometryHelpLine(nullptr, 0, this, line), nullptr);
    CephalometryHelpLine& h = helpLines[static_cast<size_t>(line)];
    if (end == 0) {
        h.first = position;
        h.firstEnd = true;
    } else {
        h.second = position;
        h.secondEnd = true;
    }
    if (record)
        NotifyChanged(true, true);
    return true;
}

void Cephalometry::RenameCurrentHelpLine(const std::wstring& newName)
{
    if (currentHelpLineIndex < 0 || static_cast<size_t>(currentHelpLineIndex) >= helpLines.size())
        return;
    Record(new HistoryCommandCephalometryHelpLine(nullptr, 0, this, currentHelpLineIndex), nullptr);
    helpLines[static_cast<size_t>(currentHelpLineIndex)].text = newName;
    NotifyChanged(true, true);
}

void Cephalometry::RemoveCurrentHelpLine()
{
    const int32_t index = currentHelpLineIndex;
    if (index < 0 || static_cast<size_t>(index) >= helpLines.size())
        return;
    // The removal command is made first: it keeps the help line for undo.
    auto set = std::make_unique<History::HistorySet>();
    if (owner != nullptr)
        Record(owner->MakeCephalometryCommand(set.get(), kHelpLineRemoved, index), set.get());
    helpLines.erase(helpLines.begin() + index);
    if (owner != nullptr)
        Record(owner->MakeCephalometryCommand(set.get(), kHelpLineChoice, 0), set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    // Zero is kept even when the list is now empty, so users of the index must check it against
    // the size. The choice command above had to come before this.
    currentHelpLineIndex = 0;
    NotifyChanged(true, true);
}

// Choosing the same line again makes no undo step. The index is stored unchecked, as its users
// test the range themselves.
void Cephalometry::SetCurrentHelpLineIndex(int32_t index)
{
    if (index == currentHelpLineIndex)
        return;
    if (owner != nullptr)
        Record(owner->MakeCephalometryCommand(nullptr, kHelpLineChoice, 0), nullptr);
    currentHelpLineIndex = index;
    NotifyChanged(true, true);
}

// The flag shares the choice command with the current line index, and the command is made before
// the flag changes.
void Cephalometry::SetMoveAlongHelpLine(bool on)
{
    if (owner != nullptr)
        Record(owner->MakeCephalometryCommand(nullptr, kHelpLineChoice, 0), nullptr);
    moveAlongHelpLine = on;
    NotifyChanged(true, true);
}

// Changes the data with no undo step and no notification, which are left to the caller. The x
// coordinates and ring radii stay as they are.
void ScaleCephalometry(Cephalometry& analysis, float sy, float sz)
{
    const auto scale = [sy, sz](Math::Point& p) {
        p.y *= sy;
        p.z *= sz;
    };
    for (CephalometryPoint& point : analysis.points)
        scale(point.position);
    for (CephalometryContour& contour : analysis.contours) {
        // transform = translation t * turn R; the scaled position S (t + R p) is
        // S t + R p' with p' = R^-1 S R p, so the turn stays and t scales.
        Math::Matrix turn = contour.transform;
        turn.m[12] = turn.m[13] = turn.m[14] = 0.0;
        Math::Matrix back = turn;
        if (!back.Invert())
            back.SetIdentity();
        for (auto& point : contour.points) {
            // For a contour whose own y axis points along picture z, the point (0, 3, 0) turns to
            // (0, 0, 3), an sz of 2 makes it (0, 0, 6), and turning back stores (0, 6, 0). Scaling
            // the stored y by sy would stretch the wrong way.
            Math::Point p = point.position.Transform(turn);
            scale(p);
            point.position = p.Transform(back);
        }
        contour.transform.m[13] *= sy;
        contour.transform.m[14] *= sz;
        scale(contour.ringCentre);
    }
    for (CephalometryHelpLine& line : analysis.helpLines) {
        scale(line.first);
        scale(line.second);
    }
}

} // namespace Cephalometry
} // namespace Vreo
