// Cephalometry: construction, look-ups and the positions of the points.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometryowner.h"
#include "utils/log.h"

#include <algorithm>

namespace Vreo {
namespace Cephalometry {

// Builds and copies an analysis, finds its elements by list position or by ID, and works out where
// its points and line ends lie. A position query goes to the PositionResolver of the open
// PositionPass, or to a temporary one when no pass is open. The resolver follows arg1 and arg2
// recursively through points and lines and files each result, so shared ancestors are derived
// once. m_pass, m_spareResolver and m_cycleLogged are mutable because const queries use them. The
// point list must not change while a pass is open, since the resolver indexes it when it is reset.
CephalometryPoint::CephalometryPoint(int32_t id, const std::wstring& name, const std::wstring& sign,
                                     const std::wstring& description, int32_t function, int32_t arg1, int32_t arg2,
                                     float arg3, int32_t colorR, int32_t colorG, int32_t colorB, bool showIt)
    : id(id)
    , name(name)
    , sign(sign)
    , arg1(arg1)
    , arg2(arg2)
    , function(function)
    , description(description)
    , color{colorR, colorG, colorB}
    , arg3(arg3)
    , showIt(showIt)
{
}

CephalometryLine::CephalometryLine(int32_t id, const std::wstring& name, const std::wstring& sign, int32_t p1,
                                   int32_t p2, int32_t colorR, int32_t colorG, int32_t colorB, int32_t parallel,
                                   bool endFirst, bool endSecond, bool showIt)
    : id(id)
    , name(name)
    , sign(sign)
    , p1(p1)
    , p2(p2)
    , color{colorR, colorG, colorB}
    , parallel(parallel)
    , endFirst(endFirst)
    , endSecond(endSecond)
    , showIt(showIt)
{
}

Cephalometry::Cephalometry(CephalometryOwner* owner) : owner(owner) {}

Cephalometry::Cephalometry(const Cephalometry& other)
    : owner(other.owner)
    , name(other.name)
    , currentPointIndex(other.currentPointIndex)
    , diagnosisText(other.diagnosisText)
    , points(other.points)
    , lines(other.lines)
    , functions(other.functions)
    , images(other.images)
{
    // Contours are rebuilt field by field rather than copied whole: ringRadius and the drag fields
    // keep their defaults, so a rotation drag under way in the source is not carried over.
    contours.reserve(other.contours.size());
    for (const CephalometryContour& contour : other.contours) {
        CephalometryContour copy;
        copy.transform = contour.transform;
        copy.ringCentre = contour.ringCentre;
        copy.points = contour.points;
        contours.push_back(std::move(copy));
    }
}

Cephalometry::Cephalometry(const Cephalometry& other, CephalometryOwner* newOwner) : Cephalometry(other)
{
    // The delegated constructor has already taken other's owner, and a delegating constructor
    // cannot initialise members itself, so the new owner is assigned afterwards.
    owner = newOwner;
}

// m_pass and m_spareResolver start empty in the copy, because a resolver keeps a reference to the
// analysis it was built for and would go on reading the source. A member added to the class must
// be added to this list too, or a clone takes its default value.
Cephalometry::Cephalometry(const Cephalometry& other, ExactCopy)
    : owner(other.owner)
    , name(other.name)
    , currentPointIndex(other.currentPointIndex)
    , currentHelpLineIndex(other.currentHelpLineIndex)
    , currentContourIndex(other.currentContourIndex)
    , moveAlongHelpLine(other.moveAlongHelpLine)
    , useR(other.useR)
    , diagnosisText(other.diagnosisText)
    , points(other.points)
    , lines(other.lines)
    , functions(other.functions)
    , images(other.images)
    , contours(other.contours)
    , helpLines(other.helpLines)
    , compareMatrix(other.compareMatrix)
    , compareOffset(other.compareOffset)
    , highlightKind(other.highlightKind)
    , highlightRow(other.highlightRow)
    , highlightValue(other.highlightValue)
    , highlightAngle(other.highlightAngle)
    , highlightElements(other.highlightElements)
{
    std::copy(std::begin(other.highlightArgs), std::end(other.highlightArgs), std::begin(highlightArgs));
}

std::unique_ptr<Cephalometry> Cephalometry::Clone() const
{
    // The tagged constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Cephalometry>(new Cephalometry(*this, ExactCopy{}));
}

namespace {

// The pointer leads into the vector itself, so it holds only until the list is next changed in
// size.
template <typename T>
const T* At(const std::vector<T>& list, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    return &list[static_cast<size_t>(index)];
}

template <typename T>
const T* ById(const std::vector<T>& list, int32_t id)
{
    for (const T& element : list) {
        if (element.id == id)
            return &element;
    }
    return nullptr;
}

} // namespace

const CephalometryPoint* Cephalometry::GetPoint(int32_t index) const
{
    return At(points, index);
}

const CephalometryLine* Cephalometry::GetLine(int32_t index) const
{
    return At(lines, index);
}

const CephalometryFunction* Cephalometry::GetFunction(int32_t index) const
{
    return At(functions, index);
}

const QImage* Cephalometry::GetPicture(int32_t index) const
{
    const CephalometryImage* picture = At(images, index);
    return picture != nullptr ? &picture->image : nullptr;
}

const CephalometryPoint* Cephalometry::FindPoint(int32_t id) const
{
    return ById(points, id);
}

const CephalometryLine* Cephalometry::FindLine(int32_t id) const
{
    return ById(lines, id);
}

int32_t Cephalometry::GetPointIndex(int32_t id) const
{
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].id == id)
            return static_cast<int32_t>(i);
    }
    // 0 is also the position of a real first point, so a caller that must tell a missing ID apart
    // has to ask FindPoint.
    return 0;
}

