#include "app/shellwidgets.h"

#include "applicationsettings/settings.h"
#include "utils/version.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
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
    setWindowTitle(tr("Language"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    auto* english = new QListWidgetItem(QStringLiteral("English"), m_list);
    english->setData(Qt::UserRole, 1);
    auto* russian = new QListWidgetItem(QString::fromUtf8("Русский"), m_list);
    russian->setData(Qt::UserRole, 5);
    m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(tr("Apply"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(apply, &QPushButton::clicked, this, &LanguageDialog::ApplyClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int LanguageDialog::GetSelectedLanguage() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 1;
}

void LanguageDialog::ApplyClicked()
{
    ApplicationSettings::Settings::GetInstance()->SetLanguage(static_cast<unsigned int>(GetSelectedLanguage()));
    accept();
}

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
