// Geometry: the handles of the current X-ray picture in soft-tissue drawing
// (mode 33): the current soft-tissue contour is moved, its turning centre
// moved, or turned about it by its ring; and the axis handles of the four
// image planes. One drag is one undo step.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "geometry/objects/bigimagewithmatrix.h"
#include "geometry/pictures/geometrypictures.h"

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kSoftTissueMode = 33;

// Answers of HitPictureHandles (the handle bits of the item handles).
constexpr int kContourHandle = 1; // the contour itself: moved (mode 2) or its centre moved (mode 3)
constexpr int kRingHandle = 8;    // the turning ring (mode 1)

// The X-ray picture's analysis in soft-tissue drawing with a current
// contour; null otherwise.
Cephalometry::Cephalometry* HandleContour(Geometry& document)
{
    if (document.parameters.interactionMode != kSoftTissueMode)
        return nullptr;
    Cephalometry::Cephalometry* cephalometry = document.GetCurrentXRayImage();
    if (cephalometry == nullptr || cephalometry->currentContourIndex < 0 ||
        static_cast<size_t>(cephalometry->currentContourIndex) >= cephalometry->contours.size())
        return nullptr;
    return cephalometry;
}

// The analysis whose contour the press took with the handle; null when the
// press took another or none. The first step of a drag starts unrecorded.
Cephalometry::Cephalometry* DraggedContour(Geometry& document, int handle, bool first)
{
    Cephalometry::Cephalometry* cephalometry = HandleContour(document);
    if (cephalometry == nullptr || cephalometry->contourHandle != handle)
        return nullptr;
    if (first)
        cephalometry->contourDragRecorded = false;
    return cephalometry;
}

// Where the last position and the last position plus the step lie on the
// picture (m: the view with the global matrix; the step was taken at the
// depth of the origin); false when either is off it.
bool PicturePlanePoints(const Geometry& document, const Math::Matrix& m, const Math::Point& last,
                        const Math::Vector& step, Math::Point& from, Math::Point& to)
{
    Math::Matrix inverseGlobal = document.parameters.globalMatrix;
    Math::Matrix back = m;
    if (!inverseGlobal.Invert() || !back.Invert())
        return false;
    Math::Matrix view = m;
    view.Multiply(inverseGlobal);
    const float depth = Math::Point(0.0f, 0.0f, 0.0f).Transform(m).z;
    const Math::Point lastInModel = Math::Point(last.x, last.y, depth).Transform(back);
    const Math::Point current = (lastInModel + step).Transform(m);
    return document.IntersectXRayPlane(last.x, last.y, view, from, false) &&
           document.IntersectXRayPlane(current.x, current.y, view, to, false);
}

// One step of a contour drag with the handle: apply gets the step's two points
// on the picture and whether this step records the drag's undo step.
template <typename Apply>
bool DragContour(Geometry& document, int handle, const Math::Matrix& view, const Math::Point& last,
                 const Math::Vector& step, bool first, Apply apply)
{
    Cephalometry::Cephalometry* cephalometry = DraggedContour(document, handle, first);
    Math::Point from;
    Math::Point to;
    if (cephalometry == nullptr || !PicturePlanePoints(document, view, last, step, from, to))
        return false;
    apply(*cephalometry, from, to, !cephalometry->contourDragRecorded);
    cephalometry->contourDragRecorded = true;
    document.ObjectsRepaint();
    return true;
}

} // namespace

int Geometry::HitPictureHandles(const Math::Matrix& view, float x, float y, bool rotate)
{
    // Each press forgets what the last one took.
    if (Cephalometry::Cephalometry* shown = GetCurrentXRayImage()) {
        shown->contourHandle = 0;
        shown->contourDragRecorded = false;
    }
    Cephalometry::Cephalometry* cephalometry = HandleContour(*this);
    if (cephalometry == nullptr)
        return 0;
    Math::Point onPicture;
    if (!IntersectXRayPlane(x, y, view, onPicture, true))
        return 0;
    Math::Matrix screen = view;
    screen.Multiply(parameters.globalMatrix);
    if (rotate)
        cephalometry->contourHandle = cephalometry->HitCurrentContourRing(screen, onPicture) ? kRingHandle : 0;
    else
        cephalometry->contourHandle = cephalometry->HitCurrentContour(screen, onPicture) ? kContourHandle : 0;
    return cephalometry->contourHandle;
}

bool Geometry::DragPictureHandle(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step,
                                 bool first)
{
    return DragContour(*this, kRingHandle, view, last, step, first,
                       [](Cephalometry::Cephalometry& c, const Math::Point& from, const Math::Point& to, bool record) {
                           // The first step that reaches the picture begins the turn and records it.
                           if (record)
                               c.RotateCurrentContour(from, true);
                           c.RotateCurrentContour(to, false);
                       });
}

bool Geometry::DragPictureHandleMove(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step,
                                     bool first)
{
    return DragContour(*this, kContourHandle, view, last, step, first,
                       [](Cephalometry::Cephalometry& c, const Math::Point& from, const Math::Point& to, bool record) {
                           c.MoveCurrentContour(to - from, record);
                       });
}

bool Geometry::DragPictureHandleTurn(const Math::Matrix& view, const Math::Point& last, const Math::Vector& step,
                                     bool first)
{
    return DragContour(*this, kContourHandle, view, last, step, first,
                       [](Cephalometry::Cephalometry& c, const Math::Point& from, const Math::Point& to, bool record) {
                           c.MoveCurrentContourRingCentre(to - from, record);
                       });
}

void EndPictureDrag(Geometry& document)
{
    Cephalometry::Cephalometry* cephalometry = document.GetCurrentXRayImage();
    if (cephalometry == nullptr)
        return;
    if (cephalometry->contourHandle == kRingHandle) {
        cephalometry->EndContourRotation();
        document.ObjectsRepaint();
    }
    cephalometry->contourHandle = 0;
    cephalometry->contourDragRecorded = false;
}

int Geometry::HitTestImagePlaneHandles(int plane, const Math::Matrix& viewMatrix, float x, float y)
{
    // A handle the user cannot see is never grabbed.
    if (plane < 0 || plane > 3 || parameters.imagePlanePictures[plane] < 0 ||
        !picturePlanes[static_cast<size_t>(plane)]->handle.shown)
        return 0;
    Math::Matrix screen = viewMatrix;
    screen.Multiply(parameters.globalMatrix);
    return picturePlanes[static_cast<size_t>(plane)]->handle.PickAxis(screen, Math::Point(x, y, 0.0f));
}

} // namespace Geometry
} // namespace Vreo