bool Cephalometry::IsPointPlaced(int32_t index) const
{
    const CephalometryPoint* point = At(points, index);
    return point != nullptr && point->placed;
}

bool Cephalometry::AreAllPointsPlaced() const
{
    return std::all_of(points.begin(), points.end(), [](const CephalometryPoint& p) { return p.placed; });
}

std::wstring Cephalometry::GetCurrentHelpLineName() const
{
    const CephalometryHelpLine* line = At(helpLines, currentHelpLineIndex);
    return line != nullptr ? line->text : std::wstring();
}

CephalometryPoint Cephalometry::RemovePointAt(int32_t index)
{
    // at() throws std::out_of_range for a bad index, a negative one included since it becomes a
    // huge size_t, and it does so before the list is touched. The positions of later points drop
    // by one after the erase.
    CephalometryPoint point = std::move(points.at(static_cast<size_t>(index)));
    points.erase(points.begin() + index);
    return point;
}

CephalometryLine Cephalometry::RemoveLineAt(int32_t index)
{
    CephalometryLine line = std::move(lines.at(static_cast<size_t>(index)));
    lines.erase(lines.begin() + index);
    return line;
}

CephalometryFunction Cephalometry::RemoveFunctionAt(int32_t index)
{
    CephalometryFunction function = std::move(functions.at(static_cast<size_t>(index)));
    functions.erase(functions.begin() + index);
    return function;
}

bool Cephalometry::OwnerPlaneNormal(Math::Point& normal) const
{
    if (owner == nullptr)
        return false;
    owner->GetXRayPlaneNormal(normal);
    return true;
}

Math::Matrix Cephalometry::OwnerObjectMatrix(int32_t objectId) const
{
    if (owner == nullptr)
        return Math::Matrix();
    return owner->GetGeometryObjectMatrix(objectId);
}

// Works in place on a and b. Kinds 1 and 2 replace both ends by a segment centred on one of them,
// reaching 30 to either side; kinds 3 and 4 keep a and discard the given b. Without an owner,
// kinds 1 and 2 leave both ends as passed.
void Cephalometry::ResolveLineEnds(int32_t parallel, Math::Point& a, Math::Point& b) const
{
    switch (parallel) {
    case 1:
    case 2: {
        Math::Point normal;
        if (!OwnerPlaneNormal(normal))
            return;
        const Math::Point d = a - b;
        Math::Point t = d.Cross(d.Cross(normal));
        t.Normalize();
        // The construction gave no perpendicular: take the picture's vertical.
        if (t.Length() == 0.0f && d.Length() != 0.0f)
            t = Math::Point(0.0f, 0.0f, 1.0f);
        t *= 30.0f;
        if (parallel == 1) {
            // The point is copied because a is overwritten before b is worked out. With t =
            // (0,0,30) and a = (0,5,10), the ends become (0,5,-20) and (0,5,40).
            const Math::Point first = a;
            a = first - t;
            b = first + t;
        } else {
            const Math::Point second = b;
            a = second + t;
            b = second - t;
        }
        return;
    }
    case 3:
        b = a + Math::Point(0.0f, 0.0f, 10.0f);
        return;
    case 4:
        b = a + Math::Point(0.0f, 10.0f, 0.0f);
        return;
    default:
        return;
    }
}

