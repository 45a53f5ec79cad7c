// The study's picture listing: its order, list positions, filters, the
// current model alone and the working model.
#include "studies/picturelistcreator.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Vreo::Images::InternalImage;
using Vreo::Images::PictureListCreator;
using Vreo::Studies::Study;

namespace {

// Fixture whose study holds two models, with two and three pictures. The vector all keeps the same
// raw pointers in creation order, so a test can check a listing by identity and not just by name.
class PictureListing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first row names only two pictures, so its third pointer is null. The loop bound
        // taken from counts keeps that null from reaching fromLatin1.
        const char* names[2][3] = {{"Lateral CEPH", "smile"}, {"front", "ceph left", "Panorama"}};
        const int counts[2] = {2, 3};
        for (int m = 0; m < 2; ++m) {
            auto model = study.NewGeometry(false, false);
            for (int j = 0; j < counts[m]; ++j) {
                auto* picture = new InternalImage(-1);
                picture->state.name = QString::fromLatin1(names[m][j]).toStdWString();
                model->pictures.push_back(picture);
                all.push_back(picture);
            }
            study.AddGeometry(model);
        }
    }

    static std::vector<std::string> Names(const std::vector<InternalImage*>& list)
    {
        std::vector<std::string> names;
        for (const InternalImage* p : list)
            names.push_back(QString::fromStdWString(p->GetName()).toStdString());
        return names;
    }

    Study study{false};
    std::vector<InternalImage*> all;
};

TEST_F(PictureListing, TwoModelsInModelOrder)
{
    const std::vector<InternalImage*> list = PictureListCreator::GetInternalImageList(&study, false, QString(), false);
    ASSERT_EQ(5u, list.size());
    EXPECT_EQ(all, list);
    // Each pair is the model's index, then the picture's index within that model. The third
    // picture listed is {1, 0}, because model 0 ends after two.
    const int positions[5][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(positions[i][0], list[i]->listModelIndex) << i;
        EXPECT_EQ(positions[i][1], list[i]->listIndexInModel) << i;
    }
    EXPECT_EQ(list, PictureListCreator::GetInternalImageList(&study, false, QStringLiteral(""), false));
}

TEST_F(PictureListing, FiltersIgnoreCaseOnlyForAllModels)
{
    EXPECT_EQ((std::vector<std::string>{"Lateral CEPH", "ceph left"}),
              Names(PictureListCreator::GetInternalImageList(&study, false, QStringLiteral("ceph"), false)));
    study.SelectGeometry(0);
    // Limited to the current model, the filter heeds case: "ceph" misses "Lateral CEPH" in model
    // 0, while "CEPH" finds it. Across all models, above, "ceph" matched both spellings.
    EXPECT_TRUE(PictureListCreator::GetInternalImageList(&study, true, QStringLiteral("ceph"), false).empty());
    EXPECT_EQ((std::vector<std::string>{"Lateral CEPH"}),
              Names(PictureListCreator::GetInternalImageList(&study, true, QStringLiteral("CEPH"), false)));
}

TEST_F(PictureListing, TheCurrentModelAlone)
{
    study.SelectGeometry(1);
    const std::vector<InternalImage*> list = PictureListCreator::GetInternalImageList(&study, true, QString(), true);
    EXPECT_EQ((std::vector<std::string>{"front", "ceph left", "Panorama"}), Names(list));
    // Listing one model doesn't renumber it: "Panorama" still reports model 1, its index in the
    // whole study.
    EXPECT_EQ(1, list[2]->listModelIndex);
    EXPECT_EQ(2, list[2]->listIndexInModel);
    // Index 7 lies beyond the two models, and the listing must then be empty, not fall back to
    // model 1's pictures.
    study.SelectGeometry(7);
    EXPECT_TRUE(PictureListCreator::GetInternalImageList(&study, true, QString(), false).empty());
    EXPECT_TRUE(PictureListCreator::GetInternalImageList(nullptr, false, QString(), false).empty());
}

TEST_F(PictureListing, TheWorkingModelComesLast)
{
    auto reading = study.NewGeometry(false, false);
    auto* picture = new InternalImage(-1);
    picture->state.name = L"being read";
    reading->pictures.push_back(picture);
    // The working model is set without AddGeometry, so it is listed only when the last argument is
    // true. Its pictures then get model index 2, one past the added models 0 and 1.
    study.workingModel = reading;
    const std::vector<InternalImage*> list = PictureListCreator::GetInternalImageList(&study, false, QString(), true);
    ASSERT_EQ(6u, list.size());
    EXPECT_EQ(picture, list[5]);
    EXPECT_EQ(2, picture->listModelIndex);
    EXPECT_EQ(0, picture->listIndexInModel);
    EXPECT_EQ(5u, PictureListCreator::GetInternalImageList(&study, false, QString(), false).size());
}

TEST_F(PictureListing, ARemovedPictureShiftsTheLaterIndices)
{
    Vreo::Geometry::Geometry& first = *study.GetModels()[0];
    // The vector holds raw pointers, so erase alone would not free the picture. From here all[1]
    // dangles and must not be read, which is why the check below uses all[2], now second in the
    // list.
    delete first.pictures[1];
    first.pictures.erase(first.pictures.begin() + 1);
    const std::vector<InternalImage*> list = PictureListCreator::GetInternalImageList(&study, false, QString(), false);
    ASSERT_EQ(4u, list.size());
    EXPECT_EQ(all[2], list[1]);
}

} // namespace
