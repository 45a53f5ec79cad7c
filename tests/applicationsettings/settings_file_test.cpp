// The settings file: layout, General keys and single elements, round trips, damaged files
// and failed saves.
#include "settingstestsupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

using namespace SettingsTest;
using Vreo::Math::Color;

namespace {

// Each test of this fixture starts with the data folder tree already made, because Initialize runs
// after the base set-up. The tests then construct a Settings object, whose constructor loads the
// settings file if there is one, and call Save to write it.
class SettingsFile : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // Save does not make the data folder itself, so without this call the tests that expect a
        // successful save would get false.
        Settings::Initialize();
    }
};

// Gives every value the file keeps a value other than its default (and one that the
// file's forms carry exactly: reals with at most 6 significant digits, colours from 0..255).
void SetEveryValue(Settings& s)
{
    // 1 is the only number that is written as 1. A 2 would be saved as 0 and the round trip would
    // fail.
    s.DecimalSeparator = 1;
    s.ShowInfoAboutNewVersion = false;
    s.AppendNameInPictureDialog = true;
    // The largest 32-bit unsigned value. One more, 4294967296, is read back as 0.
    s.MaxPicturesWidth = 4294967295u;
    s.DoNotCropPictures = true;
    s.DoNotApplyForRTG = false;
    s.DoFrontMeasurement = true;
    s.OffsetStep = 0.125f;
    // Small enough to be written in exponent form, so the round trip also covers text such as
    // 1e-07.
    s.BoneThickness = 1e-07f;
    s.MaxPicturesHeight = 1080;
    s.EyesDistanceInStereoMode = -65;
    // The stereo colours must stay in 0..255, because the reader keeps only the value modulo 256:
    // 300 would come back as 44.
    s.MaximumRedColorInStereoMode = 200;
    s.MaximumCyanColorInStereoMode = 0;
    s.InitialSagitalViewRotation = 90;
    s.AllowOnly1Copy = false;
    s.AllowModCustomWidget = false;
    // Holds the characters that XML must escape inside an attribute, together with letters outside
    // ASCII, so both escaping and encoding have to work for the path to survive.
    s.ImagePath = QStringLiteral("/pictures/ä ö <&> \"q\" 'a'/");
    s.AttachementPath = QStringLiteral("/attachments/日本/");
    s.ExportImagePath = QStringLiteral("/exports/");
    s.StartCustomWidget = true;
    s.AutoRotateModelBracket = true;
    s.ShowNameCephalometryPoint = false;
    s.ShowHelpCephalometryPicture = false;
    s.ShowBracketsInArchTab = false;
    s.ShowGridAtStartup = true;
    s.ShowRuler = false;
    s.ShowCoordinate = false;
    s.ExportToXml = true;
    s.ExportOcclusionToXml = true;
    s.DisplayPlanesAtTheEndOfTheMeasurements = false;
    s.CreateParIndexSegments = true;
    s.DisableUpdate = true;
    s.ShowShiningModel = false;
    s.UseFullImageThickness = true;
    s.ShowImplantsOutlineOnly = true;
    s.MoveAndRotateImplantsIn3DView = true;
    s.ShowImportDICOMInformationDialog = false;
    s.ShowTips = true;
    s.ConeSize = 12;
    s.GridXY = true;
    s.GridYZ = true;
    s.GridZX = false;
    s.XPosGrid = -1.5f;
    s.YPosGrid = 2.25f;
    s.ZPosGrid = 1234.5f;
    s.XRotGrid = 45.0f;
    s.YRotGrid = -90.0f;
    s.ZRotGrid = 0.001f;
    s.AllowEditTabs = true;
    s.RotationStep = 0.2f;
    s.TranslationStep = 3.0f;
    s.SafetyZoneSize = 2.0f;
    // Must lie in 0..5, the range the reader clamps to. A 9 would come back as 5.
    s.SharpenFactor = 4;
    s.Show3DObjectsOutlineAnd2DProjection = true;
    s.mpiVisualizationEnabled = true;
    s.FilterAdjustmentsColapse = true;
    s.imageRangeStart = -2000;
    s.imageRangeEnd = 3000;
    s.volumeRangeStart = -700;
    // The largest int, which is also the ceiling the reader applies to larger numbers such as
    // 1e20.
    s.volumeRangeEnd = 2147483647;
    s.rememberLogin = true;
    s.rememberedLogin = QStringLiteral("doctor@example.org");
    s.UseUserPictureTag1 = false;
    s.UserPictureTag1 = QStringLiteral("Front");
    s.UseUserPictureTag2 = true;
    // XML parsers turn a literal tab in an attribute into a space, so this value survives only if
    // the tab is written as a character reference.
    s.UserPictureTag2 = QStringLiteral("Left\tside");
    s.UseUserPictureTag3 = true;
    s.UserPictureTag3 = QStringLiteral("Right");
    s.UseUserPictureTag4 = true;
    s.UserPictureTag4 = QStringLiteral("Upper");
    s.UseUserPictureTag5 = true;
    s.UserPictureTag5 = QStringLiteral("Lower");
    s.SleevesCylinderHeight = 7.5f;
    s.SingleSleevesDiameter = 5.5f;
    s.DoubleSleevesDiameter = 3.3f;
    s.SleevesHeightAboveImplant = 4.0f;
    s.SoftTissueMovementMultiplier = 0.5f;

    // Not every number is accepted here: 5 and 7 are kept on loading, while 3 is read as 0.
    s.Layout = 5;
    s.Language = 3;
    s.DatabaseServer = QStringLiteral("db.example.org");
    s.SmsApiLogin = QStringLiteral("sms-user");
    s.SmsApiPass = QStringLiteral("sms-pässword&<\"'>");
    s.ResetSoftwareGUI = true;
    s.WorkingDirectory = QStringLiteral("/studies/");

    int i = 0;
    for (auto& entry : s.Colors) {
        // Entry 40 gets red 280 % 256 = 24, green 215 and blue 120. Green differs for each entry,
        // so two swapped colours would be noticed. Only red is wrapped: blue reaches 255 at entry
        // 85, so a longer list needs another formula to stay in range.
        entry.second.SetRGB255(i * 7 % 256, 255 - i, i * 3);
        ++i;
    }
    // Adding to the present value, rather than assigning one, makes each entry differ from its
    // default whatever that default is.
    for (auto& entry : s.Thickness) entry.second += 3;
    for (auto& entry : s.PlanesSize) entry.second += 5;
    for (auto& entry : s.Arches) entry.second = false;
    // A key of 3 gives 3.25. Quarters are exact in binary and short in decimal, so nothing is lost
    // to rounding in the file.
    for (auto& entry : s.PivotMeasurements) entry.second = entry.first + 0.25;
    // Unsorted, with a repeated 4 and a negative number, so the list has an order and a duplicate
    // that a careless save or load could lose.
    s.Tabs = {4, -1, 0, 7, 4};
    s.OpenPath = {true, QStringLiteral("/open/")};
    s.UpdatePath = {true, QStringLiteral("https://updates.example.org/")};
    s.LastOpenedModels = {QStringLiteral("/a.qzt"), QStringLiteral("/b.q7m"), QStringLiteral("/c d.qzt"),
                          QStringLiteral("/é.qzt2")};
    s.CompleteColor = QColor(1, 2, 3);
    s.NotCompleteColor = QColor(250, 251, 252);
    s.NotFiniteColor = QColor(0, 0, 0);
    s.NotApplicableColor = QColor(255, 255, 255);
    // Shortcut 5 becomes "Ctrl+F5". Membership goes from 0 to 1 and from anything else to 0, so it
    // changes for each entry whatever its default.
    for (auto& entry : s.Shortcuts) {
        entry.second.Text = QStringLiteral("Ctrl+F%1").arg(entry.first);
        entry.second.Membership = entry.second.Membership == 0 ? 1 : 0;
    }
    // Tooth 11 gets 2.75. Division by 4 keeps the values exact in binary, as with the pivot
    // measurements.
    for (auto& entry : s.Teeth) entry.second = entry.first / 4.0;
    // The entries are added out of key order and cover an empty password, a server with a port,
    // and an entry whose other fields are all empty. EveryValueSurvivesASaveAndALoad counts them,
    // so adding one here means changing the 3 there.
    s.Database[QStringLiteral("b-second")] = {"Clinic B", "10.0.0.2", "admin", "pw-b"};
    s.Database[QStringLiteral("a-first")] = {"Clinic A", "localhost:5432", "user", ""};
    s.Database[QStringLiteral("c")] = {"", "", "", "pw with spaces"};
    s.HalvikAPI = {true, QStringLiteral("lab-login")};
}

