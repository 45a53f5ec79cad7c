// The symmetry axis of a model document: picking, dragging, the distances of
// the pairs to the axis planes and the drawing, with undo.
#include "geometry/measurements/symetry.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandsymetry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "opengl/glhelper.h"
#include "utils/log.h"

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <new>

namespace Vreo {
namespace Measurements {

namespace {

using History::Measurements::HistoryCommandSymetry;

constexpr double kSideTolerance = 2.220446e-16;
// Measured after the view transform, so it is a distance in view coordinates and not in model
// units.
constexpr float kHitTolerance = 0.01f;
constexpr int kToothRows = 7;
// Serves as the key for both the colour and the line thickness of the axis.
constexpr int kAxisColour = 8;

// The command kinds of each point list are three apart, so list 2 lies 6 above the first.
// AddedMode and ValueMode follow the same step, and the enumeration must keep it.
int32_t RemovedMode(int list)
{
    return HistoryCommandSymetry::kFirstRemoved + 3 * list;
}

int32_t AddedMode(int list)
{
    return HistoryCommandSymetry::kFirstAdded + 3 * list;
}

int32_t ValueMode(int list)
{
    return HistoryCommandSymetry::kFirstValue + 3 * list;
}

// The horizontal plane z = 0.
Math::Plane Horizontal()
{
    Math::Plane h;
    h.Set(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(0.0f, 0.0f, 1.0f));
    return h;
}

// The vertical plane through a and b.
Math::Plane Vertical(const Math::Point& a, const Math::Point& b)
{
    // The third point sits directly above b, which makes the plane vertical. The points a and b
    // must differ in x or y, otherwise all three are on one line and define no plane.
    Math::Plane s;
    s.SetFromPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
    return s;
}

// The width measurement of one side of a tooth row: points 0 and 1 when it
// is a complete point-to-point measurement of a present tooth.
bool ToothWidthPoints(Geometry::Geometry* model, int32_t key, Math::Point& p0, Math::Point& p1)
{
    // The cast also gives null for a tooth without a measurement, so it has to be tested before
    // the calls on the pointer.
    Measurement* measurement = model->GetToothMeasurement(key);
    if (dynamic_cast<PointToPointMeasurement*>(measurement) == nullptr || measurement->IsMissing() ||
        !measurement->IsComplete())
        return false;
    return measurement->GetWorldPoint(0, p0) && measurement->GetWorldPoint(1, p1);
}

// The keys of row k: first and second side.
void RowKeys(int k, bool mandible, int32_t& first, int32_t& second)
{
    // Row 0 gives the keys 24 and 16 for the mandible and 0 and 8 otherwise; row 6 gives 30 and
    // 22, or 6 and 14.
    first = mandible ? k + 24 : k;
    second = mandible ? k + 16 : k + 8;
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

} // namespace

// Points are stored relative to their object, so the position is computed anew with the object's
// current matrix on each call. Without an owner the stored coordinates are returned.
Math::Point Symetry::ModelPosition(const Math::GeometryObjectPoint& point) const
{
    if (owner == nullptr)
        return point.point;
    return point.point.Transform(owner->GetGeometryObjectMatrix(point.objectType));
}

bool Symetry::IsObjectVisible(const Math::GeometryObjectPoint& point) const
{
    if (owner == nullptr)
        return true;
    bool visible = false;
    // Called for the visibility it writes to its second argument; the matrix itself is not used.
    owner->GetGeometryObjectMatrix(point.objectType, visible);
    return visible;
}

void Symetry::Notify() const
{
    if (owner == nullptr)
        return;
    owner->Modified();
    owner->Repaint();
    owner->ComponentsChanged();
}

// The first three points form the axis. Later ones go to the selected pair list, and only in free
// mode. False means that the point was refused or memory ran out.
bool Symetry::AddPoint(const Math::GeometryObjectPoint& point)
{
    std::vector<Math::GeometryObjectPoint>& axis = points[kAxisPoints];
    if (axis.size() < 3) {
        try {
            axis.push_back(point);
        } catch (const std::bad_alloc&) {
            Log("Symetry::AddPoint memory error(0)");
            return false;
        }
        History::HistoryManager::Instance().AddCommand(
            new (std::nothrow) HistoryCommandSymetry(nullptr, AddedMode(kAxisPoints), this, &point));
        Notify();
        return true;
    }
    // The axis is complete and there are no free pairs, so the point is not stored although the
    // result is true.
    if (!state.freeMode) {
        Notify();
        return true;
    }

    const int list = SelectedList();
    std::vector<Math::GeometryObjectPoint>& pairs = points[list];
    const size_t n = pairs.size();
    // The dividing plane stands upright through the first two axis points, both dropped to z = 0
    // first.
    const Math::Plane h = Horizontal();
    const Math::Point a0 = h.ProjectPoint(ModelPosition(axis[0]));
    const Math::Point a1 = h.ProjectPoint(ModelPosition(axis[1]));
    Math::Plane s;
    s.SetFromPoints(a0, a1, a0 + Math::Point(0.0f, 0.0f, 1.0f));
    const bool side = s.IsOnPositiveSide(ModelPosition(point), kSideTolerance);
    // An even count starts a new pair, whose first point must be on the same side as the first
    // point of the list. This keeps all even entries on one side, as Calculate relies on for its
    // two columns.
    if (n > 0 && n % 2 == 0 && side != s.IsOnPositiveSide(ModelPosition(pairs.front()), kSideTolerance))
        return false;
    // An odd count completes a pair, so the point must be on the other side from the one before.
    // With three points stored, the new one is compared with entry 2.
    if (n % 2 == 1 && side == s.IsOnPositiveSide(ModelPosition(pairs.back()), kSideTolerance))
        return false;

    try {
        // Memory is reserved before anything is recorded, so the push_back below cannot fail once
        // the undo step exists.
        pairs.reserve(n + 1);
    } catch (const std::bad_alloc&) {
        Log("Symetry::AddPoint memory error(%d)", list);
        return false;
    }
    auto* set = new (std::nothrow) History::HistorySet();
    if (set != nullptr) {
        // Recorded before currentPair changes, and in the same set as the new point, so one undo
        // covers both.
        set->Add(new (std::nothrow) HistoryCommandSymetry(set, this));
        set->Add(new (std::nothrow) HistoryCommandSymetry(set, AddedMode(list), this, &point));
        History::HistoryManager::Instance().AddSet(set);
    }
    pairs.push_back(point);
    // n is the count before the addition: 4 and 5 both select pair 2.
    state.currentPair = static_cast<int32_t>(n / 2);
    Notify();
    return true;
}

// Empties the pair lists as well as the axis, since their distances refer to that axis.
void Symetry::NewAxis()
{
    auto* set = new (std::nothrow) History::HistorySet();
    for (int list = 0; list < kListCount; ++list) {
        std::vector<Math::GeometryObjectPoint>& entries = points[list];
        while (!entries.empty()) {
            // The entry is passed before pop_back, after which the pointer would be invalid.
            // Removal runs from the end, one command per point.
            if (set != nullptr)
                set->Add(new (std::nothrow) HistoryCommandSymetry(set, RemovedMode(list), this, &entries.back()));
            entries.pop_back();
        }
    }
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set);
    Notify();
}

// Replaces only the axis and leaves the pairs. The first two points give the plane x = 0, and the
// third, with its foot at the origin, gives y = 0 as the cross plane.
void Symetry::AxisFromGrid()
{
    // Held by a unique_ptr so that the early return below frees the set; it is released to the
    // history only at the end.
    std::unique_ptr<History::HistorySet> set(new (std::nothrow) History::HistorySet());
    std::vector<Math::GeometryObjectPoint>& axis = points[kAxisPoints];
    while (!axis.empty()) {
        if (set)
            set->Add(new (std::nothrow) HistoryCommandSymetry(set.get(), RemovedMode(kAxisPoints), this, &axis.back()));
        axis.pop_back();
    }
    const Math::Point grid[3] = {Math::Point(0.0f, 0.0f, 0.0f), Math::Point(0.0f, 10.0f, 0.0f),
                                 Math::Point(-10.0f, 0.0f, 0.0f)};
    for (int i = 0; i < 3; ++i) {
        Math::GeometryObjectPoint point;
        point.point = grid[i];
        point.objectType = 0;
        point.faceIndex = 0;
        try {
            axis.push_back(point);
        } catch (const std::bad_alloc&) {
            Log("Symetry::AxisFromGrid memory error(%d)", i);
            return; // no undo step

        }
        if (set)
            set->Add(new (std::nothrow) HistoryCommandSymetry(set.get(), AddedMode(kAxisPoints), this, &point));
    }
    if (set)
        History::HistoryManager::Instance().AddSet(set.release());
    Notify();
}

// Returns one running index over both lists, axis points first. With three axis points, the third
// pair point is 5. SetPoint decodes the index in the same way.
int32_t Symetry::HitTest(float x, float y, const Math::Matrix& view, bool recordUndo)
{
    const Math::Point cursor(x, y, 0.0f);
    int32_t index = 0;
    const auto test = [&](int list, bool skipHidden) -> int32_t {
        std::vector<Math::GeometryObjectPoint>& entries = points[list];
        for (Math::GeometryObjectPoint& point : entries) {
            if (!skipHidden || IsObjectVisible(point)) {
                Math::Point v = ModelPosition(point).Transform(view);
                // Depth is dropped, so only the distance in the view plane counts.
                v.z = 0.0f;
                if ((cursor - v).Length() < kHitTolerance) {
                    // The value is recorded at the moment of the hit, because SetPoint adds no
                    // undo step of its own.
                    if (recordUndo) {
                        History::HistoryManager::Instance().AddCommand(
                            new (std::nothrow) HistoryCommandSymetry(nullptr, ValueMode(list), this, &point));
                    }
                    return index;
                }
            }
            // Hidden points are skipped but still counted, otherwise the index would not match the
            // list position in SetPoint.
            ++index;
        }
        return -1;
    };
    // Axis points take precedence and are tested even when their object is hidden.
    int32_t hit = test(kAxisPoints, false);
    if (hit < 0 && state.freeMode)
        hit = test(SelectedList(), true);
    return hit;
}

void Symetry::SetPoint(int32_t index, const Math::GeometryObjectPoint& point)
{
    if (index < 0)
        return;
    size_t i = static_cast<size_t>(index);
    std::vector<Math::GeometryObjectPoint>* list = &points[kAxisPoints];
    // Index 4 with three axis points becomes entry 1 of the selected pair list. Outside free mode
    // such an index is ignored.
    if (i >= list->size()) {
        i -= list->size();
        list = state.freeMode ? &points[SelectedList()] : nullptr;
    }
    if (list == nullptr || i >= list->size())
        return;
    (*list)[i] = point;
    Notify();
}

// Fills one column per side with the distances to two upright planes: s along the axis and t
// across it through the third point. Both columns stay empty until the axis has three points.
void Symetry::Calculate(std::vector<SymetryValue>& first, std::vector<SymetryValue>& second) const
{
    first.clear();
    second.clear();
    const std::vector<Math::GeometryObjectPoint>& axis = points[kAxisPoints];
    if (axis.size() != 3)
        return;
    const Math::Point a0 = ModelPosition(axis[0]);
    const Math::Point a1 = ModelPosition(axis[1]);
    const Math::Point a2 = ModelPosition(axis[2]);
    const Math::Plane h = Horizontal();
    const Math::Plane s = Vertical(a0, a1);
    // The foot of a2 on s gives the direction at right angles to s. It needs a2 to lie off s,
    // otherwise both points coincide.
    const Math::Plane t = Vertical(a2, s.ProjectPoint(a2));
    Math::Point d = a0 - a1;
    d.Normalize();
    const auto valueAt = [&](const Math::Point& p, float angle) {
        const Math::Point ph = h.ProjectPoint(p);
        SymetryValue value;
        value.x = static_cast<float>(s.GetDistance(ph));
        value.z = static_cast<float>(t.GetDistance(ph));
        value.angle = angle;
        return value;
    };

    if (state.freeMode) {
        const std::vector<Math::GeometryObjectPoint>& pairs = points[SelectedList()];
        // Even entries belong to the first side and odd ones to the second, so an unfinished pair
        // leaves the first column one longer.
        for (size_t i = 0; i < pairs.size(); ++i)
            (i % 2 == 0 ? first : second).push_back(valueAt(ModelPosition(pairs[i]), 0.0f));
        return;
    }
    if (owner == nullptr)
        return;
    for (int k = 0; k < kToothRows; ++k) {
        int32_t keys[2];
        RowKeys(k, state.mandible != 0, keys[0], keys[1]);
        for (int side = 0; side < 2; ++side) {
            SymetryValue value;
            // A tooth without a usable width still gets an entry, marked as not measured, so both
            // columns keep seven rows and a row number means the same in each.
            value.measured = false;
            Math::Point p0;
            Math::Point p1;
            if (ToothWidthPoints(owner, keys[side], p0, p1)) {
                Math::Point v = p0 - p1;
                v.Normalize();
                const double dot = static_cast<double>(v.x) * d.x + static_cast<double>(v.y) * d.y +
                                   static_cast<double>(v.z) * d.z;
                // Taking the absolute value makes the order of the two width points irrelevant and
                // keeps the angle between 0 and about 90 degrees: 0.5 and -0.5 both give about 60.
                const float cosine = static_cast<float>(std::fabs(dot));
                const float angle = static_cast<float>(Math::AcosClamped(cosine) * 180.0 / 3.1415);
                value = valueAt((p0 + p1) * 0.5f, angle);
            }
            (side == 0 ? first : second).push_back(value);
        }
    }
}

void Symetry::Draw() const
{
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    const auto useColour = [&](int key, float alpha) {
        const Math::Color c = settings->GetColor(key);
        gl.SetColor(c.r, c.g, c.b, alpha);
    };
    // Takes its points by value, because CalculateAxisEnds moves them outwards. Without an owner
    // the line just joins the given points.
    const auto extended = [&](Math::Point p, Math::Point q) {
        if (owner != nullptr)
            owner->CalculateAxisEnds(p, q);
        glBegin(GL_LINES);
        Vertex(p);
        Vertex(q);
        glEnd();
    };

    // With the depth test off the axis is drawn over the model; it is switched on again at the
    // end.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(static_cast<float>(settings->GetThickness(kAxisColour)));
    glPointSize(4.0f);
    useColour(kAxisColour, 1.0f);
    const std::vector<Math::GeometryObjectPoint>& axis = points[kAxisPoints];
    glBegin(GL_POINTS);
    for (const Math::GeometryObjectPoint& point : axis)
        Vertex(ModelPosition(point));
    glEnd();

    const Math::Plane h = Horizontal();
    if (axis.size() >= 2)
        extended(h.ProjectPoint(ModelPosition(axis[0])), h.ProjectPoint(ModelPosition(axis[1])));
    if (axis.size() == 3) {
        const Math::Point a0 = ModelPosition(axis[0]);
        const Math::Point a1 = ModelPosition(axis[1]);
        const Math::Point a2 = ModelPosition(axis[2]);
        const Math::Plane s = Vertical(a0, a1);
        const Math::Plane t = Vertical(a2, s.ProjectPoint(a2));
        // The cross line runs from the third axis point to its foot on s, both dropped to z = 0.
        extended(h.ProjectPoint(a2), h.ProjectPoint(s.ProjectPoint(a2)));

        const bool lower = state.mandible != 0;
        // One side of a pair: the point, its foot on H and the feet's
        // distances to S and T, then the faint drop from the point to H.
        const auto side = [&](const Math::Point& w, int key, int pair) {
            float width = static_cast<float>(settings->GetThickness(key));
            // The current pair is drawn one unit thicker only when all are shown; otherwise it is
            // the only one visible.
            if (state.showAll && pair == state.currentPair)
                width += 1.0f;
            glLineWidth(width);
            useColour(key, 1.0f);
            const Math::Point wh = h.ProjectPoint(w);
            glBegin(GL_POINTS);
            Vertex(w);
            Vertex(wh);
            glEnd();
            glBegin(GL_LINES);
            // GL_LINES takes the vertices in twos, so wh is repeated to start the second line.
            Vertex(wh);
            Vertex(s.ProjectPoint(wh));
            Vertex(wh);
            Vertex(t.ProjectPoint(wh));
            glEnd();
            useColour(key, 0.5f);
            glBegin(GL_LINES);
            Vertex(wh);
            Vertex(w);
            glEnd();
        };
        if (state.freeMode) {
            const std::vector<Math::GeometryObjectPoint>& pairs = points[SelectedList()];
            for (size_t i = 0; i < pairs.size(); ++i) {
                const int pair = static_cast<int>(i / 2);
                if ((pair != state.currentPair && !state.showAll) || !IsObjectVisible(pairs[i]))
                    continue;
                // The keys are 9 and 10 for the two sides, or 11 and 12 for the mandible, and
                // select both colour and thickness.
                side(ModelPosition(pairs[i]), (lower ? 11 : 9) + static_cast<int>(i % 2), pair);
            }
        } else if (owner != nullptr) {
            for (int k = 0; k < kToothRows; ++k) {
                // In this mode currentPair is a tooth row from 0 to 6, not a pair of picked
                // points.
                if (k != state.currentPair && !state.showAll)
                    continue;
                int32_t keys[2];
                RowKeys(k, lower, keys[0], keys[1]);
                for (int s2 = 0; s2 < 2; ++s2) {
                    Math::Point p0;
                    Math::Point p1;
                    if (ToothWidthPoints(owner, keys[s2], p0, p1))
                        side((p0 + p1) * 0.5f, (lower ? 11 : 9) + s2, k);
                }
            }
        }
    }
    glEnable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
}

// Runs a change as one undo step. The state is recorded first, then changed, and the picking is
// set up for the new state. The set is submitted last because SetupAnalysePicking still receives
// it. Unlike Notify, this does not call Modified.
template <typename Change>
void Symetry::ChangeState(Change change)
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (set != nullptr)
        set->Add(new (std::nothrow) HistoryCommandSymetry(set, this));
    change();
    if (owner != nullptr)
        owner->SetupAnalysePicking(set, false);
    if (set != nullptr)
        History::HistoryManager::Instance().AddSet(set);
    if (owner != nullptr) {
        owner->Repaint();
        owner->ComponentsChanged();
    }
}

void Symetry::SetFreeMode(bool freeMode)
{
    if (state.freeMode == freeMode)
        return;
    ChangeState([&] {
        state.freeMode = freeMode;
        // The pair number refers to the list or rows shown before, so it starts again at 0.
        state.currentPair = 0;
    });
}

void Symetry::SetMaxilla(bool maxilla)
{
    // The stored flag has the opposite sense: maxilla true matches mandible 0, and then nothing
    // changes.
    if (maxilla == (state.mandible == 0))
        return;
    ChangeState([&] {
        state.mandible = maxilla ? 0 : 1;
        state.currentPair = 0;
    });
}

void Symetry::SetShowAll(bool showAll)
{
    if (state.showAll == showAll)
        return;
    ChangeState([&] { state.showAll = showAll; });
}

// The number is stored as given. Draw only compares it, so one without a matching pair shows no
// pair unless showAll is set.
void Symetry::SetCurrentPair(int32_t pair)
{
    if (state.currentPair == pair)
        return;
    ChangeState([&] { state.currentPair = pair; });
}

} // namespace Measurements
} // namespace Vreo
