#include "images/internalimage.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "images/internalimageobserver.h"
#include "utils/log.h"

#include <QBuffer>
#include <QByteArray>

#include <new>

namespace Vreo {
namespace Images {

InternalImage::InternalImage(int32_t number)
{
    state.number = number;
}

InternalImage::~InternalImage() = default;

void InternalImage::AddObserver(InternalImageObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void InternalImage::ClearObservers()
{
    m_observers.clear();
}

void InternalImage::DropDecoded()
{
    image.reset();
    smallImage.reset();
}

bool InternalImage::AllocateBuffer(uint64_t length, const std::wstring& name, const std::wstring& description)
{
    state.name = name;
    state.description = description;
    DropDecoded();
    state.bytes.clear();
    state.bytes.shrink_to_fit();
    try {
        state.bytes.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        state.bytes.clear();
        return false;
    } catch (const std::length_error&) {
        state.bytes.clear();
        return false;
    }
    return true;
}

const QImage* InternalImage::GetImage()
{
    if (image)
        return image.get();
    auto decoded = std::make_unique<QImage>();
    if (state.bytes.empty() || state.bytes.size() > static_cast<size_t>(INT32_MAX) ||
        !decoded->loadFromData(state.bytes.data(), static_cast<int>(state.bytes.size()))) {
        Log("InternalImage::GetImage load image error");
        return nullptr;
    }
    image = std::move(decoded);
    return image.get();
}

bool InternalImage::LoadFromImage(std::unique_ptr<QImage> picture, const std::wstring& name,
                                  const std::wstring& description, bool fit, bool second)
{
    if (!picture || picture->isNull()) {
        Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    // A maximum of 0 means no limit on that side.
    const uint32_t maxWidth = settings->MaxPicturesWidth;
    const uint32_t maxHeight = settings->MaxPicturesHeight;
    const bool tooLarge = (maxWidth != 0 && static_cast<uint32_t>(picture->width()) > maxWidth) ||
                          (maxHeight != 0 && static_cast<uint32_t>(picture->height()) > maxHeight);
    const bool keepSize = !tooLarge || !fit || settings->DoNotCropPictures;

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    bool written = false;
    if (keepSize) {
        written = picture->save(&buffer, "JPG", 100);
    } else {
        const QImage scaled =
            picture->scaled(maxWidth != 0 ? static_cast<int>(maxWidth) : picture->width(),
                            maxHeight != 0 ? static_cast<int>(maxHeight) : picture->height(), Qt::KeepAspectRatio,
                            Qt::SmoothTransformation);
        written = scaled.save(&buffer, "JPG");
    }
    if (!written || encoded.isEmpty()) {
        Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes.assign(encoded.constData(), encoded.constData() + encoded.size());
    } catch (const std::bad_alloc&) {
        Log("InternalImage::LoadFromFile Memory error");
        return false;
    }
    state.bytes.swap(bytes);
    state.name = name;
    state.description = description;
    secondFlag = second;
    DropDecoded();
    return true;
}

bool InternalImage::MirrorHorizontally()
{
    const QImage* decoded = GetImage();
    if (decoded == nullptr)
        return false;
    auto mirrored = std::make_unique<QImage>(decoded->mirrored(true, false));
    const std::wstring name = state.name;
    const std::wstring description = state.description;
    // Stored at full quality: mirroring is no reason to shrink the picture.
    if (!LoadFromImage(std::move(mirrored), name, description, false, secondFlag))
        return false;
    for (InternalImageObserver* observer : m_observers)
        observer->PicturesChanged();
    return true;
}

} // namespace Images
} // namespace Vreo