// Element paths with their attributes, passwords masked, attribute order ignored.
QStringList Canonical(const QDomElement& element, const QString& path = QString())
{
    // Works recursively: an element gives one line, followed by the lines of its children in
    // document order, with the path handed down. A cone size of 12 becomes
    // "/ApplicationSettings/General/ConeSize Value=12". Element order therefore still matters in a
    // comparison, unlike attribute order.
    QStringList lines;
    const QString here = path + QLatin1Char('/') + element.tagName();
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        // DatabasePassword is masked on whatever element it appears, but Value only on SmsApiPass,
        // since the other elements use the same attribute name for ordinary values. The mask still
        // shows that the attribute is present.
        const bool password = attribute.name() == QLatin1String("DatabasePassword")
            || (element.tagName() == QLatin1String("SmsApiPass") && attribute.name() == QLatin1String("Value"));
        attributes << attribute.name() + QLatin1Char('=') + (password ? QStringLiteral("*") : attribute.value());
    }
    // QDomNamedNodeMap promises no order, so without sorting two equal documents could give
    // different lines.
    attributes.sort();
    lines << here + QLatin1Char(' ') + attributes.join(QLatin1Char(' '));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        lines << Canonical(child, here);
    }
    return lines;
}

// Returns an empty string when the attribute, or the element itself, is missing, so a key that was
// not written shows up as a failed comparison and not as a crash.
QString Value(const QDomElement& element) { return element.attribute(QStringLiteral("Value")); }

} // namespace

