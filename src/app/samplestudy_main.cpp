// mirova_samplestudy FILE [TRIANGLES]: writes the sample study (two arches of
// TRIANGLES triangles each, 300000 by default) to FILE.
// mirova_samplestudy --open-scan FOLDER [TRIANGLES]: writes the arches as an
// open intraoral scan, maxilla.stl and mandible.stl, into FOLDER (made when missing).
// --help prints the forms; an unknown option or a wrong count is refused (exit 2).
#include "app/samplestudy/samplestudy.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// Converts to the local 8-bit encoding for the console. The temporary byte array lives until the
// end of the full expression, so the pointer handed to fputs stays valid. The flush puts the text
// out before the process goes on or ends.
void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Returns the exit code, so main can report and leave in one statement. 2 marks a command line
// that was not accepted; 1 is kept for work that was started and failed.
int Refuse(const QString& error)
{
    Print(
        stderr,
        QStringLiteral("mirova_samplestudy: %1\nTry 'mirova_samplestudy --help' for the forms it takes.\n").arg(error));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mirova_samplestudy"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the sample study: an upper and a lower arch of TRIANGLES triangles each.\n"
        "\n"
        "Forms:\n"
        "  mirova_samplestudy FILE [TRIANGLES]                 writes the study to FILE (.qzt)\n"
        "  mirova_samplestudy --open-scan FOLDER [TRIANGLES]   writes the arches as an open scan,\n"
        "                                                      maxilla.stl and mandible.stl, into FOLDER\n"
        "A FILE whose name begins with '-' follows '--'."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Prints this help and ends."));
    const QCommandLineOption scan(
        QStringLiteral("open-scan"),
        QStringLiteral("Writes maxilla.stl and mandible.stl into the folder instead of a study."),
        QStringLiteral("FOLDER"));
    parser.addOptions({help, scan});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The study file to write (not with --open-scan)."),
                                 QStringLiteral("[FILE]"));
    parser.addPositionalArgument(QStringLiteral("triangles"),
                                 QStringLiteral("Triangles of each arch (300000 when not given)."),
                                 QStringLiteral("[TRIANGLES]"));

    // parse() only reports an error, where process() would print and end the program itself; this
    // way the message and exit code 2 come from Refuse. As it runs before the help check, an
    // unknown option given along with --help is still refused.
    if (!parser.parse(QCoreApplication::arguments())) {
        return Refuse(parser.errorText());
    }
    // Checked ahead of the positional arguments, so --help alone does not fail for want of a file.
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    const bool toScan = parser.isSet(scan);
    // Both forms leave just the optional count in this list. In "--open-scan out 5000" the folder
    // is the option's value and the list is {5000}; in "a.qzt 5000" takeFirst() removes the file
    // and leaves the same.
    QStringList arguments = parser.positionalArguments();
    QString target;
    if (toScan) {
        target = parser.value(scan);
        // A missing value is already a parse error; this catches one given as an empty text, as in
        // "--open-scan=".
        if (target.isEmpty()) {
            return Refuse(QStringLiteral("--open-scan needs the folder to write into"));
        }
    } else {
        if (arguments.isEmpty()) {
            return Refuse(QStringLiteral("no file to write the study to"));
        }
        target = arguments.takeFirst();
    }
    if (arguments.size() > 1) {
        return Refuse(QStringLiteral("too many arguments: \"%1\"").arg(arguments.mid(1).join(QLatin1Char(' '))));
    }
    unsigned long triangles = 300000ul;
    if (!arguments.isEmpty()) {
        bool number = false;
        // toULong clears the flag for text that is no number or does not fit. Where unsigned long
        // has 64 bits, 4294967296 still converts, hence the limit below, which keeps the later
        // casts to uint32_t lossless.
        triangles = arguments.first().toULong(&number);
        if (!number || triangles == 0 || triangles > std::numeric_limits<uint32_t>::max()) {
            return Refuse(
                QStringLiteral("the triangle count \"%1\" is not a positive whole number").arg(arguments.first()));
        }
    }
    // mkpath also succeeds when the folder is already there. It is called for a scan only; no
    // folder is made for a study file.
    if (toScan && !QDir().mkpath(target)) {
        Print(stderr, QStringLiteral("mirova_samplestudy: could not make the folder %1\n").arg(target));
        return 1;
    }
    const std::wstring path = target.toStdWString();
    const bool written = toScan ? Vreo::App::WriteSampleScan(path, static_cast<uint32_t>(triangles))
                                : Vreo::App::WriteSampleStudy(path, static_cast<uint32_t>(triangles));
    if (!written) {
        Print(stderr, QStringLiteral("mirova_samplestudy: could not write %1\n").arg(target));
        return 1;
    }
    return 0;
}
