#pragma once

#include <QString>
#include <QWidget>

class QMainWindow;

namespace Vreo {
namespace Components {

// The base of every right-hand tab of the main window. The window tells the
// tab when it becomes the shown one and when it stops being it.
class TabVisibility : public QWidget
{
    Q_OBJECT

public:
    TabVisibility(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TabVisibility() override;

    // The flag that the tab's visibilityChangedSlot stored.
    bool IsTabVisible() const { return m_tabVisible; }
    const QString& GetTitle() const { return m_title; }
    // The main window that built the tab; null when the parent was another widget.
    QMainWindow* GetMainWindow() const { return m_mainWindow; }

public slots:
    // True: the tab became the shown one; false: it stopped being it.
    virtual void visibilityChangedSlot(bool visible) = 0;

protected:
    bool m_tabVisible = false;

private:
    QString m_title;
    QMainWindow* m_mainWindow = nullptr;
};

// An icon from a resource path with a grey picture for the disabled state.
QIcon CreateIcon(const QString& path);

} // namespace Components
} // namespace Vreo
