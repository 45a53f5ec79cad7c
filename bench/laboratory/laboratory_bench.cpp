// The laboratory's transfers against local peers, each beside its yardstick in the same
// run: FTPS download and upload of 200 MB (FtpHandler on its thread against Python's
// ftplib.FTP_TLS; the downloads in turns within each repetition, both files checked
// against the server's), HTTPS download of 100 MB (APIUtils against curl --cacert), and
// the GUI thread's longest stall while three mails go to a server that greets after 2 s
// (against the 5 ms timer alone).
#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "ftp/ftp_handler.h"
#include "support/labpeers.h"
#include "network/api.h"
#include "network/emailutils.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Vreo::ApplicationSettings::GetLaboratoryServices;
using Vreo::ApplicationSettings::Settings;
using Vreo::FTP::FtpHandler;

// The same constants size the generated files, check the HTTPS result and give the throughput, so
// changing one keeps all three consistent.
constexpr qint64 kFtpSize = 200LL * 1024 * 1024;
constexpr qint64 kHttpSize = 100LL * 1024 * 1024;

// The folder is declared first and therefore destroyed last, after the peers that use the files in
// it. The root directory is what the FTPS server serves; local holds the client's side, both the
// upload source and the downloaded files.
struct Peers
{
    QTemporaryDir folder;
    TestSupport::TestCertificates certificates;
    TestSupport::PythonPeer ftp;
    TestSupport::PythonPeer https;
    TestSupport::PythonPeer smtp;
    QString root;
    QString local;
};

// Points at the Peers object on main's stack and owns nothing. It is set before any benchmark runs
// and stays valid until main returns.
Peers* g_peers = nullptr;

// Resident memory now and the peak since the last reset, in bytes.
qint64 StatusValue(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // A prefix test, so the key should include the colon, as in VmRSS:, to match exactly one
        // entry.
        if (line.rfind(key, 0) == 0) {
            // stoll skips the blanks after the key and stops at the unit. The kernel reports
            // kilobytes, so a line with 2048 kB gives 2,097,152 bytes.
            return std::stoll(line.substr(std::string(key).size())) * 1024;
        }
    }
    return 0;
}

// On Linux, writing 5 to clear_refs sets the process's peak resident size, VmHWM, back to its
// current size. Without it a later run would report the peak of an earlier, larger one.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Writes whole blocks of 1 MiB until the size is reached, so a size that is not a multiple of 1
// MiB is rounded up. The sizes used here are exact multiples: 200 and 100 blocks.
bool WriteFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i) {
        // The bytes vary within a block, so a shifted or missing piece of a transfer can show in
        // the comparison, but every block is the same.
        block[i] = char(i * 31 + i / 7);
    }
    for (qint64 written = 0; written < size; written += block.size()) {
        if (file.write(block) != block.size()) {
            return false;
        }
    }
    return true;
}

