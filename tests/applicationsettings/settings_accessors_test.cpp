// Accessors with rules: skins, last opened models, lists and the single options.
#include "settingstestsupport.h"

#include <functional>
#include <thread>

using namespace SettingsTest;
using Vreo::Math::Color;

namespace {

class SettingsAccessors : public SettingsFixture
{
};

QString Rgb(const Color& c) { return QStringLiteral("%1,%2,%3").arg(c.GetRed255()).arg(c.GetGreen255()).arg(c.GetBlue255()); }

} // namespace

TEST_F(SettingsAccessors, SetLayoutChecksTheSkinAndRewritesTheSkinColours)
{
    struct Case
    {
        unsigned requested;
        unsigned resulting;
        const char* c0;
        const char* c1;
        const char* c27;
    };
    const Case cases[] = {
        {0, 0, "0,0,0", "127,127,127", "202,50,129"},
        {1, 0, "0,0,0", "127,127,127", "202,50,129"}, // not a beta version: 1 to 4 fall back to 0
        {3, 0, "0,0,0", "127,127,127", "202,50,129"},
        {4, 0, "0,0,0", "127,127,127", "202,50,129"},
        {5, 5, "0,0,0", "127,127,127", "255,204,0"},
        {9, 9, "127,127,127", "0,0,0", "226,220,188"},
    };
    ASSERT_FALSE(Settings::IsBetaVersion());
    for (const Case& c : cases) {
        Settings s;
        s.Colors.at(0).a = 0.25f;
        s.Colors.at(5).SetRGB255(1, 2, 3);
        s.SetLayout(c.requested);
        EXPECT_EQ(s.Layout, c.resulting) << c.requested;
        EXPECT_EQ(Rgb(s.Colors.at(0)), c.c0) << c.requested;
        EXPECT_EQ(Rgb(s.Colors.at(1)), c.c1) << c.requested;
        EXPECT_EQ(Rgb(s.Colors.at(27)), c.c27) << c.requested;
        EXPECT_EQ(s.Colors.at(0).a, 0.25f) << "alpha is kept";
        EXPECT_EQ(Rgb(s.Colors.at(5)), "1,2,3") << "other colours are kept";
    }
}

TEST_F(SettingsAccessors, SetLayoutAddsNoMissingSkinColour)
{
    Settings s;
    s.Colors.erase(27);
    s.SetLayout(5);
    EXPECT_EQ(s.Colors.count(27), 0u);
    EXPECT_EQ(s.Colors.size(), 32u);
}

TEST_F(SettingsAccessors, SetLayoutIndexChecksTheSkinOnly)
{
    const std::pair<unsigned, unsigned> cases[] = {{0, 0}, {2, 0}, {4, 0}, {5, 5}, {6, 6}, {100, 100}};
    for (const auto& c : cases) {
        Settings s;
        const QStringList colours = Dump(s).filter(QStringLiteral("Colors."));
        s.SetLayoutIndex(c.first);
        EXPECT_EQ(s.Layout, c.second) << c.first;
        EXPECT_EQ(Dump(s).filter(QStringLiteral("Colors.")), colours) << c.first;
    }
}

TEST_F(SettingsAccessors, LayoutResourceFolder)
{
    const std::pair<unsigned, std::wstring> cases[] = {
        {0, L":/layout_dark/toolbar/compare.png"},  {1, L":/layout_light/toolbar/compare.png"},
        {2, L":/layout_beige/toolbar/compare.png"}, {3, L":/layout_moon/toolbar/compare.png"},
        {4, L":/layout_grey/toolbar/compare.png"},  {5, L":/layout_fenwa/toolbar/compare.png"},
        {6, L"toolbar/compare.png"},                {7, L"toolbar/compare.png"},
    };
    Settings s;
    for (const auto& c : cases) {
        s.Layout = c.first;
        EXPECT_EQ(s.GetLayoutResourceFolder(L"toolbar/compare.png"), c.second) << c.first;
    }
}

TEST_F(SettingsAccessors, AddLastOpenedMovesThePathToTheFront)
{
    struct Case
    {
        const char* added;
        std::array<const char*, 4> expected;
    };
    const Case cases[] = {
        {"C", {"C", "A", "B", "D"}}, {"E", {"E", "A", "B", "C"}}, {"A", {"A", "B", "C", "D"}},
        {"a", {"a", "A", "B", "C"}}, {"D", {"D", "A", "B", "C"}}, {"B", {"B", "A", "C", "D"}},
    };
    for (const Case& c : cases) {
        Settings s;
        s.LastOpenedModels = {"A", "B", "C", "D"};
        s.AddLastOpened(c.added);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(s.LastOpenedModels[slot], c.expected[slot]) << "adding " << c.added << ", slot " << slot;
        }
    }
}

