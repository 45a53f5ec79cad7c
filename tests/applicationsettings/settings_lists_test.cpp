// The list sections of the settings file: which entries are read, which are written.
#include "settingstestsupport.h"

#include <functional>

using namespace SettingsTest;
using Vreo::Math::Color;

namespace {

class SettingsLists : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        Settings::Initialize();
    }
};

QString Rgba(const Color& c)
{
    return QStringLiteral("%1,%2,%3,%4").arg(c.GetRed255()).arg(c.GetGreen255()).arg(c.GetBlue255()).arg(F(c.a));
}

// Loads a file holding the given sections; remembers the values of an object built
// without any file, to tell what the file changed.
struct Loaded
{
    explicit Loaded(const QString& body)
    {
        QFile::remove(SettingsPath());
        const Settings fresh;
        defaults = Dump(fresh);
        EXPECT_TRUE(WriteSettingsFile(SettingsXml(body)));
        settings = std::make_unique<Settings>();
    }
    Settings* operator->() { return settings.get(); }

    // Dump lines that differ from the defaults.
    QStringList Changed() const
    {
        QStringList changed;
        for (const QString& line : Dump(*settings)) {
            if (!defaults.contains(line)) {
                changed << line;
            }
        }
        return changed;
    }

    QStringList defaults;
    std::unique_ptr<Settings> settings;
};

} // namespace

TEST_F(SettingsLists, IndexedListsChangeOnlyTheIndexesTheyHold)
{
    struct Case
    {
        const char* name;
        const char* body;
        QStringList changed; // dump lines that differ from the defaults afterwards
    };
    const Case cases[] = {
        {"colour 26 made blue", "<Colors><Color_26 Index=\"26\" Value=\"16711680\"/></Colors>",
         {"Colors.26=0,0,1,1"}},
        {"top byte ignored", "<Colors><X Index=\"3\" Value=\"4278190335\"/></Colors>", {"Colors.3=1,0,0,1"}},
        {"colour index 33 unknown", "<Colors><Color_33 Index=\"33\" Value=\"255\"/></Colors>", {}},
        {"colour without Index", "<Colors><Color_3 Value=\"255\"/></Colors>", {}},
        {"colour without Value", "<Colors><Color_3 Index=\"3\"/></Colors>", {}},
        {"malformed Index addresses 0", "<Colors><Color_3 Index=\"abc\" Value=\"65280\"/></Colors>",
         {"Colors.0=0,1,0,1"}},
        {"signed Index addresses 0", "<Colors><Color_3 Index=\"-3\" Value=\"65280\"/></Colors>",
         {"Colors.0=0,1,0,1"}},
        {"malformed colour gives black", "<Colors><C Index=\"2\" Value=\"blue\"/></Colors>", {"Colors.2=0,0,0,1"}},
        {"later duplicate wins",
         "<Colors><C Index=\"4\" Value=\"1\"/><C Index=\"4\" Value=\"16711680\"/></Colors>", {"Colors.4=0,0,1,1"}},
        {"thickness", "<Thickness><T Index=\"2\" Value=\"5\"/><T Index=\"7\" Value=\"9\"/></Thickness>",
         {"Thickness.2=5"}},
        {"signed thickness gives 0", "<Thickness><T Index=\"3\" Value=\"-1\"/></Thickness>", {"Thickness.3=0"}},
        {"plane sizes 3 and 5, not 4",
         "<PlanesSize><PlaneSize_3 Index=\"3\" Value=\"7\"/><PlaneSize_4 Index=\"4\" Value=\"7\"/>"
         "<PlaneSize_5 Index=\"5\" Value=\"8\"/></PlanesSize>",
         {"PlanesSize.3=7", "PlanesSize.5=8"}},
        {"arch flags",
         "<Arches><A Index=\"1\" Value=\"true\"/><A Index=\"2\" Value=\"0\"/><A Index=\"3\" Value=\"1\"/>"
         "<A Index=\"11\" Value=\"1\"/></Arches>",
         {"Arches.1=0", "Arches.2=0"}},
        {"pivots",
         "<PivotMeasurements><P Index=\"0\" Value=\"2.5\"/><P Index=\"7\" Value=\"2.5\"/>"
         "<P Index=\"1\" Value=\"abc\"/></PivotMeasurements>",
         {"Pivot.0=2.5", "Pivot.1=0"}},
        {"sections with other names are not lists",
         "<Color><Color_3 Index=\"3\" Value=\"255\"/></Color><thickness><T Index=\"2\" Value=\"9\"/></thickness>", {}},
    };
    for (const Case& c : cases) {
        Loaded s(c.body);
        EXPECT_EQ(s.Changed(), c.changed) << c.name;
        EXPECT_EQ(s->Colors.size(), 33u) << c.name;
        EXPECT_EQ(s->Thickness.size(), 17u) << c.name;
        EXPECT_EQ(s->PlanesSize.size(), 2u) << c.name;
        EXPECT_EQ(s->Arches.size(), 103u) << c.name;
        EXPECT_EQ(s->PivotMeasurements.size(), 28u) << c.name;
    }
}

