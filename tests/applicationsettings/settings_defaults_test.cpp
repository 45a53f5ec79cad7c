// Values of a settings object built without a settings file, and the default fills.
#include "settingstestsupport.h"

#include <QTranslator>

#include <set>

using namespace SettingsTest;
using Vreo::Math::Color;

namespace {

class SettingsDefaults : public SettingsFixture
{
};

QString Rgb(const Color& c) { return QStringLiteral("%1,%2,%3").arg(c.GetRed255()).arg(c.GetGreen255()).arg(c.GetBlue255()); }

template <class Map>
std::set<int> Keys(const Map& map)
{
    std::set<int> keys;
    for (const auto& entry : map) {
        keys.insert(entry.first);
    }
    return keys;
}

std::set<int> Range(int first, int last)
{
    std::set<int> values;
    for (int i = first; i <= last; ++i) {
        values.insert(i);
    }
    return values;
}

std::set<int> Without(std::set<int> values, std::initializer_list<int> removed)
{
    for (const int r : removed) {
        values.erase(r);
    }
    return values;
}

} // namespace

TEST_F(SettingsDefaults, GeneralKeysHaveTheirDefaults)
{
    Settings s;
    const QString attachments = QDir::toNativeSeparators(DataFolder() + "attachments/");
    const std::map<QString, QString> expected = {
        {"DecimalSeparator", "0"}, {"ShowInfoAboutNewVersion", "1"}, {"AppendNameInPictureDialog", "0"},
        {"MaxPicturesWidth", "1920"}, {"DoNotCropPictures", "0"}, {"DoNotApplyForRTG", "1"},
        {"DoFrontMeasurement", "0"}, {"OffsetStep", F(0.05f)}, {"BoneThickness", F(2.5f)},
        {"MaxPicturesHeight", "1920"}, {"EyesDistanceInStereoMode", "60"}, {"MaximumRedColorInStereoMode", "255"},
        {"MaximumCyanColorInStereoMode", "255"}, {"InitialSagitalViewRotation", "0"}, {"AllowOnly1Copy", "1"},
        {"AllowModCustomWidget", "1"}, {"ImagePath", ""}, {"AttachementPath", attachments}, {"ExportImagePath", ""},
        {"StartCustomWidget", "0"}, {"AutoRotateModelBracket", "0"}, {"ShowNameCephalometryPoint", "1"},
        {"ShowHelpCephalometryPicture", "1"}, {"ShowBracketsInArchTab", "1"}, {"ShowGridAtStartup", "0"},
        {"ShowRuler", "1"}, {"ShowCoordinate", "1"}, {"ExportToXml", "0"}, {"ExportOcclusionToXml", "0"},
        {"DisplayPlanesAtTheEndOfTheMeasurements", "1"}, {"CreateParIndexSegments", "0"}, {"DisableUpdate", "0"},
        {"ShowShiningModel", "1"}, {"UseFullImageThickness", "0"}, {"ShowImplantsOutlineOnly", "0"},
        {"MoveAndRotateImplantsIn3DView", "0"}, {"ShowImportDICOMInformationDialog", "1"}, {"ShowTips", "0"},
        {"ConeSize", "3"}, {"GridXY", "0"}, {"GridYZ", "0"}, {"GridZX", "1"}, {"XPosGrid", "0"},
        {"YPosGrid", "0"}, {"ZPosGrid", "0"}, {"XRotGrid", "0"}, {"YRotGrid", "0"}, {"ZRotGrid", "0"},
        {"AllowEditTabs", "0"}, {"RotationStep", F(0.1f)}, {"TranslationStep", "1"}, {"SafetyZoneSize", "1.5"},
        {"SharpenFactor", "0"}, {"Show3DObjectsOutlineAnd2DProjection", "0"}, {"mpiVisualizationEnabled", "0"},
        {"FilterAdjustmentsColapse", "0"}, {"imageRangeStart", "-1024"}, {"imageRangeEnd", "7000"},
        {"volumeRangeStart", "700"}, {"volumeRangeEnd", "7000"}, {"rememberLogin", "0"}, {"rememberedLogin", ""},
        {"UseUserPictureTag1", "1"}, {"UserPictureTag1", "Set_Me_In_Settings"}, {"UseUserPictureTag2", "0"},
        {"UserPictureTag2", ""}, {"UseUserPictureTag3", "0"}, {"UserPictureTag3", ""}, {"UseUserPictureTag4", "0"},
        {"UserPictureTag4", ""}, {"UseUserPictureTag5", "0"}, {"UserPictureTag5", ""},
        {"SleevesCylinderHeight", "6"}, {"SingleSleevesDiameter", "6"}, {"DoubleSleevesDiameter", F(2.2f)},
        {"SleevesHeightAboveImplant", "6"}, {"SoftTissueMovementMultiplier", "1"},
    };
    ASSERT_EQ(expected.size(), 77u);
    const auto actual = GeneralValues(s);
    ASSERT_EQ(actual.size(), 77u);
    for (const auto& entry : actual) {
        const auto it = expected.find(entry.first);
        ASSERT_NE(it, expected.end()) << entry.first.toStdString();
        EXPECT_EQ(entry.second, it->second) << entry.first.toStdString();
    }
}