TEST_F(SettingsAccessors, AddLastOpenedWithRepeatedPathsTakesTheHighestMatch)
{
    Settings s;
    s.LastOpenedModels = {"X", "A", "B", "A"};
    s.AddLastOpened("A");
    EXPECT_EQ(s.LastOpenedModels, (std::array<QString, 4>{"A", "X", "A", "B"}));
}

TEST_F(SettingsAccessors, AddLastOpenedFillsEmptySlots)
{
    Settings s;
    s.AddLastOpened("/one.qzt");
    s.AddLastOpened("/two.qzt");
    EXPECT_EQ(s.LastOpenedModels, (std::array<QString, 4>{"/two.qzt", "/one.qzt", "", ""}));
}

TEST_F(SettingsAccessors, GetLastOpenedReadsSlot3ForLargerSlots)
{
    Settings s;
    s.LastOpenedModels = {"A", "B", "C", "D"};
    const std::pair<unsigned, const char*> cases[] = {{0, "A"}, {2, "C"}, {3, "D"}, {7, "D"}, {4294967295u, "D"}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.GetLastOpened(c.first), c.second) << c.first;
    }
}

TEST_F(SettingsAccessors, ListReadsOfMissingIndexesGiveFixedAnswersAndAddNothing)
{
    Settings s;
    const QStringList before = Dump(s);
    const Color grey = s.GetColor(99);
    EXPECT_EQ(grey, Color(127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1.0f));
    EXPECT_EQ(s.GetContrastingColor(99), Color(0, 0, 0, 1));
    EXPECT_EQ(s.GetColor(-1), grey);
    EXPECT_EQ(s.GetThickness(7), 2u);
    EXPECT_EQ(s.GetPlaneSize(7), 1u);
    EXPECT_FALSE(s.IsArchEnabled(11));
    EXPECT_FALSE(s.IsArchEnabled(0));
    EXPECT_EQ(s.GetShortcut(51), "");
    EXPECT_EQ(s.GetShortcut(1000), "");
    EXPECT_EQ(s.GetToothValue(18), 0.0);
    EXPECT_EQ(Dump(s), before);
    EXPECT_EQ(s.Teeth.count(18), 0u);
}

TEST_F(SettingsAccessors, ListReadsOfPresentIndexes)
{
    Settings s;
    s.Colors.at(6) = Color(0.25f, 0.5f, 0.75f, 0.5f);
    s.Thickness.at(3) = 5;
    s.PlanesSize.at(5) = 4;
    s.Arches.at(2) = false;
    s.Teeth.at(21) = 3.25;
    EXPECT_EQ(s.GetColor(6), Color(0.25f, 0.5f, 0.75f, 0.5f));
    EXPECT_EQ(s.GetThickness(3), 5u);
    EXPECT_EQ(s.GetPlaneSize(5), 4u);
    EXPECT_EQ(s.GetPlaneSize(3), 2u);
    EXPECT_FALSE(s.IsArchEnabled(2));
    EXPECT_TRUE(s.IsArchEnabled(1));
    EXPECT_EQ(s.GetShortcut(6), "Ctrl+S");
    EXPECT_EQ(s.GetToothValue(21), 3.25);
    EXPECT_EQ(s.GetToothValue(11), 2.5);
}

TEST_F(SettingsAccessors, ContrastingColorFollowsTheRedChannel)
{
    const std::pair<int, Color> cases[] = {
        {124, Color(1, 1, 1, 1)}, {125, Color(0, 0, 0, 1)}, {0, Color(1, 1, 1, 1)}, {255, Color(0, 0, 0, 1)}};
    Settings s;
    for (const auto& c : cases) {
        s.Colors.at(0).SetRGB255(c.first, 255, 255);
        EXPECT_EQ(s.GetContrastingColor(0), c.second) << "red " << c.first;
    }
    // Default skin 0: black background, white readouts.
    Settings fresh;
    EXPECT_EQ(fresh.GetContrastingColor(0), Color(1, 1, 1, 1));
}

TEST_F(SettingsAccessors, SetArchEnabledSwitchesThePartnerOneStep)
{
    struct Case
    {
        int archType;
        std::vector<int> turnedOff;
    };
    const Case cases[] = {
        {1, {1, 33}},   {33, {33, 1}}, {35, {35, 3}}, {3, {3}}, {5, {5, 38}}, {38, {38}},
        {101, {101}},   {85, {85, 86}}, {11, {}},     {90, {}}, {500, {}},
    };
    for (const Case& c : cases) {
        Settings s;
        s.SetArchEnabled(c.archType, false);
        std::vector<int> off;
        for (const auto& entry : s.Arches) {
            if (!entry.second) {
                off.push_back(entry.first);
            }
        }
        std::vector<int> expected = c.turnedOff;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(off, expected) << "arch " << c.archType;
        s.SetArchEnabled(c.archType, true);
        for (const auto& entry : s.Arches) {
            EXPECT_TRUE(entry.second) << "arch " << c.archType << " back on, " << entry.first;
        }
        EXPECT_EQ(s.Arches.size(), 103u);
    }
}