// ---- Layout of the file -------------------------------------------------------------

TEST_F(SettingsFile, SaveWritesTheDocumentInItsOrder)
{
    Settings s;
    ASSERT_TRUE(s.Save());
    const QByteArray content = ReadFile(SettingsPath());
    // Compares raw bytes, because the declaration, the line breaks and the indent of one space per
    // level are no longer visible once the document is parsed.
    EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE settings>\n"
                                   "<ApplicationSettings>\n <General>\n  <DecimalSeparator Value=\"0\"/>\n"));

    const QDomDocument document = ReadSavedDocument();
    EXPECT_EQ(document.doctype().name(), "settings");
    EXPECT_EQ(document.documentElement().tagName(), "ApplicationSettings");
    // Defaults: DatabaseServer is empty and left out; WorkingDirectory is the models folder.
    const QStringList children = {"General",  "Colors",           "Thickness",         "PlanesSize",
                                  "Arches",   "PivotMeasurements", "Paths",            "Tabs",
                                  "Layout",   "LastOpenedModels",  "ColorsPatientCard", "SmsApiLogin",
                                  "SmsApiPass", "ResetSoftwareGUI", "WorkingDirectory", "Shortcuts",
                                  "Teeth",    "Language",          "Database",          "HalvikAPI"};
    EXPECT_EQ(ChildNames(document.documentElement()), children);

    // The expected keys come from GeneralValues, in its order. A new General key must therefore
    // take the same place in that list as in the saved file.
    QStringList keys;
    for (const auto& entry : GeneralValues(s)) {
        keys << entry.first;
    }
    EXPECT_EQ(ChildNames(SavedSection(document, "General")), keys);
    // The folder is kept in Path, not in Value as for the other single elements, and with the
    // platform's separators.
    EXPECT_EQ(SavedSection(document, "WorkingDirectory").attribute("Path"),
              QDir::toNativeSeparators(DataFolder() + "models/"));
}

TEST_F(SettingsFile, EmptyDatabaseServerAndWorkingDirectoryAreLeftOut)
{
    Settings s;
    s.DatabaseServer = "db";
    s.WorkingDirectory.clear();
    ASSERT_TRUE(s.Save());
    QStringList children = ChildNames(ReadSavedDocument().documentElement());
    EXPECT_TRUE(children.contains("DatabaseServer"));
    EXPECT_FALSE(children.contains("WorkingDirectory"));
    // This cannot pass by absence: a missing element has index -1, while the right side is then at
    // least 0.
    EXPECT_EQ(children.indexOf("DatabaseServer"), children.indexOf("ColorsPatientCard") + 1);

    // The same object is saved again with the two fields swapped, which also shows that an element
    // written by the first save does not linger in the file.
    s.DatabaseServer.clear();
    s.WorkingDirectory = "/w";
    ASSERT_TRUE(s.Save());
    children = ChildNames(ReadSavedDocument().documentElement());
    EXPECT_FALSE(children.contains("DatabaseServer"));
    EXPECT_EQ(children.indexOf("WorkingDirectory"), children.indexOf("ResetSoftwareGUI") + 1);
}

