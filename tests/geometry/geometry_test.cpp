// The model document: tooth indices, construction and destruction, the
// forwarding of object and group notifications to the observers with their
// muting, the named-matrix owners, record lookups and display flags.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"

#include <gtest/gtest.h>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using namespace DocumentTest;

TEST(GeometryToothIndex, TypeCodesAndBack)
{
    const struct {
        int32_t index;
        int32_t code;
    } teeth[] = {{0, 0x0B00},  {7, 0x1200},  {8, 0x1500},  {15, 0x1C00},
                 {16, 0x11F00}, {23, 0x12600}, {24, 0x12900}, {31, 0x13000}};
    for (const auto& t : teeth) {
        SCOPED_TRACE(t.index);
        EXPECT_EQ(Geometry::GetObjectTypeOfTooth(t.index), t.code);
        EXPECT_EQ(Geometry::GetToothNumberIndex(t.code), t.index);
    }
    for (int index = 0; index < 32; ++index)
        EXPECT_EQ(Geometry::GetToothNumberIndex(Geometry::GetObjectTypeOfTooth(index)), index);
    const struct {
        int32_t code;
        int32_t index;
    } others[] = {{0x0B05, 0}, {0x0700, Geometry::kNoTooth}, {0x20001, Geometry::kNoTooth},
                  {0x0A00, Geometry::kNoTooth}, {0x1300, Geometry::kNoTooth}, {-0x0B00, Geometry::kNoTooth}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.code);
        EXPECT_EQ(Geometry::GetToothNumberIndex(o.code), o.index);
    }
}

TEST(GeometryDocument, FreshDocument)
{
    Geometry document(nullptr);
    EXPECT_EQ(document.GetStudy(), nullptr);
    EXPECT_EQ(document.GetUpdateCount(), 0);
    EXPECT_TRUE(document.objects.empty());
    EXPECT_TRUE(document.groups.empty());
    EXPECT_EQ(document.GetInitialMatrixSetId(), -1);
    EXPECT_EQ(document.GetCurrentMatrixSetId(), -1);
    EXPECT_EQ(document.GetVirtualArticulator(), nullptr);
    EXPECT_EQ(document.TextWidth(7), 0);
    EXPECT_FALSE(document.IsArchesShown());
    EXPECT_EQ(document.GetBracketsShown(), 0);
    EXPECT_FALSE(document.GetManipulationActive());
    EXPECT_FALSE(document.IsSegmented());
    // Nobody to tell: nothing happens.
    document.Repaint();
    document.Modified();
}

TEST(GeometryDocument, DestructionReleasesObjectsAndDeletesGroups)
{
    GeometryObject* kept = nullptr;
    {
        Geometry document(nullptr);
        AddObject(document, 0x20001);
        kept = AddObject(document, 0x20002);
        kept->AddRef(); // held elsewhere, as by an undo command
        AddGroup(document, 1);
        AddGroup(document, 2, 1);
        document.objects.push_back(nullptr); // tolerated
    }
    // The survivor no longer refers to the document.
    EXPECT_EQ(kept->GetReferenceCount(), 1);
    EXPECT_TRUE(kept->GetObservers().empty());
    EXPECT_EQ(kept->GetGeometry(), nullptr);
    EXPECT_TRUE(kept->Release());
    delete kept;
}