// Waits in the event loop as the window does while a transfer runs: asleep until an
// event comes (polling would keep a core busy beside the transfer).
bool SleepUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    // The timer has no slot; its ticks only wake the wait below. Without them a quiet event loop
    // could sleep past the deadline, and a condition that changes without an event would go
    // unnoticed.
    tick.start(10);
    while (!done()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the operation on its own thread as the program does and gives its seconds (less
// than 0 when it failed); the progress signals and the extra peak memory go into the
// counters.
double RunHandler(benchmark::State& state, FtpHandler* handler, const std::function<void(FtpHandler*)>& operation)
{
    int progress = 0;
    bool ended = false;
    bool failed = false;
    // Lives on the calling thread, so the lambdas connected through it run here, in the event
    // loop, and need no lock around the counters. It is declared after the variables they capture
    // and destroyed before them, so a signal arriving after a timeout cannot reach dead variables.
    QObject context;
    auto* thread = new QThread;
    handler->moveToThread(thread);
    // The handler is the context object and now belongs to the new thread, so the operation runs
    // there and not on the caller's thread. All connections are made before the thread starts, so
    // no signal is missed.
    QObject::connect(thread, &QThread::started, handler, [handler, operation]() { operation(handler); });
    QObject::connect(handler, &FtpHandler::setProgress, &context, [&]() { ++progress; });
    QObject::connect(handler, &FtpHandler::finished, &context, [&]() { ended = true; });
    QObject::connect(handler, &FtpHandler::returnError, &context, [&](QString) { ended = failed = true; });
    // The QThread object itself still belongs to the calling thread, so a signal from the worker
    // reaches quit only through the event loop that SleepUntil turns. Blocking here instead would
    // keep the thread from ending.
    QObject::connect(handler, &FtpHandler::finished, thread, &QThread::quit);
    QObject::connect(handler, &FtpHandler::returnError, thread, &QThread::quit);
    // The handler deletes itself after either outcome, so callers must not touch it once this
    // function has returned.
    QObject::connect(handler, &FtpHandler::finished, handler, &QObject::deleteLater);
    QObject::connect(handler, &FtpHandler::returnError, handler, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Becomes null when the thread object is deleted, which happens only after the thread has
    // finished, so the wait below can tell when everything has been torn down.
    QPointer<QThread> watched(thread);
    // The baseline is taken and the peak reset just before the start, so that extra_MB is the
    // highest resident size during the transfer less the size before it.
    const qint64 before = StatusValue("VmRSS:");
    ResetPeak();
    QElapsedTimer timer;
    timer.start();
    thread->start();
    // Waits for the outcome and for the end of the thread, so the time includes the handler's
    // closing work and no old thread runs beside the next measurement.
    SleepUntil([&] { return ended && watched.isNull(); }, 120000);
    const double seconds = timer.elapsed() / 1000.0;
    state.counters["extra_MB"] = double(StatusValue("VmHWM:") - before) / (1024 * 1024);
    state.counters["progress_per_s"] = progress / seconds;
    // A timeout counts as a failure too: ended is still false then, although no error was
    // signalled.
    return failed || !ended ? -1.0 : seconds;
}

// Whether the two files hold the same bytes.
bool SameBytes(const QString& one, const QString& other)
{
    QFile a(one);
    QFile b(other);
    // The sizes are compared first, which lets the loop below read both files in equal steps and
    // stop at the end of one.
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size()) {
        return false;
    }
    while (!a.atEnd()) {
        if (a.read(1 << 20) != b.read(1 << 20)) {
            return false;
        }
    }
    return true;
}

// Times the whole life of the process, its start included, unlike RunFtplib, which takes the time
// the script measured itself. Any exit code but 0 gives -1.
double RunProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(120000);
    const double seconds = timer.elapsed() / 1000.0;
    return process.exitCode() == 0 ? seconds : -1.0;
}

// The script times its own session, from the TLS context to the quit, and prints the
// seconds: the interpreter's start and imports are not counted. A durable download does
// what the handler's file does: it writes beside the target, syncs and renames over it.
QString FtplibScript(bool upload, bool durable = false)
{
    // The arguments are the CA certificate, the port and the local file, in that order. prot_p
    // encrypts the data connection as well; without it ftplib would send the file in the clear and
    // do less work than a full FTPS transfer.
    const QString common = QStringLiteral(
        "import ftplib,os,ssl,sys,time\n"
        "t=time.perf_counter()\n"
        "c=ssl.create_default_context(cafile=sys.argv[1])\n"
        "f=ftplib.FTP_TLS(context=c)\n"
        "f.connect('localhost',int(sys.argv[2]))\n"
        "f.login('lab','pw')\n"
        "f.prot_p()\n");
    // Both variants read in blocks of 64 KiB. The durable one flushes Python's buffer before
    // fsync, since fsync covers only what has already reached the system, and renames last, so the
    // target name never shows a partial file.
    const QString download = durable ? QStringLiteral("p=sys.argv[3]+'.part'\n"
                                                      "o=open(p,'wb')\n"
                                                      "f.retrbinary('RETR big.bin',o.write,1<<16)\n"
                                                      "o.flush()\n"
                                                      "os.fsync(o.fileno())\n"
                                                      "o.close()\n"
                                                      "os.replace(p,sys.argv[3])\n")
                                     : QStringLiteral("f.retrbinary('RETR big.bin',open(sys.argv[3],'wb').write,1<<16)\n");
    // An upload ignores the durable flag. The time is printed after quit as the script's last act,
    // so a script that raises an exception prints none.
    return common + (upload ? QStringLiteral("f.storbinary('STOR up_ftplib.bin',open(sys.argv[3],'rb'),1<<16)\n")
                            : download) +
           QStringLiteral("f.quit()\n"
                          "print('%.6f'%(time.perf_counter()-t))\n");
}

// The seconds ftplib's session took inside Python, less than 0 when it failed.
double RunFtplib(bool upload, const QString& file, bool durable = false)
{
    QProcess process;
    // Standard output is kept back because it carries the seconds, while Python's error messages
    // go straight to the benchmark's own error stream.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start("/usr/bin/python3", {"-c", FtplibScript(upload, durable), g_peers->certificates.caCertificate,
                                       QString::number(g_peers->ftp.Port()), file});
    process.waitForFinished(120000);
    bool ok = false;
    // Empty or unreadable output leaves ok false, which turns into the failure value below even if
    // the exit code is 0.
    const double seconds = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toDouble(&ok);
    return process.exitCode() == 0 && ok ? seconds : -1.0;
}

