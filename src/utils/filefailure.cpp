#include "utils/filefailure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

namespace Vreo {
namespace Utils {
namespace FileFailure {

namespace {

struct Noted
{
    Cause cause;
    QString systemText;
};

std::mutex g_mutex;
std::optional<Noted> g_noted;

QString Describe(const Noted& noted)
{
    switch (noted.cause) {
    case Cause::NotFound:
        return QCoreApplication::translate("Vreo::Utils::FileFailure", "The file does not exist.");
    case Cause::Empty:
        return QCoreApplication::translate("Vreo::Utils::FileFailure", "The file is empty.");
    case Cause::Truncated:
        return QCoreApplication::translate("Vreo::Utils::FileFailure",
                                           "The file is cut short: it is smaller than its header says.");
    case Cause::Damaged:
        return QCoreApplication::translate("Vreo::Utils::FileFailure", "The file is damaged and cannot be read.");
    case Cause::NotAModelFile:
        return QCoreApplication::translate("Vreo::Utils::FileFailure", "The file is not a model or study file.");
    case Cause::UnknownType:
        return QCoreApplication::translate("Vreo::Utils::FileFailure",
                                           "The file type is not known: STL, OBJ, PLY and VRML files can be read.");
    case Cause::OutOfMemory:
        return QCoreApplication::translate("Vreo::Utils::FileFailure", "There is not enough memory to read the file.");
    case Cause::DiskFull:
        return QCoreApplication::translate("Vreo::Utils::FileFailure", "There is no space left on the disk.");
    case Cause::NoPermission:
        return QCoreApplication::translate("Vreo::Utils::FileFailure",
                                           "There is no permission to write in this folder or file.");
    case Cause::System:
        break;
    }
    return QCoreApplication::translate("Vreo::Utils::FileFailure", "The system reported: %1").arg(noted.systemText);
}

} // namespace

void Note(Cause cause, const QString& systemText)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_noted)
        g_noted = Noted{cause, systemText};
}

void NoteError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        Note(Cause::DiskFull);
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        Note(Cause::NoPermission);
        break;
    case ENOENT:
        Note(Cause::NotFound);
        break;
    default:
        Note(Cause::System, QString::fromLocal8Bit(std::strerror(error)));
        break;
    }
}

void Clear()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_noted.reset();
}

QString Take()
{
    std::optional<Noted> noted;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        noted.swap(g_noted);
    }
    return noted ? Describe(*noted) : QString();
}

} // namespace FileFailure
} // namespace Utils
} // namespace Vreo
