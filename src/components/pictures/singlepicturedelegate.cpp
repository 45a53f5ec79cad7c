/*
 * Draws one entry of a picture list and passes clicks back to the list. An index runs through one
 * sequence: first the n kept pictures that PictureListCreator gives for the study, model flag and
 * name filter, then the external images, so index p from n on means external image p - n. A kept
 * picture's preview is cached under its address, byte pointer, length and size. NeedsPreview
 * describes a missing one, DecodePreview makes it without touching an entry, and TakePreview
 * stores it; painting decodes by itself what is still missing.
 */
#include "components/pictures/singlepicturedelegate.h"

#include "components/pictures/picturelistview.h"
#include "geometry/geometry.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Vreo {
namespace Components {

using Images::PictureListCreator;

// The inner widget becomes the Qt parent and so deletes the entry. The index picks the picture,
// while the position is what the entry tells the list about itself.
SinglePictureDelegate::SinglePictureDelegate(int32_t index, PictureListView* owner, int32_t at)
    : QWidget(owner->GetInnerWidget())
    , study(owner->GetStudy())
    , externalImages(owner->GetExternalImageList())
    , list(owner)
    , pictureIndex(index)
    , position(at)
{
}

void SinglePictureDelegate::mousePressEvent(QMouseEvent* event)
{
    list->SelectEntry(position, false);
    event->accept();
}

void SinglePictureDelegate::mouseDoubleClickEvent(QMouseEvent* event)
{
    list->SelectEntry(position, true);
    event->accept();
}

void SinglePictureDelegate::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintEntry(painter, pictureIndex, selected);
}

// The kept list is built with the same arguments as in PaintEntry and NeedsPreview; if they
// differed, the name and the picture of one index could come from different entries.
QString SinglePictureDelegate::NameLine() const
{
    if (pictureIndex < 0 || externalImages == nullptr)
        return QString();
    const std::vector<Images::InternalImage*> kept =
        PictureListCreator::GetInternalImageList(study, list->GetActiveModelOnly(), list->GetNameFilter(), false);
    const size_t n = kept.size();
    const size_t p = static_cast<size_t>(pictureIndex);
    if (p < n) {
        const Images::InternalImage* picture = kept[p];
        QString line = QString::fromStdWString(picture->GetName());
        if (picture->IsCalibrated())
            line += QStringLiteral(" (CA)");
        const Geometry::Geometry* model =
            picture->listModelIndex >= 0 ? study->GetGeometry(static_cast<uint32_t>(picture->listModelIndex)) : nullptr;
        // The star marks the picture its model uses as X-ray. A negative X-ray index is ruled out
        // first, so it cannot match by chance.
        if (model != nullptr && model->GetXRayIndex() >= 0 &&
            model->GetXRayIndex() == PictureListCreator::GetStudyIndex(study, picture))
            line += QStringLiteral(" (*)");
        if (picture->HasDate())
            line += picture->GetDate().toString(QStringLiteral(" [yyyy-MM-dd]"));
        else
            line += tr(" [no date]");
        // The model index becomes a letter: 0 gives A, 2 gives C.
        return tr("Model") + QLatin1Char(' ') + QChar(QLatin1Char('A').unicode() + picture->listModelIndex) +
               QStringLiteral(" - ") + line;
    }
    // Here p is at least n, so the unsigned subtraction cannot wrap around. An index past both
    // lists gives an empty name.
    if (p - n < externalImages->images.size())
        return QString::fromStdWString(externalImages->images[p - n]->GetName());
    return QString();
}

// The byte array only refers to the caller's bytes, which must stay alive and unchanged during the
// call. The size is read first so that the reader can deliver the image already reduced: 2000x1000
// for an area of 200x150 is read as 200x100. Data without a usable size gives a null image.
QImage SinglePictureDelegate::DecodePreview(const uint8_t* bytes, size_t length, const QSize& size)
{
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<int>(length));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return QImage();
    reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatio));
    return reader.read();
}

const QImage& SinglePictureDelegate::Preview(const void* source, const uint8_t* bytes, size_t length,
                                             const QSize& size)
{
    // A failed decode is kept too, as a null image, so broken data is not decoded again at each
    // paint.
    if (source == previewSource && bytes == previewBytes && length == previewLength && size == previewSize)
        return preview;
    previewSource = source;
    previewBytes = bytes;
    previewLength = length;
    previewSize = size;
    preview = DecodePreview(bytes, length, size);
    return preview;
}