TEST_F(SettingsLists, IndexedListsAreWrittenInIndexOrder)
{
    Settings s;
    s.Colors.at(5) = Color(0.5f, 0.5f, 0.5f, 0.25f);
    s.PlanesSize.at(5) = 4;
    ASSERT_TRUE(s.Save());
    const QDomDocument document = ReadSavedDocument();

    const QDomElement colors = SavedSection(document, "Colors");
    QStringList expectedColors;
    for (int i = 0; i <= 32; ++i) expectedColors << QStringLiteral("Color_%1").arg(i);
    EXPECT_EQ(ChildNames(colors), expectedColors);
    const QDomElement five = colors.firstChildElement("Color_5");
    EXPECT_EQ(five.attribute("Index"), "5");
    EXPECT_EQ(five.attribute("Value"), QString::number(127 + 127 * 256 + 127 * 65536)); // 0.5 * 255 truncated
    EXPECT_EQ(colors.firstChildElement("Color_4").attribute("Value"), QString::number(127 + 255 * 256 + 127 * 65536));

    EXPECT_EQ(ChildNames(SavedSection(document, "PlanesSize")), (QStringList{"PlaneSize_3", "PlaneSize_5"}));
    EXPECT_EQ(SavedSection(document, "PlanesSize").firstChildElement("PlaneSize_5").attribute("Value"), "4");
    EXPECT_EQ(ChildNames(SavedSection(document, "Thickness")).size(), 17);
    EXPECT_EQ(ChildNames(SavedSection(document, "Thickness")).first(), "Thickness_2");
    EXPECT_EQ(ChildNames(SavedSection(document, "Arches")).size(), 103);
    EXPECT_EQ(SavedSection(document, "Arches").firstChildElement("Arches_107").attribute("Value"), "1");
    EXPECT_TRUE(SavedSection(document, "Arches").firstChildElement("Arches_11").isNull());
    const QDomElement pivot = SavedSection(document, "PivotMeasurements").firstChildElement("Pivot_19");
    EXPECT_EQ(pivot.attribute("Index"), "19");
    EXPECT_EQ(pivot.attribute("Value"), "2.01");

    // Alpha is not kept: the colour comes back opaque.
    Settings reread;
    EXPECT_EQ(Rgba(reread.Colors.at(5)), "127,127,127,1");
}

TEST_F(SettingsLists, PlaneSizeIndex4IsNeverWritten)
{
    Loaded s("<PlanesSize><P Index=\"4\" Value=\"7\"/></PlanesSize>");
    ASSERT_TRUE(s->Save());
    const QDomElement sizes = SavedSection(ReadSavedDocument(), "PlanesSize");
    EXPECT_EQ(ChildNames(sizes), (QStringList{"PlaneSize_3", "PlaneSize_5"}));
}

