// The harness promise: each test process has its own empty HOME and working folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

TEST(Isolation, HomeAndWorkingFolderAreTemporaryAndEmpty)
{
    const QByteArray root = qgetenv("MIROVA_TEST_ROOT");
    ASSERT_FALSE(root.isEmpty()) << "test not started through isolate.sh";
    EXPECT_EQ(QDir::homePath(), QString::fromLocal8Bit(root) + "/home");
    EXPECT_EQ(QDir::currentPath(), QString::fromLocal8Bit(root) + "/work");
    EXPECT_TRUE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // The other test of this file creates this folder in its own HOME.
    EXPECT_FALSE(QDir::home().exists("Documents/Mirova"));
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_TRUE(docs.startsWith(QDir::homePath())) << docs.toStdString();
}

TEST(Isolation, EachProcessGetsItsOwnHome)
{
    // A file left here must not be seen by the first test, which runs in another process.
    QDir home = QDir::home();
    ASSERT_TRUE(home.mkpath("Documents/Mirova"));
    EXPECT_TRUE(QDir(home.filePath("Documents/Mirova")).exists());
}
