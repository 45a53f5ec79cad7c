#pragma once

#include <QDialog>
#include <QPixmap>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace Vreo {
namespace Images {
class InternalImage;
}
namespace Components {

class MyScrollArea;

// Pages through a list of kept pictures with zoom; "<" and ">" (and the
// arrow keys) wrap around.
class ViewPicturesListFloatingDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr float kMinZoom = 0.5f;
    static constexpr float kMaxZoom = 15.0f;

    ViewPicturesListFloatingDialog(const std::vector<Images::InternalImage*>& pictures, int32_t start,
                                   QWidget* owner);

    int32_t GetCurrentIndex() const { return currentIndex; }
    float GetZoom() const { return zoom; }
    const QPixmap& GetPixmap() const { return pixmap; }
    QLabel* GetLabel() const { return label; }
    // The dialog size for a picture on a screen (resizing rule).
    static QSize DialogSize(const QSize& picture, const QSize& screen);

public slots:
    void NextPictureActionTriggered();
    void PreviousPictureActionTriggered();
    void UpdateCurrentPicture(bool resize);
    void UpdateCurrentPicture();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPixmap pixmap;
    std::vector<Images::InternalImage*> pictures; // not owned
    int32_t currentIndex;
    float zoom = 1.0f;
    QPushButton* previousButton;
    QPushButton* nextButton;
    MyScrollArea* scrollArea;
    QLabel* label;
};

} // namespace Components
} // namespace Vreo