TEST_F(SettingsDefaults, SingleElementsAndProgramValues)
{
    Settings s;
    EXPECT_EQ(s.Layout, 0u);
    EXPECT_EQ(s.Language, 1u);
    EXPECT_TRUE(s.DatabaseServer.isEmpty());
    EXPECT_TRUE(s.SmsApiLogin.isEmpty());
    EXPECT_TRUE(s.SmsApiPass.isEmpty());
    EXPECT_FALSE(s.ResetSoftwareGUI);
    EXPECT_EQ(s.WorkingDirectory, QDir::toNativeSeparators(DataFolder() + "models/"));
    EXPECT_EQ(s.ToothDescriptionFormat, 1);
    EXPECT_EQ(s.VersionNumbers, (std::array<uint32_t, 4>{1, 0, 2020, 10}));
    EXPECT_FALSE(s.LaboratoryLoggedIn);
    EXPECT_TRUE(s.LaboratoryToken.isEmpty());
    EXPECT_TRUE(s.LaboratoryUserId.isEmpty());
    ASSERT_NE(s.AppTranslator, nullptr);
    ASSERT_NE(s.QtTranslator, nullptr);
    EXPECT_NE(s.AppTranslator, s.QtTranslator);
    EXPECT_TRUE(s.AppTranslator->isEmpty());
    EXPECT_TRUE(s.QtTranslator->isEmpty());
}

TEST_F(SettingsDefaults, StudyFileKinds)
{
    Settings s;
    ASSERT_EQ(s.FileKinds.size(), 3u);
    EXPECT_EQ(s.FileKinds.at("qzt"), 0x605A51u);
    EXPECT_EQ(s.FileKinds.at("qzt2"), 0x055A51u);
    EXPECT_EQ(s.FileKinds.at("q7s"), 0x533751u);
    EXPECT_EQ(s.GetStudySignature(), 0x605A51u);
    EXPECT_EQ(Settings::GetBrandExtension(), "qzt");
    const std::vector<std::pair<std::string, uint32_t>> kinds = {
        {"qzt", 0x605A51u}, {"q7m", 0x533751u}, {"qzt2", 0x055A51u}};
    EXPECT_EQ(s.GetStudyFileKinds(), kinds);
}