TEST_F(SettingsFile, WrittenValueForms)
{
    Settings s;
    s.ConeSize = 3;
    s.OffsetStep = 0.05f;
    s.BoneThickness = 1e-07f;
    // Reals keep 6 significant digits, so 1234567 becomes 1.23457e+06 and would read back as
    // 1234570. This is why SetEveryValue stays within 6 digits.
    s.SafetyZoneSize = 1234567.0f;
    // The exponent is -4, the smallest that is still written in plain decimals. 1e-07 lies below
    // it and takes the exponent form.
    s.RotationStep = -0.000125f;
    s.DecimalSeparator = 2; // a flag held as a number: only 1 is written as 1
    s.EyesDistanceInStereoMode = -60;
    s.MaxPicturesWidth = 4294967295u;
    s.ShowRuler = true;
    s.GridXY = false;
    ASSERT_TRUE(s.Save());
    const QDomElement general = SavedSection(ReadSavedDocument(), "General");
    // TranslationStep, DoubleSleevesDiameter, imageRangeStart and UserPictureTag1 are not set
    // above, so their rows check how the defaults are written.
    const std::pair<const char*, const char*> cases[] = {
        {"ConeSize", "3"},         {"OffsetStep", "0.05"},          {"BoneThickness", "1e-07"},
        {"SafetyZoneSize", "1.23457e+06"}, {"RotationStep", "-0.000125"}, {"DecimalSeparator", "0"},
        {"EyesDistanceInStereoMode", "-60"}, {"MaxPicturesWidth", "4294967295"}, {"ShowRuler", "1"},
        {"GridXY", "0"},           {"TranslationStep", "1"},        {"DoubleSleevesDiameter", "2.2"},
        {"imageRangeStart", "-1024"}, {"UserPictureTag1", "Set_Me_In_Settings"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Value(general.firstChildElement(c.first)), c.second) << c.first;
    }
}

TEST_F(SettingsFile, SavingTwiceGivesTheSameElementsAndValues)
{
    Settings s;
    SetEveryValue(s);
    ASSERT_TRUE(s.Save());
    // The comparison uses the parsed form and not the bytes, because the attribute order and the
    // stored form of the passwords are not part of what this test demands.
    const QStringList first = Canonical(ReadSavedDocument().documentElement());
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Canonical(ReadSavedDocument().documentElement()), first);
}

// ---- Round trips --------------------------------------------------------------------

TEST_F(SettingsFile, EveryValueSurvivesASaveAndALoad)
{
    // Built before the first save. Initialize makes folders but no settings file, so the
    // constructor finds nothing to load and the dump holds the defaults.
    Settings defaults;
    const QStringList defaultDump = Dump(defaults);

    Settings s;
    SetEveryValue(s);
    const QStringList written = Dump(s);
    // The round trip below proves something only for values that differ from the defaults.
    // (The database entries are new lines; every other line exists in both dumps.)
    for (const QString& line : defaultDump) {
        // Compares whole lines, so a value added to Settings and Dump but forgotten in
        // SetEveryValue is reported here by its own line.
        EXPECT_FALSE(written.contains(line)) << "value left at its default: " << line.toStdString();
    }
    EXPECT_EQ(written.filter(QRegularExpression("^Database\\.")).size(), 3);
    ASSERT_TRUE(s.Save());

    // The constructor does the loading. A new object is needed because the old one would still
    // hold the values from memory.
    Settings reread;
    EXPECT_EQ(Dump(reread), written) << DumpDifferences(written, Dump(reread));
}

TEST_F(SettingsFile, ASecondProcessReadsExactlyWhatTheFirstWrote)
{
    Settings s;
    SetEveryValue(s);
    ASSERT_TRUE(s.Save());
    const QStringList written = Dump(s);

    const QString dumpPath = QDir::homePath() + QStringLiteral("/child-dump.txt");
    QProcess child;
    // Starts from a copy of the present environment, as the child needs the same HOME to find the
    // file just written. An environment with the new variable alone would lose it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIROVA_SETTINGS_DUMP_TO"), dumpPath);
    child.setProcessEnvironment(environment);
    // Joins the error output to the standard output, so that readAll below puts both into the
    // failure messages.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test program again, limited to the one test that writes the dump. The filter
    // must follow any change of that test's name.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsFileChild.DumpsEveryValueItReads")});
    // Waits up to 120000 ms. The call also returns false when the child could not be started.
    ASSERT_TRUE(child.waitForFinished(120000)) << "the child did not end";
    const QByteArray output = child.readAll();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    ASSERT_EQ(child.exitCode(), 0) << output.constData();
    // An exit code of 0 is not enough: a skipped test, or a filter that matches nothing, also ends
    // with 0. Only the dump file shows that the child did its work.
    ASSERT_TRUE(QFileInfo::exists(dumpPath)) << output.constData();

    // Undoes the join in the child. This works only as long as no dumped value contains a line
    // break, which would split one entry into two.
    const QStringList read = QString::fromUtf8(ReadFile(dumpPath)).split(QLatin1Char('\n'));
    EXPECT_EQ(read, written) << DumpDifferences(written, read);
}