TEST_F(SettingsLists, Tabs)
{
    struct Case
    {
        const char* body;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {"<Tabs><Tab Value=\"3\"/><Tab Value=\"-1\"/><Tab Value=\"3\"/></Tabs>", {3, -1, 3}},
        {"<Tabs><Tab Value=\"abc\"/><tab Value=\"5\"/><Other Value=\"6\"/><Tab/><Tab Value=\"2\"/></Tabs>", {0, 2}},
        {"<Tabs/>", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Loaded s(c.body);
        EXPECT_EQ(s->Tabs, c.expected) << c.body;
    }

    QFile::remove(SettingsPath()); // start again from the defaults
    Settings s;
    s.Tabs = {2, 0, -7};
    ASSERT_TRUE(s.Save());
    const QDomElement tabs = SavedSection(ReadSavedDocument(), "Tabs");
    EXPECT_EQ(ChildNames(tabs), (QStringList{"Tab", "Tab", "Tab"}));
    EXPECT_EQ(tabs.lastChildElement().attribute("Value"), "-7");
}

TEST_F(SettingsLists, Paths)
{
    struct Case
    {
        const char* body;
        QStringList changed;
    };
    const Case cases[] = {
        {"<Paths><OpenPath Value=\"1\" Path=\"/o/\"/><UpdatePath Value=\"1\" Path=\"/u/\"/></Paths>",
         {"OpenPath.Value=1", "OpenPath.Path=/o/", "UpdatePath.Value=1", "UpdatePath.Path=/u/"}},
        {"<Paths><OpenPath Path=\"/o/\"/><UpdatePath Value=\"1\"/></Paths>", {"OpenPath.Path=/o/", "UpdatePath.Value=1"}},
        {"<Paths><OpenPath Value=\"true\" Path=\"/o/\"/></Paths>", {"OpenPath.Path=/o/"}},
        // The older ImagePath attribute wins over the General key.
        {"<General><ImagePath Value=\"/general/\"/></General><Paths><OpenPath ImagePath=\"/paths/\"/></Paths>",
         {"General.ImagePath=/paths/"}},
        {"<General><ImagePath Value=\"/general/\"/></General><Paths><UpdatePath ImagePath=\"/paths/\"/></Paths>",
         {"General.ImagePath=/general/"}},
        {"<Paths><openpath Value=\"1\"/><Other Path=\"/x/\"/></Paths>", {}},
    };
    for (const Case& c : cases) {
        Loaded s(c.body);
        EXPECT_EQ(s.Changed(), c.changed) << c.body;
    }

    QFile::remove(SettingsPath()); // start again from the defaults
    Settings s;
    s.ImagePath = "/img/";
    ASSERT_TRUE(s.Save());
    const QDomElement paths = SavedSection(ReadSavedDocument(), "Paths");
    EXPECT_EQ(ChildNames(paths), (QStringList{"OpenPath", "UpdatePath"}));
    EXPECT_FALSE(paths.firstChildElement("OpenPath").hasAttribute("ImagePath"));
    EXPECT_EQ(paths.firstChildElement("OpenPath").attribute("Value"), "0");
    EXPECT_TRUE(paths.firstChildElement("UpdatePath").hasAttribute("Path"));
}

TEST_F(SettingsLists, LastOpenedModels)
{
    struct Case
    {
        const char* body;
        std::array<const char*, 4> expected;
    };
    const Case cases[] = {
        {"<LastOpenedModels><Model Path=\"/b\" Index=\"1\"/><Model Path=\"/d\" Index=\"3\"/></LastOpenedModels>",
         {"", "/b", "", "/d"}},
        {"<LastOpenedModels><Model Path=\"/x\" Index=\"7\"/><Model Path=\"/y\" Index=\"-1\"/></LastOpenedModels>",
         {"", "", "", ""}},
        {"<LastOpenedModels><Model Path=\"/a\"/><Model Index=\"2\"/><File Path=\"/f\" Index=\"2\"/></LastOpenedModels>",
         {"", "", "", ""}},
        {"<LastOpenedModels><Model Path=\"/a\" Index=\"abc\"/><Model Path=\"/c\" Index=\"2\"/>"
         "<Model Path=\"/c2\" Index=\"2\"/></LastOpenedModels>",
         {"/a", "", "/c2", ""}},
    };
    for (const Case& c : cases) {
        Loaded s(c.body);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(s->LastOpenedModels[slot], c.expected[slot]) << c.body << " slot " << slot;
        }
    }

    QFile::remove(SettingsPath()); // start again from the defaults
    Settings s;
    s.LastOpenedModels = {"/zero", "", "/two", ""};
    ASSERT_TRUE(s.Save());
    const QDomElement models = SavedSection(ReadSavedDocument(), "LastOpenedModels");
    EXPECT_EQ(ChildNames(models), (QStringList{"Model", "Model"}));
    EXPECT_EQ(models.lastChildElement().attribute("Index"), "2");
    EXPECT_EQ(models.lastChildElement().attribute("Path"), "/two");
}

