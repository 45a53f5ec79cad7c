// The FTP layer: listing lines, and whole command sequences against pyftpdlib.
#include "platform/qtftp/ftplisting.h"
#include "platform/qtftp/qftp.h"

#include "support/labpeers.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using Vreo::Platform::FtpListing;
using Vreo::Platform::QFtp;
using Vreo::Platform::QUrlInfo;

// Tests the FTP layer at two levels: the parsers for single listing lines, fed with fixed text,
// and QFtp, fed with command sequences against a live Python FTPS peer. The peer tests share a
// fixture that prepares the certificate and folders, but each test starts the peer itself in the
// mode it needs. Commands are only queued at first; Run then processes events until the queue is
// done and reports which command failed. Slots that collect results therefore have to be connected
// before Run.
TEST(FtpListingLines, UnixDosAndMlsdForms)
{
    // Unix lines with a time carry no year, so it is derived from this fixed moment. Mar 01 lies
    // before 10 March 2026 and gets 2026, while Dec 24 would lie ahead and so gets 2025.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    struct Case
    {
        const char* line;
        bool mlsd;
        // Blanks belong to the name: two in a row are kept, and in the MLSD form only the first
        // blank after the facts is a separator, so a second one starts the name. The target of a
        // link and a trailing carriage return are cut off.
        const char* name; // "" : no entry
        bool dir;
        bool link;
        // -1 means that the line gave no size, as with a DOS folder or an MLSD entry without a
        // size fact. A Unix folder keeps the 4096 from its line.
        qint64 size;
        // A line with a year but no time gives midnight, 01:05PM becomes 13:05, and the fraction
        // in 101530.123 is dropped.
        QDateTime modified;
    };
    const Case cases[] = {
        {"-rw-r--r--   1 owner group     1234 Mar 01 10:15 0042_aligner_locked.qzt", false,
         "0042_aligner_locked.qzt", false, false, 1234, QDateTime(QDate(2026, 3, 1), QTime(10, 15), Qt::UTC)},
        {"drwxr-xr-x   2 owner group     4096 Dec 24 08:00 17", false, "17", true, false, 4096,
         QDateTime(QDate(2025, 12, 24), QTime(8, 0), Qt::UTC)},
        {"-rw-r--r--   1 owner group       10 Jan 05  2024 name with  blanks.qzt", false, "name with  blanks.qzt",
         false, false, 10, QDateTime(QDate(2024, 1, 5), QTime(0, 0), Qt::UTC)},
        {"lrwxrwxrwx   1 owner group        7 Mar 01 10:15 latest.qzt -> a.qzt", false, "latest.qzt", false, true, 7,
         QDateTime(QDate(2026, 3, 1), QTime(10, 15), Qt::UTC)},
        {"-rw-r--r-- 1 owner 99 Mar 01 10:15 nogroup.xml", false, "nogroup.xml", false, false, 99,
         QDateTime(QDate(2026, 3, 1), QTime(10, 15), Qt::UTC)},
        {"03-01-26  10:15AM       <DIR>          17", false, "17", true, false, -1,
         QDateTime(QDate(2026, 3, 1), QTime(10, 15), Qt::UTC)},
        {"03-01-26  01:05PM                 1234 0042 locked.qzt", false, "0042 locked.qzt", false, false, 1234,
         QDateTime(QDate(2026, 3, 1), QTime(13, 5), Qt::UTC)},
        {"total 12", false, "", false, false, -1, QDateTime()},
        {"drwxr-xr-x   2 owner group     4096 Mar 01 10:15 ..", false, "", false, false, -1, QDateTime()},
        {"type=file;size=77;modify=20260301101530; 0042.xml\r", true, "0042.xml", false, false, 77,
         QDateTime(QDate(2026, 3, 1), QTime(10, 15, 30), Qt::UTC)},
        {"type=dir;modify=20260301101530.123;perm=el; IPA", true, "IPA", true, false, -1,
         QDateTime(QDate(2026, 3, 1), QTime(10, 15, 30), Qt::UTC)},
        {"type=cdir;modify=20260301101530; .", true, "", false, false, -1, QDateTime()},
        {"type=pdir;modify=20260301101530; ..", true, "", false, false, -1, QDateTime()},
        {"type=file;size=1;modify=20260301101530;  leading blank", true, " leading blank", false, false, 1,
         QDateTime(QDate(2026, 3, 1), QTime(10, 15, 30), Qt::UTC)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Only the list form needs the current time, since MLSD lines carry the full date.
        const QUrlInfo info = c.mlsd ? FtpListing::ParseMlsdLine(c.line) : FtpListing::ParseListLine(c.line, now);
        EXPECT_EQ(info.name(), QString(c.name));
        // For lines that give no entry, the empty name has already been checked and the remaining
        // columns are mere fillers.
        if (!info.isValid()) {
            continue;
        }
        EXPECT_EQ(info.isDir(), c.dir);
        EXPECT_EQ(info.isSymLink(), c.link);
        EXPECT_EQ(info.size(), c.size);
        EXPECT_EQ(info.lastModified(), c.modified);
    }
}

class FtpsPeer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(certificates.Make(folder.path(), "ftp"));
        ASSERT_TRUE(TestSupport::TrustCertificateAuthority(certificates.caCertificate));
        root = folder.path() + "/root";
        ASSERT_TRUE(QDir().mkpath(root + "/17/0042"));
    }

    // Another certificate can be served in place of the fixture's own, while root and login stay
    // the same. A running peer is not stopped here, so the caller has to do that before starting
    // again.
    bool Start(const QString& mode, const TestSupport::TestCertificates* served = nullptr)
    {
        const TestSupport::TestCertificates& c = served != nullptr ? *served : certificates;
        return peer.Start("lab_ftps.py", {"--cert", c.certificate, "--key", c.key, "--root", root, "--user", "lab",
                                          "--password", "s3cret pass", "--mode", mode});
    }

    // Runs the queued commands to their end; the failed command's number, or 0.
    int Run(QFtp& ftp, int milliseconds = 20000)
    {
        bool finished = false;
        int failedId = 0;
        // Its destruction on return cuts both connections, whose lambdas refer to local variables,
        // although ftp lives on.
        QObject context;
        QObject::connect(&ftp, &QFtp::commandFinished, &context, [&](int id, bool error) {
            // Only the first failure is kept, so errors reported by later commands cannot hide the
            // one that started it. The result 0 for success relies on command ids never being 0.
            if (error && failedId == 0) {
                failedId = id;
            }
        });
        QObject::connect(&ftp, &QFtp::done, &context, [&](bool) { finished = true; });
        EXPECT_TRUE(TestSupport::WaitFor([&] { return finished; }, milliseconds));
        return failedId;
    }

    // Only queues the two commands, so a refused connection or login shows up later in Run. The
    // peer must already be running, as its port is read here.
    void Open(QFtp& ftp)
    {
        ftp.connectToHost("localhost", quint16(peer.Port()));
        ftp.login("lab", "s3cret pass");
    }

    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer peer;
    QString root;
};

