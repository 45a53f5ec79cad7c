// Close rewriting an archive whose 20 MB entry was replaced, against its yardstick:
// zlib level-1 compression of the same bytes plus writing them to a file.
#include "utils/archivefile.h"

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using Vreo::Utils::ArchiveFile;

namespace {

constexpr size_t kEntrySize = 20u * 1024 * 1024;

// Text-like content that compresses to about a third, as a catalogue XML does.
const std::vector<uint8_t>& Content(unsigned seed)
{
    // Both buffers are built on first use and then reused, picked by the low bit of seed: 0, 2 and
    // 4 share one text, 1 and 3 the other, so a growing counter alternates between two contents.
    static std::vector<uint8_t> data[2];
    std::vector<uint8_t>& bytes = data[seed & 1];
    if (bytes.empty()) {
        std::mt19937 rng(seed);
        const char* words[] = {"<Implant ", "Diameter=\"", "Length=\"", "\" ", "/>\n", "Name=\"", "Producer=\""};
        while (bytes.size() < kEntrySize) {
            const char* w = words[rng() % 7];
            bytes.insert(bytes.end(), w, w + std::char_traits<char>::length(w));
            const std::string number = std::to_string(rng() % 100000);
            bytes.insert(bytes.end(), number.begin(), number.end());
        }
        // The last word and number may run past the end, so the cut makes the size exactly
        // kEntrySize.
        bytes.resize(kEntrySize);
    }
    return bytes;
}

const std::wstring kPath = L"bench_archive.il";

void BM_CloseRewritesChangedEntry(benchmark::State& state)
{
    {
        ArchiveFile archive;
        archive.OpenForWrite(kPath);
        archive.AddFile(L"Implants.xml", Content(1).data(), kEntrySize, true);
        archive.AddFile(L"small.txt", "abc", 3, false);
        archive.Close();
    }
    unsigned turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ArchiveFile archive;
        archive.OpenForRead(kPath);
        // The stored entry starts as Content(1) and turn starts at 0, so each round puts in bytes
        // that differ from those the last successful Close wrote. Generating them falls in the
        // paused time.
        archive.OverwriteFile(L"Implants.xml", Content(turn++).data(), kEntrySize, true);
        state.ResumeTiming();
        if (!archive.Close())
            state.SkipWithError("Close failed");
    }
    // Counts raw bytes, not packed ones, as the yardstick does, so the two rates compare.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntrySize);
    std::remove("bench_archive.il");
}
BENCHMARK(BM_CloseRewritesChangedEntry)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_YardstickCompressAndWrite(benchmark::State& state)
{
    const std::vector<uint8_t>& raw = Content(0);
    std::vector<uint8_t> packed(compressBound(kEntrySize));
    for (auto _ : state) {
        // compress2 reads the buffer's capacity from size and overwrites it with the packed
        // length, so it is set anew in each round. The capacity comes from compressBound, the
        // worst case, so the output fits.
        uLongf size = packed.size();
        compress2(packed.data(), &size, raw.data(), raw.size(), 1);
        std::ofstream out("bench_yardstick.bin", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(size));
        out.close();
        benchmark::DoNotOptimize(size);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kEntrySize);
    std::remove("bench_yardstick.bin");
}
BENCHMARK(BM_YardstickCompressAndWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