TEST(GeometryDocument, ForwardsAndMutesNotifications)
{
    Geometry document(nullptr);
    RecordingGeometryObserver first;
    RecordingGeometryObserver second;
    document.AddObserver(&first);
    document.AddObserver(nullptr);
    document.AddObserver(&second);
    GeometryObject* object = AddObject(document, 0x20001);
    Vreo::Geometry::GeometryGroup* group = AddGroup(document, 1);

    const Calls all{"GeometryRepaint", "LayersChanged", "GeometryObjectsRepaint", "UpdateComponents",
                    "GeometryModified", "GeometryRepaint", "GeometryObjectsRepaint", "UpdateComponents",
                    "GeometryModified", "UpdateComponents", "GeometryObjectsRepaint", "GeometryModified",
                    "DrawTextAt", "DrawTextAtPixel", "DrawText3D"};
    const Calls unmuted{"GeometryModified", "GeometryModified", "GeometryModified", "DrawTextAt", "DrawTextAtPixel",
                        "DrawText3D"};
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        first.calls.clear();
        second.calls.clear();
        if (muted)
            document.Increment();
        object->NotifyRepaint();
        object->NotifyLayersChanged();
        object->NotifyObjectsRepaint();
        object->NotifyComponentsChanged();
        object->NotifyModified();
        group->NotifyRepaint();
        group->NotifyLayersChanged();
        group->NotifyObjectsRepaint();
        group->NotifyComponentsChanged();
        group->NotifyModified();
        document.NotifyUpdateComponents();
        document.NotifyRepaint();
        document.NotifyModified();
        document.DrawTextAt(0.5f, 0.5f, L"a", 1);
        document.DrawTextAtPixel(3, 4, L"b", 2);
        document.DrawText3D(0, 0, 1, 1, {L"c"}, 3, 12, 0);
        if (muted)
            document.Decrement();
        EXPECT_EQ(first.calls, muted ? unmuted : all);
        EXPECT_EQ(second.calls, first.calls);
    }

    // The first observer answers the text width.
    EXPECT_EQ(document.TextWidth(21), 42);
    document.RemoveObserver(&first);
    first.calls.clear();
    document.Modified();
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.back(), "GeometryModified");
}

TEST(GeometryDocument, NamedMatrixOwnersAreTheObjects)
{
    Geometry document(nullptr);
    GeometryObject* a = AddObject(document, 0x20001);
    GeometryObject* b = AddObject(document, 0x0B00);
    std::vector<Vreo::NamedMatrices::NamedMatricesOwner*> owners{nullptr, nullptr, nullptr};
    document.GetOwners(owners);
    ASSERT_EQ(owners.size(), 2u);
    EXPECT_EQ(owners[0], static_cast<Vreo::NamedMatrices::NamedMatricesOwner*>(a));
    EXPECT_EQ(owners[1], static_cast<Vreo::NamedMatrices::NamedMatricesOwner*>(b));
}

TEST(GeometryDocument, RecordLookupsAndFlags)
{
    Geometry document(nullptr);
    document.brackets[Geometry::GetToothNumberIndex(0x0B00)].wireAngle = 5.0f;
    document.regions[3].shown = false;
    EXPECT_EQ(document.GetBracketOfType(0x0B00), &document.brackets[0]);
    EXPECT_EQ(document.GetBracketOfType(0x1200), nullptr);  // a tooth without a record
    EXPECT_EQ(document.GetBracketOfType(0x0700), nullptr);  // no tooth
    EXPECT_EQ(document.GetRegion(3), &document.regions[3]);
    EXPECT_EQ(document.GetRegion(4), nullptr);
    EXPECT_EQ(document.brackets.size(), 1u); // lookups add nothing
    EXPECT_EQ(document.regions.size(), 1u);

    bool isObject = false;
    int32_t id = 0;
    document.parameters.selectedObjectId = 0x0B00;
    document.parameters.selectedGroupId = 4;
    document.GetCurrentObjectId(isObject, id);
    EXPECT_TRUE(isObject);
    EXPECT_EQ(id, 0x0B00);
    document.parameters.objectSelectionMode = false;
    document.GetCurrentObjectId(isObject, id);
    EXPECT_FALSE(isObject);
    EXPECT_EQ(id, 4);

    document.parameters.manipulationModes[1] = true;
    EXPECT_TRUE(document.GetManipulationActive());
    document.parameters.segmentationState = 4;
    EXPECT_FALSE(document.IsSegmented());
    document.parameters.segmentationState = 5;
    EXPECT_TRUE(document.IsSegmented());
}

TEST(GeometryDocument, DisplayFlagsNotify)
{
    Geometry document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    document.ShowArches(true);
    document.ShowArches(true); // unchanged: nothing
    EXPECT_TRUE(document.IsArchesShown());
    EXPECT_EQ(observer.calls, (Calls{"GeometryObjectsRepaint", "UpdateComponents"}));
    observer.calls.clear();
    document.ShowBrackets(2);
    document.ShowBrackets(2); // stored and sent always
    EXPECT_EQ(document.GetBracketsShown(), 2);
    EXPECT_EQ(observer.calls, (Calls{"GeometryRepaint", "UpdateComponents", "GeometryRepaint", "UpdateComponents"}));
}
