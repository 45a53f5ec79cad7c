/*
 * Checks the mask list of a LayerContainer and the undo steps that put masks in, take them out or
 * exchange their look. The tests change the volume themselves and then hand the HistoryManager a
 * command describing how to go back; adding a command does not carry it out. A mask belongs either
 * to the list or to the step that took it out, and undo and redo pass it between the two. The
 * fixture starts each test with masks a, b and c, an empty history and a Journal watching the
 * volume.
 */
#include "history/historymanager.h"
#include "history/historyset.h"
#include "layers/historycommandlayermaskcontainer.h"
#include "layers/layercontainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Layers {
namespace {

using History::Layers::HistoryCommandLayerMaskContainer;

// Writes one letter per notification, so a single string compare checks which ones came, how often
// and in what order.
class Journal : public LayerContainerObserver
{
public:
    void UpdateComponents() override { text += "C"; }
    void LayersChanged() override { text += "L"; }
    void LayersRangeChanged() override { text += "R"; }
    void LayersRepaint() override { text += "P"; }
    void SetModified() override { text += "M"; }
    void LayersSliceChanged() override { text += "S"; }
    void LayersCurrentChanged(int) override { text += "c"; }
    std::string text;
};

// The caller owns the mask returned and has to wrap it in a unique_ptr or pass it on.
LayerMask* NewMask(const wchar_t* name)
{
    LayerMaskAppearance look;
    look.name = name;
    return new LayerMask(look);
}

// Joins the one-letter names in list order, so the list's content and order are compared as one
// string.
std::wstring Names(const LayerContainer& volume)
{
    std::wstring out;
    for (size_t i = 0; i < volume.masks.GetCount(); ++i)
        out += volume.masks.Get(i)->appearance.name;
    return out;
}

class LayerMaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        History::HistoryManager::Instance().Clear();
        volume.AddObserver(&journal);
        for (const wchar_t* name : {L"a", L"b", L"c"}) {
            // The observer is added while the pointer is still at hand; after the move the list
            // owns the mask. Index -1 appends, which gives the order abc.
            std::unique_ptr<LayerMask> mask(NewMask(name));
            mask->AddObserver(&volume);
            volume.masks.Insert(-1, std::move(mask));
        }
    }
    // Runs before the members are destroyed, so the steps go while the volume they point to still
    // exists.
    void TearDown() override { History::HistoryManager::Instance().Clear(); }

    LayerContainer volume;
    Journal journal;
};

TEST_F(LayerMaskTest, ListInsertsAtTheIndexAndRemovesTheFirstOccurrence)
{
    EXPECT_EQ(L"abc", Names(volume));
    volume.masks.Insert(1, std::unique_ptr<LayerMask>(NewMask(L"x")));
    // An index past the end appends: x at 1 gives axbc, then y at 99 gives axbcy.
    volume.masks.Insert(99, std::unique_ptr<LayerMask>(NewMask(L"y")));
    EXPECT_EQ(L"axbcy", Names(volume));
    LayerMask* x = volume.masks.Get(1);
    EXPECT_EQ(1, volume.masks.IndexOf(x));
    // Remove hands ownership back. Because taken keeps x alive, the pointer can still be used to
    // ask for it a second time.
    std::unique_ptr<LayerMask> taken = volume.masks.Remove(x);
    EXPECT_EQ(x, taken.get());
    EXPECT_EQ(nullptr, volume.masks.Remove(x)) << "no longer in the list";
    EXPECT_EQ(-1, volume.masks.IndexOf(x));
    EXPECT_EQ(nullptr, volume.masks.Get(4));
    EXPECT_EQ(L"abcy", Names(volume));
}

// Removing the middle mask as a step: undo puts it back at its index with the
// volume as its observer, redo takes it out again with no observer left.
TEST_F(LayerMaskTest, RemovalUndoneAndRedone)
{
    // The plain pointer stays usable to the end, since the same object travels between list and
    // step and is never copied.
    LayerMask* b = volume.masks.Get(1);
    std::unique_ptr<LayerMask> taken = volume.masks.Remove(b);
    taken->ClearObservers();
    History::HistoryManager& history = History::HistoryManager::Instance();
    // The mode says what undo does, so a removal is recorded as kInsert. The mask is in no list
    // now, so release() leaves it to the command; 1 is the index it came from.
    history.AddCommand(new HistoryCommandLayerMaskContainer(nullptr, HistoryCommandLayerMaskContainer::kInsert,
                                                            &volume, taken.release(), 1));
    EXPECT_EQ(L"ac", Names(volume));

    history.Undo();
    EXPECT_EQ(L"abc", Names(volume));
    EXPECT_EQ(b, volume.masks.Get(1));
    ASSERT_EQ(1u, b->GetObservers().size());
    // The cast gives the address of the volume's observer base, the type the mask's list holds, so
    // that like is compared with like.
    EXPECT_EQ(static_cast<LayerMaskContainerObserver*>(&volume), b->GetObservers()[0]);
    // The journal was not cleared before, so this also shows that the direct list edits sent no
    // notification.
    EXPECT_EQ("CLR", journal.text) << "one set of notifications after the step";
    // A count other than 0 would mean that the step began an update of the volume without ending
    // it.
    EXPECT_EQ(0, volume.GetUpdateCount());

    journal.text.clear();
    history.Redo();
    EXPECT_EQ(L"ac", Names(volume));
    EXPECT_TRUE(b->GetObservers().empty());
    EXPECT_EQ("CLR", journal.text);
    history.Undo();
    EXPECT_EQ(L"abc", Names(volume));
}