QSize SinglePictureDelegate::PictureArea() const { return QSize(width(), height() - QFontMetrics(font()).height()); }

// The job borrows the picture's bytes without copying them, so they must not change or go away
// until the decoding is done. It is filled only when the result is true.
bool SinglePictureDelegate::NeedsPreview(PreviewJob& job)
{
    study = list->GetStudy();
    if (study == nullptr || externalImages == nullptr || pictureIndex < 0)
        return false;
    const std::vector<Images::InternalImage*> kept =
        PictureListCreator::GetInternalImageList(study, list->GetActiveModelOnly(), list->GetNameFilter(), false);
    const size_t p = static_cast<size_t>(pictureIndex);
    if (p >= kept.size())
        return false;
    const std::vector<uint8_t>& bytes = kept[p]->state.bytes;
    // This has to agree with the area PaintEntry computes; otherwise the preview taken over would
    // miss the cache there and be decoded a second time.
    const QSize size = PictureArea();
    if (kept[p] == previewSource && bytes.data() == previewBytes && bytes.size() == previewLength &&
        size == previewSize)
        return false;
    job.entry = this;
    job.source = kept[p];
    job.bytes = bytes.data();
    job.length = bytes.size();
    job.size = size;
    return true;
}

// The key is stored as it was when the job was made. If the bytes or the size have changed since,
// Preview sees the difference and decodes anew.
void SinglePictureDelegate::TakePreview(PreviewJob& job)
{
    previewSource = job.source;
    previewBytes = job.bytes;
    previewLength = job.length;
    previewSize = job.size;
    preview = std::move(job.result);
}

void SinglePictureDelegate::PaintEntry(QPainter& painter, int32_t index, bool isSelected)
{
    // The list's study may have changed since the entry was made, so it is fetched again before
    // NameLine and the lookups use it.
    study = list->GetStudy();
    if (index < 0)
        return;
    const std::vector<Images::InternalImage*> kept =
        PictureListCreator::GetInternalImageList(study, list->GetActiveModelOnly(), list->GetNameFilter(), false);
    const size_t n = kept.size();
    const size_t p = static_cast<size_t>(index);
    const QPalette::ColorGroup group = palette().currentColorGroup();
    painter.fillRect(rect(), palette().color(group, isSelected ? QPalette::Highlight : QPalette::Window));
    painter.setPen(palette().color(group, isSelected ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(font());
    const QFontMetrics metrics = painter.fontMetrics();
    const int fontHeight = metrics.height();
    const QString line = NameLine();

    const QSize area(width(), height() - fontHeight);
    // Comes before the lookup below, so that a preview handed over through TakePreview during this
    // call is found there instead of being decoded here.
    list->PreparePreviews(position);
    QImage scaled;
    if (externalImages != nullptr) {
        if (study != nullptr && p < n) {
            Images::InternalImage* picture = kept[p];
            const std::vector<uint8_t>& bytes = picture->state.bytes;
            scaled = Preview(picture, bytes.data(), bytes.size(), area);
        } else {
            // Without a study there are no kept pictures to skip, so the index counts the external
            // images directly.
            const size_t e = study != nullptr ? p - n : p;
            if ((study == nullptr || p >= n) && e < externalImages->images.size()) {
                const QImage* thumbnail = externalImages->images[e]->GetSmallImageVersion();
                if (thumbnail != nullptr)
                    scaled = thumbnail->scaled(area, Qt::KeepAspectRatio, Qt::FastTransformation);
            }
        }
    }
    if (!scaled.isNull())
        painter.drawImage(static_cast<int>((width() - scaled.width()) * 0.5),
                          static_cast<int>((height() - scaled.height()) * 0.5 + fontHeight), scaled);
    const QRect r = rect();
    // A name wider than the entry is shortened, never cut at its sides.
    const QString shown = metrics.elidedText(line, Qt::ElideMiddle, r.width());
    painter.drawText(std::max(0, (r.width() - metrics.horizontalAdvance(shown)) / 2), r.top() + fontHeight, shown);
}

} // namespace Components
} // namespace Vreo
