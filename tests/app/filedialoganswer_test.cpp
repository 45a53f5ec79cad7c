// The file dialog answer of the window tests: a dialog shown while it waits
// gets the path, one shown after its wait is left to the test that opens it.
#include "filedialoganswer.h"

#include <QDir>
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

INSTANTIATE_TEST_SUITE_P(Waits, FileDialogAnswerTest,
                         ::testing::Values(Case{"OpenedAtOnce", 2000, 0, true},
                                           Case{"OpenedWhileItWaits", 2000, 300, true},
                                           Case{"OpenedAfterItsWait", 100, 400, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