TEST_F(FtpsPeer, ATransferRoundTripsOverTls)
{
    ASSERT_TRUE(Start("normal"));
    // 2097157 bytes, an odd length that does not end on a block boundary. The random values
    // include line break bytes, so a transfer that converted line ends would damage the content.
    QByteArray payload(2 * 1024 * 1024 + 5, '\0');
    for (char& byte : payload) {
        byte = char(QRandomGenerator::global()->bounded(256));
    }
    QBuffer source(&payload);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray back;
    QBuffer target(&back);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    QFtp ftp;
    QList<QUrlInfo> entries;
    QObject::connect(&ftp, &QFtp::listInfo, [&](const QUrlInfo& info) { entries << info; });
    qint64 lastDone = 0;
    qint64 lastTotal = 0;
    // Each transfer overwrites these values, so at the end they belong to the get, the last
    // transfer queued.
    QObject::connect(&ftp, &QFtp::dataTransferProgress, [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
    });
    Open(ftp);
    ftp.cd("17");
    ftp.cd("0042");
    ftp.put(&source, "0042_aligner_locked.qzt");
    ftp.mkdir("IPA");
    // The order counts: the list and the get that follow must already see the new name.
    ftp.rename("0042_aligner_locked.qzt", "0042_aligner_vreo.qzt");
    ftp.list();
    ftp.get("0042_aligner_vreo.qzt", &target);
    ftp.close();
    ASSERT_EQ(Run(ftp), 0) << ftp.errorString().toStdString();
    EXPECT_EQ(QCryptographicHash::hash(back, QCryptographicHash::Sha256),
              QCryptographicHash::hash(payload, QCryptographicHash::Sha256));
    EXPECT_EQ(TestSupport::ReadWholeFile(root + "/17/0042/0042_aligner_vreo.qzt"), payload);
    EXPECT_EQ(lastDone, payload.size());
    EXPECT_EQ(lastTotal, payload.size());
    QStringList names;
    for (const QUrlInfo& e : entries) {
        // The slash marks folders, so the comparison checks the kind of each entry along with its
        // name.
        names << e.name() + (e.isDir() ? "/" : "");
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"0042_aligner_vreo.qzt", "IPA/"}));
}

