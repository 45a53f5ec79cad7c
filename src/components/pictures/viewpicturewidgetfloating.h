#pragma once

#include <QImage>
#include <QWidget>

class QScrollArea;

namespace Vreo {
namespace Images {
class ExternalImage;
class InternalImage;
}
namespace Components {

// A zoomable, rotatable picture in a scroll area, moved by dragging.
class ViewPictureWidgetFloating : public QWidget
{
    Q_OBJECT

public:
    static constexpr float kMinZoom = 0.2f;
    static constexpr float kMaxZoom = 15.0f;

    explicit ViewPictureWidgetFloating(QScrollArea* scrollArea);

    // The kept picture is used in preference to the external one.
    void SetInternalImage(Images::InternalImage* picture);
    void SetExternalImage(Images::ExternalImage* picture);
    float GetZoom() const { return zoom; }
    int GetRotation() const { return rotation; }
    const QImage& GetDisplayedImage() const { return displayedImage; }

public slots:
    void ChangeRotate(int degrees);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* Source() const;
    // The displayed picture for the zoom and rotation; made again only when
    // either changed.
    void Rebuild();

    QScrollArea* scrollArea;
    Images::InternalImage* internalImage = nullptr;
    Images::ExternalImage* externalImage = nullptr;
    QImage displayedImage;
    float zoom = 1.0f;
    int rotation = 0;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    float builtZoom = -1.0f;
    int builtRotation = 0;
    const QImage* builtFrom = nullptr;
};

} // namespace Components
} // namespace Vreo
