/*
 * Small widgets of the application's shell: a progress dialog and a splash screen that the user
 * cannot dismiss, the language and about dialogs, and a proxy style. The progress dialog swallows
 * Escape, reject and close requests, so its progress or its owner has to end it. The language
 * dialog reads the current language from the shared settings when it is built and writes it back
 * only on Apply. The style answers a few layout and menu questions itself and passes the others to
 * its base style.
 */
#include "app/shellwidgets.h"

#include "applicationsettings/settings.h"
#include "utils/version.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QToolBar>
#include <QVBoxLayout>

namespace Vreo {
namespace App {

MyToolbar::MyToolbar(const QString& title, QWidget* parent) : Components::MyToolbar(title, parent) {}

MyDockWidget::MyDockWidget(const QString& title, QWidget* parent) : Components::MyDockWidget(title, parent) {}

ProgressDialog::ProgressDialog(QWidget* parent, Qt::WindowFlags flags) : QProgressDialog(parent, flags)
{
    // Shown by its owner, not by the dialog's own timer.
    setMinimumDuration(INT_MAX);
    // The two work together: reaching the maximum resets the dialog, and the reset hides it. Auto
    // close has no effect without auto reset.
    setAutoReset(true);
    setAutoClose(true);
}

// Sets the text and lets a dialog of fixed size grow to hold it. It never shrinks, so changing
// captions do not make the window jump.
void ProgressDialog::SetCaption(const QString& caption)
{
    setLabelText(caption);
    // Takes the larger of each dimension: a size of 300 x 80 with a hint of 340 x 60 gives 340 x
    // 80.
    const QSize wanted = size().expandedTo(sizeHint());
    // Equal minimum and maximum mean a fixed size, which an ordinary resize cannot exceed, so the
    // fixed size itself is raised. A resizable dialog is left alone here.
    if (wanted != size() && minimumSize() == maximumSize())
        setFixedSize(wanted);
}

// Empty on purpose: the inherited version would hide the dialog while the work still runs.
void ProgressDialog::reject() {}

void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepting the key keeps it from travelling on to the parent widget; other keys get the usual
    // handling.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QProgressDialog::keyPressEvent(event);
}

// Ignoring the event keeps the window open. The base handler is not called, as it would emit
// canceled().
void ProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

SplashScreen::SplashScreen(const QPixmap& picture) : QSplashScreen(picture) {}

// A click is consumed: the splash stays until the main window is ready.
void SplashScreen::mousePressEvent(QMouseEvent* event) { event->accept(); }

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setFixedSize(250, 300);
    setWindowTitle(tr("Change language"));
    m_list = new QListWidget(this);
    // The row order matters: row 0 stands for language 1 and row 1 for language 5, here, in the
    // preselection below and in GetSelectedLanguage().
    m_list->addItem(QStringLiteral("English"));
    m_list->addItem(QStringLiteral("Russian"));
    m_apply = new QPushButton(tr("Apply"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    connect(m_apply, &QPushButton::clicked, this, &LanguageDialog::ApplyPushButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &LanguageDialog::CancelPushButtonClickedSlot);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_list, 0, 0, 9, 2);
    layout->addWidget(m_apply, 9, 0);
    layout->addWidget(m_cancel, 9, 1);
    // A stored language other than 5 preselects English, and Apply would then store 1.
    m_list->setCurrentRow(ApplicationSettings::Settings::GetInstance()->Language == 5 ? 1 : 0);
}

// With no current row (-1) the answer is 1, English.
int LanguageDialog::GetSelectedLanguage() const { return m_list->currentRow() == 1 ? 5 : 1; }

// The setting is written before accept(), so it is in place by the time the dialog reports its
// result.
void LanguageDialog::ApplyPushButtonClickedSlot()
{
    ApplicationSettings::Settings::GetInstance()->SetLanguage(static_cast<unsigned int>(GetSelectedLanguage()));
    accept();
}

void LanguageDialog::CancelPushButtonClickedSlot() { reject(); }

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    const auto& v = Utils::kVersionNumbers;
    setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum widths fix the width at 529, while the height may vary from 350 to
    // 850.
    setMinimumSize(529, 350);
    setMaximumSize(529, 850);
    setWindowTitle(tr("About"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_picture = new QPixmap(QStringLiteral(":/resources/splash.png"));
    auto* picture = new QLabel(this);
    picture->setPixmap(*m_picture);
    picture->resize(m_picture->size());
    picture->setAlignment(Qt::AlignCenter);
    QFont bold;
    bold.setPointSize(10);
    bold.setWeight(75);
    // The fourth number is shown before the third: {1, 2, 3, 4} reads 1.2.4_3.
    m_version = new QLabel(QString::fromStdWString(ApplicationSettings::Settings::GetApplicationName()) +
                               QLatin1Char(' ') + tr("version") + QLatin1Char(' ') +
                               QStringLiteral("%1.%2.%3_%4").arg(v[0]).arg(v[1]).arg(v[3]).arg(v[2]),
                           this);
    m_version->setFont(bold);
    m_version->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* distributor = new QLabel(QStringLiteral("Mirova\nmirova.example.org"), this);
    distributor->setFont(bold);
    distributor->setStyleSheet(QStringLiteral("QLabel { padding-left: 5.7em; }"));
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_ok, &QPushButton::clicked, this, &AboutDialog::OkPushButtonClickedSlot);
    auto* spacer = new QWidget(this);
    spacer->setMinimumHeight(20);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(picture, 0, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(m_version, 1, 0, Qt::AlignRight);
    layout->addWidget(distributor, 2, 0, 1, 2);
    layout->addWidget(spacer, 3, 0);
    layout->addWidget(m_ok, 4, 0, 1, 2, Qt::AlignCenter);
}

// A QPixmap is no QObject and has no parent to delete it, unlike the child widgets, so it is freed
// here.
AboutDialog::~AboutDialog()
{
    delete m_picture;
}

void AboutDialog::OkPushButtonClickedSlot()
{
    accept();
}

MenuStyle::MenuStyle() : QProxyStyle() {}

// The 0 for the menu bar hint stops a lone Alt press from moving the focus into the menu.
int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) {
        return 0;
    }
    // The window's toolbars, docks and central widget take their places at
    // once: every pass of its layout (each page shown in the dock asks for
    // one) would otherwise make and start an animation for each of them.
    if (hint == QStyle::SH_Widget_Animation_Duration && widget != nullptr &&
        qobject_cast<const QMainWindow*>(widget->parentWidget()) != nullptr)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// For a button directly on a toolbar the result depends only on its contents and two constants.
// The option, which carries the checked state, is not consulted, and neither is the base style.
QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    // Checking a toolbar's button then moves none of the others.
    if (type == CT_ToolButton && widget != nullptr && qobject_cast<const QToolBar*>(widget->parentWidget()) != nullptr)
        return size + QSize(kToolbarButtonExtraWidth, kToolbarButtonExtraHeight);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace App
} // namespace Vreo
