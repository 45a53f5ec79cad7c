// Printing the medical card of a model: the file name from the study file,
// the card writer's answer, and what is opened or shown.
#include "geometry/geometry.h"

#include "geometry/userprompts.h"
#include "meshprocessing/geometryjobgeneraterusiancard.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vreo::Geometry::GeometryJobGenerateRusianCard;
using Vreo::Geometry::GetUserPrompts;
using Vreo::Studies::Study;

namespace {

class CardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetUserPrompts().openFile = [this](const std::wstring& path) { opened.push_back(path); };
        GetUserPrompts().showError = [this](const std::wstring&, const std::wstring& text) { errors.push_back(text); };
    }
    void TearDown() override
    {
        GetUserPrompts().openFile = nullptr;
        GetUserPrompts().showError = nullptr;
        GeometryJobGenerateRusianCard::SetWriter(nullptr);
    }

    // A writer that records the file and answers ok.
    void InstallWriter(bool ok)
    {
        GeometryJobGenerateRusianCard::SetWriter(
            [this, ok](const std::wstring& file, const Vreo::RusianCard::RusianCardData* card,
                       const Vreo::Studies::PersonalInformation*) {
                written.push_back(file);
                EXPECT_NE(card, nullptr);
                return ok;
            });
    }

    std::vector<std::wstring> opened;
    std::vector<std::wstring> errors;
    std::vector<std::wstring> written;
};

TEST_F(CardTest, TheCardNameDropsFourCharactersOfTheStudyFile)
{
    struct Case
    {
        std::wstring studyFile;
        std::wstring card;
    };
    const Case cases[] = {
        {L"/data/smith.qzt", L"/data/smith_card.pdf"},
        {L"/data/smith.study", L"/data/smith.s_card.pdf"},
    };
    InstallWriter(true);
    for (const Case& c : cases) {
        Study study(true);
        study.SetStudyFile(c.studyFile, nullptr);
        written.clear();
        opened.clear();
        EXPECT_TRUE(study.GetCurrentGeometry()->GenerateRusianCard(&study));
        EXPECT_EQ(written, std::vector<std::wstring>{c.card});
        EXPECT_EQ(opened, std::vector<std::wstring>{c.card});
    }
}

TEST_F(CardTest, NothingIsOpenedWhenTheCardCannotBeMadeOrWritten)
{
    Study study(true);
    study.SetStudyFile(L"/data/smith.qzt", nullptr);

    // No card writer: no job.
    EXPECT_FALSE(study.GetCurrentGeometry()->GenerateRusianCard(&study));
    EXPECT_TRUE(errors.empty());

    // The writer fails: an error, nothing opened.
    InstallWriter(false);
    EXPECT_FALSE(study.GetCurrentGeometry()->GenerateRusianCard(&study));
    EXPECT_EQ(written.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);

    // No study file: refused before anything is written.
    InstallWriter(true);
    written.clear();
    Study unsaved(true);
    EXPECT_FALSE(unsaved.GetCurrentGeometry()->GenerateRusianCard(&unsaved));
    EXPECT_FALSE(unsaved.GetCurrentGeometry()->GenerateRusianCard(nullptr));
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(opened.empty());
}

} // namespace
