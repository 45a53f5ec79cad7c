#include "app/startup.h"

#include "app/languages.h"

#include "app/mainwindow.h"
#include "app/resources.h"
#include "app/shellwidgets.h"
#include "app/updater.h"
#include "applicationsettings/settings.h"
#include "geometry/objects/informationbox.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/fileutils.h"
#include "utils/graphicsdrivers.h"
#include "utils/log.h"
#include "utils/version.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <ctime>


namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// The fixed key of the guard, as the program has always used it.
const char kGuardKey[] = "61BB200D-3579-453e-9043-";

void InstallTranslations(QApplication& app, Settings& settings) { InstallLanguage(app, settings); }

void ApplyNumberLocale(const Settings& settings)
{
    if (settings.DecimalSeparator == 1) {
        QLocale::setDefault(QLocale(QLocale::C, QLocale::AnyCountry));
    } else {
        QLocale::setDefault(QLocale::system());
    }
}

// The options Qt's application object takes for itself, which the parser lets through.
const struct
{
    const char* name;
    bool value;
} kQtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"display", true},      {"qwindowgeometry", true},    {"qwindowicon", true},   {"qwindowtitle", true},
    {"style", true},        {"stylesheet", true},         {"session", true},       {"reverse", false},
    {"widgetcount", false},
};

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine ReadCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    CommandLine line;
    // The parser's help asks an application object for the program's name;
    // this one needs no window system and goes before the program's is made.
    char programName[] = "mirova";
    int probeCount = 1;
    char* probeArguments[] = {programName, nullptr};
    const QCoreApplication probe(probeCount, probeArguments);

    QCommandLineParser parser;
    // "-platform xcb" is one option, as Qt's application object reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Mirova: orthodontic diagnosis and treatment planning.\n"
                       "\n"
                       "Forms:\n"
                       "  mirova                          starts with no study open\n"
                       "  mirova study.qzt                opens a study (or a model file, .q7m)\n"
                       "  mirova upper.stl [lower.stl]    opens the jaws' scans (STL, OBJ, PLY, VRML) as a new study\n"
                       "  mirova --lower lower.stl        opens a lower jaw's scan alone as a new study"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Prints this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Prints the version and ends."));
    const QCommandLineOption lower(QStringLiteral("lower"),
                                   QStringLiteral("Opens the lower jaw's scan: alone, or after the upper jaw's scan."),
                                   QStringLiteral("lower.stl"));
    parser.addOptions({help, version, lower});
    for (const auto& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.value) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A study (.qzt), a model file (.q7m), or the upper jaw's scan and then the lower jaw's."),
        QStringLiteral("[study.qzt | model.q7m | upper.stl [lower.stl]]"));

    const auto refuse = [&](const QString& error) {
        line.exitCode = 2;
        line.output = QStringLiteral("mirova: %1\nTry 'mirova --help' for the forms it takes.\n").arg(error);
        line.outputIsError = true;
        return line;
    };
    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        line.exitCode = 0;
        line.output = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.exitCode = 0;
        line.output = QStringLiteral("mirova %1\n").arg(Utils::VersionText());
        return line;
    }
    const QStringList files = parser.positionalArguments();
    const QString lowerScan = parser.value(lower);
    if (files.size() > 2 || (parser.isSet(lower) && files.size() > 1)) {
        return refuse(QStringLiteral("too many files: one study or model file, or an upper and a lower jaw's scan"));
    }
    if (parser.isSet(lower) && lowerScan.isEmpty()) {
        return refuse(QStringLiteral("--lower needs the lower jaw's scan"));
    }
    if (!files.isEmpty()) {
        line.file = files.at(0);
    }
    line.lowerScan = parser.isSet(lower) ? lowerScan : (files.size() > 1 ? files.at(1) : QString());
    return line;
}

SingleInstanceGuard::SingleInstanceGuard() : m_lock(new QLockFile(LockFilePath()))
{
    // Only a dead owner makes the lock stale, however long the owner runs.
    m_lock->setStaleLockTime(0);
}

namespace {
SingleInstanceGuard* g_heldGuard = nullptr;
} // namespace

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (g_heldGuard == this)
        g_heldGuard = nullptr;
    delete m_lock;
}

bool SingleInstanceGuard::Create()
{
    const bool held = m_lock->tryLock(0);
    if (held)
        g_heldGuard = this;
    return held;
}

void SingleInstanceGuard::Release()
{
    m_lock->unlock();
    if (g_heldGuard == this)
        g_heldGuard = nullptr;
}

SingleInstanceGuard* SingleInstanceGuard::Current() { return g_heldGuard; }

