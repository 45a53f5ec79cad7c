/*
 * Holds two things: a dockable tab's widget and the making of icons. The widget offers a context
 * menu whose actions ask the main window, as TabHost, to move the tab. CreateIcon returns an icon
 * whose engine puts off reading the picture until first use and then passes requests to an
 * ordinary QIcon with a normal and a grey picture.
 */
#include "components/widgets/tabvisibility.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>

namespace Vreo {
namespace Components {

TabVisibility::TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_title(title), m_mainWindow(qobject_cast<QMainWindow*>(parent))
{
    // m_host stays null when the parent is no main window or does not implement TabHost; the move
    // slots then do nothing.
    if (m_mainWindow != nullptr)
        m_host = dynamic_cast<TabHost*>(m_mainWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.5);
}

TabVisibility::~TabVisibility() = default;

void TabVisibility::dockLocationChanged(Qt::DockWidgetArea area) { m_dockArea = area; }

void TabVisibility::CreateMoveActions()
{
    m_moveUpAction = new QAction(tr("Move tab up"), this);
    m_moveDownAction = new QAction(tr("Move tab down"), this);
    connect(m_moveUpAction, &QAction::triggered, this, &TabVisibility::MoveTabUp);
    connect(m_moveDownAction, &QAction::triggered, this, &TabVisibility::MoveTabDown);
}

void TabVisibility::ContextTabMenuRequestedSlot(const QPoint& point)
{
    // Built once; the menu itself lives only while it is shown.
    if (m_moveUpAction == nullptr)
        CreateMoveActions();
    // exec blocks until the menu closes, so it can live on the stack. The actions belong to this
    // widget and outlast it.
    QMenu menu(this);
    menu.addAction(m_moveUpAction);
    menu.addAction(m_moveDownAction);
    menu.exec(mapToGlobal(point));
}

void TabVisibility::MoveTabUp()
{
    if (m_host != nullptr)
        m_host->MoveDockTabUp(this);
}

void TabVisibility::MoveTabDown()
{
    if (m_host != nullptr)
        m_host->MoveDockTabDown(this);
}

QImage DisabledIconImage(const QImage& image)
{
    // This format has 32 bits a pixel, so a line can be read as QRgb, and its colours are not
    // multiplied by alpha.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 32, and 7/320 divides by that and scales by 0.7. White gives
            // 32 * 255 * 7 / 320 = 178, so the result fits a byte.
            const unsigned g = (11u * qRed(p) + 16u * qGreen(p) + 5u * qBlue(p)) * 7u / 320u;
            line[x] = (p & 0xff000000u) | (g << 16) | (g << 8) | g;
        }
    }
    return grey;
}

namespace {

// The icon of the picture file with its grey disabled picture.
QIcon ReadIcon(const QString& path)
{
    QIcon icon;
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(DisabledIconImage(pixmap.toImage())), QIcon::Disabled, QIcon::Off);
    return icon;
}

// Reads the icon when it is first drawn or asked about (most of a window's
// icons are in menus not opened yet), then answers as it does.
class FileIconEngine : public QIconEngine
{
public:
    explicit FileIconEngine(const QString& path) : m_path(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return Icon().availableSizes(mode, state);
    }
    // The copy takes along a picture already read, so the clone does not read the file again.
    QIconEngine* clone() const override { return new FileIconEngine(*this); }
    void virtual_hook(int id, void* data) override
    {
        // An existing file that holds no readable picture is found out here: asking whether the
        // icon is null reads it.
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool*>(data) = Icon().isNull();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon& Icon() const
    {
        if (!m_read) {
            m_icon = ReadIcon(m_path);
            // Set after a failed read too, so the file is tried only once by each engine.
            m_read = true;
        }
        return m_icon;
    }

    QString m_path;
    // Mutable because the const availableSizes may be the first call to need the picture.
    mutable QIcon m_icon;
    mutable bool m_read = false;
};

} // namespace

QIcon CreateIcon(const QString& path)
{
    // A missing file gives the null icon at once.
    if (!QFile::exists(path))
        return QIcon();
    // The QIcon takes ownership of the engine.
    return QIcon(new FileIconEngine(path));
}

} // namespace Components
} // namespace Vreo