TEST_F(SettingsDefaults, ListSizesAndIndexSets)
{
    Settings s;
    EXPECT_EQ(Keys(s.Colors), Range(0, 32));
    EXPECT_EQ(Keys(s.Thickness), (std::set<int>{2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 20, 21, 23, 24, 28, 29, 30}));
    EXPECT_EQ(Keys(s.Arches), Without(Range(1, 107), {11, 31, 32, 90}));
    EXPECT_EQ(s.Arches.size(), 103u);
    EXPECT_EQ(s.ArchPartners.size(), 73u);
    EXPECT_EQ(Keys(s.PivotMeasurements), Without(Range(0, 30), {7, 15, 23}));
    EXPECT_EQ(s.PivotMeasurements.size(), 28u);
    // 118 to 120: the File menu's imports of the upper and lower jaw scans and of an object.
    EXPECT_EQ(s.Shortcuts.size(), 99u);
    EXPECT_EQ(Keys(s.Shortcuts), Without(Range(0, 120), {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65,
                                                          66, 67, 68, 85, 86, 113, 114}));
    EXPECT_EQ(Keys(s.Teeth), (std::set<int>{11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27,
                                            31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47}));
    EXPECT_EQ(s.PlanesSize, (std::map<int, uint32_t>{{3, 2}, {5, 2}}));
    EXPECT_TRUE(s.Tabs.empty());
    EXPECT_TRUE(s.Database.empty());
    for (const QString& path : s.LastOpenedModels) {
        EXPECT_TRUE(path.isEmpty());
    }
    EXPECT_FALSE(s.OpenPath.Value);
    EXPECT_TRUE(s.OpenPath.Path.isEmpty());
    EXPECT_FALSE(s.UpdatePath.Value);
    EXPECT_TRUE(s.UpdatePath.Path.isEmpty());
    EXPECT_FALSE(s.HalvikAPI.RememberLogin);
    EXPECT_TRUE(s.HalvikAPI.Login.isEmpty());
}

TEST_F(SettingsDefaults, ListValues)
{
    Settings s;
    for (const auto& entry : s.Arches) {
        EXPECT_TRUE(entry.second) << "arch " << entry.first;
    }
    for (const auto& entry : s.Teeth) {
        EXPECT_EQ(entry.second, 2.5) << "tooth " << entry.first;
    }
    const std::pair<int, uint32_t> thickness[] = {{2, 2}, {3, 3}, {5, 3}, {9, 1}, {12, 1}, {20, 2}, {24, 1}, {30, 2}};
    for (const auto& t : thickness) {
        EXPECT_EQ(s.Thickness.at(t.first), t.second) << "thickness " << t.first;
    }
    const std::pair<int, double> pivots[] = {{0, 1.69}, {6, 1.89}, {8, 1.69}, {14, 1.89},
                                             {16, 1.68}, {19, 2.01}, {24, 1.68}, {30, 2.14}};
    for (const auto& p : pivots) {
        EXPECT_EQ(s.PivotMeasurements.at(p.first), p.second) << "pivot " << p.first;
    }
    const std::pair<int, int> partners[] = {{1, 33}, {33, 1}, {35, 3}, {36, 5}, {5, 38}, {85, 86}, {98, 99}, {107, 107}};
    for (const auto& p : partners) {
        EXPECT_EQ(s.ArchPartners.at(p.first), p.second) << "partner of " << p.first;
    }
    EXPECT_EQ(s.ArchPartners.count(38), 0u);
    EXPECT_EQ(s.ArchPartners.count(3), 0u);
    EXPECT_EQ(s.CompleteColor, QColor(0, 128, 0));
    EXPECT_EQ(s.NotCompleteColor, QColor(255, 0, 0));
    EXPECT_EQ(s.NotFiniteColor, QColor(255, 165, 0));
    EXPECT_EQ(s.NotApplicableColor, QColor(0, 255, 255));
}

