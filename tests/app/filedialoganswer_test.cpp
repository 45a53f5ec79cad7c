// The file dialog answer of the window tests: a dialog shown while it waits
// gets the path, one shown after its wait is left to the test that opens it.
#include "filedialoganswer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using FileDialogAnswer::AnswerFileDialog;

struct Case {
    const char* name;
    int waitMs;   // the answer's bound
    int openMs;   // when the dialog opens
    bool answered;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FileDialogAnswerTest : public ::testing::TestWithParam<Case> {};

TEST_P(FileDialogAnswerTest, AnswersOnlyWhileItWaits)
{
    const Case c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath(QStringLiteral("study.qzt"));
    const int timersBefore = qApp->findChildren<QTimer*>().size();
    AnswerFileDialog(path, c.waitMs);
    QTest::qWait(c.openMs);

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    if (c.answered) {
        ASSERT_TRUE(QTest::qWaitFor([&dialog]() { return dialog.result() == QDialog::Accepted; }, 5000));
        ASSERT_EQ(dialog.selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(dialog.selectedFiles().front()).fileName(), QStringLiteral("study.qzt"));
    } else {
        QTest::qWait(300);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(name->text().isEmpty()) << name->text().toStdString();
    }
    // Answered or given up, its timer goes.
    EXPECT_TRUE(QTest::qWaitFor([timersBefore]() { return qApp->findChildren<QTimer*>().size() == timersBefore; },
                                2000));
}

// A save dialog that shows the open study's file selected, and that is not the active
// window when the answer comes (the window system has not made it so yet): the name
// typed is the answer, not the file the dialog had selected.
TEST(FileDialogAnswerTypingTest, ATypedNameReplacesTheSelectedFileWhileAnotherWindowIsActive)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString own = QDir(dir.path()).filePath(QStringLiteral("own.qzt"));
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog(nullptr, QString(), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(own);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, TestSupport::kWindowWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&dialog, &own]() { return dialog.selectedFiles() == QStringList{own}; }, 5000));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, TestSupport::kWindowWaitMs));
    ASSERT_FALSE(dialog.isActiveWindow());

    const QString typed = QDir(dir.path()).filePath(QStringLiteral("typed.qzt"));
    ASSERT_TRUE(FileDialogAnswer::TypeFileName(&dialog, typed));
    EXPECT_TRUE(dialog.isActiveWindow());
    EXPECT_EQ(dialog.selectedFiles().join(QLatin1Char(',')).toStdString(), typed.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Waits, FileDialogAnswerTest,
                         ::testing::Values(Case{"OpenedAtOnce", 2000, 0, true},
                                           Case{"OpenedWhileItWaits", 2000, 300, true},
                                           Case{"OpenedAfterItsWait", 100, 400, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
