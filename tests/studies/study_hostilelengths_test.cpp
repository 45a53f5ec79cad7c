// Every fuzz seed of the study and model file readers, with the length of each of its
// chunks in turn raised to 2^31: no reader may make room for more than the file holds, so
// the largest single allocation stays within a small multiple of the file size.
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "studies/studychunkreader.h"

#include "support/largestallocation.h"
#include "support/logcapture.h"
#include "support/sourcedir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kCorpora = TestSupport::SourcePath("/fuzz/corpus/");

// The bound of the largest allocation for a file of the size: a small multiple of it, and
// room for the fixed buffers of a read (a piece of a string, a zlib window, a default table).
size_t AllowedFor(size_t fileSize)
{
    return 8 * fileSize + (256u << 10);
}

struct Seed
{
    std::string name;
    std::string bytes;
};

std::vector<Seed> SeedsOf(const std::string& corpus)
{
    std::vector<Seed> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpora + corpus)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.push_back({entry.path().filename().string(),
                         std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
    }
    std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.name < b.name; });
    return seeds;
}

// Where the length word of each chunk stands (walked as the readers frame the file).
std::vector<size_t> LengthOffsets(const std::string& bytes)
{
    std::vector<size_t> offsets;
    if (bytes.size() < 4) {
        return offsets;
    }
    std::istringstream in(bytes, std::ios::binary);
    in.seekg(4);
    Vreo::Studies::StudyChunkWalker walker(in, bytes.size(), 4);
    while (walker.Next() == Vreo::Studies::StudyChunkWalker::Step::Chunk && offsets.size() < 200) {
        offsets.push_back(static_cast<size_t>(walker.Position()) - 4);
    }
    return offsets;
}

std::string WithLength(std::string bytes, size_t offset, uint32_t length)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    }
    return bytes;
}

size_t LargestStudyRead(const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    size_t largest = 0;
    {
        Vreo::Studies::Study study(false);
        study.workingModel = study.NewGeometry(true, false);
        largest = TestSupport::LargestAllocationDuring(
            [&] { study.ReadStudyStream(in, bytes.size(), false); });
    }
    Vreo::History::HistoryManager::Instance().Clear();
    return largest;
}

size_t LargestModelRead(const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    size_t largest = 0;
    {
        Vreo::Geometry::Geometry document(nullptr);
        largest = TestSupport::LargestAllocationDuring(
            [&] { document.LoadVREOStream(in, L"seed.q7m", nullptr, false); });
    }
    Vreo::History::HistoryManager::Instance().Clear();
    return largest;
}

// A chunk seed of the study_chunk target inside a study file: the header, a model
// section, the chunk.
std::string AsStudyFile(const std::string& chunk)
{
    std::string file("\x51\x5A\x60\x06", 4);
    const char section[] = "\x72\x18\x00\x00\x0C\x00\x00\x00"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00";
    file.append(section, sizeof section - 1);
    return file + chunk;
}

class HostileLengthsTest : public ::testing::Test
{
protected:
    void TearDown() override { Vreo::History::HistoryManager::Instance().Clear(); }

    // Each seed as it is and with each chunk length raised in turn.
    template <typename Read>
    void CheckCorpus(const std::string& corpus, Read read, bool chunkSeeds = false)
    {
        const std::vector<Seed> seeds = SeedsOf(corpus);
        ASSERT_FALSE(seeds.empty()) << corpus;
        size_t variants = 0;
        for (const Seed& seed : seeds) {
            SCOPED_TRACE(corpus + "/" + seed.name);
            const std::string file = chunkSeeds ? AsStudyFile(seed.bytes) : seed.bytes;
            for (size_t offset : LengthOffsets(file)) {
                SCOPED_TRACE(offset);
                const std::string raised = WithLength(file, offset, 0x80000000u);
                const size_t largest = read(raised);
                EXPECT_LE(largest, AllowedFor(raised.size()));
                ++variants;
            }
        }
        EXPECT_GT(variants, seeds.size() / 2) << "the seeds were not walked";
    }

    TestSupport::LogCapture m_log;
};

TEST_F(HostileLengthsTest, StudyReaderSeeds)
{
    CheckCorpus("study_reader", LargestStudyRead);
}

TEST_F(HostileLengthsTest, StudiesChunksSeeds)
{
    CheckCorpus("studies_chunks", LargestStudyRead);
}

TEST_F(HostileLengthsTest, StudyChunkSeeds)
{
    CheckCorpus("study_chunk", LargestStudyRead, true);
}

TEST_F(HostileLengthsTest, ModelFileSeeds)
{
    CheckCorpus("model_file_reader", LargestModelRead);
}

} // namespace
