// The update check against a real HTTPS peer on 127.0.0.1.
#include "network/updater.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "support/labpeers.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::Utils::Updater;
using Version = std::array<uint32_t, 4>;

// Runs the updater against a local HTTPS peer that serves a temporary folder, so the content of
// qzt_version.txt decides what a check finds. SetUp builds the chain of certificates,
// configuration, peer and server address. Check then writes the file, starts one request and waits
// until it ends. The tests compare the server version before and after, for both readable files
// and failed requests.
class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "update"));
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        ASSERT_TRUE(TestSupport::WriteWholeFile(folder.path() + "/config.json",
                                                QJsonDocument(QJsonObject{{"files", folder.path()}}).toJson()));
        // The certificates and config.json must be on disk by now, because the peer gets their
        // paths as arguments. Its port is read only after it has started.
        ASSERT_TRUE(peer.Start("lab_https.py", {"--cert", certificates.certificate, "--key", certificates.key,
                                                "--config", folder.path() + "/config.json", "--log",
                                                folder.path() + "/requests.log"}));
        GetLaboratoryServices().UpdateServer = QString("localhost:%1").arg(peer.Port());
    }

    // IsChecking must be true as soon as the request has started and false once it ends, whether
    // it succeeded or failed. EXPECT is used because ASSERT cannot appear in a function that
    // returns a value.
    Version Check(Updater& updater, const QByteArray& file)
    {
        EXPECT_TRUE(TestSupport::WriteWholeFile(folder.path() + "/qzt_version.txt", file));
        updater.IsNeverVersionOnServer();
        EXPECT_TRUE(updater.IsChecking());
        EXPECT_TRUE(TestSupport::WaitFor([&] { return !updater.IsChecking(); }));
        return updater.ServerVersion();
    }

    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
};

TEST_F(UpdateCheck, TheFirstLineGivesTheServerVersion)
{
    struct Case
    {
        QByteArray file;
        Version before;
        Version after;
    };
    const Case cases[] = {
        {"2.1.2021.3\n9.9.9.9\n", {0, 0, 0, 0}, {2, 1, 2021, 3}},
        {"2.1.2021.3\r\n", {0, 0, 0, 0}, {2, 1, 2021, 0}},
        {"", {4, 5, 6, 7}, {0, 5, 6, 7}},
        {"1..5.7", {0, 0, 0, 0}, {1, 0, 5, 7}},
        {"3.2", {4, 5, 6, 7}, {3, 2, 6, 7}},
        {"1.x.3.4.5", {0, 0, 0, 0}, {1, 0, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        Updater updater;
        // Rows that start from zeros carry at least four parts, so their result does not depend on
        // an earlier version.
        if (c.before != Version{0, 0, 0, 0}) {
            Check(updater, QByteArray::number(c.before[0]) + "." + QByteArray::number(c.before[1]) + "." +
                               QByteArray::number(c.before[2]) + "." + QByteArray::number(c.before[3]));
            ASSERT_EQ(updater.ServerVersion(), c.before);
        }
        EXPECT_EQ(Check(updater, c.file), c.after);
        EXPECT_EQ(updater.RunningVersion(), Vreo::ApplicationSettings::Settings::GetInstance()->VersionNumbers);
    }
}

TEST_F(UpdateCheck, AFailedRequestChangesNothing)
{
    TestSupport::TestCertificates foreign;
    // This authority is never passed to TrustCertificateAuthority, so the client has to refuse the
    // peer that uses it.
    ASSERT_TRUE(foreign.Make(folder.path(), "foreign"));
    Updater updater;
    ASSERT_EQ(Check(updater, "2.0.0.1"), (Version{2, 0, 0, 1}));
    // A missing file (404), then a server whose certificate is not trusted.
    ASSERT_TRUE(QFile::remove(folder.path() + "/qzt_version.txt"));
    // Check would write the file again, so the request is started directly here.
    updater.IsNeverVersionOnServer();
    ASSERT_TRUE(TestSupport::WaitFor([&] { return !updater.IsChecking(); }));
    EXPECT_EQ(updater.ServerVersion(), (Version{2, 0, 0, 1}));
    peer.Stop();
    ASSERT_TRUE(peer.Start("lab_https.py", {"--cert", foreign.certificate, "--key", foreign.key, "--config",
                                            folder.path() + "/config.json", "--log", folder.path() + "/requests.log"}));
    GetLaboratoryServices().UpdateServer = QString("localhost:%1").arg(peer.Port());
    EXPECT_EQ(Check(updater, "9.9.9.9"), (Version{2, 0, 0, 1}));
}

} // namespace
