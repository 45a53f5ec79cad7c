// The seed corpus of the study_reader fuzz target is the list of fixtures in
// studyreaderfixtures.h. Run with MIROVA_WRITE_STUDY_READER_CORPUS=<folder> to write it
// (fuzz/corpus/study_reader/); otherwise the files in the repository are compared with
// the list, so that the two cannot drift apart.
#include "framingvalidator.h"
#include "studyfiletest.h"
#include "studyreaderfixtures.h"
#include "support/logcapture.h"
#include "support/sourcedir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

const std::string kCorpus = TestSupport::SourcePath("/fuzz/corpus/study_reader/");

TEST(StudyReaderCorpus, FixturesFrameAsTheyShould)
{
    std::set<std::string> names;
    for (const StudyTest::CorpusFile& file : StudyTest::StudyReaderCorpus()) {
        SCOPED_TRACE(file.name);
        EXPECT_TRUE(names.insert(file.name).second) << "name used twice";
        const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(file.bytes);
        EXPECT_EQ(report.ok, file.framed) << report.error;
    }
}

TEST(StudyReaderCorpus, TheRepositoryHoldsTheFixtures)
{
    const char* out = std::getenv("MIROVA_WRITE_STUDY_READER_CORPUS");
    for (const StudyTest::CorpusFile& file : StudyTest::StudyReaderCorpus()) {
        SCOPED_TRACE(file.name);
        if (out != nullptr) {
            std::ofstream stream(std::string(out) + "/" + file.name, std::ios::binary | std::ios::trunc);
            stream.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
            ASSERT_TRUE(stream.good());
            continue;
        }
        const std::string stored = StudyTest::ReadWholeFile(kCorpus + file.name);
        EXPECT_EQ(stored, file.bytes) << "fuzz/corpus/study_reader/" << file.name
                                      << " differs: write the corpus again (see the top of this file)";
        // The validator walked what the corpus holds, too.
        EXPECT_EQ(StudyTest::ValidateStudyFraming(stored).ok, file.framed);
    }
}

// Each seed reads as its fixture says: the written forms to their end without a read
// error, so that a reader that grows past its seed is seen here and not only by the fuzzer.
class StudyReaderSeedTest : public StudyTest::StudyFileTest
{
protected:
    TestSupport::LogCapture m_log;
};

TEST_F(StudyReaderSeedTest, EverySeedReadsAsItsFixtureSays)
{
    for (const StudyTest::CorpusFile& file : StudyTest::StudyReaderCorpus()) {
        SCOPED_TRACE(file.name);
        m_log.Clear();
        const std::string stored = StudyTest::ReadWholeFile(kCorpus + file.name);
        ASSERT_FALSE(stored.empty());
        const bool loads = file.read != StudyTest::SeedRead::Refused;
        std::unique_ptr<Vreo::Studies::Study> study = Load(stored, loads);
        if (!loads) {
            continue;
        }
        EXPECT_EQ(file.read == StudyTest::SeedRead::Cut, study->cutStudyFileRead);
        if (file.read == StudyTest::SeedRead::Whole) {
            for (const QString& message : m_log.Messages()) {
                EXPECT_FALSE(message.contains(QStringLiteral("error"), Qt::CaseInsensitive))
                    << message.toStdString();
            }
        }
    }
}

} // namespace
