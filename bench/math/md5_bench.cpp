// MD5 throughput on 40 MB (40,000,000 bytes) of random data: one Update over the whole
// buffer, Updates of 4 KiB pieces (as a file reader feeds it), and for comparison the
// system's md5sum on the same bytes in a temporary file (process start included; the
// file is in the page cache after the first run). Real time throughout, since md5sum
// runs in a child process.
// Median of several runs: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "math/md5.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using Vreo::Math::MD5;

namespace {

constexpr size_t kBytes = 40 * 1000 * 1000;

const std::vector<unsigned char>& Data()
{
    static const std::vector<unsigned char> data = [] {
        std::vector<unsigned char> bytes(kBytes);
        std::mt19937_64 rng(2020);
        for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            const uint64_t v = rng();
            for (int k = 0; k < 8; ++k) {
                bytes[i + k] = static_cast<unsigned char>(v >> (8 * k));
            }
        }
        return bytes;
    }();
    return data;
}

std::string HexOf(MD5& md5)
{
    unsigned char digest[16];
    md5.Finalize(digest);
    std::string hex;
    char pair[3];
    for (const unsigned char b : digest) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    return hex;
}

// The data written once to a temporary file, removed at exit.
struct DataFile
{
    std::string path;
    DataFile()
    {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/md5bench.XXXXXX";
        const int fd = mkstemp(&pattern[0]);
        if (fd < 0) {
            return;
        }
        const std::vector<unsigned char>& data = Data();
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = write(fd, data.data() + done, data.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        close(fd);
        if (done == data.size()) {
            path = pattern;
        } else {
            unlink(pattern.c_str());
        }
    }
    ~DataFile()
    {
        if (!path.empty()) {
            unlink(path.c_str());
        }
    }
};

void BM_MD5Update(benchmark::State& state)
{
    const std::vector<unsigned char>& data = Data();
    for (auto _ : state) {
        MD5 md5;
        md5.Update(data.data(), data.size());
        unsigned char digest[16];
        md5.Finalize(digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_MD5Update4KiBPieces(benchmark::State& state)
{
    const std::vector<unsigned char>& data = Data();
    for (auto _ : state) {
        MD5 md5;
        for (size_t at = 0; at < data.size(); at += 4096) {
            md5.Update(data.data() + at, std::min<size_t>(4096, data.size() - at));
        }
        unsigned char digest[16];
        md5.Finalize(digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_Md5sum(benchmark::State& state)
{
    static const DataFile file;
    if (file.path.empty()) {
        state.SkipWithError("cannot write the temporary file");
        return;
    }
    MD5 ours;
    ours.Update(Data().data(), Data().size());
    const std::string expected = HexOf(ours);
    const std::string command = "md5sum '" + file.path + "'";
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            state.SkipWithError("cannot start md5sum");
            return;
        }
        char line[256] = {};
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        const int status = pclose(pipe);
        if (!read || status != 0 || std::string(line).compare(0, 32, expected) != 0) {
            state.SkipWithError("md5sum failed or disagrees with MD5");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Data().size()));
}

} // namespace

BENCHMARK(BM_MD5Update)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MD5Update4KiBPieces)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Md5sum)->Unit(benchmark::kMillisecond)->UseRealTime();