TEST_F(SettingsAccessors, SetArchEnabledFollowsThePartnerOfATypeMissingFromTheList)
{
    Settings s;
    s.Arches.erase(1);
    s.SetArchEnabled(1, false);
    EXPECT_FALSE(s.IsArchEnabled(33));
    EXPECT_EQ(s.Arches.count(1), 0u);
}

TEST_F(SettingsAccessors, SetSharpenFactorClampsTo0To5)
{
    const std::pair<int, int> cases[] = {{9, 5}, {-3, 0}, {0, 0}, {5, 5}, {3, 3}, {INT_MIN, 0}, {INT_MAX, 5}};
    Settings s;
    for (const auto& c : cases) {
        s.SetSharpenFactor(c.first);
        EXPECT_EQ(s.SharpenFactor, c.second) << c.first;
    }
}

TEST_F(SettingsAccessors, SetToothValueAddsOrReplaces)
{
    Settings s;
    s.SetToothValue(18, 3.5);
    EXPECT_EQ(s.Teeth.count(18), 1u);
    EXPECT_EQ(s.GetToothValue(18), 3.5);
    s.SetToothValue(11, 4.0);
    EXPECT_EQ(s.GetToothValue(11), 4.0);
    EXPECT_EQ(s.Teeth.size(), 29u);
}

TEST_F(SettingsAccessors, GetOpenPathFollowsTheRememberFlag)
{
    Settings s;
    s.WorkingDirectory = "/work/models/";
    s.OpenPath = {false, "/remembered/"};
    EXPECT_EQ(s.GetOpenPath(), "/work/models/");
    s.OpenPath.Value = true;
    EXPECT_EQ(s.GetOpenPath(), "/remembered/");
    EXPECT_EQ(Settings::GetToolbarIconSize(), 32);
    // The open and save commands store the folder of their file.
    s.OpenPath.Value = false;
    s.SetWorkingDirectory("/chosen/folder/");
    EXPECT_EQ(s.WorkingDirectory, "/chosen/folder/");
    EXPECT_EQ(s.GetOpenPath(), "/chosen/folder/");
}

TEST_F(SettingsAccessors, GettersAndSettersReachTheirMembers)
{
    Settings s;
    s.SetAllowEditTabs(true);
    s.SetShowInfoAboutNewVersion(false);
    s.SetResetSoftwareGUI(true);
    s.SetBoneThickness(3.5f);
    s.SetOffsetStep(0.25f);
    s.SetConeSize(8);
    s.SetImageAndVolumeRanges(-10, 20, 30, 40);
    s.SetToothDescriptionFormat(2);
    s.SetImagePath("/i");
    s.SetAttachementPath("/a");
    s.RotationStep = 0.5f;
    s.TranslationStep = 2.0f;
    s.SafetyZoneSize = 1.25f;
    s.SoftTissueMovementMultiplier = 0.75f;
    s.XPosGrid = 1;
    s.YPosGrid = 2;
    s.ZPosGrid = 3;
    s.XRotGrid = 4;
    s.YRotGrid = 5;
    s.ZRotGrid = 6;
    s.GridXY = true;
    s.GridZX = false;
    s.Show3DObjectsOutlineAnd2DProjection = true;

    EXPECT_TRUE(s.GetAllowEditTabs());
    EXPECT_FALSE(s.GetShowInfoAboutNewVersion());
    EXPECT_TRUE(s.ResetSoftwareGUI);
    EXPECT_EQ(s.GetBoneThickness(), 3.5f);
    EXPECT_EQ(s.GetOffsetStep(), 0.25f);
    EXPECT_EQ(s.ConeSize, 8u);
    EXPECT_EQ(s.imageRangeStart, -10);
    EXPECT_EQ(s.imageRangeEnd, 20);
    EXPECT_EQ(s.volumeRangeStart, 30);
    EXPECT_EQ(s.volumeRangeEnd, 40);
    EXPECT_EQ(s.GetToothDescriptionFormat(), 2);
    EXPECT_EQ(s.GetImagePath(), "/i");
    EXPECT_EQ(s.GetAttachementPath(), "/a");
    EXPECT_EQ(s.GetRotationStep(), 0.5f);
    EXPECT_EQ(s.GetTranslationStep(), 2.0f);
    EXPECT_EQ(s.GetSafetyZoneSize(), 1.25f);
    EXPECT_EQ(s.GetSoftTissueMovementMultiplier(), 0.75f);
    EXPECT_EQ(s.GetXPosGrid(), 1.0f);
    EXPECT_EQ(s.GetYPosGrid(), 2.0f);
    EXPECT_EQ(s.GetZPosGrid(), 3.0f);
    EXPECT_EQ(s.GetXRotGrid(), 4.0f);
    EXPECT_EQ(s.GetYRotGrid(), 5.0f);
    EXPECT_EQ(s.GetZRotGrid(), 6.0f);
    EXPECT_TRUE(s.GetGridXY());
    EXPECT_FALSE(s.GetGridYZ());
    EXPECT_FALSE(s.GetGridZX());
    EXPECT_TRUE(s.GetShow3DObjectsOutlineAnd2DProjection());
}

