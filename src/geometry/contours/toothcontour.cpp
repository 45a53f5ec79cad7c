// ToothContour: construction, copy, clearing and naming.
#include "geometry/contours/toothcontour.h"

#include "geometry/contours/geometryobjecthelperdata.h"

#include <QCoreApplication>

#include <utility>

namespace Vreo {
namespace Contours {

ToothContour::ToothContour(Geometry::Geometry* owner_) : owner(owner_) {}

// Written by hand because the contact edge and side planes are held by unique_ptr, which cannot be
// copied; a null one stays null. A member missing from this list starts at its default, as
// debugPoints, contactNearest and m_random do, so a new field has to be added here and in the
// assignment.
ToothContour::ToothContour(const ToothContour& other)
    : owner(other.owner)
    , name(other.name)
    , points(other.points)
    , clipPlanes(other.clipPlanes)
    , debugSegments(other.debugSegments)
    , leftSideChain(other.leftSideChain)
    , rightSideChain(other.rightSideChain)
    , leftNeighbour(other.leftNeighbour)
    , rightNeighbour(other.rightNeighbour)
    , contactStart(other.contactStart)
    , contactEnd(other.contactEnd)
    , contactFound(other.contactFound)
    , contactEdge(other.contactEdge ? std::make_unique<BorderEdge>(*other.contactEdge) : nullptr)
    , leftSidePlane(other.leftSidePlane ? std::make_unique<Math::PlaneD>(*other.leftSidePlane) : nullptr)
    , rightSidePlane(other.rightSidePlane ? std::make_unique<Math::PlaneD>(*other.rightSidePlane) : nullptr)
    , created(other.created)
    , coneRotation(other.coneRotation)
    , toothIndex(other.toothIndex)
{
}

ToothContour& ToothContour::operator=(const ToothContour& other)
{
    // Without this return, self-assignment would empty debugPoints and reset contactNearest.
    if (this == &other)
        return *this;
    // Everything that allocates happens in this copy, so an exception here leaves the target
    // unchanged; the lists are then moved over. m_random is not assigned, so the target keeps its
    // own engine state.
    ToothContour copy(other);
    owner = copy.owner;
    name = std::move(copy.name);
    points = std::move(copy.points);
    clipPlanes = std::move(copy.clipPlanes);
    debugSegments = std::move(copy.debugSegments);
    debugPoints.clear();
    leftSideChain = std::move(copy.leftSideChain);
    rightSideChain = std::move(copy.rightSideChain);
    leftNeighbour = copy.leftNeighbour;
    rightNeighbour = copy.rightNeighbour;
    contactStart = copy.contactStart;
    contactEnd = copy.contactEnd;
    contactFound = copy.contactFound;
    contactNearest = Math::PointD();
    contactEdge = std::move(copy.contactEdge);
    leftSidePlane = std::move(copy.leftSidePlane);
    rightSidePlane = std::move(copy.rightSidePlane);
    created = copy.created;
    coneRotation = copy.coneRotation;
    toothIndex = copy.toothIndex;
    return *this;
}

ToothContour::~ToothContour() = default;

void ToothContour::SetToothIndex(int32_t index)
{
    toothIndex = index;
    // A negative index wraps to a large value, so one comparison rejects it together with
    // kNoTooth.
    const auto i = static_cast<uint32_t>(index);
    if (i > 31) {
        name = L"Object";
        return;
    }
    // Eight teeth per quadrant, both digits counted from 1: index 10 gives 10 / 8 + 1 = 2 and 10 %
    // 8 + 1 = 3, so "23".
    name = QCoreApplication::translate("ToothContour", "Tooth:").toStdWString() + L" " +
           std::to_wstring(i / 8 + 1) + std::to_wstring(i % 8 + 1);
}

void ToothContour::Clear()
{
    contactEdge.reset();
    leftSidePlane.reset();
    rightSidePlane.reset();
    // Swapping with a temporary also gives up the capacity, which clear() would keep.
    std::vector<BorderEdge>().swap(leftSideChain);
    std::vector<BorderEdge>().swap(rightSideChain);
    std::vector<Math::PointD>().swap(debugPoints);
    std::vector<Math::PointD>().swap(debugSegments);
    std::vector<ContourClipPlane>().swap(clipPlanes);
    PointList().swap(points);
    // toothIndex stays, so the name returns only with another SetToothIndex.
    std::wstring().swap(name);
}

} // namespace Contours
} // namespace Vreo
