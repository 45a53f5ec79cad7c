/*
 * Shows one picture at a time out of a list of pointers the dialog does not own. The buttons, the
 * owner's shortcuts and key releases in the dialog change currentIndex and reset zoom, while the
 * wheel changes zoom alone. All of these end in UpdateCurrentPicture, which fetches the image,
 * scales it for the label and, after a page change, resizes and centres the dialog.
 */
#include "components/pictures/viewpictureslistfloatingdialog.h"

#include "components/widgets/myscrollarea.h"
#include "images/internalimage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

namespace Vreo {
namespace Components {

// The dialog has no Qt parent, so owner does not delete it; owner only carries the arrow shortcuts
// and may be null.
ViewPicturesListFloatingDialog::ViewPicturesListFloatingDialog(const std::vector<Images::InternalImage*>& list,
                                                               int32_t start, QWidget* owner)
    : QDialog(nullptr), pictures(list), currentIndex(start)
{
    // A start outside the list falls back to the first picture. With an empty list the index is 0
    // as well, so every method that uses it checks for empty first.
    if (pictures.empty() || currentIndex < 0 || static_cast<size_t>(currentIndex) >= pictures.size())
        currentIndex = 0;
    setWindowModality(Qt::WindowModal);
    setMouseTracking(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFocusPolicy(Qt::StrongFocus);
    auto* box = new QHBoxLayout(this);
    previousButton = new QPushButton(QStringLiteral("<"), this);
    nextButton = new QPushButton(QStringLiteral(">"), this);
    scrollArea = new MyScrollArea(this);
    label = new QLabel(scrollArea);
    label->setMouseTracking(true);
    scrollArea->setWidget(label);
    scrollArea->setWidgetResizable(true);
    box->addWidget(previousButton);
    box->addWidget(scrollArea);
    box->addWidget(nextButton);
    connect(previousButton, &QPushButton::clicked, this, &ViewPicturesListFloatingDialog::PreviousPictureActionTriggered);
    connect(nextButton, &QPushButton::clicked, this, &ViewPicturesListFloatingDialog::NextPictureActionTriggered);
    if (owner != nullptr) {
        // These shortcuts belong to the owner's window and work while that window is active. Arrow
        // keys pressed in the dialog itself come through keyReleaseEvent.
        auto* left = new QShortcut(QKeySequence(Qt::Key_Left), owner);
        auto* right = new QShortcut(QKeySequence(Qt::Key_Right), owner);
        left->setContext(Qt::WindowShortcut);
        right->setContext(Qt::WindowShortcut);
        connect(left, &QShortcut::activated, this, &ViewPicturesListFloatingDialog::PreviousPictureActionTriggered);
        connect(right, &QShortcut::activated, this, &ViewPicturesListFloatingDialog::NextPictureActionTriggered);
        // The shortcuts go with the dialog.
        connect(this, &QObject::destroyed, left, &QObject::deleteLater);
        connect(this, &QObject::destroyed, right, &QObject::deleteLater);
    }
    UpdateCurrentPicture(true);
}

// Adds 185 by 60 pixels of room around the picture, or shrinks to fit the screen. On a 1920x1080
// screen an 800x600 picture gives 985x660, and a 4000x3000 one gives 1735x990.
QSize ViewPicturesListFloatingDialog::DialogSize(const QSize& picture, const QSize& screen)
{
    const int width = picture.width() + 185 > screen.width() ? screen.width() - 185 : picture.width() + 185;
    const int height = picture.height() + 60 > screen.height() - 30 ? screen.height() - 90 : picture.height() + 60;
    return QSize(width, height);
}

void ViewPicturesListFloatingDialog::NextPictureActionTriggered()
{
    if (pictures.empty())
        return;
    // The remainder wraps the index: with three pictures, 2 goes to 0.
    currentIndex = (currentIndex + 1) % static_cast<int32_t>(pictures.size());
    zoom = 1.0f;
    UpdateCurrentPicture(true);
}

void ViewPicturesListFloatingDialog::PreviousPictureActionTriggered()
{
    if (pictures.empty())
        return;
    // Zero is handled apart because subtracting one would give a negative index.
    currentIndex = currentIndex == 0 ? static_cast<int32_t>(pictures.size()) - 1 : currentIndex - 1;
    zoom = 1.0f;
    UpdateCurrentPicture(true);
}

void ViewPicturesListFloatingDialog::UpdateCurrentPicture()
{
    UpdateCurrentPicture(false);
}

void ViewPicturesListFloatingDialog::UpdateCurrentPicture(bool resizeDialog)
{
    if (pictures.empty() || pictures[static_cast<size_t>(currentIndex)] == nullptr)
        return;
    const QImage* image = pictures[static_cast<size_t>(currentIndex)]->GetImage();
    if (image == nullptr)
        return;
    // The pixmap is kept at full size and each zoom scales from it, so repeated wheel steps do not
    // add up scaling losses.
    pixmap = QPixmap::fromImage(*image);
    label->setPixmap(pixmap.scaled(static_cast<int>(zoom * pixmap.width()), static_cast<int>(zoom * pixmap.height()),
                                   Qt::KeepAspectRatio, Qt::FastTransformation));
    if (resizeDialog) {
        // The unscaled image size decides the dialog size, so zoom plays no part. For the 985x660
        // dialog on 1920x1080 the corner lands at 467, 195.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QSize size = DialogSize(image->size(), screen);
        resize(size);
        move((screen.width() - size.width()) / 2, (screen.height() - size.height() - 30) / 2);
    }
    update();
}

void ViewPicturesListFloatingDialog::keyPressEvent(QKeyEvent* event)
{
    // Calls QWidget and passes over QDialog's handler, so QDialog's own treatment of Escape and
    // Enter does not run.
    QWidget::keyPressEvent(event);
}

void ViewPicturesListFloatingDialog::keyReleaseEvent(QKeyEvent* event)
{
    // True only when the dialog itself has the focus, not one of its buttons; the focus policy set
    // in the constructor lets it take the focus.
    if (hasFocus()) {
        if (event->key() == Qt::Key_Left)
            PreviousPictureActionTriggered();
        else if (event->key() == Qt::Key_Right)
            NextPictureActionTriggered();
    }
    QDialog::keyReleaseEvent(event);
}

void ViewPicturesListFloatingDialog::wheelEvent(QWheelEvent* event)
{
    // A wheel notch is 120 units and changes zoom by 0.05, so a delta of 240 takes 1.0 to 1.1. The
    // clamp below keeps the result within kMinZoom and kMaxZoom.
    zoom += static_cast<float>(event->angleDelta().y() / 120) * 0.05f;
    zoom = std::min(kMaxZoom, std::max(kMinZoom, zoom));
    UpdateCurrentPicture(false);
    event->accept();
}

} // namespace Components
} // namespace Vreo
