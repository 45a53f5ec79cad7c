#pragma once

#include <QString>

#include <functional>

class QApplication;
class QLockFile;

namespace Vreo {
namespace App {

class MainWindow;

// Points where a host of the program (the test and benchmark hosts) can look
// in; the program itself passes none.
struct StartupHooks
{
    // Right after the application object is built.
    std::function<void(QApplication&)> applicationBuilt;
    // Right after the main window is shown, before the file named at start opens.
    std::function<void(MainWindow&)> windowShown;
};

// The guard against a second running instance of the same user: a lock file
// in the user's runtime (or settings) folder that a crashed process leaves
// stale, so the next start takes it over.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard();
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // True when this process holds the guard now.
    bool Create();
    // Gives the guard up, so that a copy started now may take it.
    void Release();
    // The guard this process holds; null when it holds none.
    static SingleInstanceGuard* Current();
    static QString LockFilePath();

private:
    QLockFile* m_lock;
};

// What the command line asks for: the files to open at start, or an answer
// to print (the help, the version, what is wrong with the line) and the
// status to exit with.
struct CommandLine
{
    // -1: start the program; else the status to exit with after the output.
    int exitCode = -1;
    QString output;
    bool outputIsError = false;
    // A study, model file or upper jaw's scan, and a lower jaw's scan (alone
    // when the file is empty).
    QString file;
    QString lowerScan;
};

// Reads the program's arguments (argv[0] the program).
CommandLine ReadCommandLine(int argc, char** argv);

// The whole program: returns the exit code (the event loop's, or -1 when
// another instance runs and only one is allowed).
int RunApplication(int argc, char** argv, const StartupHooks* hooks = nullptr);

} // namespace App
} // namespace Vreo
