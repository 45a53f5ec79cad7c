// Printing the medical card of a model: the file name from the study file,
// and what is opened or shown.
#include "geometry/geometry.h"

#include "geometry/userprompts.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

using Vreo::Geometry::GetUserPrompts;
using Vreo::Studies::Study;

namespace {

// Replaces the shared prompts with recorders, so a test can see which file would be opened and
// which error shown without any window appearing.
class CardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        GetUserPrompts().openFile = [this](const std::wstring& path) { opened.push_back(path); };
        GetUserPrompts().showError = [this](const std::wstring&, const std::wstring& text) { errors.push_back(text); };
    }
    // The recorders capture this fixture, and the prompts outlive it. Left in place, they would
    // write into a destroyed object on the next call.
    void TearDown() override
    {
        GetUserPrompts().openFile = nullptr;
        GetUserPrompts().showError = nullptr;
    }
    std::wstring Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)).toStdWString(); }

    QTemporaryDir m_dir;
    std::vector<std::wstring> opened;
    std::vector<std::wstring> errors;
};

TEST_F(CardTest, TheCardNameDropsFourCharactersOfTheStudyFile)
{
    struct Case
    {
        const char* studyFile;
        const char* card;
    };
    // The cut is by character count, not at the dot: "smith.qzt" loses ".qzt", but "smith.study"
    // loses "tudy" and keeps ".s".
    const Case cases[] = {
        {"smith.qzt", "smith_card.pdf"},
        {"smith.study", "smith.s_card.pdf"},
    };
    for (const Case& c : cases) {
        Study study(true);
        study.SetStudyFile(Path(c.studyFile), nullptr);
        // Without this the second case would still hold the first card's path and fail the
        // comparison with a single entry.
        opened.clear();
        EXPECT_TRUE(study.GetCurrentGeometry()->GenerateRusianCard(&study));
        EXPECT_EQ(opened, std::vector<std::wstring>{Path(c.card)});
        EXPECT_TRUE(QFileInfo(QString::fromStdWString(Path(c.card))).size() > 0);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CardTest, NothingIsOpenedWhenTheCardCannotBeWritten)
{
    // The folder of the study file is gone: an error, nothing opened.
    Study study(true);
    // The subfolder is never created in the temporary folder, so the path is well formed but the
    // card cannot be written there.
    study.SetStudyFile(Path("gone/smith.qzt"), nullptr);
    EXPECT_FALSE(study.GetCurrentGeometry()->GenerateRusianCard(&study));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(opened.empty());

    // No study file: refused before anything is written.
    Study unsaved(true);
    EXPECT_FALSE(unsaved.GetCurrentGeometry()->GenerateRusianCard(&unsaved));
    // A null study is refused with false in the same way as a study without a file.
    EXPECT_FALSE(unsaved.GetCurrentGeometry()->GenerateRusianCard(nullptr));
    EXPECT_TRUE(opened.empty());
}

} // namespace
