/*
 * Shows an image with a read-only text beneath it in an application-modal dialog. There is no
 * layout: SetImage gives both children their geometry by hand, so it has to be called for them to
 * be placed, and again whenever the picture changes.
 */
#include "components/pictures/viewpicturewidgetwithdescription.h"

#include "components/pictures/scaledviewpicturewidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

namespace Vreo {
namespace Components {

ViewPictureWidgetWithDescription::ViewPictureWidgetWithDescription(QWidget* parent) : QDialog(parent)
{
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    setMaximumSize(desktop.width() - 200, desktop.height() - 200);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("View picture"));
    setMouseTracking(true);
    description = new QTextEdit(this);
    description->setReadOnly(true);
    picture = new ScaledViewPictureWidget(this, true, false);
    connect(picture, &ScaledViewPictureWidget::Clicked, this, &ViewPictureWidgetWithDescription::ClickedSlot);
}

void ViewPictureWidgetWithDescription::SetDescription(const QString& text)
{
    description->setPlainText(text);
}

void ViewPictureWidgetWithDescription::SetImage(const QImage& image)
{
    picture->SetImage(image);
    // The maximum size set in the constructor caps this resize. On a 1920x1080 screen a 4000x3000
    // image gives a 1720x880 dialog, a 1710x820 picture and a text field at y 830.
    resize(image.size());
    picture->setGeometry(5, 5, width() - 10, height() - 60);
    description->setGeometry(5, height() - 50, width() - 10, 45);
}

void ViewPictureWidgetWithDescription::ClickedSlot()
{
    close();
}

} // namespace Components
} // namespace Vreo
