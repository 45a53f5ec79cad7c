#pragma once

#include "images/internalimagestate.h"

#include <QDate>
#include <QImage>
#include <QPointF>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Cephalometry {
class Cephalometry;
}
namespace Images {

class InternalImageObserver;

// A photograph or X-ray picture kept in the study, listed by the model
// document that holds it. The encoded bytes are the stored form; the
// decoded picture is made from them on demand. Editing with undo comes with
// the pictures.
class InternalImage
{
public:
    // number: the study-wide picture number, -1 until numbered.
    explicit InternalImage(int32_t number);
    virtual ~InternalImage();

    InternalImage(const InternalImage&) = delete;
    InternalImage& operator=(const InternalImage&) = delete;

    // Appends a non-null observer (not owned).
    void AddObserver(InternalImageObserver* observer);
    void ClearObservers();
    const std::vector<InternalImageObserver*>& GetObservers() const { return m_observers; }

    int32_t GetNumber() const { return state.number; }
    void SetNumber(int32_t number) { state.number = number; }
    const std::wstring& GetName() const { return state.name; }
    const std::wstring& GetDescription() const { return state.description; }
    void SetDate(const QDate& date, bool hasDate)
    {
        state.date = date;
        state.hasDate = hasDate;
    }
    const QDate& GetDate() const { return state.date; }
    bool IsCephalogram() const { return cephalogram; }
    void SetAsCephalogram(bool on) { cephalogram = on; }
    bool GetSecondFlag() const { return secondFlag; }
    void SetSecondFlag(bool on) { secondFlag = on; }
    const std::vector<QPointF>& GetMaskPoints() const { return maskPoints; }
    void SetMaskPoints(const std::vector<QPointF>& points) { maskPoints = points; }

    // An encoded buffer of length bytes (zero-filled) with the name and
    // description; false, with no bytes, when it cannot be had.
    bool AllocateBuffer(uint64_t length, const std::wstring& name, const std::wstring& description);
    // The decoded picture, decoded once from the bytes; null (logged) when
    // they do not decode.
    const QImage* GetImage();
    // Takes the picture and stores it encoded as JPEG: quality 100 when it
    // fits the settings' maximum picture size (or fit is false, or the
    // settings keep pictures at their size), else scaled down into that size
    // with its proportions and the default quality. False, the bytes kept,
    // when encoding fails.
    bool LoadFromImage(std::unique_ptr<QImage> picture, const std::wstring& name, const std::wstring& description,
                       bool fit, bool second);
    // The picture mirrored left to right, stored again; the observers are told.
    bool MirrorHorizontally();

    InternalImageState state;
    bool xRay = false;
    bool cephalogram = false;
    bool secondFlag = false;
    // Points placed by the user to mask the picture, in picture pixels.
    std::vector<QPointF> maskPoints;
    // Derived from the stored bytes; dropped whenever the bytes change.
    std::unique_ptr<QImage> image;
    std::unique_ptr<QImage> smallImage;
    // The cephalometric analysis of an X-ray picture; owned, may be null.
    std::unique_ptr<Cephalometry::Cephalometry> cephalometry;

private:
    void DropDecoded();

    std::vector<InternalImageObserver*> m_observers; // not owned
};

} // namespace Images
} // namespace Vreo
