// Linked into every test program: a test started by hand, outside isolate.sh,
// still runs in a temporary HOME and working folder of its own, so that tests
// which clear the data folders never reach the user's own files. The folder is
// removed when the process that made it ends.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class OwnHome
{
public:
    OwnHome()
    {
        const char* given = std::getenv("MIROVA_TEST_ROOT");
        if (given != nullptr && *given != '\0')
            return;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/mirova-test.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_root = pattern;
        m_owner = getpid();
        const std::string home = m_root + "/home";
        Set("MIROVA_TEST_ROOT", m_root);
        Set("HOME", home);
        Set("XDG_CONFIG_HOME", home + "/.config");
        Set("XDG_DATA_HOME", home + "/.local/share");
        Set("XDG_CACHE_HOME", home + "/.cache");
        Set("XDG_DOCUMENTS_DIR", home + "/Documents");
        Set("XDG_RUNTIME_DIR", m_root + "/runtime");
        std::error_code error;
        std::filesystem::create_directories(home + "/.config", error);
        std::filesystem::create_directories(m_root + "/work", error);
        std::filesystem::create_directories(m_root + "/runtime", error);
        chmod((m_root + "/runtime").c_str(), 0700);
        if (chdir((m_root + "/work").c_str()) != 0)
            std::abort();
    }

    ~OwnHome()
    {
        if (m_root.empty() || getpid() != m_owner)
            return;
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

private:
    static void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

    std::string m_root;
    pid_t m_owner = 0;
};

const OwnHome g_ownHome;

} // namespace
