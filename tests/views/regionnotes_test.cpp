// Removing a note region of a model: the note, its faces and the custom view
// panels that showed it go in one undo step, and one Undo brings all back.
#include "geometry/geometry.h"

#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "meshkernels/meshfixtures.h"
#include "studies/customviewlayout.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vreo;
using Components::CustomViewLayout;
using Geometry::MeshFace;

namespace {

// The fixture builds one study with a single cube model, two note regions on its faces and two
// custom view panels showing them. The undo history is a process-wide instance, so it is emptied
// before and after every test.
class RegionNoteRemovalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        History::HistoryManager::Instance().Clear();
        model = std::make_shared<Geometry::Geometry>(&study);
        study.AddGeometry(model);
        auto* object = new Geometry::GeometryObject(model.get(), false);
        object->SetTypeCode(0x100);
        MeshFixtures::FillObject(*object, MeshFixtures::Cube());
        model->objects.push_back(object);
        // Faces 0-3 belong to region 3, face 4 to region 5.
        for (uint32_t f = 0; f < 5; ++f) {
            object->faces[f].flags = static_cast<uint8_t>(object->faces[f].flags | MeshFace::kRegion);
            // Both the flag and the number matter: FacesOf counts a face only when its region bit
            // is set as well, so a number alone would not make it part of the note.
            object->faces[f].region = f < 4 ? 3 : 5;
        }
        model->GetNotes()[3].text = L"Caries";
        model->GetNotes()[5].text = L"Filling";
        // Panel 0 shows note 3 and panel 1 shows note 5, which lets the test tell the panel that
        // must be emptied from the one that must stay.
        study.GetCustomViewLayout().SetNote(0, 3, 0);
        study.GetCustomViewLayout().SetNote(1, 5, 0);
    }
    void TearDown() override { History::HistoryManager::Instance().Clear(); }

    // Tests the flag and the number together, so a stale region number on a face whose bit was
    // cleared is not counted. After SetUp it gives 4 for key 3 and 1 for key 5.
    int FacesOf(uint8_t key) const
    {
        int count = 0;
        const Geometry::GeometryObject& object = *model->objects[0];
        for (uint32_t f = 0; f < object.faceCount; ++f)
            count += (object.faces[f].flags & MeshFace::kRegion) != 0 && object.faces[f].region == key;
        return count;
    }

    // Declared before the model so that it is destroyed after it; the model was constructed with
    // this study's address.
    Studies::Study study{false};
    std::shared_ptr<Geometry::Geometry> model;
};

TEST_F(RegionNoteRemovalTest, NoteFacesAndPanelsGoAndComeBackTogether)
{
    struct Case
    {
        uint8_t key;
        bool present;
        int faces;
    };
    // Key 7 has neither note nor faces and stands for the missing case. The rows share one study:
    // each ends on a Redo, so key 5 is tried with note 3 already gone.
    const Case cases[] = {{3, true, 4}, {5, true, 1}, {7, false, 0}};
    for (const Case& c : cases) {
        const size_t steps = History::HistoryManager::Instance().GetUndoCount();
        // Taken afresh in each round, because the previous round left its own panel empty.
        const CustomViewLayout before = study.GetCustomViewLayout();
        model->RemoveRegionNote(c.key, &study);
        if (!c.present) {
            EXPECT_EQ(steps, History::HistoryManager::Instance().GetUndoCount()) << "nothing for a missing key";
            continue;
        }
        EXPECT_EQ(steps + 1, History::HistoryManager::Instance().GetUndoCount());
        EXPECT_EQ(0u, model->GetNotes().count(c.key));
        EXPECT_EQ(0, FacesOf(c.key));
        const int panel = c.key == 3 ? 0 : 1;
        EXPECT_EQ(CustomViewLayout::kNoNote, study.GetCustomViewLayout().GetNote(panel));
        EXPECT_EQ(before.GetNote(1 - panel), study.GetCustomViewLayout().GetNote(1 - panel)) << "other panel kept";

        History::HistoryManager::Instance().Undo();
        // This has to stop the test when the note is missing, since indexing the notes on the next
        // line could create an empty entry.
        ASSERT_EQ(1u, model->GetNotes().count(c.key));
        EXPECT_EQ(c.key == 3 ? L"Caries" : L"Filling", model->GetNotes()[c.key].text);
        EXPECT_EQ(c.faces, FacesOf(c.key));
        EXPECT_EQ(c.key, study.GetCustomViewLayout().GetNote(panel));
        History::HistoryManager::Instance().Redo();
        EXPECT_EQ(0u, model->GetNotes().count(c.key));
        EXPECT_EQ(0, FacesOf(c.key));
    }
}

} // namespace
