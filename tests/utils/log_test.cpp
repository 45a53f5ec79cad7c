#include "utils/log.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <string>

using Vreo::Log;
using Vreo::LogFilePrefix;

namespace {

QString TodaysFile(const QString& prefix)
{
    return prefix + QDate::currentDate().toString("yyyyMMdd") + ".log";
}

QList<QByteArray> ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Stamp, blank, hh:mm:ss, blank, message.
const QRegularExpression kLine("^Mirova version 1\\.0\\.10_2020 ([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d (.*)$");

QString MessageOf(const QByteArray& line)
{
    const QRegularExpressionMatch match = kLine.match(QString::fromUtf8(line));
    EXPECT_TRUE(match.hasMatch()) << line.toStdString();
    return match.captured(2);
}

} // namespace

TEST(Log, BeforeStartUpWritesLogAndDateInWorkingFolder)
{
    ASSERT_EQ(LogFilePrefix, L"Log");
    Log("first %d", 1);
    Log("second %s", "line");
    const QList<QByteArray> lines = ReadLines(TodaysFile(QDir::currentPath() + "/Log"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(MessageOf(lines[0]), "first 1");
    EXPECT_EQ(MessageOf(lines[1]), "second line");
}

TEST(Log, MessageIsNeverUsedAsAFormatTwice)
{
    LogFilePrefix = (QDir::currentPath() + "/logs-").toStdWString();
    Log("progress %d%%", 100);
    Log("file '%s'", "scan%d%s%n.stl");
    Log("wide '%ls'", L"model%x");
    const QList<QByteArray> lines = ReadLines(TodaysFile(QDir::currentPath() + "/logs-"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(MessageOf(lines[0]), "progress 100%");
    EXPECT_EQ(MessageOf(lines[1]), "file 'scan%d%s%n.stl'");
    EXPECT_EQ(MessageOf(lines[2]), "wide 'model%x'");
}

TEST(Log, LongMessagesAreCutAt1024Characters)
{
    LogFilePrefix = (QDir::currentPath() + "/long").toStdWString();
    const std::string longText(2000, 'x');
    Log("%s", longText.c_str());
    Log("%s", std::string(1024, 'y').c_str());
    const QList<QByteArray> lines = ReadLines(TodaysFile(QDir::currentPath() + "/long"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(MessageOf(lines[0]), QString(1024, 'x'));
    EXPECT_EQ(MessageOf(lines[1]), QString(1024, 'y'));
}

TEST(Log, MultiLineMessageCarriesOneStamp)
{
    LogFilePrefix = (QDir::currentPath() + "/multi").toStdWString();
    Log("one\ntwo");
    const QList<QByteArray> lines = ReadLines(TodaysFile(QDir::currentPath() + "/multi"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(MessageOf(lines[0]), "one");
    EXPECT_EQ(lines[1], QByteArray("two"));
}

TEST(Log, UnwritableFolderDoesNotDisturbTheCaller)
{
    const QString blocker = QDir::currentPath() + "/not-a-folder";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A prefix below a plain file can never be opened, even by root.
    const std::wstring prefixes[] = {(blocker + "/logs/Mirova").toStdWString(), L"/proc/no/such/Mirova"};
    for (const std::wstring& prefix : prefixes) {
        LogFilePrefix = prefix;
        Log("lost %s %d", "message", 3);
        Log(nullptr);
    }
    EXPECT_FALSE(QFile::exists(TodaysFile(blocker + "/logs/Mirova")));
    SUCCEED() << "the calls returned";
}

TEST(Log, AFileRemovedMovedOrReplacedBetweenMessagesDoesNotTakeTheNextOne)
{
    enum class Change { Removed, Moved, Replaced };
    const struct
    {
        const char* name;
        Change change;
    } cases[] = {{"removed", Change::Removed}, {"moved", Change::Moved}, {"replaced", Change::Replaced}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QDir::currentPath() + "/changed-" + c.name + "-";
        const QString path = TodaysFile(prefix);
        const QString moved = path + ".old";
        QFile::remove(path);
        QFile::remove(moved);
        LogFilePrefix = prefix.toStdWString();
        Log("before");
        ASSERT_EQ(ReadLines(path).size(), 1);
        switch (c.change) {
        case Change::Removed:
            ASSERT_TRUE(QFile::remove(path));
            break;
        case Change::Moved:
            ASSERT_TRUE(QFile::rename(path, moved));
            break;
        case Change::Replaced: {
            ASSERT_TRUE(QFile::rename(path, moved));
            QFile fresh(path);
            ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
            fresh.write("kept\n");
            fresh.close();
            break;
        }
        }
        Log("after");
        const QList<QByteArray> lines = ReadLines(path);
        const int first = c.change == Change::Replaced ? 1 : 0;
        ASSERT_EQ(lines.size(), first + 1);
        if (c.change == Change::Replaced) {
            EXPECT_EQ(lines[0], QByteArray("kept"));
        }
        EXPECT_EQ(MessageOf(lines[first]), "after");
        if (c.change != Change::Removed) {
            const QList<QByteArray> old = ReadLines(moved);
            ASSERT_EQ(old.size(), 1);
            EXPECT_EQ(MessageOf(old[0]), "before");
        }
    }
}
