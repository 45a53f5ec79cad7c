#pragma once

// Small widgets of the application shell.

#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"

#include <QDialog>
#include <QProgressDialog>
#include <QProxyStyle>
#include <QSplashScreen>

class QCloseEvent;
class QKeyEvent;
class QMouseEvent;
class QLabel;
class QListWidget;
class QPixmap;
class QPushButton;

namespace Vreo {
namespace App {

// A toolbar of the main window.
class MyToolbar : public Components::MyToolbar
{
    Q_OBJECT

public:
    MyToolbar(const QString& title, QWidget* parent);
};

// The dock of the right-hand tabs.
class MyDockWidget : public Components::MyDockWidget
{
    Q_OBJECT

public:
    MyDockWidget(const QString& title, QWidget* parent);
};

// The progress dialog of long operations. It has no way to be cancelled:
// Escape and the window's close request are refused; it ends only when it
// is reset.
class ProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ProgressDialog(QWidget* parent, Qt::WindowFlags flags);

    // The caption; a fixed size too narrow for it grows to show it whole.
    void SetCaption(const QString& caption);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// The splash window; a mouse press does not close it.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit SplashScreen(const QPixmap& picture);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Lists English and Russian; Apply stores the choice as the language (1 or 5).
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageDialog(QWidget* parent);
    int GetSelectedLanguage() const;
    QListWidget* GetList() const { return m_list; }
    QPushButton* GetApplyButton() const { return m_apply; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void ApplyPushButtonClickedSlot();
    void CancelPushButtonClickedSlot();

private:
    QListWidget* m_list = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};

// The about box.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent);
    ~AboutDialog() override;
    QLabel* GetVersionLabel() const { return m_version; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkPushButtonClickedSlot();

private:
    QPixmap* m_picture = nullptr; // owned
    QLabel* m_version = nullptr;
    QPushButton* m_ok = nullptr;
};

// The application style: Alt alone does not move the focus into the menu bar,
// a toolbar's button is as big unchecked as the skins draw it checked, and the
// main window's toolbars and docks are placed without animation.
class MenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    MenuStyle();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

    // What a toolbar's button adds to its icon: the skins' box of a checked one
    // (3 pixels, then the margin of their "QToolBar > QToolButton:checked" rule).
    static constexpr int kToolbarButtonExtraWidth = 4;
    static constexpr int kToolbarButtonExtraHeight = 7;
};

} // namespace App
} // namespace Vreo
