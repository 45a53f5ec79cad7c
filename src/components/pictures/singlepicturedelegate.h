#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

class QPainter;

namespace Vreo {
namespace Images {
class ExternalImageList;
}
namespace Studies {
class Study;
}
namespace Components {

class PictureListView;

// One entry of a PictureListView: the name line above the picture.
class SinglePictureDelegate : public QWidget
{
    Q_OBJECT

public:
    SinglePictureDelegate(int32_t pictureIndex, PictureListView* list, int32_t position);

    int32_t GetPictureIndex() const { return pictureIndex; }
    int32_t GetPosition() const { return position; }
    bool IsSelected() const { return selected; }
    void SetSelected(bool on) { selected = on; }

    // The name line of the entry's picture for the list's study, flag and
    // filter: "Model A - Front (CA) (*) [2019-03-21]" for a kept picture,
    // the file's name for an external one; empty outside the sequence.
    QString NameLine() const;
    void PaintEntry(QPainter& painter, int32_t index, bool isSelected);

    // A preview the entry still has to decode for its current size.
    struct PreviewJob
    {
        SinglePictureDelegate* entry = nullptr;
        const void* source = nullptr;
        const uint8_t* bytes = nullptr;
        size_t length = 0;
        QSize size;
        QImage result;
    };
    // False when the entry shows no kept picture or has its preview.
    bool NeedsPreview(PreviewJob& job);
    // Decodes the stored bytes at the size (any thread).
    static QImage DecodePreview(const uint8_t* bytes, size_t length, const QSize& size);
    void TakePreview(PreviewJob& job);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The entry-size picture, decoded from the stored bytes at that size and
    // kept while the bytes and the size stay the same.
    const QImage& Preview(const void* source, const uint8_t* bytes, size_t length, const QSize& size);
    // The area below the name line.
    QSize PictureArea() const;

    Studies::Study* study;
    Images::ExternalImageList* externalImages;
    PictureListView* list;
    int32_t pictureIndex;
    int32_t position;
    bool selected = false;
    QImage preview;
    const void* previewSource = nullptr;
    const uint8_t* previewBytes = nullptr;
    size_t previewLength = 0;
    QSize previewSize;
};

} // namespace Components
} // namespace Vreo
