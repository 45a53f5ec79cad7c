// A companion file is read only as far as its bound, also when the system
// reports a smaller size than the file gives (a file that grows, one of /proc).
#include "utils/companionfile.h"

#include "support/companionfixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using Vreo::Utils::CompanionFile;

TEST(CompanionFile, ReadsWithinItsBoundAndSaysWhyNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(TestSupport::WriteBytes(dir.filePath("three.txt"), "one\r\ntwo\n\nthree"));
    const struct
    {
        const char* name;
        std::wstring path;
        int64_t bound;
        bool whole; // ReadAll, else ReadLine with lines of at most 5 bytes
        std::vector<std::string> lines;
        std::string reason;
    } cases[] = {
        {"lines", dir.filePath("three.txt").toStdWString(), 16, false, {"one", "two", "", "three"}, ""},
        {"whole", dir.filePath("three.txt").toStdWString(), 16, true, {"one\r\ntwo\n\nthree"}, ""},
        {"one byte too many", dir.filePath("three.txt").toStdWString(), 14, true, {}, "too big (15 bytes, at most 14)"},
        {"missing", dir.filePath("none.txt").toStdWString(), 16, true, {}, "not found"},
        {"a folder", dir.path().toStdWString(), 16, true, {}, "not a regular file"},
        // The system says 0 bytes; the file gives more.
        {"whole, /proc", L"/proc/self/maps", 64, true, {}, "too big (more than 64 bytes)"},
        {"lines, /proc", L"/proc/self/cmdline", 3, false, {}, "too big (more than 3 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompanionFile file(c.path, c.bound);
        std::vector<std::string> read;
        if (file.Open()) {
            if (c.whole) {
                QByteArray bytes;
                if (file.ReadAll(bytes)) {
                    read.push_back(bytes.toStdString());
                }
            } else {
                std::string line;
                while (file.ReadLine(line, 5)) {
                    read.push_back(line);
                }
            }
        }
        EXPECT_EQ(file.Reason(), c.reason);
        EXPECT_EQ(file.Failed(), !c.reason.empty());
        if (c.reason.empty()) {
            EXPECT_EQ(read, c.lines);
        }
    }
    CompanionFile longLine(dir.filePath("three.txt").toStdWString(), 16);
    ASSERT_TRUE(longLine.Open());
    std::string line;
    ASSERT_TRUE(longLine.ReadLine(line, 4));
    ASSERT_TRUE(longLine.ReadLine(line, 4));
    ASSERT_TRUE(longLine.ReadLine(line, 4));
    EXPECT_FALSE(longLine.ReadLine(line, 4));
    EXPECT_EQ(longLine.Warning("Can't read"),
              "Can't read " + dir.filePath("three.txt").toStdString() + ": line 4 longer than 4 bytes");
}

} // namespace
