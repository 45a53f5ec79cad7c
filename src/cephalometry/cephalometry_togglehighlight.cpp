// Cephalometry: the highlight of one function row and what stays shown.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometryowner.h"

#include <algorithm>

namespace Vreo {
namespace Cephalometry {

// Switches the highlight of one function row on or off. A call for the row already highlighted
// turns it off and leaves the points and lines shown, while a call for another row replaces the
// old highlight directly, since the old state is cleared first. The kind decides which points and
// lines go into highlightElements, and the showIt flags are then derived from that list. Both
// paths end with a repaint when there is an owner.
void Cephalometry::ToggleHighlight(int32_t kind, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4, int32_t row,
                                   float value, bool angle)
{
    highlightElements.clear();
    for (CephalometryPoint& p : points)
        p.showIt = true;
    for (CephalometryLine& l : lines)
        l.showIt = true;
    // Reset before the row test, so switching off leaves kind -1 and zero arguments;
    // highlightValue and highlightAngle keep their last contents.
    highlightKind = -1;
    std::fill(std::begin(highlightArgs), std::end(highlightArgs), 0);
    if (highlightRow == row) {
        highlightRow = -1;
        if (owner != nullptr)
            owner->ObjectsRepaint();
        return;
    }
    highlightRow = row;
    highlightArgs[0] = arg1;
    highlightArgs[1] = arg2;
    highlightArgs[2] = arg3;
    highlightArgs[3] = arg4;
    highlightKind = kind;
    highlightValue = value;
    highlightAngle = angle;

    auto& e = highlightElements;
    // An element is a pair: 1 with a point id, or 0 with a line index. The lookup at the end
    // relies on the same coding.
    const auto P = [&e](int32_t id) { e.emplace_back(1, id); };
    const auto L = [&e](int32_t index) { e.emplace_back(0, index); };
    // A line's points, its second one only for a line through two points.
    const auto lineWith = [&](int32_t index, const auto& middle) {
        const CephalometryLine* l = GetLine(index);
        if (l != nullptr && l->parallel == 0)
            P(l->p2);
        middle();
        if (l != nullptr)
            P(l->p1);
    };
    const bool swip = name == L"SWIP";
    const auto lineAndItsPoints = [&](int32_t lineId) {
        L(lineId);
        if (const CephalometryLine* m = FindLine(lineId)) {
            P(m->p1);
            P(m->p2);
        }
    };
    switch (kind) {
    case 1:
        P(arg1);
        P(arg2);
        break;
    case 2:
    case 11: {
        // With no such line, lineWith still runs the middle part, so arg1 and arg2 are listed and
        // just the line's own points are left out.
        lineWith(arg2, [&] {
            P(arg1);
            L(arg2);
        });
        const CephalometryLine* l = GetLine(arg2);
        // In a SWIP analysis, a line whose second point is 34 also brings in the line named by
        // that point's arg1, with both its points.
        if (kind == 2 && swip && l != nullptr && l->p2 == 34) {
            if (const CephalometryPoint* q = FindPoint(34)) {
                L(q->arg1);
                if (const CephalometryLine* m = GetLine(q->arg1)) {
                    P(m->p1);
                    P(m->p2);
                }
            }
        }
        break;
    }
    case 3:
    case 5: {
        // Two lines through two points each give six elements; a line with a nonzero parallel
        // gives its first point but not its second.
        const CephalometryLine* a = GetLine(arg1);
        const CephalometryLine* b = GetLine(arg2);
        if (a != nullptr && a->parallel == 0)
            P(a->p2);
        if (b != nullptr && b->parallel == 0)
            P(b->p2);
        L(arg1);
        L(arg2);
        if (a != nullptr)
            P(a->p1);
        if (b != nullptr)
            P(b->p1);
        break;
    }
    case 4:
    case 10:
        P(arg1);
        P(arg2);
        P(arg3);
        break;
    case 6:
        lineWith(arg3, [&] {
            P(arg1);
            P(arg2);
            L(arg3);
        });
        break;
    case 8:
    case 12:
        P(arg1);
        P(arg2);
        P(arg3);
        P(arg4);
        break;
    case 9: {
        lineWith(arg1, [&] {
            L(arg1);
            P(arg2);
            P(arg3);
        });
        if (!swip)
            break;
        const CephalometryPoint* a = FindPoint(arg2);
        const CephalometryPoint* b = FindPoint(arg3);
        // These additions need both the id and the sign to match, so a point with another sign
        // adds nothing here.
        if (a != nullptr && a->id == 24 && a->sign == L"A_MC")
            L(a->arg1);
        if (a != nullptr && a->id == 25 && a->sign == L"Pg_on_NB'")
            lineAndItsPoints(a->arg1);
        if (a != nullptr && a->id == 33 && (a->sign == L"bwits" || a->sign == L"bwitts"))
            P(a->arg2);
        if (b != nullptr && b->id == 32 && (b->sign == L"awits" || b->sign == L"awitts"))
            P(b->arg2);
        if (b != nullptr && b->id == 30 && b->sign == L"BIM_MM")
            lineAndItsPoints(b->arg1);
        if (a != nullptr && a->id == 26 && a->sign == L"ii_on_APG")
            lineAndItsPoints(a->arg1);
        break;
    }
    // Other kinds list nothing, so the loops below hide the lines and the points they reach.
    default:
        break;
    }

    const auto listed = [&e](int32_t isPoint, int32_t value) {
        return std::find(e.begin(), e.end(), std::make_pair(isPoint, value)) != e.end();
    };
    // Looks up ids 0 to points.size() - 1 and flags the first point with each. With ids 0, 1 and
    // 7, the point 7 keeps the true set at the start.
    for (size_t i = 0; i < points.size(); ++i) {
        for (CephalometryPoint& p : points) {
            if (p.id == static_cast<int32_t>(i)) {
                p.showIt = listed(1, static_cast<int32_t>(i));
                break;
            }
        }
    }
    for (size_t j = 0; j < lines.size(); ++j)
        lines[j].showIt = listed(0, static_cast<int32_t>(j));
    if (owner != nullptr)
        owner->ObjectsRepaint();
}

} // namespace Cephalometry
} // namespace Vreo
