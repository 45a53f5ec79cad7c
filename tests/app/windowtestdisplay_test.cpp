// The screens of the window tests: every case of the folder's GL program runs on an X
// server started for it alone, where no other test's window takes its input focus and
// no other test's clients crowd the server it connects to.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

namespace {

TEST(WindowTestDisplay, EachCaseRunsOnAnXServerOfItsOwn)
{
    EXPECT_EQ(qgetenv("MIROVA_OWN_DISPLAY").toStdString(), "1")
        << "the case shares the X server " << qgetenv("DISPLAY").toStdString() << " with the other tests of the run";
    EXPECT_FALSE(qgetenv("DISPLAY").isEmpty());
}

} // namespace
