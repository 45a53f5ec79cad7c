#pragma once

// The laboratory's servers and the mail accounts. None is built in: read once, on first
// use, from "laboratory.ini" (the file of the FTP account, GetLaboratoryFtpAccount) and
// never written. Keys: LabApiEndpoint (an https address), LabFtpHost, LabFtpUser,
// LabFtpPassword (the FTP account's Server, Login and Password keys are taken when these
// are absent), LabFtpPort (21), LabFtpPlain (true allows FTP without TLS), the mail
// accounts FeedbackMailServer, FeedbackMailAddress, FeedbackMailPassword,
// NoticeMailServer, NoticeMailAddress, NoticeMailPassword, MailPort (465),
// HalvikInboxAddress and UpdateServer (a host name, optionally with ":port").
// Passwords may be in the protected form of ProtectedStorage; they are never logged.

#include <QString>

namespace Vreo {
namespace ApplicationSettings {

struct LaboratoryServices
{
    QString LabApiEndpoint;
    QString LabFtpHost;
    QString LabFtpUser;
    QString LabFtpPassword;
    int LabFtpPort = 21;
    bool LabFtpPlain = false;
    QString FeedbackMailServer;
    QString FeedbackMailAddress;
    QString FeedbackMailPassword;
    QString NoticeMailServer;
    QString NoticeMailAddress;
    QString NoticeMailPassword;
    int MailPort = 465;
    QString HalvikInboxAddress;
    QString UpdateServer;
};

// The one record of the process. The program only reads it.
LaboratoryServices& GetLaboratoryServices();

} // namespace ApplicationSettings
} // namespace Vreo
