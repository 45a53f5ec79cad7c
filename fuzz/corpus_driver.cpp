// Runs files through a fuzz target's entry function, as libFuzzer would run them one by
// one: every file named, and every regular file of every folder named. Fails when there
// is none, so that a lost corpus does not pass unnoticed.
//
// The run has 512 MB of address space, and a request that does not fit fails it (as
// libFuzzer's memory limit does): a reader must not make room for more than its file
// can hold. Not under the sanitizers, whose shadow memory takes far more.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MIROVA_CORPUS_UNLIMITED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define MIROVA_CORPUS_UNLIMITED 1
#endif
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

#ifndef MIROVA_CORPUS_UNLIMITED
constexpr rlim_t kMemoryLimitMb = 512;

[[noreturn]] void OutOfMemory()
{
    std::fprintf(stderr, "out-of-memory: a request beyond the %d MB limit\n", static_cast<int>(kMemoryLimitMb));
    std::fflush(stderr);
    std::abort();
}
#endif

void LimitMemory()
{
#ifndef MIROVA_CORPUS_UNLIMITED
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = std::min<rlim_t>(kMemoryLimitMb << 20, limit.rlim_max);
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
        std::perror("setrlimit");
    }
    std::set_new_handler(OutOfMemory);
#endif
}

} // namespace

int main(int argc, char** argv)
{
    LimitMemory();
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path path(argv[i]);
        if (fs::is_directory(path)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else if (fs::is_regular_file(path)) {
            files.push_back(path);
        } else {
            std::fprintf(stderr, "not found: %s\n", argv[i]);
            return 1;
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no input files\n");
        return 1;
    }
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("%s (%zu bytes)\n", file.filename().string().c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs run\n", files.size());
    return 0;
}