// An addition recorded as mode 2: undo takes the mask out, and a new step
// afterwards drops the undone one, which frees the mask it holds.
TEST_F(LayerMaskTest, UndoneAdditionIsFreedWithItsStep)
{
    // Sets the flag when it is destroyed. The flag is a local of the test, so the mask has to be
    // freed before the test body ends.
    struct Watched : LayerMask {
        explicit Watched(bool* flag) : gone(flag) {}
        ~Watched() override { *gone = true; }
        bool* gone;
    };
    bool gone = false;
    auto* added = new Watched(&gone);
    added->appearance.name = L"n";
    added->AddObserver(&volume);
    volume.masks.Insert(3, std::unique_ptr<LayerMask>(added));
    History::HistoryManager& history = History::HistoryManager::Instance();
    // Recorded as kRemove because undo has to take the mask out. The list still owns it at this
    // point, so the command gets a plain pointer and nothing is released.
    history.AddCommand(new HistoryCommandLayerMaskContainer(nullptr, HistoryCommandLayerMaskContainer::kRemove,
                                                            &volume, added, 3));
    history.Undo();
    EXPECT_EQ(L"abc", Names(volume));
    EXPECT_FALSE(gone) << "the undone step keeps the mask";
    history.Redo();
    EXPECT_EQ(L"abcn", Names(volume));
    history.Undo();
    // Any new step would do here: adding one discards the steps that could be redone, and with
    // them the mask only the undone step still owns.
    history.AddCommand(new HistoryCommandLayerMaskContainer(nullptr, HistoryCommandLayerMaskContainer::kAppearance,
                                                            &volume, volume.masks.Get(0), nullptr));
    EXPECT_TRUE(gone) << "dropped with the redo list";
    EXPECT_EQ(L"abc", Names(volume));
}

TEST_F(LayerMaskTest, NameAndColourExchanged)
{
    LayerMask* a = volume.masks.Get(0);
    struct Case {
        const wchar_t* name;
        float red;
        bool givenRecord;
    };
    // The second round starts from the look the first one left, bone and 0.25. Its undo must bring
    // the given record, 0.5, and not that look.
    const Case cases[] = {{L"bone", 0.25f, false}, {L"nerve", 0.75f, true}};
    History::HistoryManager& history = History::HistoryManager::Instance();
    for (const Case& c : cases) {
        LayerMaskAppearance record = a->appearance; // what the command keeps
        if (c.givenRecord) {
            record.name = L"given";
            record.colour[0] = 0.5f;
        }
        history.AddCommand(new HistoryCommandLayerMaskContainer(nullptr,
                                                                HistoryCommandLayerMaskContainer::kAppearance, &volume,
                                                                a, c.givenRecord ? &record : nullptr));
        // The look is changed only after the command exists: without a given record, the command
        // keeps the look the mask has when it is made.
        a->appearance.name = c.name;
        a->appearance.colour[0] = c.red;
        history.Undo();
        EXPECT_EQ(record.name, a->appearance.name) << c.name;
        EXPECT_EQ(record.colour[0], a->appearance.colour[0]) << c.name;
        // Redo must bring back the look set after recording, so undo has to store the current look
        // while it puts the old one in place.
        history.Redo();
        EXPECT_EQ(c.name, a->appearance.name);
        EXPECT_EQ(c.red, a->appearance.colour[0]);
    }
}

// Without a volume, or with a mode outside 0 to 2, a step changes nothing.
TEST_F(LayerMaskTest, CommandsWithoutTheirSubjectDoNothing)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    LayerMask* a = volume.masks.Get(0);
    history.AddCommand(new HistoryCommandLayerMaskContainer(nullptr, HistoryCommandLayerMaskContainer::kRemove,
                                                            nullptr, a, 0));
    history.AddCommand(new HistoryCommandLayerMaskContainer(nullptr, 5, &volume, a, 0));
    // The step with mode 5 is undone first, then the one without a volume. Neither may touch the
    // list, notify the journal or leave an update open.
    history.Undo();
    history.Undo();
    EXPECT_EQ(L"abc", Names(volume));
    EXPECT_EQ("", journal.text);
    EXPECT_EQ(0, volume.GetUpdateCount());
}

} // namespace
} // namespace Layers
} // namespace Vreo