double RunFtplibDownload(const QString& target, bool durable = false)
{
    return RunFtplib(false, target, durable);
}

// The handler and ftplib in turns, the first of them alternating between repetitions, so
// that both meet the same load of the machine; no threads of the benchmark's own spin
// beside either. The time is the handler's, the counters give ftplib's (inside Python)
// and the ratio; ftplib_synced_ms and synced_ratio are those of ftplib writing the file
// as the handler does (beside the target, synced, renamed over it), run next to the first.
void BM_FtpsDownload_HandlerBesideFtplib(benchmark::State& state)
{
    // Static, so it carries over between repetitions, each of which runs one iteration. Of the
    // seven, turns 0, 2, 4 and 6 start with the handler and 1, 3 and 5 with ftplib.
    static int turn = 0;
    const QString ours = g_peers->local + "/down_handler.bin";
    const QString theirs = g_peers->local + "/down_ftplib.bin";
    for (auto _ : state) {
        const bool ftplibFirst = turn++ % 2 == 1;
        double yardstick = 0.0;
        double synced = 0.0;
        if (ftplibFirst) {
            yardstick = RunFtplibDownload(theirs);
            synced = RunFtplibDownload(theirs, true);
        }
        auto* handler = new FtpHandler;
        handler->LocalPath() = ours;
        const double seconds =
            RunHandler(state, handler, [](FtpHandler* h) { h->DownloadSelectedFile("/", "big.bin"); });
        if (!ftplibFirst) {
            synced = RunFtplibDownload(theirs, true);
            yardstick = RunFtplibDownload(theirs);
        }
        // With manual timing each iteration has to report its own time. A failed transfer returns
        // -1, which is raised to 0 here and reported as an error below.
        state.SetIterationTime(std::max(seconds, 0.0));
        state.counters["ftplib_ms"] = yardstick * 1000.0;
        // Above 1 means the handler was slower: 1.2 s against 1.0 s gives 1.2. The test avoids
        // dividing by zero or by the failure value.
        state.counters["ratio"] = yardstick > 0 ? seconds / yardstick : 0.0;
        state.counters["ftplib_synced_ms"] = synced * 1000.0;
        state.counters["synced_ratio"] = synced > 0 ? seconds / synced : 0.0;
        // Failures are checked first, so the files are compared only when all three transfers
        // succeeded. Both ftplib runs write to the same path, so the comparison sees the file of
        // whichever ran last.
        if (seconds < 0 || yardstick < 0 || synced < 0) {
            state.SkipWithError(seconds < 0 ? "the transfer failed" : "ftplib failed");
        } else if (!SameBytes(ours, g_peers->root + "/big.bin") || !SameBytes(theirs, g_peers->root + "/big.bin")) {
            state.SkipWithError("a downloaded file differs from the server's");
        }
    }
    state.SetBytesProcessed(state.iterations() * kFtpSize);
}
BENCHMARK(BM_FtpsDownload_HandlerBesideFtplib)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);