// Started only by the test above, in the same HOME, as a separate process.
TEST(SettingsFileChild, DumpsEveryValueItReads)
{
    const QString target = qEnvironmentVariable("MIROVA_SETTINGS_DUMP_TO");
    // In an ordinary run the variable is unset and the test skips itself. It is a plain TEST
    // without the fixture, so no set-up comes between the child and the files of the first
    // process.
    if (target.isEmpty()) {
        GTEST_SKIP() << "runs only as the second process of SettingsFile.ASecondProcessReadsExactlyWhatTheFirstWrote";
    }
    Settings s;
    ASSERT_TRUE(WriteFile(target, Dump(s).join(QLatin1Char('\n')).toUtf8()));
}

// ---- General keys -------------------------------------------------------------------

TEST_F(SettingsFile, GeneralKeysAreReadByTheirFormAndFixUp)
{
    // One key, the text put into its Value attribute, and the text GeneralValue gives after
    // loading. Flags come out as "0" or "1", and reals go through F so that both sides are
    // formatted alike.
    struct Case
    {
        const char* key;
        const char* text;
        QString expected;
    };
    // Plain flags accept exactly "1", so "true" and " 1" are off, while the UseUserPictureTag
    // flags are read as numbers and take "01" too. Stereo colours wrap modulo 256: 300 - 256 = 44,
    // and -1 gives 255. The range limits are read as reals, cut towards zero (-1024.9 gives -1024)
    // and held within the int range. Other numbers that do not parse or do not fit become 0, not
    // the default, which includes a decimal comma and 1e50 for a float.
    const Case cases[] = {
        {"ShowRuler", "true", "0"},
        {"ShowRuler", "1", "1"},
        {"ShowTips", "1", "1"},
        {"ShowTips", " 1", "0"},
        {"ShowShiningModel", "", "0"},
        {"DecimalSeparator", "1", "1"},
        {"DecimalSeparator", "2", "0"},
        {"DecimalSeparator", "true", "0"},
        {"MaxPicturesWidth", "-5", "0"},
        {"MaxPicturesWidth", "abc", "0"},
        {"MaxPicturesWidth", "4294967295", "4294967295"},
        {"MaxPicturesWidth", "4294967296", "0"},
        {"MaxPicturesHeight", "800", "800"},
        {"ConeSize", "3", "3"},
        {"ConeSize", "1.5", "0"},
        {"InitialSagitalViewRotation", "-5", "0"},
        {"InitialSagitalViewRotation", "90", "90"},
        {"EyesDistanceInStereoMode", "-7", "-7"},
        {"EyesDistanceInStereoMode", "99999999999", "0"},
        {"EyesDistanceInStereoMode", "abc", "0"},
        {"MaximumRedColorInStereoMode", "300", "44"},
        {"MaximumRedColorInStereoMode", "-1", "255"},
        {"MaximumCyanColorInStereoMode", "abc", "0"},
        {"MaximumCyanColorInStereoMode", "128", "128"},
        {"SharpenFactor", "9", "5"},
        {"SharpenFactor", "-3", "0"},
        {"SharpenFactor", "abc", "0"},
        {"SharpenFactor", "2", "2"},
        {"imageRangeStart", "-1024.9", "-1024"},
        {"imageRangeEnd", "7000.7", "7000"},
        {"volumeRangeStart", "1e20", "2147483647"},
        {"volumeRangeEnd", "-1e20", "-2147483648"},
        {"volumeRangeEnd", "nan", "0"},
        {"imageRangeStart", "abc", "0"},
        {"UseUserPictureTag2", "1", "1"},
        {"UseUserPictureTag2", "2", "0"},
        {"UseUserPictureTag1", "true", "0"},
        {"UseUserPictureTag5", "01", "1"},
        {"OffsetStep", "2.5", F(2.5f)},
        {"OffsetStep", "abc", "0"},
        {"OffsetStep", "2,5", "0"},
        {"OffsetStep", "1e-07", F(1e-07f)},
        {"OffsetStep", "1e50", "0"},
        {"OffsetStep", "inf", "0"},
        {"BoneThickness", "-3.75", F(-3.75f)},
        {"UserPictureTag3", "Ä & <b>", "Ä & <b>"},
        {"AttachementPath", "", ""},
    };
    for (const Case& c : cases) {
        // Escaping keeps the XML well-formed for texts such as "Ä & <b>". Without it the parser
        // would reject the file and the case would test a damaged file instead.
        QString xml = QStringLiteral("<%1 Value=\"%2\"/>").arg(c.key, QString::fromUtf8(c.text).toHtmlEscaped());
        ASSERT_TRUE(WriteSettingsFile(SettingsXml(GeneralXml(xml))));
        // A new object for each case, so a value loaded by the previous case cannot leak into this
        // one.
        Settings s;
        EXPECT_EQ(GeneralValue(s, c.key), c.expected) << c.key << " = \"" << c.text << "\"";
    }
}

