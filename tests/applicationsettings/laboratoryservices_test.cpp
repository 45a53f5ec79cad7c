// The laboratory's services as read from the deployment file.
#include "applicationsettings/laboratoryservices.h"

#include "platform/protectedstorage/protectedstorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

namespace AS = Vreo::ApplicationSettings;

void WriteDeploymentFile(const QByteArray& content)
{
    ASSERT_TRUE(QDir::homePath().startsWith(QString::fromLocal8Bit(qgetenv("MIROVA_TEST_ROOT"))))
        << "test not started through isolate.sh";
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Mirova/laboratory.ini";
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

TEST(LaboratoryServices, EveryServiceComesFromTheDeploymentFile)
{
    bool ok = false;
    const QString protectedPassword = Vreo::Platform::ProtectedStorage::Protect("mail,secret", &ok);
    ASSERT_TRUE(ok);
    WriteDeploymentFile("LabApiEndpoint=https://api.lab.example\nLabFtpHost=ftp.lab.example\nLabFtpUser=clinic\n"
                        "LabFtpPassword=\"f,p\"\nLabFtpPort=2121\nLabFtpPlain=true\n"
                        "FeedbackMailServer=smtp.a.example\nFeedbackMailAddress=support@a.example\n"
                        "FeedbackMailPassword=" + protectedPassword.toUtf8() + "\n"
                        "NoticeMailServer=smtp.b.example\nNoticeMailAddress=notice@b.example\n"
                        "NoticeMailPassword=n\nMailPort=2465\nHalvikInboxAddress=orders@lab.example\n"
                        "UpdateServer=update.lab.example\n");
    const AS::LaboratoryServices& s = AS::GetLaboratoryServices();
    EXPECT_EQ(s.LabApiEndpoint, "https://api.lab.example");
    EXPECT_EQ(s.LabFtpHost, "ftp.lab.example");
    EXPECT_EQ(s.LabFtpUser, "clinic");
    EXPECT_EQ(s.LabFtpPassword, "f,p");
    EXPECT_EQ(s.LabFtpPort, 2121);
    EXPECT_TRUE(s.LabFtpPlain);
    EXPECT_EQ(s.FeedbackMailServer, "smtp.a.example");
    EXPECT_EQ(s.FeedbackMailAddress, "support@a.example");
    EXPECT_EQ(s.FeedbackMailPassword, "mail,secret");
    EXPECT_EQ(s.NoticeMailServer, "smtp.b.example");
    EXPECT_EQ(s.NoticeMailAddress, "notice@b.example");
    EXPECT_EQ(s.NoticeMailPassword, "n");
    EXPECT_EQ(s.MailPort, 2465);
    EXPECT_EQ(s.HalvikInboxAddress, "orders@lab.example");
    EXPECT_EQ(s.UpdateServer, "update.lab.example");
}

TEST(LaboratoryServices, TheFtpAccountKeysAndTheDefaultsStand)
{
    WriteDeploymentFile("Server=ftp.old.example\nLogin=old\nPassword=pw\nLabFtpPort=99999\nLabFtpPlain=1\n");
    const AS::LaboratoryServices& s = AS::GetLaboratoryServices();
    EXPECT_EQ(s.LabFtpHost, "ftp.old.example");
    EXPECT_EQ(s.LabFtpUser, "old");
    EXPECT_EQ(s.LabFtpPassword, "pw");
    EXPECT_EQ(s.LabFtpPort, 21);
    EXPECT_FALSE(s.LabFtpPlain) << "only \"true\" allows plain FTP";
    EXPECT_EQ(s.MailPort, 465);
    EXPECT_TRUE(s.LabApiEndpoint.isEmpty());
}

TEST(LaboratoryServices, WithoutTheFileNothingIsSet)
{
    const AS::LaboratoryServices& s = AS::GetLaboratoryServices();
    EXPECT_TRUE(s.LabFtpHost.isEmpty());
    EXPECT_TRUE(s.FeedbackMailServer.isEmpty());
    EXPECT_TRUE(s.UpdateServer.isEmpty());
    EXPECT_EQ(s.LabFtpPort, 21);
}

} // namespace