namespace {

// The foot of the perpendicular from q on the line through a and b; q itself
// for a line of no length.
Math::Point FootOnLine(const Math::Point& a, const Math::Point& b, const Math::Point& q)
{
    // s is the foot's place along the line, 0 at a and 1 at b, and is not clamped, so the foot may
    // lie beyond either end. For a = (0,0,0), b = (0,10,0) and q = (0,15,4), s is 150 / 100 = 1.5
    // and the foot is (0,15,0).
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double dz = static_cast<double>(b.z) - a.z;
    const double dd = dx * dx + dy * dy + dz * dz;
    if (dd == 0.0)
        return q;
    const double s = ((static_cast<double>(q.x) - a.x) * dx + (static_cast<double>(q.y) - a.y) * dy +
                      (static_cast<double>(q.z) - a.z) * dz) /
                     dd;
    return Math::Point(static_cast<float>(a.x + s * dx), static_cast<float>(a.y + s * dy),
                       static_cast<float>(a.z + s * dz));
}

} // namespace

// Resolves the positions of one query. Each point is computed once; a point
// met again while its own derivation is under way closes a cycle, and every
// point of that cycle is at (0,0,0).
class PositionResolver
{
public:
    explicit PositionResolver(const Cephalometry& c) : m_c(c) { Reset(); }
    // Covers the temporary resolver of a single query, which nobody else finishes. A resolver
    // parked by a pass has m_cycleMet false already, so here it does nothing.
    ~PositionResolver() { Finish(); }

    // Ready for a new resolution of the analysis' points as they are now;
    // the buffers of the last one are reused.
    void Reset()
    {
        const size_t count = m_c.points.size();
        m_state.assign(count, kUnvisited);
        // Old results may stay in the buffer; they are harmless because an entry is read only once
        // its state is kDone.
        m_result.resize(count);
        m_firstWithId.assign(count, -1);
        m_stack.clear();
        m_stack.reserve(count);
        m_cycleMet = false;
        // IDs at or past the point count name no point.
        for (size_t i = count; i-- > 0;) {
            // Walking backwards lets the earliest point overwrite later ones with the same ID. For
            // the IDs 1, 0, 1 the entry for ID 1 is first 2, then 0.
            const int32_t id = m_c.points[i].id;
            if (id >= 0 && static_cast<size_t>(id) < count)
                m_firstWithId[static_cast<size_t>(id)] = static_cast<int32_t>(i);
        }
    }

    // The end of a resolution: a cycle met is logged once for the analysis.
    void Finish()
    {
        if (m_cycleMet && !m_c.m_cycleLogged) {
            m_c.m_cycleLogged = true;
            Log("Cephalometry: a point is derived from itself; its position is (0,0,0)");
        }
        m_cycleMet = false;
    }

    // The list position of the first point with the ID, -1 when the ID is
    // outside the list or no point has it.
    int32_t IndexOfId(int32_t id) const
    {
        if (id < 0 || static_cast<size_t>(id) >= m_firstWithId.size())
            return -1;
        return m_firstWithId[static_cast<size_t>(id)];
    }

    // Gives a point of function 0 its stored position without deriving it, even when it is a tooth
    // point, unless Compute has already filed a result for it. ComputeById always goes through the
    // derivation.
    Math::Point ById(int32_t id)
    {
        const int32_t index = IndexOfId(id);
        if (index < 0)
            return Math::Point();
        return ByIndex(index);
    }

    Math::Point ByIndex(int32_t index)
    {
        const auto i = static_cast<size_t>(index);
        // A point resolved already is not read again.
        if (m_state[i] == kDone)
            return m_result[i];
        const CephalometryPoint& p = m_c.points[i];
        if (p.function == 0)
            return p.position;
        return Compute(index);
    }

    Math::Point ComputeById(int32_t id)
    {
        const int32_t index = IndexOfId(id);
        if (index < 0)
            return Math::Point();
        return Compute(index);
    }