void BM_FtpsUpload_Handler(benchmark::State& state)
{
    for (auto _ : state) {
        // The file to send, big.qzt, is written by main into the local folder before any benchmark
        // runs; the ftplib upload sends the same file.
        auto* handler = new FtpHandler(g_peers->local, "big.qzt", "1", "2", true);
        const double seconds =
            RunHandler(state, handler, [](FtpHandler* h) { h->UploadAlignerModelForClientToCheck(); });
        if (seconds < 0) {
            state.SkipWithError("the transfer failed");
        }
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    state.SetBytesProcessed(state.iterations() * kFtpSize);
}
BENCHMARK(BM_FtpsUpload_Handler)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_FtpsUpload_Ftplib(benchmark::State& state)
{
    for (auto _ : state) {
        // The time comes from the script's own clock, so the start of the interpreter is left out
        // here as well.
        const double seconds = RunFtplib(true, g_peers->local + "/big.qzt");
        if (seconds < 0) {
            state.SkipWithError("ftplib failed");
        }
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    state.SetBytesProcessed(state.iterations() * kFtpSize);
}
BENCHMARK(BM_FtpsUpload_Ftplib)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_HttpsDownload_Api(benchmark::State& state)
{
    const QString target = g_peers->local + "/http_api.bin";
    for (auto _ : state) {
        Vreo::Utils::APIUtils client;
        bool done = false;
        QString got;
        QObject::connect(&client, &Vreo::Utils::APIUtils::ModelFileAvaiable, [&](QString path) {
            // An empty path and a timeout both leave got empty, so the single test after the wait
            // covers both.
            got = path;
            done = true;
        });
        const qint64 before = StatusValue("VmRSS:");
        ResetPeak();
        QElapsedTimer timer;
        timer.start();
        client.DownloadModel("BIG", target);
        TestSupport::WaitFor([&] { return done; }, 120000);
        state.SetIterationTime(timer.elapsed() / 1000.0);
        state.counters["extra_MB"] = double(StatusValue("VmHWM:") - before) / (1024 * 1024);
        // The size alone would not be enough: a complete file from an earlier repetition may still
        // lie at the target, so the signal must have delivered a path as well.
        if (got.isEmpty() || QFileInfo(target).size() != kHttpSize) {
            state.SkipWithError("the download failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kHttpSize);
}
BENCHMARK(BM_HttpsDownload_Api)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_HttpsDownload_Curl(benchmark::State& state)
{
    for (auto _ : state) {
        // With --fail curl exits with an error on an HTTP error status; otherwise it would save
        // the error page and count as a success. The token in the header has to match the one in
        // the server's configuration written by main.
        const double seconds = RunProcess(
            "curl", {"-sS", "--fail", "--cacert", g_peers->certificates.caCertificate, "-H",
                     "Authorization: Bearer tok", "-o", g_peers->local + "/http_curl.bin",
                     QString("https://localhost:%1/api/model/models/BIG/download").arg(g_peers->https.Port())});
        if (seconds < 0) {
            state.SkipWithError("curl failed");
        }
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    state.SetBytesProcessed(state.iterations() * kHttpSize);
}
BENCHMARK(BM_HttpsDownload_Curl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The longest lateness of a 5 ms timer on the GUI thread over the time given, while
// three mails are sent (or not).
double LongestStall(bool sending, int milliseconds)
{
    QList<Vreo::Utils::EmailIUtils*> senders;
    if (sending) {
        const auto& services = GetLaboratoryServices();
        for (int i = 0; i < 3; ++i) {
            auto* sender = new Vreo::Utils::EmailIUtils(services.NoticeMailAddress, services.NoticeMailPassword,
                                                        services.NoticeMailServer, services.MailPort, 30000);
            sender->sendMail(services.NoticeMailAddress, "inbox@lab.example", "Bench", "Three mails");
            senders << sender;
        }
    }
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worst = 0;
    QTimer timer;
    // The default timer type may shift its ticks to group wake-ups, and that shift would be
    // counted as a stall.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        // The first tick has no predecessor, so it only sets the starting point.
        if (last != 0) {
            // The difference between two ticks less the 5 ms that are due, in nanoseconds: ticks
            // 25 ms apart count as 20 ms late. As worst starts at 0, early ticks change nothing.
            worst = std::max(worst, now - last - 5000000);
        }
        last = now;
    });
    timer.start(5);
    // The condition is simply the passing of time; the extra second keeps the wait's own limit
    // from ending it first.
    TestSupport::WaitFor([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 1000);
    timer.stop();
    qDeleteAll(senders);
    // The senders' own outcome boxes.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            // Boxes left open would pile up over the repetitions. deleteLater leaves the deletion
            // to the event loop instead of destroying a widget in the middle of this walk.
            box->close();
            box->deleteLater();
        }
    }
    return worst / 1e6;
}

void BM_MailStall_ThreeMails(benchmark::State& state)
{
    for (auto _ : state) {
        // The result is this counter. The reported time is only the window of about 3 s, chosen
        // longer than the server's 2 s delay so that the late greeting falls inside it.
        state.counters["stall_ms"] = LongestStall(true, 3000);
    }
}
BENCHMARK(BM_MailStall_ThreeMails)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_MailStall_TimerAlone(benchmark::State& state)
{
    for (auto _ : state) {
        // The same window without mails gives the lateness that the timer and the machine have on
        // their own, the level to compare the other figure with.
        state.counters["stall_ms"] = LongestStall(false, 3000);
    }
}
BENCHMARK(BM_MailStall_TimerAlone)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin on construction. A value
    // already set in the environment is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    // Declared after the application and so destroyed before it, while Qt is still fully available
    // to its members.
    Peers peers;
    g_peers = &peers;
    // The tests run in order and stop at the first failure: the certificates need a valid folder,
    // and the authority can be trusted only once its certificate exists.
    if (!peers.folder.isValid() || !peers.certificates.Make(peers.folder.path(), "lab") ||
        !TestSupport::TrustCertificateAuthority(peers.certificates.caCertificate)) {
        return 1;
    }
    peers.root = peers.folder.path() + "/root";
    peers.local = peers.folder.path() + "/local";
    const QString files = peers.folder.path() + "/files";
    QDir().mkpath(peers.root);
    QDir().mkpath(peers.local);
    QDir().mkpath(files);
    // One file for each direction and server: big.bin for the FTPS downloads, big.qzt for the
    // uploads, and BIG, named after the model id that both HTTPS benchmarks request.
    if (!WriteFile(peers.root + "/big.bin", kFtpSize) || !WriteFile(peers.local + "/big.qzt", kFtpSize) ||
        !WriteFile(files + "/BIG", kHttpSize)) {
        return 1;
    }
    // Gives the HTTPS server its user, the token that both clients present, and the folder from
    // which it serves BIG.
    TestSupport::WriteWholeFile(peers.folder.path() + "/config.json",
                                QString("{\"users\": {\"u@example.com\": {\"password\": \"p\", \"token\": \"tok\"}},"
                                        " \"files\": \"%1\"}")
                                    .arg(files)
                                    .toUtf8());
    const QString cert = peers.certificates.certificate;
    const QString key = peers.certificates.key;
    if (!peers.ftp.Start("lab_ftps.py", {"--cert", cert, "--key", key, "--root", peers.root, "--user", "lab",
                                         "--password", "pw"}) ||
        !peers.https.Start("lab_https.py", {"--cert", cert, "--key", key, "--config",
                                            peers.folder.path() + "/config.json", "--log",
                                            peers.folder.path() + "/requests.log"}) ||
        !peers.smtp.Start("lab_smtps.py", {"--cert", cert, "--key", key, "--user", "notice@lab.example", "--password",
                                           "n p", "--out", peers.folder.path(), "--mode", "greet_late"})) {
        return 1;
    }
    // Filled in only after the peers have started, since their ports are read from them here. The
    // handler, the API client and the mail senders are pointed at the local servers through these
    // shared settings.
    auto& services = GetLaboratoryServices();
    services.LabFtpHost = "localhost";
    services.LabFtpPort = peers.ftp.Port();
    services.LabFtpUser = "lab";
    services.LabFtpPassword = "pw";
    services.LabApiEndpoint = QString("https://localhost:%1").arg(peers.https.Port());
    services.NoticeMailServer = "localhost";
    services.NoticeMailAddress = "notice@lab.example";
    services.NoticeMailPassword = "n p";
    services.MailPort = peers.smtp.Port();
    Settings::GetInstance()->LaboratoryLoggedIn = true;
    Settings::GetInstance()->LaboratoryToken = "tok";

    benchmark::Initialize(&argc, argv);
    // The benchmarks run on this thread, which is also the GUI thread, so the waits inside them
    // turn the application's event loop and LongestStall measures that very thread.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
