#pragma once

#include "images/internalimagestate.h"

#include <QDate>
#include <QImage>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace Vreo {
namespace Cephalometry {
class Cephalometry;
}
namespace History {
class HistorySet;
}
namespace Images {

class InternalImageObserver;

// A photograph or X-ray picture kept in the study, listed by the model
// document that holds it. The encoded bytes are the stored form; the
// decoded picture and the thumbnail are made from them on demand and dropped
// whenever they change. Every pixel edit ends in ReplaceImage. Failures are
// logged and answered false or null.
class InternalImage
{
public:
    // number: the study-wide picture number, -1 until numbered.
    explicit InternalImage(int32_t number);
    // Hides and deletes the viewer window.
    virtual ~InternalImage();

    InternalImage(const InternalImage&) = delete;
    InternalImage& operator=(const InternalImage&) = delete;

    // Appends a non-null observer (not owned).
    void AddObserver(InternalImageObserver* observer);
    void ClearObservers();
    const std::vector<InternalImageObserver*>& GetObservers() const { return m_observers; }

    int32_t GetNumber() const { return state.number; }
    void SetNumber(int32_t number) { state.number = number; }
    std::wstring GetName() const { return state.name; }
    std::wstring GetDescription() const { return state.description; }
    // As one undo step when either differs; the observers are told
    // Modified, ComponentsChanged and PicturesChanged.
    void SetNameAndDescription(const std::wstring& name, const std::wstring& description);
    void SetDate(const QDate& date, bool hasDate)
    {
        state.date = date;
        state.hasDate = hasDate;
    }
    const QDate& GetDate() const { return state.date; }
    bool HasDate() const { return state.hasDate; }
    // Resampled to a known scale (" (CA)" in the picture lists).
    bool IsCalibrated() const { return state.calibrated; }
    void SetCalibrated(bool on) { state.calibrated = on; }
    // The profile looks to the right.
    bool IsNoseRight() const { return state.noseRight; }
    void SetNoseRight(bool on) { state.noseRight = on; }
    const std::vector<QPointF>& GetMaskPoints() const { return maskPoints; }
    void SetMaskPoints(const std::vector<QPointF>& points) { maskPoints = points; }
    // The floating viewer of the picture tab: the window is owned.
    void SetViewerWidgets(QWidget* window, QWidget* content);
    QWidget* GetViewerWidget() const { return m_viewerWindow; }

    // An encoded buffer of length bytes with the name and description; false,
    // with no bytes, when it cannot be had.
    bool AllocateBuffer(uint64_t length, const std::wstring& name, const std::wstring& description);
    // The file's bytes, kept as they are unless the picture is beyond the
    // settings' size limits (and they apply): then scaled and stored as JPEG.
    bool LoadFromFile(const QString& fileName, const std::wstring& name, const std::wstring& description);
    // Takes the picture and stores it as JPEG: quality 100, or scaled into
    // the size limits at the default quality when it exceeds them, scaling
    // is allowed and the settings do not keep this kind at its size. Clears
    // the X-ray flag.
    bool LoadFromImage(std::unique_ptr<QImage> picture, const std::wstring& name, const std::wstring& description,
                       bool allowScaling, bool xRayPicture);
    // The decoded picture, decoded once from the bytes; null (logged) when
    // they do not decode.
    QImage* GetImage();
    // The 150 pixel high thumbnail, decoded from the bytes at that size.
    const QImage* GetSmallImageVersion();
    // A copy of the decoded picture with brightness, contrast and gamma
    // applied in that order (0, 100 and 100 leave it); null when the picture
    // does not decode.
    std::unique_ptr<QImage> GetAdjustedImage(int32_t brightness, int32_t contrast, int32_t gamma);
    // Encodes the picture (kept by the caller) as the new bytes, with undo
    // into the set or as its own step; the caches are dropped and the
    // observers told. False, nothing changed, when encoding fails.
    bool ReplaceImage(const QImage* picture, bool withUndo, History::HistorySet* set);
    bool MirrorHorizontally(bool withUndo);
    bool MirrorVertically(bool withUndo);
    // Mirrors as asked, then turns by the angle (degrees) about the centre,
    // smoothly, into the bounding size.
    bool Transform(float angle, bool withUndo, bool mirrorHorizontally, bool mirrorVertically);
    bool RotateLeft();
    bool RotateRight();
    bool Adjust(int32_t brightness, int32_t contrast, int32_t gamma, bool withUndo);
    // Writes the bytes as they are stored, whatever the name says.
    bool SaveToFile(const QString& fileName) const;

    // The size a picture is scaled to when it exceeds the limits.
    static QSize ScaledSize(int width, int height, int maxWidth, int maxHeight);

    InternalImageState state;
    bool xRay = false; // to become the model's X-ray picture when added
    // Points placed by the user to mask the picture, in picture pixels.
    std::vector<QPointF> maskPoints;
    // Derived from the stored bytes; dropped whenever the bytes change.
    std::unique_ptr<QImage> image;
    std::unique_ptr<QImage> smallImage;
    // Where the last listing found it: the model's index and its position there.
    int32_t listModelIndex = -1;
    int32_t listIndexInModel = -1;
    // The cephalometric analysis of an X-ray picture; owned, may be null.
    std::unique_ptr<Cephalometry::Cephalometry> cephalometry;

private:
    void DropDecoded();
    // A pixel operation on the decoded picture, then stored.
    template <typename Edit>
    bool EditPixels(bool withUndo, Edit edit);

    std::vector<InternalImageObserver*> m_observers; // not owned
    QWidget* m_viewerWindow = nullptr;               // owned
    QWidget* m_viewerContent = nullptr;              // not owned
};

} // namespace Images
} // namespace Vreo
