// Test main: GoogleTest with a Qt application object, so that code which needs
// one (translations, event loops, OpenGL contexts) runs as in the program.
#include <gtest/gtest.h>

#ifdef MIROVA_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include "utils/graphicsdrivers.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef MIROVA_TEST_GUI
    Vreo::Utils::KeepGraphicsDriversLoaded();
#endif
    return result;
}
