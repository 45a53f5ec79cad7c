// Geometry: the X-ray picture, its cephalometry and the picture planes.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandinternalimage.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "utils/log.h"

#include <memory>
#include <utility>

namespace Vreo {
namespace Geometry {

using History::Geometry::HistoryCommandGeometry;
using History::Images::HistoryCommandInternalImage;

namespace {

// An index kept on its picture when the picture at removed leaves the list.
bool KeepOnPicture(int32_t& index, int32_t removed)
{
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

} // namespace

// A parameter snapshot into pSet, or as its own undo step without one.
static void RecordParameters(Geometry& geometry, History::HistorySet* pSet)
{
    std::unique_ptr<History::HistorySet> own;
    if (pSet == nullptr) {
        own = std::make_unique<History::HistorySet>();
        pSet = own.get();
    }
    pSet->Add(new HistoryCommandGeometry(pSet, HistoryCommandGeometry::kParameters, &geometry, &geometry.parameters));
    if (own != nullptr)
        History::HistoryManager::Instance().AddSet(own.release());
}

int Geometry::GetXRayIndex() const
{
    return parameters.sideXRayIndex;
}

void Geometry::SetXRayIndex(int32_t index, bool record, bool rebuild, History::HistorySet* pSet)
{
    Log("Set Xray: %d", index);
    if (index == parameters.sideXRayIndex) {
        display.xRayTextureDirty = rebuild;
        return;
    }
    if (record)
        RecordParameters(*this, pSet);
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
        RecordParameters(*this, pSet);
    parameters.segmentationPicturePlane.pictureIndex = index;
    display.segmentationPictureDirty = rebuild;
    if (record) {
        Modified();
        ComponentsChanged();
        ObjectsRepaint();
    }
}

Cephalometry::Cephalometry* Geometry::GetCurrentXRayImage()
{
    const int32_t index = parameters.sideXRayIndex;
    if (index < 0 || static_cast<size_t>(index) >= pictures.size() || pictures[index] == nullptr)
        return nullptr;
    Cephalometry::Cephalometry* cephalometry = pictures[index]->cephalometry.get();
    if (cephalometry != nullptr && cephalometry->owner != this)
        cephalometry->owner = this;
    return cephalometry;
}

bool Geometry::AttachCephalometryToXRay(Cephalometry::Cephalometry* cephalometry)
{
    std::unique_ptr<Cephalometry::Cephalometry> taken(cephalometry);
    const int32_t index = parameters.sideXRayIndex;
    // An index past the list names no picture.
    if (index < 0 || static_cast<size_t>(index) >= pictures.size() || pictures[index] == nullptr)
        return false;
    pictures[index]->cephalometry = std::move(taken);
    return true;
}

void Geometry::SetXRayAdjustments(int32_t a, int32_t b, int32_t c, bool record)
{
    if (record) {
        auto set = std::make_unique<History::HistorySet>();
        ReplaceGeometryObjects(set.get(), true);
        set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, this, &parameters));
        History::HistoryManager::Instance().AddSet(set.release());
    }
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
    if (plane < 0 || plane > 3)
        return;
    if (parameters.imagePlanePictures[plane] == picture) {
        display.pictureTextureDirty = rebuild;
        return;
    }
    if (record)
        RecordParameters(*this, pSet);
    parameters.imagePlanePictures[plane] = picture;
    display.pictureTextureDirty = rebuild;
    Modified();
    ComponentsChanged();
    ObjectsRepaint();
}

void Geometry::ResetPicturePlanes(bool record, bool rebuild, History::HistorySet* pSet)
{
    bool anyShown = false;
    for (int32_t index : parameters.imagePlanePictures)
        anyShown = anyShown || index != -1;
    if (!anyShown) {
        display.pictureTextureDirty = rebuild;
        return;
    }
    if (record)
        RecordParameters(*this, pSet);
    for (int32_t& index : parameters.imagePlanePictures)
        index = -1;
    display.pictureTextureDirty = rebuild;
    Modified();
    ComponentsChanged();
    ObjectsRepaint();
}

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
    pSet->Add(new HistoryCommandGeometry(pSet, HistoryCommandGeometry::kParameters, this, &parameters));
    bool xRayMoved = KeepOnPicture(parameters.sideXRayIndex, index);
    xRayMoved = KeepOnPicture(parameters.frontXRayIndex, index) || xRayMoved;
    if (xRayMoved)
        display.xRayTextureDirty = true;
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
    std::swap(pictures[a], pictures[b]);
}

} // namespace Geometry
} // namespace Vreo
