// MainWindow: the laboratory's account window, the feedback form and the aligner notice mail.

#include "app/mainwindow.h"

#include "applicationsettings/laboratoryservices.h"
#include "components/accountdialog.h"
#include "components/sendfeedbackdialog.h"
#include "utils/emailutils.h"

#include <QPointer>
#include <QProgressDialog>

namespace Vreo {
namespace App {

namespace {

QPointer<Components::AccountDialog>& NewestAccountDialog()
{
    static QPointer<Components::AccountDialog> dialog;
    return dialog;
}

QPointer<Components::SendFeedbackDialog>& FeedbackDialog()
{
    static QPointer<Components::SendFeedbackDialog> dialog;
    return dialog;
}

} // namespace

void MainWindow::OpenAccountWindowActionTriggered()
{
    auto* dialog = new Components::AccountDialog(this, false);
    NewestAccountDialog() = dialog;
    dialog->show();
    GetProgressDialog()->reset();
    connect(dialog, &Components::AccountDialog::OpenModel, this,
            [this](QString path) { OpenModelFileAsStudy(path.toStdWString(), false, true); }, Qt::DirectConnection);
    connect(dialog, &Components::AccountDialog::OpenReadyOnlyModel, this,
            [this](QString path) { OpenModelFileAsStudy(path.toStdWString(), true, false); }, Qt::DirectConnection);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
}

void MainWindow::SendFeedbackActionTriggered()
{
    QPointer<Components::SendFeedbackDialog>& dialog = FeedbackDialog();
    if (dialog.isNull()) {
        dialog = new Components::SendFeedbackDialog(this);
    }
    dialog->ResetForm();
    dialog->setModal(true);
    dialog->open();
}

void MainWindow::SendMailToHalvik_AlignerRelated(QString title, QString message)
{
    const ApplicationSettings::LaboratoryServices& services = ApplicationSettings::GetLaboratoryServices();
    // Left alive: its outcome shows only through its own warning box.
    auto* sender = new Utils::EmailIUtils(services.NoticeMailAddress, services.NoticeMailPassword,
                                          services.NoticeMailServer, services.MailPort, 30000);
    sender->setParent(this);
    sender->sendMail(services.NoticeMailAddress, services.HalvikInboxAddress, title, message);
}

} // namespace App
} // namespace Vreo
