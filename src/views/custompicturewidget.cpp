/*
 * Draws one picture scaled to fit and centred: a study's picture found by number, or an image
 * handed in with a marker dot. The setters only store state, and paintEvent has UpdateScaledImage
 * rebuild the shown image before drawing it. In panel mode a right click opens a menu whose
 * actions go, with the study and panel number, to the panel helpers, and a double click opens a
 * viewer with the picture's description.
 */
#include "views/custompicturewidget.h"

#include "applicationsettings/settings.h"
#include "components/pictures/viewpicturewidgetwithdescription.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "views/custompanelrows.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

CustomPictureWidget::CustomPictureWidget(QWidget* parent, int number, bool mode)
    : QWidget(parent)
    , panelNumber(number)
    , panelMode(mode)
{
    // Same order as the names in RetranslateUi: action 0 reads "Top" and carries 5, action 4 reads
    // "Front" and carries 0. SetModelActionTriggered sees only the stored number, so reordering
    // one list alone would make the menu choose the wrong view.
    const int types[6] = {5, 4, 2, 3, 0, 1};
    for (int i = 0; i < 6; ++i) {
        viewActions[i] = new QAction(this);
        viewActions[i]->setData(types[i]);
    }
    for (QAction*& action : noteActions)
        action = new QAction(this);
    connect(noteActions[0], &QAction::triggered, this, &CustomPictureWidget::SetPictureActionTriggered);
    connect(noteActions[1], &QAction::triggered, this, &CustomPictureWidget::SetNoteActionTriggered);
    connect(noteActions[2], &QAction::triggered, this, &CustomPictureWidget::SetNewestNoteActionTriggered);
    connect(noteActions[3], &QAction::triggered, this, &CustomPictureWidget::SetOldestNoteActionTriggered);
    RetranslateUi();
}

void CustomPictureWidget::RetranslateUi()
{
    const char* views[6] = {"Top", "Bottom", "Left", "Right", "Front", "Back"};
    for (int i = 0; i < 6; ++i)
        viewActions[i]->setText(tr(views[i]));
    const char* notes[4] = {"Set picture", "Set note", "Set newest note", "Set oldest note"};
    for (int i = 0; i < 4; ++i)
        noteActions[i]->setText(tr(notes[i]));
}

void CustomPictureWidget::SetPictureNumber(int number)
{
    pictureNumber = number;
    // UpdateScaledImage keeps the previous image when it finds no picture, so the old one must be
    // dropped here.
    if (number == -1) {
        caption.clear();
        shownImage = QImage();
    }
    update();
}

void CustomPictureWidget::SetText(const QString& text)
{
    caption = text;
    update();
}

void CustomPictureWidget::SetImage(const QImage& image)
{
    if (image == sourceImage)
        return;
    sourceImage = image;
    UpdateScaledImage();
    update();
}

void CustomPictureWidget::UpdateScaledImage()
{
    if (panelMode) {
        if (study == nullptr) {
            shownImage = QImage();
            caption.clear();
            return;
        }
        // Without a current geometry, or a picture for the number, the image from the last call
        // stays on show.
        if (study->GetCurrentGeometry() == nullptr)
            return;
        Images::InternalImage* picture = study->FindPicture(pictureNumber);
        if (picture == nullptr)
            return;
        if (const QImage* image = picture->GetImage())
            shownImage = image->scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
        return;
    }
    shownImage = sourceImage.isNull() ? QImage()
                                      : sourceImage.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    // Every paint passes here in image mode, so a text given to SetText is never drawn in that
    // mode.
    caption.clear();
    if (!sourceImage.isNull() && sourceImage.width() > 0 && sourceImage.height() > 0) {
        // A 1000 x 500 source in a 400 x 400 widget is shown at 400 x 200, so a marker at (500,
        // 250) becomes (200, 100). This is relative to the shown image; paintEvent adds the
        // centring offset and draws at (200, 200).
        scaledMarker = Math::Point(marker.x * (float(shownImage.width()) / float(sourceImage.width())),
                                   marker.y * (float(shownImage.height()) / float(sourceImage.height())), 0.0f);
    }
}

void CustomPictureWidget::paintEvent(QPaintEvent*)
{
    // Scaling again from the full-size picture on each paint follows a resize without a handler
    // and never scales an already scaled copy.
    UpdateScaledImage();
    QPainter painter(this);
    const int left = int(float(width() - shownImage.width()) * 0.5f);
    const int top = int(float(height() - shownImage.height()) * 0.5f);
    if (study != nullptr || !shownImage.isNull()) {
        painter.drawImage(left, top, shownImage);
        painter.drawText(QPoint(10, 20), caption);
    } else {
        painter.eraseRect(rect());
    }
    // All zeros means no marker, so a point at the exact top left corner is not drawn. Panel mode
    // never writes scaledMarker and so shows no dot.
    if (!(scaledMarker.x == 0.0f && scaledMarker.y == 0.0f && scaledMarker.z == 0.0f)) {
        painter.setPen(QPen(QBrush(Qt::green), 6, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin));
        painter.setBrush(QBrush(Qt::green));
        painter.drawPoint(int(scaledMarker.x + float(width() - shownImage.width()) * 0.5f),
                          int(scaledMarker.y + float(height() - shownImage.height()) * 0.5f));
    }
}

void CustomPictureWidget::mousePressEvent(QMouseEvent* e)
{
    if (!panelMode || e->button() != Qt::RightButton ||
        !ApplicationSettings::Settings::GetInstance()->AllowModCustomWidget)
        return;
    RetranslateUi();
    // The callback serves the view actions; the note actions have their own connections from the
    // constructor.
    ExecPanelMenu(e->globalPos(), viewActions, noteActions,
                  [this](QAction* action) { SetModelActionTriggered(action); });
}

void CustomPictureWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    MouseDoubleClickedSlot();
}

void CustomPictureWidget::MouseDoubleClickedSlot()
{
    if (!panelMode || study == nullptr || study->GetCurrentGeometry() == nullptr)
        return;
    Images::InternalImage* picture = study->FindPicture(pictureNumber);
    if (picture == nullptr)
        return;
    const QImage* image = picture->GetImage();
    auto* viewer = new ViewPictureWidgetWithDescription(this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // A picture without image data still opens the viewer, with its description alone.
    if (image != nullptr)
        viewer->SetImage(*image);
    viewer->SetDescription(QString::fromStdWString(picture->GetDescription()));
    viewer->show();
}

void CustomPictureWidget::SetModelActionTriggered(QAction* action)
{
    if (action != nullptr)
        SetPanelModel(study, panelNumber, action->data().toInt());
}

void CustomPictureWidget::SetNoteActionTriggered()
{
    PickPanelNote(this, study, panelNumber);
}

void CustomPictureWidget::SetPictureActionTriggered()
{
    PickPanelPicture(this, study, panelNumber, true);
}

void CustomPictureWidget::SetNewestNoteActionTriggered()
{
    SetPanelNewestOrOldestNote(study, panelNumber, true);
}

void CustomPictureWidget::SetOldestNoteActionTriggered()
{
    SetPanelNewestOrOldestNote(study, panelNumber, false);
}

} // namespace Components
} // namespace Vreo
