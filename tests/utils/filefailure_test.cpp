// The cause of a failed file operation: the first note since the last take is
// the one told, a take forgets it, and the system's error numbers map to the
// causes a user reads.

#include "utils/filefailure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace Vreo::Utils;

TEST(FileFailureTest, TheFirstNoteIsToldOnceAndAClearForgetsIt)
{
    FileFailure::Clear();
    EXPECT_TRUE(FileFailure::Take().isEmpty());
    FileFailure::Note(FileFailure::Cause::Truncated);
    FileFailure::Note(FileFailure::Cause::Damaged); // an outer reader's guess
    EXPECT_EQ(FileFailure::Take(), QStringLiteral("The file is cut short: it is smaller than its header says."));
    EXPECT_TRUE(FileFailure::Take().isEmpty());
    FileFailure::Note(FileFailure::Cause::Empty);
    FileFailure::Clear();
    EXPECT_TRUE(FileFailure::Take().isEmpty());
}

TEST(FileFailureTest, ErrorNumbersNameTheirCause)
{
    const struct
    {
        int error;
        QString text;
    } cases[] = {
        {ENOSPC, QStringLiteral("There is no space left on the disk.")},
        {EDQUOT, QStringLiteral("There is no space left on the disk.")},
        {EACCES, QStringLiteral("There is no permission to write in this folder or file.")},
        {EROFS, QStringLiteral("There is no permission to write in this folder or file.")},
        {ENOENT, QStringLiteral("The file does not exist.")},
        {EIO, QStringLiteral("The system reported: ") + QString::fromLocal8Bit(std::strerror(EIO))},
    };
    for (const auto& c : cases) {
        FileFailure::Clear();
        FileFailure::NoteError(c.error);
        EXPECT_EQ(FileFailure::Take(), c.text) << c.error;
    }
}