    Math::Point Compute(int32_t index)
    {
        const auto i = static_cast<size_t>(index);
        if (m_state[i] == kDone)
            return m_result[i];
        // The bit is tested rather than the whole state, since a point already marked as cyclic is
        // still in progress and must be caught again. This also bounds the recursion depth by the
        // number of points.
        if ((m_state[i] & kInProgress) != 0)
            return CloseCycle(index);
        const CephalometryPoint& p = m_c.points[i];
        // The middle of two points known already is no step of a cycle.
        Math::Point a;
        Math::Point b;
        // A shortcut that spares the stack and the recursion. A parent still in progress has a
        // function other than 0, so Known refuses it and cycles still reach the full path below.
        if (p.function == 2 && !p.toothPoint && Known(p.arg1, a) && Known(p.arg2, b)) {
            m_state[i] = kDone;
            m_result[i] = a + (b - a) * 0.5f;
            return m_result[i];
        }
        m_state[i] = kInProgress;
        m_stack.push_back(index);
        Math::Point result = Derive(p);
        m_stack.pop_back();
        // The mark is set by a deeper call during Derive, so it has to be read after Derive and
        // before kDone overwrites the state. Only points on the cycle are zeroed: a middle of a
        // cyclic point and one at (0,4,8) is still derived, as (0,2,4).
        if ((m_state[i] & kCyclic) != 0)
            result = Math::Point();
        m_state[i] = kDone;
        m_result[i] = result;
        return result;
    }

private:
    // The position of the point with the ID when it needs no resolution
    // (stored, resolved already, or no point at all).
    bool Known(int32_t id, Math::Point& position) const
    {
        const int32_t index = IndexOfId(id);
        if (index < 0) {
            position = Math::Point();
            return true;
        }
        const auto i = static_cast<size_t>(index);
        if (m_state[i] == kDone) {
            position = m_result[i];
            return true;
        }
        const CephalometryPoint& p = m_c.points[i];
        if (p.function != 0)
            return false;
        position = p.position;
        return true;
    }

    // Every point from the one met again to the newest is on the cycle.
    [[gnu::noinline]] Math::Point CloseCycle(int32_t index)
    {
        m_cycleMet = true;
        for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
            // With 2, 5, 7 on the stack and 5 met again, 7 and 5 are marked and 2 is not, as it
            // merely leads to the cycle. Or-ing keeps kInProgress set.
            m_state[static_cast<size_t>(*it)] |= kCyclic;
            if (*it == index)
                break;
        }
        return Math::Point();
    }

    // kInProgress and kCyclic combine while a point's derivation is under way.
    enum State : uint8_t { kUnvisited = 0, kInProgress = 1, kDone = 2, kCyclic = 4 };

    // The ends of the line with the ID as a construction uses them; false
    // when no line is at that position or has that ID.
    bool LineEnds(int32_t id, Math::Point& a, Math::Point& b)
    {
        // The ID is held against the number of lines although the search goes by ID, so in a list
        // of three lines the ID 3 is refused even if a line has it.
        if (id < 0 || static_cast<size_t>(id) >= m_c.lines.size())
            return false;
        const CephalometryLine* line = m_c.FindLine(id);
        if (line == nullptr)
            return false;
        a = ById(line->p1);
        b = ById(line->p2);
        return true;
    }

    [[gnu::noinline]] Math::Point Derive(const CephalometryPoint& p)
    {
        // Tested before the function, so a tooth point's arg1 and arg2 are not used. Its position
        // follows the object's current matrix, and x is dropped to bring it into the plane x = 0.
        if (p.toothPoint) {
            const Math::Point world = p.toothPosition.point.Transform(OwnerMatrix(p.toothPosition.objectType));
            return Math::Point(0.0f, world.y, world.z);
        }
        switch (p.function) {
        case 1: {
            Math::Point a;
            Math::Point b;
            if (!LineEnds(p.arg1, a, b))
                return Math::Point();
            // FindLine cannot return null here, because LineEnds has just succeeded with the same
            // ID.
            m_c.ResolveLineEnds(m_c.FindLine(p.arg1)->parallel, a, b);
            return FootOnLine(a, b, ById(p.arg2));
        }
        case 2: {
            const Math::Point a = ById(p.arg1);
            const Math::Point b = ById(p.arg2);
            return a + (b - a) * 0.5f;
        }
        case 3: {
            Math::Point p1;
            Math::Point p2;
            Math::Point p3;
            Math::Point p4;
            if (!LineEnds(p.arg1, p1, p2) || !LineEnds(p.arg2, p3, p4))
                return Math::Point();
            const double y1 = p1.y, z1 = p1.z, y2 = p2.y, z2 = p2.z;
            const double y3 = p3.y, z3 = p3.z, y4 = p4.y, z4 = p4.z;
            // Only y and z count. The lines (0,0)-(10,10) and (0,10)-(10,0) in y,z give den =
            // -200, a = 0 and b = -100, so they cross at y = z = -1000 / -200 = 5. A line whose
            // two points coincide also gives den 0.
            const double den = (y1 - y2) * (z3 - z4) - (z1 - z2) * (y3 - y4);
            // Parallel lines do not cross.
            if (den == 0.0)
                return Math::Point();
            const double a = y1 * z2 - z1 * y2;
            const double b = y3 * z4 - z3 * y4;
            return Math::Point(0.0f, static_cast<float>((a * (y3 - y4) - (y1 - y2) * b) / den),
                               static_cast<float>((a * (z3 - z4) - (z1 - z2) * b) / den));
        }
        case 4: {
            // Both points go through ComputeById, so a tooth point of function 0 enters projected
            // onto x = 0 instead of with its stored position. A missing centre means a turn about
            // the origin.
            const Math::Point c = ComputeById(p.arg1);
            const Math::Point q = ComputeById(p.arg2);
            Math::Matrix m;
            m.Translate(c.x, c.y, c.z);
            m.RotateX(p.arg3);
            m.Translate(-c.x, -c.y, -c.z);
            return q.Transform(m);
        }
        default:
            // Reached by points of function 0 asked for through ComputeById, and by unknown
            // function numbers.
            return p.position;
        }
    }

    Math::Matrix OwnerMatrix(int32_t objectId) const
    {
        if (m_c.owner == nullptr)
            return Math::Matrix();
        return m_c.owner->GetGeometryObjectMatrix(objectId);
    }

    const Cephalometry& m_c;
    std::vector<uint8_t> m_state;
    std::vector<Math::Point> m_result;
    std::vector<int32_t> m_firstWithId; // list position of the first point with each ID, -1 for none
    // List positions of the points being derived, outermost first. A point is on it at most once,
    // so the capacity reserved in Reset suffices.
    std::vector<int32_t> m_stack;
    bool m_cycleMet = false;
};