// The blank in the file name has to survive the column-based Unix form. The folder is entered here
// with one two-level path, not in two steps.
TEST_F(FtpsPeer, ListWithoutMlstReadsTheUnixForm)
{
    ASSERT_TRUE(Start("nomlst"));
    ASSERT_TRUE(TestSupport::WriteWholeFile(root + "/17/0042/a file.qzt", "x"));
    QFtp ftp;
    QStringList names;
    QObject::connect(&ftp, &QFtp::listInfo, [&](const QUrlInfo& info) { names << info.name(); });
    Open(ftp);
    ftp.cd("17/0042");
    ftp.list();
    ftp.close();
    ASSERT_EQ(Run(ftp), 0) << ftp.errorString().toStdString();
    EXPECT_EQ(names, QStringList{"a file.qzt"});
}

TEST_F(FtpsPeer, FailuresEndTheirCommandInTime)
{
    TestSupport::TestCertificates foreign;
    ASSERT_TRUE(foreign.Make(folder.path(), "foreign"));
    TestSupport::TestCertificates elsewhere;
    ASSERT_TRUE(elsewhere.Make(folder.path(), "elsewhere", "elsewhere.example"));
    // Trusting this authority leaves the host name as the only thing wrong with that certificate.
    // The foreign authority stays untrusted, so that case fails on trust instead.
    ASSERT_TRUE(TestSupport::TrustCertificateAuthority(elsewhere.caCertificate));
    struct Case
    {
        const char* name;
        const char* mode;
        const TestSupport::TestCertificates* served;
        QString password;
        const char* cd;
        // A position in the queue and not a command id: 3 picks ids[2], the id that cd returned.
        // The calls below must therefore keep this order.
        int failingCommand; // 1 connect, 2 login, 3 cd, 4 list
    };
    const Case cases[] = {
        {"untrusted certificate", "normal", &foreign, "s3cret pass", "17", 1},
        {"certificate for another host", "normal", &elsewhere, "s3cret pass", "17", 1},
        {"server without TLS", "plain", nullptr, "s3cret pass", "17", 1},
        {"wrong password", "normal", nullptr, "wrong", "17", 2},
        {"refused folder", "refuse_cwd", nullptr, "s3cret pass", "17", 3},
        {"folder closing the connection", "close421", nullptr, "s3cret pass", "17", 3},
        {"line break in a name", "normal", nullptr, "s3cret pass", "17\r\nDELE x", 3},
        {"stalled listing", "stall", nullptr, "s3cret pass", "17", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.Stop();
        ASSERT_TRUE(Start(c.mode, c.served));
        QFtp ftp;
        // Kept well under the 10000 that Run waits, so a stalled command fails by its own timeout.
        ftp.setTimeouts(3000, 1500, 1500);
        QList<int> ids;
        ids << ftp.connectToHost("localhost", quint16(peer.Port()));
        ids << ftp.login("lab", c.password);
        ids << ftp.cd(c.cd);
        ids << ftp.list();
        ftp.close();
        EXPECT_EQ(Run(ftp, 10000), ids[c.failingCommand - 1]);
        EXPECT_FALSE(ftp.errorString().isEmpty());
        // Checked for each case, since a failed login must not carry the password into its error
        // text.
        EXPECT_FALSE(ftp.errorString().contains("s3cret")) << ftp.errorString().toStdString();
    }
}

} // namespace