TEST_F(SettingsLists, PatientCardColours)
{
    struct Case
    {
        const char* body;
        std::array<QColor, 4> expected;
    };
    const QColor green("green"), red("red"), orange("orange"), cyan("cyan");
    const Case cases[] = {
        {"<ColorsPatientCard><CompleteColor R=\"1\" G=\"2\"/></ColorsPatientCard>", {green, red, orange, cyan}},
        {"<ColorsPatientCard><CompleteColor R=\"1\" G=\"2\" B=\"3\"/><NotApplicableColor R=\"4\" G=\"5\" B=\"6\"/>"
         "</ColorsPatientCard>",
         {QColor(1, 2, 3), red, orange, QColor(4, 5, 6)}},
        {"<ColorsPatientCard><NotCompleteColor R=\"300\" G=\"0\" B=\"0\"/><NotFiniteColor R=\"0\" G=\"-1\" B=\"0\"/>"
         "</ColorsPatientCard>",
         {green, QColor(), QColor(), cyan}},
        {"<ColorsPatientCard><completecolor R=\"1\" G=\"2\" B=\"3\"/><Other R=\"1\" G=\"2\" B=\"3\"/></ColorsPatientCard>",
         {green, red, orange, cyan}},
    };
    for (const Case& c : cases) {
        Loaded s(c.body);
        EXPECT_EQ(QColorText(s->CompleteColor), QColorText(c.expected[0])) << c.body;
        EXPECT_EQ(QColorText(s->NotCompleteColor), QColorText(c.expected[1])) << c.body;
        EXPECT_EQ(QColorText(s->NotFiniteColor), QColorText(c.expected[2])) << c.body;
        EXPECT_EQ(QColorText(s->NotApplicableColor), QColorText(c.expected[3])) << c.body;
    }

    QFile::remove(SettingsPath()); // start again from the defaults
    Settings s;
    ASSERT_TRUE(s.Save());
    const QDomElement card = SavedSection(ReadSavedDocument(), "ColorsPatientCard");
    EXPECT_EQ(ChildNames(card), (QStringList{"CompleteColor", "NotCompleteColor", "NotFiniteColor", "NotApplicableColor"}));
    const QDomElement orangeElement = card.firstChildElement("NotFiniteColor");
    EXPECT_EQ(orangeElement.attribute("R") + "," + orangeElement.attribute("G") + "," + orangeElement.attribute("B"),
              "255,165,0");
}

