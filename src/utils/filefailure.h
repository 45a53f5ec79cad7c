// Why the last read or write of a file failed, for the message that reports it:
// the readers and writers note the cause where they give up, the window takes it
// when it tells the user. The first note since the last take is kept, since the
// innermost reader knows best; one file operation runs at a time.
#pragma once

#include <QString>

namespace Vreo {
namespace Utils {
namespace FileFailure {

enum class Cause {
    NotFound,
    Empty,
    Truncated, // shorter than its own header says
    Damaged, // its content cannot be read
    NotAModelFile,
    UnknownType,
    OutOfMemory,
    DiskFull,
    NoPermission,
    System, // another error of the system, with its text
};

void Note(Cause cause, const QString& systemText = QString());
// The cause of a failed system call by its error number.
void NoteError(int error);
void Clear();
// The noted cause in the user's language, then forgotten; empty when none was noted.
QString Take();

} // namespace FileFailure
} // namespace Utils
} // namespace Vreo