TEST_F(SettingsDefaults, ShortcutTable)
{
    Settings s;
    struct Case
    {
        int index;
        const char* text;
        int membership;
    };
    const Case cases[] = {
        {0, "Ctrl+O", 0},  {10, "Ctrl+R", 2}, {12, "Ctrl+Q", 0}, {13, "", 1},  {16, "Shift+O", 1},
        {26, "", 2},       {27, "T", 0},      {36, "Alt+6", 1},  {47, "Ctrl+Alt+G", 1}, {50, "Ctrl+Alt+D", 0},
        {69, "", 0},       {81, "Shift+M", 1}, {87, "", 2},      {95, "Ctrl+H", 0}, {101, "Ctrl+Shift+A", 0},
        {115, "", 0},      {117, "Ctrl+N", 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(s.Shortcuts.count(c.index), 1u) << c.index;
        EXPECT_EQ(s.Shortcuts.at(c.index).Text, c.text) << c.index;
        EXPECT_EQ(s.Shortcuts.at(c.index).Membership, c.membership) << c.index;
    }
    int withText = 0;
    std::map<int, int> emptyByMembership;
    for (const auto& entry : s.Shortcuts) {
        if (entry.second.Text.isEmpty()) {
            ++emptyByMembership[entry.second.Membership];
        } else {
            ++withText;
        }
    }
    EXPECT_EQ(withText, 51);
    // 118 to 120, the File menu's imports, start without a key.
    EXPECT_EQ(emptyByMembership, (std::map<int, int>{{0, 30}, {1, 8}, {2, 10}}));
}

TEST_F(SettingsDefaults, ColorTableForSkins0And1And5)
{
    struct Case
    {
        unsigned skin;
        const char* c0;
        const char* c1;
        const char* c27;
    };
    const Case cases[] = {
        {0, "0,0,0", "127,127,127", "202,50,129"},
        {1, "127,127,127", "0,0,0", "226,220,188"},
        {5, "0,0,0", "127,127,127", "255,204,0"},
        {7, "127,127,127", "0,0,0", "226,220,188"},
    };
    Settings s;
    for (const Case& c : cases) {
        s.Layout = c.skin; // the fill reads the skin in force, checked or not
        s.SetDefaultColors();
        EXPECT_EQ(Rgb(s.Colors.at(0)), c.c0) << "skin " << c.skin;
        EXPECT_EQ(Rgb(s.Colors.at(1)), c.c1) << "skin " << c.skin;
        EXPECT_EQ(Rgb(s.Colors.at(27)), c.c27) << "skin " << c.skin;
        EXPECT_EQ(Rgb(s.Colors.at(2)), "127,127,255");
        EXPECT_EQ(Rgb(s.Colors.at(8)), "255,1,3");
        EXPECT_EQ(Rgb(s.Colors.at(22)), "20,152,69");
        EXPECT_EQ(Rgb(s.Colors.at(29)), "233,188,182");
        EXPECT_EQ(Rgb(s.Colors.at(32)), "240,240,10");
        EXPECT_EQ(s.Colors.size(), 33u);
        for (const auto& entry : s.Colors) {
            EXPECT_EQ(entry.second.a, 1.0f) << "colour " << entry.first;
        }
    }
}

TEST_F(SettingsDefaults, FillingTwiceRestoresChangedEntries)
{
    Settings s;
    const QStringList fresh = Dump(s);
    s.Colors.at(4).SetRGB255(1, 2, 3);
    s.Colors.at(4).a = 0.5f;
    s.Colors.emplace(40, Color(1, 1, 1, 1));
    s.Thickness.at(2) = 9;
    s.Thickness.erase(3);
    s.Arches.at(1) = false;
    s.PivotMeasurements.at(0) = 9.5;
    s.Shortcuts.at(12).Text = "Ctrl+W";
    s.Shortcuts.erase(13);
    s.ArchPartners.clear();

    s.SetDefaultColors();
    s.SetDefaultThickness();
    s.SetDefaultArches();
    s.SetDefaultPivotMeasurements();
    s.ResetShortcuts();
    EXPECT_EQ(Dump(s), fresh) << DumpDifferences(fresh, Dump(s));
    EXPECT_EQ(s.ArchPartners.size(), 73u);
    EXPECT_EQ(s.GetShortcut(12), "Ctrl+Q");
    EXPECT_EQ(s.GetShortcut(13), "");
    EXPECT_EQ(s.Shortcuts.count(51), 0u);
}

TEST_F(SettingsDefaults, ResetToDefaultsKeepsWhatItMustLeaveAlone)
{
    Settings s;
    // Reset: members back at their defaults.
    s.ShowRuler = false;
    s.MaxPicturesWidth = 5;
    s.XPosGrid = 4;
    s.ResetSoftwareGUI = true;
    s.WorkingDirectory = "/work";
    s.OpenPath = {true, "/open"};
    s.UpdatePath = {true, "/update"};
    s.PlanesSize.at(3) = 9;
    s.Teeth[18] = 1.0;
    s.HalvikAPI = {true, "lab-user"};
    s.ToothDescriptionFormat = 3;
    s.Thickness.at(2) = 7;
    // Left alone.
    s.Layout = 5;
    s.Language = 4;
    s.Shortcuts.at(0).Text = "Ctrl+K";
    s.CompleteColor = Qt::blue;
    s.LastOpenedModels[0] = "/a.qzt";
    s.Tabs = {3, 1};
    s.Database["db"] = {"n", "a", "u", "p"};
    s.DatabaseServer = "server";
    s.SmsApiLogin = "sms";
    s.SmsApiPass = "pass";
    s.ImagePath = "/img";
    s.AttachementPath = "/att";
    s.ExportImagePath = "/exp";
    s.rememberedLogin = "me";
    s.YPosGrid = 2;
    s.ZPosGrid = 3;

    s.ResetToDefaults();

    EXPECT_TRUE(s.ShowRuler);
    EXPECT_EQ(s.MaxPicturesWidth, 1920u);
    EXPECT_EQ(s.XPosGrid, 0.0f);
    EXPECT_FALSE(s.ResetSoftwareGUI);
    EXPECT_EQ(s.WorkingDirectory, QDir::toNativeSeparators(DataFolder() + "models/"));
    EXPECT_FALSE(s.OpenPath.Value);
    EXPECT_FALSE(s.UpdatePath.Value);
    EXPECT_EQ(s.PlanesSize.at(3), 2u);
    EXPECT_EQ(s.Teeth.count(18), 0u);
    EXPECT_EQ(s.Teeth.size(), 28u);
    EXPECT_FALSE(s.HalvikAPI.RememberLogin);
    EXPECT_TRUE(s.HalvikAPI.Login.isEmpty());
    EXPECT_EQ(s.ToothDescriptionFormat, 1);
    EXPECT_EQ(s.Thickness.at(2), 2u);
    // The colour defaults follow the skin in force: 5.
    EXPECT_EQ(Rgb(s.Colors.at(27)), "255,204,0");

    EXPECT_EQ(s.OpenPath.Path, "/open");
    EXPECT_EQ(s.UpdatePath.Path, "/update");
    EXPECT_EQ(s.Layout, 5u);
    EXPECT_EQ(s.Language, 4u);
    EXPECT_EQ(s.GetShortcut(0), "Ctrl+K");
    EXPECT_EQ(s.CompleteColor, QColor(Qt::blue));
    EXPECT_EQ(s.LastOpenedModels[0], "/a.qzt");
    EXPECT_EQ(s.Tabs, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(s.Database.size(), 1u);
    EXPECT_EQ(s.DatabaseServer, "server");
    EXPECT_EQ(s.SmsApiLogin, "sms");
    EXPECT_EQ(s.SmsApiPass, "pass");
    EXPECT_EQ(s.ImagePath, "/img");
    EXPECT_EQ(s.AttachementPath, "/att");
    EXPECT_EQ(s.ExportImagePath, "/exp");
    EXPECT_EQ(s.rememberedLogin, "me");
    EXPECT_EQ(s.YPosGrid, 2.0f);
    EXPECT_EQ(s.ZPosGrid, 3.0f);
}