TEST_F(SettingsLists, ShortcutsOfMembership2AreNotWritten)
{
    Settings s;
    ASSERT_TRUE(s.Save());
    QDomElement shortcuts = SavedSection(ReadSavedDocument(), "Shortcuts");
    QStringList indexes;
    for (QDomElement e = shortcuts.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        EXPECT_EQ(e.tagName(), "Shortcut");
        EXPECT_NE(e.attribute("Membership"), "2");
        indexes << e.attribute("Index");
    }
    // 99 entries less the 14 of membership 2 (10, 11, 34, 35 and ten without text).
    EXPECT_EQ(indexes.size(), 85);
    for (const char* absent : {"10", "11", "26", "34", "35", "51", "87", "108"}) {
        EXPECT_FALSE(indexes.contains(absent)) << absent;
    }
    const QDomElement first = shortcuts.firstChildElement();
    EXPECT_EQ(first.attribute("Index"), "0");
    EXPECT_EQ(first.attribute("Value"), "Ctrl+O");
    EXPECT_EQ(first.attribute("Membership"), "0");
}

TEST_F(SettingsLists, AShortcutMovedToMembership2LastsOneRun)
{
    {
        Loaded s("<Shortcuts><Shortcut Index=\"0\" Value=\"Ctrl+K\" Membership=\"2\"/></Shortcuts>");
        EXPECT_EQ(s->GetShortcut(0), "Ctrl+K");
        EXPECT_EQ(s->Shortcuts.at(0).Membership, 2);
        ASSERT_TRUE(s->Save());
    }
    Settings next;
    EXPECT_EQ(next.GetShortcut(0), "Ctrl+O");
    EXPECT_EQ(next.Shortcuts.at(0).Membership, 0);
}

TEST_F(SettingsLists, ShortcutsAreReadOnlyForKnownActions)
{
    Loaded s("<Shortcuts><Shortcut Index=\"51\" Value=\"Ctrl+K\" Membership=\"0\"/>"
             "<Shortcut Index=\"12\" Value=\"Ctrl+W\"/>"
             "<Anything Index=\"13\" Value=\"Alt+X\" Membership=\"1\"/>"
             "<Shortcut Index=\"6\" Value=\"\" Membership=\"abc\"/></Shortcuts>");
    EXPECT_EQ(s->Shortcuts.count(51), 0u);
    EXPECT_EQ(s->GetShortcut(12), "Ctrl+Q");
    EXPECT_EQ(s->GetShortcut(13), "Alt+X");
    EXPECT_EQ(s->GetShortcut(6), "");
    EXPECT_EQ(s->Shortcuts.at(6).Membership, 0);
    EXPECT_EQ(s->Shortcuts.size(), 99u);
}

TEST_F(SettingsLists, Teeth)
{
    {
        Loaded s("<Teeth><Tooth Index=\"18\" Value=\"9\"/><Tooth Index=\"11\" Value=\"3.25\"/>"
                 "<T Index=\"47\" Value=\"abc\"/><Tooth Index=\"21\"/></Teeth>");
        EXPECT_EQ(s->Teeth.count(18), 0u);
        EXPECT_EQ(s->GetToothValue(11), 3.25);
        EXPECT_EQ(s->GetToothValue(47), 0.0);
        EXPECT_EQ(s->GetToothValue(21), 2.5);
        EXPECT_EQ(s->Teeth.size(), 28u);
        s->SetToothValue(18, 3.5);
        ASSERT_TRUE(s->Save());
    }
    const QDomElement teeth = SavedSection(ReadSavedDocument(), "Teeth");
    EXPECT_EQ(ChildNames(teeth).size(), 29);
    const QDomElement eighteen = teeth.childNodes().at(7).toElement(); // 11..17, then 18
    EXPECT_EQ(eighteen.attribute("Index"), "18");
    EXPECT_EQ(eighteen.attribute("Value"), "3.5");
    Settings next;
    EXPECT_EQ(next.Teeth.count(18), 0u);
    EXPECT_EQ(next.GetToothValue(11), 3.25);
}