// Defined here because destroying the unique_ptr m_spareResolver needs the complete
// PositionResolver, which the header only declares.
Cephalometry::~Cephalometry() = default;

Math::Point Cephalometry::GetPointPositionByIndex(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        return Math::Point();
    const CephalometryPoint& p = points[static_cast<size_t>(index)];
    if (p.function == 0)
        return p.position;
    // The derivation is looked up by ID, so the limits of IndexOfId apply: a derived point whose
    // ID is not below the point count comes out at (0,0,0).
    return ComputePointPosition(p.id);
}

Cephalometry::PositionPass::PositionPass(const Cephalometry& analysis) : m_analysis(analysis)
{
    // A nested pass leaves m_resolver null, which tells its destructor to leave the outer pass
    // alone.
    if (analysis.m_pass != nullptr)
        return;
    m_resolver = std::move(analysis.m_spareResolver);
    if (m_resolver != nullptr)
        m_resolver->Reset();
    else
        m_resolver = std::make_unique<PositionResolver>(analysis);
    analysis.m_pass = m_resolver.get();
}

Cephalometry::PositionPass::~PositionPass()
{
    if (m_resolver == nullptr)
        return;
    // Clearing m_pass sends later queries to fresh resolvers instead of results that may have gone
    // stale. The resolver is then parked for its buffers alone; the next pass resets it before
    // use.
    m_resolver->Finish();
    m_analysis.m_pass = nullptr;
    m_analysis.m_spareResolver = std::move(m_resolver);
}

namespace {

// A query without a pass resolves on its own, apart from the lean path of a pass.
[[gnu::noinline]] Math::Point ResolveAlone(const Cephalometry& c, int32_t id, bool compute)
{
    // Sets up buffers for the whole point list for one answer, so code asking for many positions
    // should hold a PositionPass around its queries.
    PositionResolver resolver(c);
    return compute ? resolver.ComputeById(id) : resolver.ById(id);
}

} // namespace

Math::Point Cephalometry::GetPointPositionById(int32_t id) const
{
    if (m_pass != nullptr)
        return m_pass->ById(id);
    return ResolveAlone(*this, id, false);
}

Math::Point Cephalometry::ComputePointPosition(int32_t id) const
{
    if (m_pass != nullptr)
        return m_pass->ComputeById(id);
    return ResolveAlone(*this, id, true);
}

bool Cephalometry::GetLineEnds(int32_t index, Math::Point& a, Math::Point& b) const
{
    const CephalometryLine* line = GetLine(index);
    if (line == nullptr) {
        a = b = Math::Point();
        return false;
    }
    // Both ends are derived first, since ResolveLineEnds builds on them and may overwrite them. An
    // end whose point ID is missing counts as (0,0,0), and the result is still true.
    a = ComputePointPosition(line->p1);
    b = ComputePointPosition(line->p2);
    ResolveLineEnds(line->parallel, a, b);
    return true;
}

} // namespace Cephalometry
} // namespace Vreo
