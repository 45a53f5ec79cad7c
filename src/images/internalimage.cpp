/*
 * Keeps a picture as encoded bytes in its state record and decodes them on demand into two caches,
 * the full image and a thumbnail. Loading fills the bytes from a file or an image, shrinking
 * pictures that exceed the limits in the settings. Pixel edits pass through EditPixels, which
 * changes the decoded image and hands it to ReplaceImage; that encodes it as JPEG, records the old
 * bytes for undo when asked, and tells the observers. Code that replaces the bytes must also drop
 * the caches, or the old picture stays on show.
 */
#include "images/internalimage.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "images/historycommandinternalimage.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/imageadjustments.h"
#include "images/internalimageobserver.h"
#include "utils/log.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <QWidget>

#include <cstring>
#include <new>

namespace Vreo {
namespace Images {

using History::Images::HistoryCommandInternalImage;

InternalImage::InternalImage(int32_t number)
{
    state.number = number;
}

InternalImage::~InternalImage()
{
    // The window belongs to the picture and must not be deleted elsewhere; the content pointer is
    // not deleted here.
    if (m_viewerWindow != nullptr) {
        m_viewerWindow->hide();
        delete m_viewerWindow;
    }
}

// A null observer is ignored; one added twice is called twice.
void InternalImage::AddObserver(InternalImageObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void InternalImage::ClearObservers()
{
    m_observers.clear();
}

void InternalImage::SetViewerWidgets(QWidget* window, QWidget* content)
{
    m_viewerWindow = window;
    m_viewerContent = content;
}

void InternalImage::DropDecoded()
{
    image.reset();
    smallImage.reset();
}

// Leaves the bytes sized to length and zero-filled, ready for the caller to overwrite. On failure
// the picture has the new name and description but no bytes.
bool InternalImage::AllocateBuffer(uint64_t length, const std::wstring& name, const std::wstring& description)
{
    state.name = name;
    state.description = description;
    DropDecoded();
    // The old bytes are released before the new ones are allocated, so that both need not fit in
    // memory at once.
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

namespace {

// loadFromData takes its length as an int, hence the upper bound. No format is passed, so Qt
// detects it from the content.
bool Decode(const std::vector<uint8_t>& bytes, QImage& picture)
{
    return !bytes.empty() && bytes.size() <= static_cast<size_t>(INT32_MAX) &&
           picture.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
}

// The encoded form of the picture; false when it does not encode.
bool EncodeJpeg(const QImage& picture, int quality, QByteArray& encoded)
{
    // A quality of -1 asks Qt for its default JPEG quality.
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "JPG", quality) && !encoded.isEmpty();
}

struct Limits
{
    int width;
    int height;
};

// Read from the settings at each call, so a changed limit applies to the next load.
Limits SizeLimits()
{
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    return {static_cast<int>(settings->MaxPicturesWidth), static_cast<int>(settings->MaxPicturesHeight)};
}

// A limit of 0 leaves that side free.
bool Exceeds(const QSize& size, const Limits& limits)
{
    return (limits.height > 0 && size.height() > limits.height) || (limits.width > 0 && size.width() > limits.width);
}

} // namespace

// Fits the height first, then the width of that result, and never enlarges. With limits of 1000 by
// 1000, 4000 x 3000 becomes 1333 x 1000 and then 1000 x 750. Fractions are cut off.
QSize InternalImage::ScaledSize(int width, int height, int maxWidth, int maxHeight)
{
    int w = width;
    int h = height;
    if (maxHeight > 0 && h > maxHeight) {
        w = static_cast<int>(static_cast<float>(w) * (static_cast<float>(maxHeight) / static_cast<float>(h)));
        h = maxHeight;
    }
    if (maxWidth > 0 && w > maxWidth) {
        h = static_cast<int>((static_cast<float>(maxWidth) / static_cast<float>(w)) * static_cast<float>(h));
        w = maxWidth;
    }
    return QSize(w, h);
}

bool InternalImage::LoadFromFile(const QString& fileName, const std::wstring& name, const std::wstring& description)
{
    const Limits limits = SizeLimits();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Log("InternalImage::LoadFromFile File open error");
        return false;
    }
    const qint64 length = file.size();
    // The name, description and old bytes are replaced here, so a failure in a later step does not
    // bring the former picture back.
    if (length < 0 || !AllocateBuffer(static_cast<uint64_t>(length), name, description)) {
        Log("InternalImage::LoadFromFile Memory error");
        return false;
    }
    if (length > 0 && file.read(reinterpret_cast<char*>(state.bytes.data()), length) != length) {
        Log("InternalImage::LoadFromFile File read error");
        return false;
    }
    file.close();
    QImage decoded;
    // Decoding checks that the file is a readable picture and yields its size. The result is not
    // cached; GetImage decodes again when needed.
    if (!Decode(state.bytes, decoded)) {
        Log("InternalImage::LoadFromFile load image error");
        return false;
    }
    // A picture within the limits keeps the file's own bytes, whatever their format. Only a shrunk
    // one is encoded again, as JPEG.
    if (!Exceeds(decoded.size(), limits) || ApplicationSettings::Settings::GetInstance()->DoNotCropPictures)
        return true;
    const QSize size = ScaledSize(decoded.width(), decoded.height(), limits.width, limits.height);
    QByteArray encoded;
    if (!EncodeJpeg(decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), -1, encoded)) {
        Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    if (!AllocateBuffer(static_cast<uint64_t>(encoded.size()), name, description)) {
        Log("InternalImage::LoadFromFile Memory error");
        return false;
    }
    std::memcpy(state.bytes.data(), encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

bool InternalImage::LoadFromImage(std::unique_ptr<QImage> picture, const std::wstring& name,
                                  const std::wstring& description, bool allowScaling, bool xRayPicture)
{
    // Cleared even when the load then fails. The xRayPicture argument takes part only in the
    // scaling decision and does not set this flag.
    xRay = false;
    if (!picture || picture->isNull()) {
        Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    const Limits limits = SizeLimits();
    // DoNotCropPictures stops the scaling of ordinary pictures, but an X-ray picture is still
    // scaled unless DoNotApplyForRTG is set too. Without allowScaling nothing is scaled.
    const bool scale = Exceeds(picture->size(), limits) && allowScaling &&
                       (!settings->DoNotCropPictures || (xRayPicture && !settings->DoNotApplyForRTG));
    QByteArray encoded;
    bool written = false;
    if (scale) {
        const QSize size = ScaledSize(picture->width(), picture->height(), limits.width, limits.height);
        written = EncodeJpeg(picture->scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), -1, encoded);
    } else {
        // At full size the picture is stored with the highest quality, unlike the scaled branch,
        // which uses the default.
        written = EncodeJpeg(*picture, 100, encoded);
    }
    if (!written) {
        Log("InternalImage::LoadFromFile save to buffer error");
        return false;
    }
    // The bytes are built in a local vector and swapped in at the end, so a failed encoding or
    // allocation keeps the former bytes, name and description.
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
    DropDecoded();
    return true;
}

// The pointer belongs to the picture and dies when the caches are dropped, so callers must not
// keep it across an edit. A failed decode caches nothing, and the next call tries again.
QImage* InternalImage::GetImage()
{
    if (image)
        return image.get();
    auto decoded = std::make_unique<QImage>();
    if (!Decode(state.bytes, *decoded)) {
        Log("InternalImage::GetImage load image error");
        return nullptr;
    }
    image = std::move(decoded);
    return image.get();
}

const QImage* InternalImage::GetSmallImageVersion()
{
    if (smallImage)
        return smallImage.get();
    if (state.bytes.empty() || state.bytes.size() > static_cast<size_t>(INT32_MAX)) {
        Log("InternalImage::GetSmallImageVersion load image error");
        return nullptr;
    }
    // Wraps the bytes without copying them, so state.bytes must not change while the reader below
    // is at work.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(state.bytes.data()),
                                                    static_cast<int>(state.bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size normally comes from the header without decoding the pixels. It is invalid when the
    // format does not report one, and the other branch then decodes in full.
    const QSize size = reader.size();
    QImage thumbnail;
    if (size.isValid() && size.height() > 0) {
        const float w = static_cast<float>(size.width());
        const float h = static_cast<float>(size.height());
        // The width follows the fixed height of 150: an 800 x 600 picture gives 800 * 0.25 = 200.
        const int width = static_cast<int>(static_cast<double>(w) * static_cast<double>(150.0f / h));
        // The reader decodes straight at the small size (JPEG scales while decoding).
        reader.setScaledSize(QSize(width, 150));
        thumbnail = reader.read();
    } else {
        QImage decoded;
        if (Decode(state.bytes, decoded) && decoded.height() > 0) {
            const int width = static_cast<int>(static_cast<double>(decoded.width()) *
                                               static_cast<double>(150.0f / static_cast<float>(decoded.height())));
            thumbnail = decoded.scaled(width, 150, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
    }
    // One test covers a failed read in either branch; nothing is cached then.
    if (thumbnail.isNull()) {
        Log("InternalImage::GetSmallImageVersion load image error");
        return nullptr;
    }
    smallImage = std::make_unique<QImage>(std::move(thumbnail));
    return smallImage.get();
}

std::unique_ptr<QImage> InternalImage::GetAdjustedImage(int32_t brightness, int32_t contrast, int32_t gamma)
{
    const QImage* decoded = GetImage();
    if (decoded == nullptr)
        return nullptr;
    // Returns a separate picture, so the cached image and the stored bytes stay as they were.
    return std::make_unique<QImage>(AdjustAll(*decoded, brightness, contrast, gamma));
}

bool InternalImage::ReplaceImage(const QImage* picture, bool withUndo, History::HistorySet* set)
{
    if (picture == nullptr)
        return false;
    // Encoding and copying come before any change, so a failure returns with the picture intact
    // and no undo command recorded.
    QByteArray encoded;
    if (!EncodeJpeg(*picture, -1, encoded)) {
        Log("InternalImage::ReplaceImage save to buffer error");
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        bytes.assign(encoded.constData(), encoded.constData() + encoded.size());
    } catch (const std::bad_alloc&) {
        Log("InternalImage::ReplaceImage memory error");
        return false;
    }
    if (withUndo) {
        // The command takes the fields and the old bytes over, without a copy of the bytes.
        std::vector<uint8_t> old;
        // With state.bytes emptied, copying the state copies just the small fields. The old bytes
        // then move into that copy, and state.bytes stays empty until the new ones are swapped in.
        old.swap(state.bytes);
        InternalImageState kept = state;
        kept.bytes.swap(old);
        auto* command =
            new HistoryCommandInternalImage(set, HistoryCommandInternalImage::kData, nullptr, this, std::move(kept));
        // A given set takes the command, so the caller can group it with others; otherwise it goes
        // straight to the history manager.
        if (set != nullptr)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    state.bytes.swap(bytes);
    // The passed picture may be the cached image itself, as it is from EditPixels, so it must not
    // be used after this.
    DropDecoded();
    // The copy lets an observer change the list during a call. Every observer hears Modified
    // before the first refresh starts, and components are refreshed before picture lists.
    const std::vector<InternalImageObserver*> observers = m_observers;
    for (InternalImageObserver* observer : observers)
        observer->Modified();
    for (InternalImageObserver* observer : observers)
        observer->ComponentsChanged();
    for (InternalImageObserver* observer : observers)
        observer->PicturesChanged();
    return true;
}

template <typename Edit>
bool InternalImage::EditPixels(bool withUndo, Edit edit)
{
    QImage* decoded = GetImage();
    if (decoded == nullptr)
        return false;
    // The edit changes the cached image directly. When storing works, ReplaceImage drops that
    // cache, so decoded dangles afterwards and the next GetImage shows the picture as JPEG stored
    // it.
    edit(*decoded);
    const bool stored = ReplaceImage(decoded, withUndo, nullptr);
    // An edit that could not be stored must not stay on show.
    if (!stored)
        DropDecoded();
    // After a success these calls repeat those of ReplaceImage. After a failure they are the only
    // ones, and they let views go back to the stored picture.
    const std::vector<InternalImageObserver*> observers = m_observers;
    for (InternalImageObserver* observer : observers)
        observer->ComponentsChanged();
    for (InternalImageObserver* observer : observers)
        observer->PicturesChanged();
    return stored;
}

bool InternalImage::MirrorHorizontally(bool withUndo)
{
    return EditPixels(withUndo, [](QImage& picture) { picture = std::move(picture).mirrored(true, false); });
}

bool InternalImage::MirrorVertically(bool withUndo)
{
    return EditPixels(withUndo, [](QImage& picture) { picture = std::move(picture).mirrored(false, true); });
}

bool InternalImage::Transform(float angle, bool withUndo, bool mirrorHorizontally, bool mirrorVertically)
{
    return EditPixels(withUndo, [=](QImage& picture) {
        // Mirroring comes before turning, and the order shows. A mark at the top left, mirrored
        // left to right and turned by 90, ends at the bottom right; turned first, it would end at
        // the top left.
        if (mirrorHorizontally || mirrorVertically)
            picture = std::move(picture).mirrored(mirrorHorizontally, mirrorVertically);
        QTransform turn;
        turn.rotate(static_cast<double>(angle));
        // For angles other than quarter turns, Qt returns a larger picture that holds all the
        // turned corners.
        picture = picture.transformed(turn, Qt::SmoothTransformation);
    });
}

bool InternalImage::RotateLeft()
{
    // Qt turns clockwise for positive angles, so a left turn is negative.
    return Transform(-90.0f, true, false, false);
}

bool InternalImage::RotateRight()
{
    return Transform(90.0f, true, false, false);
}

// Neutral values are not skipped: 0, 100, 100 still encodes the picture again and, with undo,
// records a command.
bool InternalImage::Adjust(int32_t brightness, int32_t contrast, int32_t gamma, bool withUndo)
{
    return EditPixels(withUndo,
                      [=](QImage& picture) { picture = AdjustAll(picture, brightness, contrast, gamma); });
}

void InternalImage::SetNameAndDescription(const std::wstring& name, const std::wstring& description)
{
    // An unchanged pair returns early, which avoids an undo step without effect.
    if (name == state.name && description == state.description)
        return;
    // The command must be made before the fields change, as its constructor copies the current
    // state as the one to go back to.
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandInternalImage(nullptr, HistoryCommandInternalImage::kState, nullptr, this, nullptr));
    state.name = name;
    state.description = description;
    const std::vector<InternalImageObserver*> observers = m_observers;
    for (InternalImageObserver* observer : observers)
        observer->Modified();
    for (InternalImageObserver* observer : observers)
        observer->ComponentsChanged();
    for (InternalImageObserver* observer : observers)
        observer->PicturesChanged();
}

// Writes the stored bytes as they are, without another lossy encoding. The format is therefore
// that of the bytes, whatever extension the file name has. A picture without bytes gives an empty
// file and true.
bool InternalImage::SaveToFile(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Log("InternalImage::SaveToFile File open error");
        return false;
    }
    const qint64 length = static_cast<qint64>(state.bytes.size());
    if (length > 0 && file.write(reinterpret_cast<const char*>(state.bytes.data()), length) != length) {
        Log("InternalImage::SaveToFile File write error");
        return false;
    }
    return true;
}

} // namespace Images
} // namespace Vreo
