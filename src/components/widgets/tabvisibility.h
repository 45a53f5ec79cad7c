#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

class QAction;
class QIcon;
class QMainWindow;
class QPoint;

namespace Vreo {
namespace Components {

class TabVisibility;

// What a tab asks of the window that holds it: moving it within the tab stack.
class TabHost
{
public:
    virtual ~TabHost() = default;
    virtual void MoveDockTabUp(TabVisibility* tab) = 0;
    virtual void MoveDockTabDown(TabVisibility* tab) = 0;
};

// The base of every right-hand tab of the main window. The window tells the
// tab when it becomes the shown one and when it stops being it.
class TabVisibility : public QWidget
{
    Q_OBJECT

public:
    TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TabVisibility() override;

    // Contents margins and spacing of every tab's box layouts.
    static QMargins LayoutMargins() { return QMargins(5, 3, 5, 3); }
    static int LayoutSpacing() { return 2; }

    // The flag that the tab's visibilityChangedSlot stored.
    bool IsTabVisible() const { return m_tabVisible; }
    const QString& GetTitle() const { return m_title; }
    // The main window that built the tab; null when the parent was another widget.
    QMainWindow* GetMainWindow() const { return m_mainWindow; }
    Qt::DockWidgetArea GetDockArea() const { return m_dockArea; }
    QAction* GetMoveUpAction() const { return m_moveUpAction; }
    QAction* GetMoveDownAction() const { return m_moveDownAction; }

public slots:
    // True: the tab became the shown one; false: it stopped being it.
    virtual void visibilityChangedSlot(bool visible) = 0;
    void dockLocationChanged(Qt::DockWidgetArea area);
    void ContextTabMenuRequestedSlot(const QPoint& point);
    void MoveTabUp();
    void MoveTabDown();

protected:
    bool m_tabVisible = false;

private:
    // Builds the two move actions of the context menu (children of the tab).
    void CreateMoveActions();

    QString m_title;
    QMainWindow* m_mainWindow = nullptr;
    TabHost* m_host = nullptr;
    Qt::DockWidgetArea m_dockArea = Qt::NoDockWidgetArea;
    QAction* m_moveUpAction = nullptr;
    QAction* m_moveDownAction = nullptr;
};

// The grey picture an icon shows when disabled: each pixel's brightness at
// seven tenths, its opacity kept, so that letters drawn on a face still read
// on it (at 3:1 where they read at 4.5:1 enabled).
QImage DisabledIconImage(const QImage& image);

// An icon from a picture file or resource with a grey picture for the disabled state.
QIcon CreateIcon(const QString& path);

} // namespace Components
} // namespace Vreo
