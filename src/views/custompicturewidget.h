#pragma once

#include "math/point.h"
#include "views/scrolltextwidget.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// Paints one picture scaled to fit. Panel mode: a study picture by number,
// its name as caption, the panel menu on right click and the viewer on
// double click. Image mode: a given image with one marker point.
class CustomPictureWidget : public QWidget
{
    Q_OBJECT

public:
    CustomPictureWidget(QWidget* parent, int panelNumber, bool panelMode);

    void SetStudy(Studies::Study* newStudy) { study = newStudy; }
    void SetPanelNumber(int number) { panelNumber = number; }
    int GetPanelNumber() const { return panelNumber; }
    // -1 also clears the caption and the shown image.
    void SetPictureNumber(int number);
    int GetPictureNumber() const { return pictureNumber; }
    void SetText(const QString& text);
    const QString& GetText() const { return caption; }
    void SetImage(const QImage& image);
    // In source-image pixels; set before SetImage.
    void SetMarker(float x, float y) { marker = Math::Point(x, y, 0.0f); }
    const QImage& GetShownImage() const { return shownImage; }
    const Math::Point& GetScaledMarker() const { return scaledMarker; }
    void UpdateScaledImage();
    void RetranslateUi();

public slots:
    void MouseDoubleClickedSlot();
    void SetModelActionTriggered(QAction* action);
    void SetNoteActionTriggered();
    void SetPictureActionTriggered();
    void SetNewestNoteActionTriggered();
    void SetOldestNoteActionTriggered();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage shownImage;
    QImage sourceImage;
    QString caption;
    QAction* viewActions[6];
    QAction* noteActions[4];
    int panelNumber;
    int pictureNumber = -1;
    bool panelMode;
    Studies::Study* study = nullptr; // not owned
    Math::Point marker{0.0f, 0.0f, 0.0f};
    Math::Point scaledMarker{0.0f, 0.0f, 0.0f};
};

} // namespace Components
} // namespace Vreo
