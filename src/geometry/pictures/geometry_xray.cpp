// Geometry: the X-ray picture, its cephalometry and the picture planes.
#include "geometry/geometry.h"

#include "geometry/pictures/geometrypictures.h"
#include "geometry/history/cephalometryhistory.h"
#include "cephalometry/cephalometry.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/objects/listmembership.h"
#include "geometry/studyqueries.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"
#include "math/plane.h"
#include "opengl/bigimage.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Vreo {
namespace Geometry {

using History::Images::HistoryCommandInternalImage;

namespace {

// An index kept on its picture when the picture at removed leaves the list.
bool KeepOnPicture(int32_t& index, int32_t removed)
{
    // With picture 2 removed, index 2 becomes -1, 5 becomes 4, and 1 or -1 stays. The result tells
    // whether the index changed, so that the caller can mark textures for rebuilding.
    if (index == removed) {
        index = -1;
        return true;
    }
    if (index > removed) {
        --index;
        return true;
    }
    return false;
}

// The picture at the index of the study's list of all models' pictures
// (the document's own list without a study); null outside it.
Images::InternalImage* PictureAt(const Geometry& document, int32_t index)
{
    const std::vector<Images::InternalImage*> list =
        document.GetStudy() != nullptr
            ? GetStudyPictures(*document.GetStudy())
            : document.pictures;
    // The sign is tested first because the cast would turn -1, the value for no picture, into a
    // huge position.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    return list[static_cast<size_t>(index)];
}

} // namespace

int Geometry::GetXRayIndex() const
{
    return parameters.sideXRayIndex;
}

void Geometry::SetXRayIndex(int32_t index, bool record, bool rebuild, History::HistorySet* pSet)
{
    Log("Set Xray: %d", index);
    // The same index again makes no undo step and sends no notice; just the texture flag is set,
    // so a caller can ask for a rebuild of the picture already chosen.
    if (index == parameters.sideXRayIndex) {
        display.xRayTextureDirty = rebuild;
        return;
    }
    // Must come before the assignment below, so that the recorded parameters hold the old index.
    if (record)
        RecordParameters(pSet);
    display.xRayTextureDirty = rebuild;
    parameters.sideXRayIndex = index;
    Repaint();
    ComponentsChanged();
    ObjectsRepaint();
}

void Geometry::SetXRayPlaneIndex(int32_t index, bool record, bool rebuild, History::HistorySet* pSet)
{
    if (index == parameters.segmentationPicturePlane.pictureIndex) {
        display.segmentationPictureDirty = rebuild;
        return;
    }
    if (record)
        RecordParameters(pSet);
    parameters.segmentationPicturePlane.pictureIndex = index;
    display.segmentationPictureDirty = rebuild;
    // Unlike SetXRayIndex, this notifies just when it records. A caller that passes record as
    // false has to trigger the repaint itself.
    if (record) {
        Modified();
        ComponentsChanged();
        ObjectsRepaint();
    }
}

Images::InternalImage* GetXRayPicture(const Geometry& document)
{
    return PictureAt(document, document.parameters.sideXRayIndex);
}

Images::InternalImage* GetFrontXRayPicture(const Geometry& document)
{
    return PictureAt(document, document.parameters.frontXRayIndex);
}

// Returns the analysis of the side X-ray picture, or null without a picture or an analysis. The
// getter also writes: the picture may come from the study's list of all models, so the owner is
// set to the document that asks.
Cephalometry::Cephalometry* Geometry::GetCurrentXRayImage()
{
    Images::InternalImage* picture = GetXRayPicture(*this);
    if (picture == nullptr)
        return nullptr;
    Cephalometry::Cephalometry* cephalometry = picture->cephalometry.get();
    if (cephalometry != nullptr && cephalometry->owner != this)
        cephalometry->owner = this;
    return cephalometry;
}

void Geometry::SetPictureInList(Images::InternalImage* picture, bool inList, int32_t index)
{
    SwapListMembership(pictures, picture, !inList, index);
}

History::HistoryCommand* Geometry::MakeCephalometryCommand(History::HistorySet* set, int32_t mode, int32_t index)
{
    // The full qualification is needed: inside the class this member hides the free function of
    // the same name, and Geometry alone would name the class.
    return ::Vreo::Geometry::MakeCephalometryCommand(set, *this, mode, index);
}

bool Geometry::AttachCephalometryToXRay(Cephalometry::Cephalometry* cephalometry)
{
    // Ownership passes in at once, so the analysis is destroyed when there is no picture to hold
    // it. The caller must not use or delete its pointer after a false result.
    std::unique_ptr<Cephalometry::Cephalometry> taken(cephalometry);
    Images::InternalImage* picture = GetXRayPicture(*this);
    if (picture == nullptr)
        return false;
    // An analysis the picture already had is destroyed here, and pointers to it become invalid.
    picture->cephalometry = std::move(taken);
    return true;
}

void AddInternalImage(Geometry& document, Images::InternalImage* picture, History::HistorySet* pSet, bool notify)
{
    if (picture == nullptr)
        return;
    // The command is built before the picture is appended, so the list's size is the index the
    // picture is about to get: with three pictures present, index 3.
    auto* command = new HistoryCommandInternalImage(pSet, HistoryCommandInternalImage::kInDocument, &document, picture,
                                                    static_cast<int32_t>(document.pictures.size()));
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    // Clearing first keeps the document from being added twice when the picture was already
    // observed.
    picture->ClearObservers();
    picture->AddObserver(&document);
    document.pictures.push_back(picture);
    document.Repaint();
    document.ComponentsChanged();
    document.ObjectsRepaint();
    if (notify)
        document.PicturesChanged();
}

Cephalometry::Cephalometry* GetComparedCephalometry(const Geometry& document)
{
    const Cephalometry::Cephalometry* compared = document.GetCompareCephalometry();
    if (compared == nullptr)
        return nullptr;
    // Only compared by address: a removed analysis is never read.
    const std::vector<Images::InternalImage*> list =
        document.GetStudy() != nullptr
            ? GetStudyPictures(*document.GetStudy())
            : document.pictures;
    // The pointer returned comes from the live list, which also gives the caller a non-const
    // analysis without a cast. Null means the compared analysis is no longer on a listed picture.
    for (Images::InternalImage* picture : list)
        if (picture != nullptr && picture->cephalometry.get() == compared)
            return picture->cephalometry.get();
    return nullptr;
}

void RestartCephalometry(Geometry& document, const std::wstring& /*definitionPath*/)
{
    if (GetXRayPicture(document) == nullptr)
        return;
    // A picture without an analysis gets an empty one; the tab loads definitions.
    if (document.GetCurrentXRayImage() == nullptr)
        document.AttachCephalometryToXRay(new Cephalometry::Cephalometry(&document));
    // Fetched again because the analysis may have been attached just above; this call also sets
    // its owner.
    Cephalometry::Cephalometry* cephalometry = document.GetCurrentXRayImage();
    auto set = std::make_unique<History::HistorySet>();
    // The point reset and the display change share one set, so a single undo takes back both.
    cephalometry->ResetPoints(set.get());
    document.ShowCephalometry(true, true, set.get());
    document.Repaint();
    History::HistoryManager::Instance().AddSet(set.release());
}

// Loads the definition into the current analysis, or into a new one when the picture has none.
// Returns false without a picture or when loading fails, before the display or the jaws are
// changed. With a set from the caller the commands join it, and adding it to the history is left
// to the caller.
bool LoadCephalometryDefinition(Geometry& document, const std::wstring& fileName, History::HistorySet* pSet)
{
    if (GetXRayPicture(document) == nullptr)
        return false;
    // Holds a set just when the caller gave none. On a failed load it is destroyed with whatever
    // was added to it, and the history never sees it.
    std::unique_ptr<History::HistorySet> own;
    History::HistorySet* set = pSet;
    if (set == nullptr) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    if (Cephalometry::Cephalometry* current = document.GetCurrentXRayImage()) {
        if (!current->LoadDefinition(fileName, set))
            return false;
    } else {
        // A picture without an analysis gets one; undo takes it away again.
        auto created = std::make_unique<Cephalometry::Cephalometry>(&document);
        // Loaded before it is attached, so a failure leaves the picture without an analysis and
        // frees the new one. No set is passed because the command below covers the whole analysis.
        if (!created->LoadDefinition(fileName, nullptr))
            return false;
        constexpr int32_t kWholeAnalysis = 3;
        // Must be made before the attachment, while the picture still has no analysis; that is the
        // state undo has to restore.
        set->Add(MakeCephalometryCommand(set, document, kWholeAnalysis, 0));
        document.AttachCephalometryToXRay(created.release());
    }
    document.display.cephalometryShown = true;
    // Both jaws are hidden in each of the six views, recorded in the same set as the load.
    for (int view = 0; view < 6; ++view)
        document.SetJawsVisibilityOfView(false, false, view, set);
    document.Repaint();
    document.ComponentsChanged();
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    return true;
}

void Geometry::SetXRayAdjustments(int32_t a, int32_t b, int32_t c, bool record)
{
    if (record) {
        auto set = std::make_unique<History::HistorySet>();
        ReplaceGeometryObjects(set.get(), true);
        RecordParameters(set.get());
        History::HistoryManager::Instance().AddSet(set.release());
    }
    // The arguments are stored in rotated order. After a call with 10, 20 and 30 the slots hold
    // 30, 10 and 20, which the getters 1, 2 and 3 return in that order.
    parameters.cephalometryValues[0] = c;
    parameters.cephalometryValues[1] = a;
    parameters.cephalometryValues[2] = b;
    display.xRayTextureDirty = true;
}

int32_t Geometry::GetXRayAdjustment1() const
{
    return parameters.cephalometryValues[0];
}

int32_t Geometry::GetXRayAdjustment2() const
{
    return parameters.cephalometryValues[1];
}

int32_t Geometry::GetXRayAdjustment3() const
{
    return parameters.cephalometryValues[2];
}

void Geometry::StartCephalometryStepping(History::HistorySet* pSet)
{
    SetPickingMode(28, pSet);
}

void Geometry::StartSoftTissueDrawing()
{
    SetPickingMode(33, nullptr);
}

void Geometry::StartModelPointPicking(History::HistorySet* pSet)
{
    SetPickingMode(35, pSet);
}

bool Geometry::IsCalibrationPicking() const
{
    return parameters.interactionMode == 32;
}

bool Geometry::IsMode34() const
{
    return parameters.interactionMode == 34;
}

void Geometry::SetPicturePlaneImage(int32_t plane, int32_t picture, bool record, bool rebuild,
                                    History::HistorySet* pSet)
{
    // Guards the four plane entries; the picture index itself is stored unchecked, with -1
    // standing for no picture.
    if (plane < 0 || plane > 3)
        return;
    if (parameters.imagePlanePictures[plane] == picture) {
        display.pictureTextureDirty = rebuild;
        return;
    }
    if (record)
        RecordParameters(pSet);
    parameters.imagePlanePictures[plane] = picture;
    display.pictureTextureDirty = rebuild;
    Modified();
    ComponentsChanged();
    ObjectsRepaint();
}

void Geometry::ResetPicturePlanes(bool record, bool rebuild, History::HistorySet* pSet)
{
    // Planes that are all at -1 already need no undo step, so the search comes before the
    // recording.
    bool anyShown = false;
    for (int32_t index : parameters.imagePlanePictures)
        anyShown = anyShown || index != -1;
    if (!anyShown) {
        display.pictureTextureDirty = rebuild;
        return;
    }
    if (record)
        RecordParameters(pSet);
    for (int32_t& index : parameters.imagePlanePictures)
        index = -1;
    display.pictureTextureDirty = rebuild;
    Modified();
    ComponentsChanged();
    ObjectsRepaint();
}

// Takes the picture out of the document's list and moves the stored indexes along with the
// pictures behind it. Returns the number of pictures left, which is the unchanged number when the
// index is out of range.
int32_t Geometry::RemovePicture(int32_t index, History::HistorySet* pSet)
{
    if (index < 0 || static_cast<size_t>(index) >= pictures.size())
        return static_cast<int32_t>(pictures.size());
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    Images::InternalImage* picture = pictures[index];
    // The command holds the picture once it is out of the list.
    pSet->Add(new HistoryCommandInternalImage(pSet, HistoryCommandInternalImage::kOutOfDocument, this, picture, index));
    // Recorded before the indexes are adjusted, as undo needs their values from when the picture
    // was still in the list.
    RecordParameters(pSet);
    bool xRayMoved = KeepOnPicture(parameters.sideXRayIndex, index);
    // The call stands left of the || on purpose: the other way round, a changed side index would
    // skip it and leave the front index unadjusted.
    xRayMoved = KeepOnPicture(parameters.frontXRayIndex, index) || xRayMoved;
    if (xRayMoved)
        display.xRayTextureDirty = true;
    // Removing picture 1 turns plane entries 1, 3, -1 and 0 into -1, 2, -1 and 0.
    for (int32_t& plane : parameters.imagePlanePictures)
        KeepOnPicture(plane, index);
    KeepOnPicture(parameters.segmentationPicturePlane.pictureIndex, index);
    pictures.erase(pictures.begin() + index);
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
    ComponentsChanged();
    PicturesChanged();
    ObjectsRepaint();
    Repaint();
    return static_cast<int32_t>(pictures.size());
}

void Geometry::SwapPictures(int32_t a, int32_t b)
{
    const auto count = static_cast<int32_t>(pictures.size());
    if (a < 0 || b < 0 || a >= count || b >= count)
        return;
    // Just the order in the list changes: no undo step is recorded and no notice is sent here.
    std::swap(pictures[a], pictures[b]);
}

Math::Point& Geometry::GetXRayPlaneNormal(Math::Point& normal) const
{
    const Math::Point* corners = m_xRayPlane->GetCorners();
    Math::Plane plane;
    plane.SetFromPoints(corners[0], corners[1], corners[2]);
    normal = Math::Point(static_cast<float>(plane.a), static_cast<float>(plane.b), static_cast<float>(plane.c));
    normal.Normalize();
    return normal;
}

// Finds the point of the X-ray picture under a screen position by projecting its corners, testing
// triangles on the screen and transforming the hit back. Returns false when the cephalometry is
// hidden, the matrix cannot be inverted or no triangle is hit; point is then left untouched.
bool Geometry::IntersectXRayPlane(float x, float y, const Math::Matrix& viewMatrix, Math::Point& point,
                                  bool boundsCheck) const
{
    if (!IsCephalometryShown())
        return false;
    Math::Matrix toScreen = viewMatrix;
    toScreen.Multiply(parameters.globalMatrix);
    Math::Matrix back = toScreen;
    if (!back.Invert())
        return false;
    Math::Matrix placed = toScreen;
    // The quarter turn applies to the corners alone. The inverse was taken without it, so the hit
    // is returned in the coordinates in which the picture appears turned.
    placed.RotateZ(90.0f);
    const Math::Point* corners = m_xRayPlane->GetCorners();
    Math::Point screen[4];
    for (int i = 0; i < 4; ++i)
        screen[i] = corners[i].Transform(placed);
    // Every three of the corners: the picture is hit wherever it shows,
    // whichever way round the painter wrote its corners.
    static const int triangles[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2, 3}};
    for (const auto& t : triangles) {
        const Math::Point& a = screen[t[0]];
        const Math::Point& b = screen[t[1]];
        const Math::Point& c = screen[t[2]];
        // The box test is just a quick rejection. The weights below are tested either way, so a
        // position outside the picture misses even with boundsCheck off.
        if (boundsCheck) {
            const float left = std::min({a.x, b.x, c.x});
            const float right = std::max({a.x, b.x, c.x});
            const float bottom = std::min({a.y, b.y, c.y});
            const float top = std::max({a.y, b.y, c.y});
            if (x < left || x > right || y < bottom || y > top)
                continue;
        }
        // The screen point in the triangle's barycentric weights; the depth
        // follows, as the plane stays a plane on the screen.
        const double d = static_cast<double>(b.y - c.y) * (a.x - c.x) + static_cast<double>(c.x - b.x) * (a.y - c.y);
        // d is twice the triangle's signed area on the screen; near zero the divisions below would
        // blow up.
        if (std::fabs(d) < 1e-12)
            continue; // seen edge on
        // For corners (0,0), (4,0), (0,4) and the position (1,1), d is 16, u 0.5, v 0.25 and w
        // 0.25. Corner depths of 2, 4 and 8 then give a z of 4.
        const double u = (static_cast<double>(b.y - c.y) * (x - c.x) + static_cast<double>(c.x - b.x) * (y - c.y)) / d;
        const double v = (static_cast<double>(c.y - a.y) * (x - c.x) + static_cast<double>(a.x - c.x) * (y - c.y)) / d;
        const double w = 1.0 - u - v;
        // The small negative limit keeps a position on an edge shared by two triangles from being
        // missed by both through rounding.
        const double e = -1e-6;
        if (u < e || v < e || w < e)
            continue;
        const float z = static_cast<float>(u * a.z + v * b.z + w * c.z);
        point = Math::Point(x, y, z).Transform(back);
        return true;
    }
    return false;
}

} // namespace Geometry
} // namespace Vreo