QString SingleInstanceGuard::LockFilePath()
{
    // One guard per user: the user's runtime folder when the session has one,
    // else the user's settings folder. A shared folder would let one user's
    // copy, or its stale lock, refuse another user.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo runtime(folder);
    if (folder.isEmpty() || !runtime.isDir() || !runtime.isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Mirova");
        QDir().mkpath(folder);
    }
    return QDir(folder).filePath(QString::fromLatin1(kGuardKey) + QStringLiteral(".lock"));
}

int RunApplication(int argc, char** argv, const StartupHooks* hooks)
{
    // Help, version and a wrong command line are answered before anything
    // is read or written, and with no window.
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.exitCode >= 0) {
        Print(command.outputIsError ? stderr : stdout, command.output);
        return command.exitCode;
    }
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    Settings* settings = Settings::GetInstance();
    Settings::Initialize();
    LogFilePrefix = Settings::GetLogsFolder() + Settings::GetApplicationName();

    std::wstring folder = Utils::FileUtils::GetDirectory(Utils::FileUtils::GetExecutablePath());
    const QString programFolder = QString::fromStdWString(folder);
    QCoreApplication::addLibraryPath(programFolder);
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("/platforms"));
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("/imageformats"));
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("/sqldrivers"));
    Log("Program folder %s", programFolder.toUtf8().constData());
    // The motion library loads its sets now; what it skipped or refused goes to the log.
    Log("Motion libraries %d", GetNumberOfKinvale());
    for (const std::string& message : Platform::Kinvale::LoadMessages()) {
        Log("%s", message.c_str());
    }
    Log("Bracket libraries %d", GetNumberOfLibrary());
    for (const std::string& message : Platform::Solvend::LoadMessages()) {
        Log("%s", message.c_str());
    }

    QApplication app(argc, argv);
    Log("Library paths %s", QCoreApplication::libraryPaths().join(QLatin1Char(',')).toUtf8().constData());
    if (hooks != nullptr && hooks->applicationBuilt) {
        hooks->applicationBuilt(app);
    }

    InitResources();
    Geometry::SetInformationHandler(
        [](const QString& title, const QString& text) { QMessageBox::information(nullptr, title, text); });
    Updater updater;
    SingleInstanceGuard guard;

    QFile sheet(MainWindow::StyleSheetForSkin(settings->Layout));
    app.setStyleSheet(sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString());

    if (settings->Language == 0) {
        auto* dialog = new LanguageDialog(nullptr);
        dialog->exec();
        delete dialog;
    }
    InstallTranslations(app, *settings);

    SplashScreen splash(QPixmap(QStringLiteral(":/resources/splash.png")));
    splash.showMessage(QLabel::tr("Software initialization. Please wait..."), Qt::AlignBottom | Qt::AlignHCenter,
                       Qt::black);
    splash.show();
    QCoreApplication::processEvents();

    MainWindow window;

    int result = -1;
    if (guard.Create() || !settings->AllowOnly1Copy) {
        QObject::connect(&app, SIGNAL(focusChanged(QWidget*, QWidget*)), &window,
                         SLOT(FocusChangedSlot(QWidget*, QWidget*)));
        ApplyNumberLocale(*settings);
        window.setLocale(QLocale());
        std::wstring startFile;
        std::wstring lowerScan; // after an upper jaw's scan, the lower one's
        if (MainWindow::IsRunningFromCD()) {
            startFile = MainWindow::GetCDStudyPath();
        } else {
            startFile = command.file.toStdWString();
            lowerScan = command.lowerScan.toStdWString();
        }
        // Read while the window is shown; opened (and waited for) below.
        window.ReadAheadFileFromCommandLine(startFile);
        window.FitIntoScreen();
        window.showMaximized();
        window.FitIntoScreen();
        splash.finish(&window);
        if (hooks != nullptr && hooks->windowShown) {
            hooks->windowShown(window);
        }
        if (!startFile.empty() || !lowerScan.empty()) {
            window.OpenFileFromCommandLine(startFile, lowerScan);
        }
        Log("args");
        // Closed while the start file was opened, before the main loop ran:
        // its quit went nowhere, and a loop without a window would never end.
        result = window.isVisible() ? app.exec() : 0;
        settings->Save();
    } else {
        splash.close();
        QMessageBox::critical(&window, QString::fromStdWString(Settings::GetApplicationName()),
                              QLabel::tr("Application is already running!"), QMessageBox::Ok);
    }
    Utils::KeepGraphicsDriversLoaded();
    return result;
}

} // namespace App
} // namespace Vreo