TEST_F(SettingsFile, GeneralElementsWithoutValueOrWithOtherNamesChangeNothing)
{
    Settings defaults;
    const QStringList fresh = Dump(defaults);
    // In turn: known keys without a Value attribute in that exact spelling, known keys in the
    // wrong case, foreign nodes between the keys, and an empty section. Names of elements and
    // attributes are both case-sensitive.
    const char* const files[] = {
        "<ShowRuler/><MaxPicturesWidth value=\"5\"/><OffsetStep VALUE=\"1\"/>",
        "<showruler Value=\"0\"/><SHOWRULER Value=\"0\"/><maxpictureswidth Value=\"5\"/>",
        "<Unknown Value=\"1\"/><ShowRuler2 Value=\"0\"/><!-- ShowRuler -->text<![CDATA[x]]>",
        "",
    };
    for (const char* body : files) {
        ASSERT_TRUE(WriteSettingsFile(SettingsXml(GeneralXml(body))));
        Settings s;
        EXPECT_EQ(Dump(s), fresh) << body << "\n" << DumpDifferences(fresh, Dump(s));
    }
}

TEST_F(SettingsFile, ALaterDuplicateKeyWins)
{
    // The keys are applied one after another, so ShowRuler goes 0, 1, 0 and ends off. The last
    // SharpenFactor has no Value and is passed over, which leaves the 4 in place.
    ASSERT_TRUE(WriteSettingsFile(SettingsXml(GeneralXml(
        "<ShowRuler Value=\"0\"/><ConeSize Value=\"4\"/><ShowRuler Value=\"1\"/><ShowRuler Value=\"0\"/>"
        "<SharpenFactor Value=\"4\"/><SharpenFactor/>"))));
    Settings s;
    EXPECT_FALSE(s.ShowRuler);
    EXPECT_EQ(s.ConeSize, 4u);
    EXPECT_EQ(s.SharpenFactor, 4);
}

TEST_F(SettingsFile, OnlyTheFirstOfTwoSectionsCounts)
{
    // Sections follow the opposite rule to keys inside General: the first one counts. The 9 and
    // the ShowRuler of the second section are never applied, so ShowRuler keeps its default of
    // true.
    ASSERT_TRUE(WriteSettingsFile(SettingsXml(GeneralXml("<ConeSize Value=\"4\"/>") + GeneralXml("<ConeSize Value=\"9\"/><ShowRuler Value=\"0\"/>")
                                              + "<Language Value=\"5\"/><Language Value=\"6\"/>")));
    Settings s;
    EXPECT_EQ(s.ConeSize, 4u);
    EXPECT_TRUE(s.ShowRuler);
    EXPECT_EQ(s.Language, 5u);
}

TEST_F(SettingsFile, TheDocumentElementNameIsNotChecked)
{
    // The file also lacks the XML declaration and the doctype that Save writes, and the sections
    // are still found under the foreign root.
    ASSERT_TRUE(WriteSettingsFile("<Other><General><ConeSize Value=\"6\"/></General><Language Value=\"2\"/></Other>"));
    Settings s;
    EXPECT_EQ(s.ConeSize, 6u);
    EXPECT_EQ(s.Language, 2u);
}

// ---- Single elements ----------------------------------------------------------------

