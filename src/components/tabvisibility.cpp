#include "components/tabvisibility.h"

#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>

namespace Vreo {
namespace Components {

TabVisibility::TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_title(title), m_mainWindow(qobject_cast<QMainWindow*>(parent))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.5);
}

TabVisibility::~TabVisibility() = default;

QIcon CreateIcon(const QString& path)
{
    QIcon icon;
    QImage image(path);
    if (image.isNull()) {
        return icon;
    }
    icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
    // The disabled picture: the same shape in grey, half transparent.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
        }
    }
    icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    return icon;
}

} // namespace Components
} // namespace Vreo