TEST_F(SettingsAccessors, OnlyTheFourSavingSettersWriteTheFile)
{
    struct Case
    {
        const char* name;
        std::function<void(Settings&)> set;
        bool saves;
        std::function<bool(const Settings&)> readBack; // checked on a new object when saved
    };
    const Case cases[] = {
        {"SetAppendNameInPictureDialog", [](Settings& s) { s.SetAppendNameInPictureDialog(true); }, true,
         [](const Settings& s) { return s.AppendNameInPictureDialog; }},
        {"SetFilterAdjustmentsColapse", [](Settings& s) { s.SetFilterAdjustmentsColapse(true); }, true,
         [](const Settings& s) { return s.FilterAdjustmentsColapse; }},
        {"SetLanguage", [](Settings& s) { s.SetLanguage(7); }, true, [](const Settings& s) { return s.Language == 7; }},
        {"SetExportImagePath", [](Settings& s) { s.SetExportImagePath("/exports/"); }, true,
         [](const Settings& s) { return s.ExportImagePath == "/exports/"; }},
        {"SetImagePath", [](Settings& s) { s.SetImagePath("/pictures/"); }, false, nullptr},
        {"SetAttachementPath", [](Settings& s) { s.SetAttachementPath("/att/"); }, false, nullptr},
        {"SetAllowEditTabs", [](Settings& s) { s.SetAllowEditTabs(true); }, false, nullptr},
        {"SetShowInfoAboutNewVersion", [](Settings& s) { s.SetShowInfoAboutNewVersion(false); }, false, nullptr},
        {"SetResetSoftwareGUI", [](Settings& s) { s.SetResetSoftwareGUI(true); }, false, nullptr},
        {"SetBoneThickness", [](Settings& s) { s.SetBoneThickness(1); }, false, nullptr},
        {"SetOffsetStep", [](Settings& s) { s.SetOffsetStep(1); }, false, nullptr},
        {"SetConeSize", [](Settings& s) { s.SetConeSize(1); }, false, nullptr},
        {"SetSharpenFactor", [](Settings& s) { s.SetSharpenFactor(2); }, false, nullptr},
        {"SetImageAndVolumeRanges", [](Settings& s) { s.SetImageAndVolumeRanges(1, 2, 3, 4); }, false, nullptr},
        {"SetToothDescriptionFormat", [](Settings& s) { s.SetToothDescriptionFormat(2); }, false, nullptr},
        {"SetLayout", [](Settings& s) { s.SetLayout(5); }, false, nullptr},
        {"AddLastOpened", [](Settings& s) { s.AddLastOpened("/x.qzt"); }, false, nullptr},
        {"SetArchEnabled", [](Settings& s) { s.SetArchEnabled(1, false); }, false, nullptr},
        {"SetToothValue", [](Settings& s) { s.SetToothValue(11, 1); }, false, nullptr},
        {"ResetToDefaults", [](Settings& s) { s.ResetToDefaults(); }, false, nullptr},
        {"ResetShortcuts", [](Settings& s) { s.ResetShortcuts(); }, false, nullptr},
    };
    for (const Case& c : cases) {
        QDir(DataFolder()).removeRecursively();
        Settings::Initialize();
        Settings s;
        c.set(s);
        EXPECT_EQ(QFileInfo::exists(SettingsPath()), c.saves) << c.name;
        if (c.saves && c.readBack) {
            Settings reread;
            EXPECT_TRUE(c.readBack(reread)) << c.name;
        }
    }
}

TEST_F(SettingsAccessors, GetInstanceGivesOneObject)
{
    // The first calls come from several threads at once.
    std::vector<Settings*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = Settings::GetInstance(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    Settings* first = Settings::GetInstance();
    for (Settings* s : seen) {
        EXPECT_EQ(s, first);
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Settings::GetInstance(), first);
    first->ConeSize = 11;
    EXPECT_EQ(Settings::GetInstance()->ConeSize, 11u);
}