TEST_F(SettingsLists, DatabaseEntries)
{
    Loaded s("<Database>"
             "<Database_0 Index=\"main\" DatabaseName=\"first\" DatabaseAddress=\"a1\" DatabaseUsername=\"u1\" DatabasePassword=\"\"/>"
             "<Database_1 Index=\"main\" DatabaseName=\"second\" DatabaseAddress=\"a2\" DatabaseUsername=\"u2\" DatabasePassword=\"\"/>"
             "<Other Index=\"b\" DatabaseName=\"n\" DatabaseAddress=\"a\" DatabaseUsername=\"u\" DatabasePassword=\"\"/>"
             "<Database_3 Index=\"partial\" DatabaseName=\"n\" DatabaseAddress=\"a\" DatabaseUsername=\"u\"/>"
             "</Database>");
    ASSERT_EQ(s->Database.size(), 2u);
    EXPECT_EQ(s->Database.at("main").DatabaseName, "first");
    EXPECT_EQ(s->Database.at("main").DatabaseAddress, "a1");
    EXPECT_EQ(s->Database.at("main").DatabaseUsername, "u1");
    EXPECT_EQ(s->Database.count("partial"), 0u);

    s->Database["B"] = {"upper", "", "", ""};
    ASSERT_TRUE(s->Save());
    const QDomElement database = SavedSection(ReadSavedDocument(), "Database");
    EXPECT_EQ(ChildNames(database), (QStringList{"Database_0", "Database_1", "Database_2"}));
    QStringList keys;
    for (QDomElement e = database.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        keys << e.attribute("Index");
    }
    EXPECT_EQ(keys, (QStringList{"B", "b", "main"})); // code unit order: upper case first
}

TEST_F(SettingsLists, LaboratoryAccount)
{
    struct Case
    {
        const char* body;
        bool remember;
        const char* login;
    };
    const Case cases[] = {
        {"<HalvikAPI RememberLogin=\"1\" Login=\"lab\"/>", true, "lab"},
        {"<HalvikAPI Login=\"lab\"/>", false, ""},
        {"<HalvikAPI RememberLogin=\"1\"/>", false, ""},
        {"<HalvikAPI RememberLogin=\"2\" Login=\"lab\"/>", false, "lab"},
        {"<HalvikAPI RememberLogin=\"true\" Login=\"\"/>", false, ""},
        {"<HalvikAPI RememberLogin=\"01\" Login=\"x\"/>", true, "x"},
    };
    for (const Case& c : cases) {
        Loaded s(c.body);
        EXPECT_EQ(s->HalvikAPI.RememberLogin, c.remember) << c.body;
        EXPECT_EQ(s->HalvikAPI.Login, c.login) << c.body;
    }

    QFile::remove(SettingsPath()); // start again from the defaults
    Settings s;
    ASSERT_TRUE(s.Save());
    const QDomElement account = SavedSection(ReadSavedDocument(), "HalvikAPI");
    EXPECT_EQ(account.attribute("RememberLogin"), "0");
    EXPECT_TRUE(account.hasAttribute("Login"));
}

TEST_F(SettingsLists, TextsThatXmlCannotCarryDoNotBreakTheFile)
{
    Settings s;
    s.WorkingDirectory = QStringLiteral("/bad\x01name\x1f/");
    s.LastOpenedModels[0] = QStringLiteral("/model") + QChar(0xD800) + QStringLiteral(".qzt");
    s.HalvikAPI.Login = QStringLiteral("lab\x0b");
    s.Tabs = {5};
    ASSERT_TRUE(s.Save());
    Settings reread;
    EXPECT_EQ(reread.WorkingDirectory, "/badname/");
    EXPECT_EQ(reread.LastOpenedModels[0], "/model.qzt");
    EXPECT_EQ(reread.HalvikAPI.Login, "lab");
    EXPECT_EQ(reread.Tabs, (std::vector<int32_t>{5})); // read beyond the odd texts
}
