#include "app/shellwidgets.h"

#include "applicationsettings/settings.h"
#include "utils/version.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace Vreo {
namespace App {

MyToolbar::MyToolbar(const QString& title, QWidget* parent) : Components::MyToolbar(title, parent) {}

MyDockWidget::MyDockWidget(const QString& title, QWidget* parent) : Components::MyDockWidget(title, parent) {}

ProgressDialog::ProgressDialog(QWidget* parent, Qt::WindowFlags flags) : QProgressDialog(parent, flags)
{
    // Shown by its owner, not by the dialog's own timer.
    setMinimumDuration(INT_MAX);
    setAutoReset(true);
    setAutoClose(true);
}

void ProgressDialog::reject() {}

void ProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QProgressDialog::keyPressEvent(event);
}

void ProgressDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

SplashScreen::SplashScreen(const QPixmap& picture) : QSplashScreen(picture) {}

void SplashScreen::mousePressEvent(QMouseEvent*) { close(); }

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setFixedSize(250, 300);
    setWindowTitle(tr("Change language"));
    m_list = new QListWidget(this);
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
    m_list->setCurrentRow(ApplicationSettings::Settings::GetInstance()->Language == 5 ? 1 : 0);
}

int LanguageDialog::GetSelectedLanguage() const { return m_list->currentRow() == 1 ? 5 : 1; }

void LanguageDialog::ApplyPushButtonClickedSlot()
{
    ApplicationSettings::Settings::GetInstance()->SetLanguage(static_cast<unsigned int>(GetSelectedLanguage()));
    accept();
}

void LanguageDialog::CancelPushButtonClickedSlot() { reject(); }

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    const auto& v = Utils::kVersionNumbers;
    setWindowTitle(tr("About"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromStdWString(ApplicationSettings::Settings::GetApplicationName()) +
                                     QStringLiteral(" %1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]),
                                 this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

MenuStyle::MenuStyle() : QProxyStyle() {}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace App
} // namespace Vreo