TEST_F(SettingsFile, SingleElements)
{
    // The getter picks the one field a case is about. A null expected text stands for the models
    // folder, whose path depends on the home folder and is only known at run time.
    struct Case
    {
        const char* xml;
        std::function<QString(const Settings&)> get;
        const char* expected;
    };
    // An absent Value and an unreadable one are different things: Language keeps its default 1
    // without the attribute but becomes 0 for "abc". Layout falls back to 0 for 3 and -5.
    const Case cases[] = {
        {"<Layout Value=\"3\"/>", [](const Settings& s) { return N(s.Layout); }, "0"},
        {"<Layout Value=\"5\"/>", [](const Settings& s) { return N(s.Layout); }, "5"},
        {"<Layout Value=\"7\"/>", [](const Settings& s) { return N(s.Layout); }, "7"},
        {"<Layout Value=\"-5\"/>", [](const Settings& s) { return N(s.Layout); }, "0"},
        {"<Layout/>", [](const Settings& s) { return N(s.Layout); }, "0"},
        {"<Language Value=\"4\"/>", [](const Settings& s) { return N(s.Language); }, "4"},
        {"<Language Value=\"0\"/>", [](const Settings& s) { return N(s.Language); }, "0"},
        {"<Language Value=\"abc\"/>", [](const Settings& s) { return N(s.Language); }, "0"},
        {"<Language/>", [](const Settings& s) { return N(s.Language); }, "1"},
        {"<DatabaseServer Value=\"srv\"/>", [](const Settings& s) { return s.DatabaseServer; }, "srv"},
        {"<SmsApiLogin Value=\"me\"/>", [](const Settings& s) { return s.SmsApiLogin; }, "me"},
        {"<ResetSoftwareGUI Value=\"1\"/>", [](const Settings& s) { return B(s.ResetSoftwareGUI); }, "1"},
        {"<ResetSoftwareGUI Value=\"yes\"/>", [](const Settings& s) { return B(s.ResetSoftwareGUI); }, "0"},
        {"<WorkingDirectory Path=\"/w/\"/>", [](const Settings& s) { return s.WorkingDirectory; }, "/w/"},
        {"<WorkingDirectory Value=\"/w/\"/>", [](const Settings& s) { return s.WorkingDirectory; },
         nullptr}, // no Path: the models folder stays
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteSettingsFile(SettingsXml(c.xml)));
        Settings s;
        const QString expected = c.expected != nullptr ? QString::fromUtf8(c.expected)
                                                       : QDir::toNativeSeparators(DataFolder() + "models/");
        EXPECT_EQ(c.get(s), expected) << c.xml;
    }
}

TEST_F(SettingsFile, ALoadedLayoutDoesNotChangeTheColours)
{
    // The file has no Colors section, so nothing in it could set the colour checked below. Loading
    // a layout number must not refill the list by itself.
    ASSERT_TRUE(WriteSettingsFile(SettingsXml("<Layout Value=\"5\"/>")));
    Settings s;
    EXPECT_EQ(s.Layout, 5u);
    // The colour list was filled for skin 0 before the file was read.
    EXPECT_EQ(s.Colors.at(27).GetRed255(), 202);
}

// ---- Damaged and foreign files ------------------------------------------------------

TEST_F(SettingsFile, DamagedFilesLoadWithoutCrashing)
{
    Settings defaults;
    const QStringList fresh = Dump(defaults);
    QByteArray junk;
    for (int i = 0; i < 4096; ++i) {
        // A fixed pattern, so that a failure can be repeated. 131 is odd, so each run of 256 bytes
        // holds every byte value once, starting 7, 138, 13, and includes '<' and the zero byte.
        junk.append(static_cast<char>((i * 131 + 7) % 256));
    }
    QByteArray deep;
    for (int i = 0; i < 200; ++i) deep += "<a>";
    QByteArray veryDeep; // deep enough to overflow a recursive parser's stack
    QByteArray veryDeepEnd;
    // The closing tags are collected separately, so the same depth can be tried both broken off
    // and complete.
    for (int i = 0; i < 300000; ++i) {
        veryDeep += "<a>";
        veryDeepEnd += "</a>";
    }
    struct Case
    {
        const char* name;
        QByteArray content;
    };
    // The closed deep document is well-formed and carries a ConeSize of 9, yet the default is
    // expected: a file nested this deeply is dropped as a whole. The zero bytes need an explicit
    // length, because a string literal would end at the first one.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"binary junk", junk},
        {"zero bytes", QByteArray(100, '\0')},
        {"text without XML", "ShowRuler=0\n"},
        {"declaration only", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"},
        {"only a root", "<ApplicationSettings/>"},
        {"a root with text", "<ApplicationSettings>hello</ApplicationSettings>"},
        {"unclosed root", "<ApplicationSettings>"},
        {"deep nesting", "<ApplicationSettings><General>" + deep},
        {"very deep nesting", "<ApplicationSettings><General>" + veryDeep},
        {"very deep nesting, closed", "<ApplicationSettings><General><ConeSize Value=\"9\"/>" + veryDeep
                                          + veryDeepEnd + "</General></ApplicationSettings>"},
        {"latin-1 bytes", "<ApplicationSettings><SmsApiLogin Value=\"\xe9\xe8\"/>"},
        {"foreign document", "<html><body><p>General</p></body></html>"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteSettingsFile(c.content));
        Settings s;
        QStringList dump = Dump(s);
        // The latin-1 case may or may not deliver its login; nothing else may change.
        dump.replaceInStrings(QRegularExpression("^SmsApiLogin=.*$"), "SmsApiLogin=");
        EXPECT_EQ(dump, fresh) << c.name << "\n" << DumpDifferences(fresh, dump);
    }
}

