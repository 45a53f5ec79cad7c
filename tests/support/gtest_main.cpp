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

#if defined(MIROVA_TEST_GUI) && defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

// Mesa unloads its DRI driver when the application closes the display; the
// blocks that the driver's globals still point at then look leaked to the
// leak checker, with no frame left to name them. Keeping every loaded driver
// in memory leaves them reachable.
int PinDriver(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "/dri/") != nullptr)
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

void KeepGraphicsDriversLoaded()
{
    dl_iterate_phdr(&PinDriver, nullptr);
}

} // namespace
#else
namespace {
void KeepGraphicsDriversLoaded() {}
} // namespace
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    KeepGraphicsDriversLoaded();
    return result;
}