TEST_F(SettingsFile, ATruncatedFileKeepsItsDefaultsAfterTheBreakAndEmptiesTheTabs)
{
    Settings s;
    SetEveryValue(s);
    ASSERT_TRUE(s.Save());
    const QByteArray full = ReadFile(SettingsPath());
    // Cut inside the Colors section, after the whole General section.
    const int cut = full.indexOf("<Color_5 ");
    // indexOf gives -1 when the text is missing. The cut would then land at byte 11, inside the
    // XML declaration, and the test would check something else.
    ASSERT_GT(cut, 0);
    // The searched text has 9 characters, so 12 leaves three more and the file ends in the middle
    // of a tag.
    ASSERT_TRUE(WriteSettingsFile(full.left(cut + 12)));

    Settings truncated;
    Settings defaults;
    // Five tabs were saved, but Tabs comes after Colors in the file, so its element was cut away.
    EXPECT_TRUE(truncated.Tabs.empty());
    // Nothing after the break is applied.
    EXPECT_EQ(truncated.Language, defaults.Language);
    EXPECT_EQ(truncated.Layout, defaults.Layout);
    EXPECT_EQ(Dump(truncated).filter("Shortcut."), Dump(defaults).filter("Shortcut."));
    EXPECT_EQ(Dump(truncated).filter("Tooth."), Dump(defaults).filter("Tooth."));
    EXPECT_EQ(truncated.SmsApiPass, "");
    // What the reader delivered before the break may be applied; if it was, it is the saved value.
    EXPECT_TRUE(truncated.ConeSize == defaults.ConeSize || truncated.ConeSize == s.ConeSize);
}

TEST_F(SettingsFile, AFileThatCannotBeReadLeavesTheDefaults)
{
    // A folder where the file should be: it cannot be opened for reading.
    ASSERT_TRUE(QDir().mkpath(SettingsPath()));
    Settings defaults;
    Settings s;
    EXPECT_EQ(Dump(s), Dump(defaults));
}

// ---- Failed saves -------------------------------------------------------------------

TEST_F(SettingsFile, SaveReportsAFolderThatCannotBeWritten)
{
    // prepare puts the obstacle in place. blocker names what must still exist after the failed
    // save, and is empty when the case has nothing to preserve.
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        QString blocker; // must be unchanged afterwards
    };
    // chopped(1) takes off the trailing separator, so that a file can be made under the data
    // folder's own name. The inner folder of the last case makes the obstacle non-empty, and its
    // survival shows that Save did not clear it away to make room.
    const Case cases[] = {
        {"data folder replaced by a file",
         [] {
             QDir(DataFolder()).removeRecursively();
             WriteFile(DataFolder().chopped(1), "blocker");
         },
         DataFolder().chopped(1)},
        {"data folder missing", [] { QDir(DataFolder()).removeRecursively(); }, QString()},
        {"settings file replaced by a folder",
         [] { QDir().mkpath(SettingsPath() + "/inside"); }, SettingsPath() + "/inside"},
    };
    for (const Case& c : cases) {
        // Undoes the previous case: this line removes a file that stood in for the data folder,
        // the next one removes a real folder. Initialize can only rebuild the tree when neither is
        // in the way.
        QFile::remove(DataFolder().chopped(1));
        QDir(DataFolder()).removeRecursively();
        Settings::Initialize();
        // Built before prepare, so that the loading happens in intact folders and only Save meets
        // the obstacle.
        Settings s;
        c.prepare();
        EXPECT_FALSE(s.Save()) << c.name;
        if (!c.blocker.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(c.blocker)) << c.name;
        } else {
            EXPECT_FALSE(QFileInfo::exists(DataFolder())) << c.name << ": Save does not make the folder";
        }
    }
}

TEST_F(SettingsFile, AWriteThatBreaksOffLeavesTheOldFileIntact)
{
    Settings s;
    ASSERT_TRUE(s.Save());
    const QByteArray old = ReadFile(SettingsPath());
    // The file has to be much larger than the 1 KiB limit set below, or the write could finish
    // before reaching it.
    ASSERT_GT(old.size(), 4096);

    // Files of this process may grow to 1 KiB only: the new file's write fails midway.
    SetEveryValue(s);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails with
    // an error that Save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because the limit applies to the whole process. It has
    // to be lifted before an assertion can return early or anything else writes a file.
    const bool saved1 = s.Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved1);
    EXPECT_EQ(ReadFile(SettingsPath()), old);
    // Hidden files are listed too, so a temporary file whose name starts with a dot would also be
    // found.
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"MirovaSettings.xml"})
        << "no temporary file is left behind";

    // Once writing works again the new values are saved.
    ASSERT_TRUE(s.Save());
    Settings reread;
    EXPECT_EQ(Dump(reread), Dump(s));
}
