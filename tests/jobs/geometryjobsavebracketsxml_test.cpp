// The brackets XML: which brackets are written, the exact text, the number
// locale, the escapes, and a file that cannot be written.
#include "geometry/brackets/bracket.h"
#include "geometry/crownfixture.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "jobs/geometrybracketservices.h"
#include "jobs/geometryjobsavebracketsxml.h"
#include "platform/solvend/solvendcalls.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>

using Vreo::Brackets::Bracket;
using Vreo::Geometry::GeometryJobSaveBracketsXml;
using Vreo::Math::Point;
namespace Solvend = Vreo::Platform::Solvend;

namespace {

// Ready stores this number as libraryId and the fake library reports it from GetLibraryNr, so both
// sides must keep using the same constant for a bracket to resolve to the fake.
constexpr int kLibrary = 64;

// One fake bracket library serves the whole suite, while every test gets 32 newly built brackets.
// Those carry no library and stay out of the file until Ready fills one in; a test then spoils
// single settings to see which of them keep a bracket out.
class SaveBracketsXmlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Solvend::BracketSetCalls calls;
        calls.GetLibraryNr = [] { return kLibrary; };
        // The ampersand and the quotes must come out as &amp; and &quot; inside the LibraryName
        // attribute.
        calls.GetLibraryName = [](int) { return "Pembra & \"Roth\""; };
        // Tork 1 holds both angle brackets because only the opening one is escaped: the expected
        // text is "High &lt;+>".
        calls.GetNameOfTork = [](int, int, int tork) { return tork == 1 ? "High <+>" : "Standard"; };
        // Number 5 has a catalog number of its own, so the expected text shows that the bracket's
        // number reaches this call.
        calls.GetCatalogNr = [](int, int nr, int) { return nr == 5 ? "abc" : "P-100"; };
        calls.GetCatalogNrAdditonalInfo = [](int, int, int) { return "0.022"; };
        calls.GetNOCP = [](int, int, int) { return 4; };
        // Corners of a rectangle in the plane x = 1, 3 wide in y and 2 high in z, listed in order
        // round its edge. The index must stay within 0 to 3, which is why GetNOCP answers 4.
        calls.GetCP = [](int, int, int, int i, float* x, float* y, float* z) {
            const Point corners[4] = {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)};
            *x = corners[i].x;
            *y = corners[i].y;
            *z = corners[i].z;
        };
        calls.GetDistansToEdge = [](int, int, int) { return 4.0f; };
        calls.IsBracketAvalible = [](int, int, int) { return true; };
        ASSERT_TRUE(Solvend::AddFixtureLibrary(calls));
    }
    static void TearDownTestSuite() { Solvend::RemoveFixtureLibraries(); }

    void SetUp() override
    {
        DocumentTest::ResetHistory();
        QLocale::setDefault(QLocale::c());
        for (int index = 0; index < 32; ++index) {
            Bracket& b = document.brackets[index];
            b = Bracket(&document, index, 0);
        }
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        // The handler set by a test captures a local variable of that test by reference, so it
        // must not stay installed for the next one.
        Vreo::Geometry::GetUserPrompts().showError = nullptr;
        DocumentTest::ResetHistory();
    }

    // A measured bracket of the library on tooth index, its crown in the model.
    Bracket& Ready(int index, int tork, float angle)
    {
        auto* tooth = CrownFixture::AddToModel(document, document.GetObjectTypeOfTooth(index));
        CrownFixture::MakeCrown(*tooth);
        Bracket& b = document.brackets[index];
        auto& s = b.settings;
        // Entries 0 and 1 lie left and right at z = 5, entries 2 and 3 on the middle line at z =
        // 10 and z = 0. Labial supplies y for each x and z, so the points follow the crown made
        // above.
        s.referenceEntries[0].point = Point(-4, CrownFixture::Labial(-4, 5), 5);
        s.referenceEntries[1].point = Point(4, CrownFixture::Labial(4, 5), 5);
        s.referenceEntries[2].point = Point(0, CrownFixture::Labial(0, 10), 10);
        s.referenceEntries[3].point = Point(0, CrownFixture::Labial(0, 0), 0);
        // All the references have to be set: clearing a single one makes the bracket count as
        // unmeasured and drops it from the file.
        for (bool& set : s.referenceSet)
            set = true;
        s.param1 = 0.5f;
        s.param2 = 0.5f;
        s.param3 = 4.0f;
        s.libraryId = kLibrary;
        // The number follows the tooth index, so index 5 gets the catalog number "abc" and the
        // others "P-100". A negative number keeps the bracket out of the file.
        s.bracketNr = index;
        s.torkIndex = tork;
        s.angle = angle;
        s.used = true;
        return b;
    }

    Vreo::Geometry::Geometry document{nullptr};
};

TEST_F(SaveBracketsXmlTest, OnlyMeasuredBracketsWithALibraryAreWrittenWithEscapesAndTheLocalesComma)
{
    GeometryJobSaveBracketsXml empty(&document);
    EXPECT_EQ(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n</BracketSet>\n"),
              empty.BuildText())
        << "no library chosen: an empty set";

    // Index 5 is written as tooth 16 and index 17 as tooth 32: index / 8 + 1 gives the first digit
    // and index % 8 + 1 the second, so 17 gives 3 and 2.
    Ready(5, 0, 7.5f);
    Bracket& after = Ready(17, 1, 0.0f);
    // In this mode the angulation is taken from afterModeAngle and the plain angle of 0 is
    // ignored; -190 + 360 gives the "170.00" expected below.
    after.settings.afterMode = true;
    after.settings.afterModeAngle = -190.0f; // wraps to 170
    Bracket& unmeasured = Ready(20, 0, 3.0f);
    unmeasured.settings.referenceSet[2] = false;
    Bracket& noNumber = Ready(21, 0, 3.0f);
    noNumber.settings.bracketNr = -1;

    GeometryJobSaveBracketsXml job(&document);
    QString text = job.BuildText();
    // Read only after BuildText, because building the text places the brackets and thereby fills
    // in their distances.
    const float distance5 = document.brackets[5].distanceToEdge;
    const float distance17 = document.brackets[17].distanceToEdge;
    EXPECT_GT(distance5, 0.0f) << "placed before it is written";
    // Brackets follow in the order of their index. The %1 placeholder formats without a locale,
    // which agrees with the C locale set in SetUp.
    const QString expected =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n") +
        QStringLiteral("\t<Bracket Tooth=\"16\" CatalogNumber=\"abc\" AdditionalInfo=\"0.022\" "
                       "LibraryName=\"Pembra &amp; &quot;Roth&quot;\" TorkName=\"Standard\" Angulation=\"7.50\" "
                       "DistanseToEdge=\"%1\"></Bracket>\n")
            .arg(distance5, 0, 'f', 2) +
        QStringLiteral("\t<Bracket Tooth=\"32\" CatalogNumber=\"P-100\" AdditionalInfo=\"0.022\" "
                       "LibraryName=\"Pembra &amp; &quot;Roth&quot;\" TorkName=\"High &lt;+>\" Angulation=\"170.00\" "
                       "DistanseToEdge=\"%1\"></Bracket>\n")
            .arg(distance17, 0, 'f', 2) +
        QStringLiteral("</BracketSet>\n");
    EXPECT_EQ(expected, text);

    // The same job is asked again, so this also shows that the locale is looked up when the text
    // is built and not when the job is created. The Polish default stays in force for the file
    // comparison below.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    text = job.BuildText();
    EXPECT_TRUE(text.contains(QStringLiteral("Angulation=\"7,50\""))) << text.toStdString();

    // The file passes xmllint.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brackets.xml"));
    EXPECT_TRUE(Vreo::Geometry::SaveBracketsXml(document, path.toStdWString()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.toUtf8(), file.readAll());
    // execute returns the exit code of xmllint, or a negative value when the program cannot be
    // started, so the test also fails on a machine without it.
    EXPECT_EQ(0, QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}));
}

// The distance is a result of placing the bracket. It is computed once for reference, then set to
// zero as after loading, and the text must still show the computed value because BuildText places
// the bracket again.
TEST_F(SaveBracketsXmlTest, AStudyJustOpenedWritesTheDistanceOfThePlacedBracket)
{
    Bracket& b = Ready(3, 0, 0.0f);
    b.Place(document.GetGeometryObjectOfTooth(3), false);
    const float placed = b.distanceToEdge;
    ASSERT_GT(placed, 0.0f);
    b.distanceToEdge = 0.0f; // not stored in the study
    GeometryJobSaveBracketsXml job(&document);
    EXPECT_TRUE(job.BuildText().contains(
        QStringLiteral("DistanseToEdge=\"%1\"").arg(static_cast<double>(placed), 0, 'f', 2)));
}

TEST_F(SaveBracketsXmlTest, AFileThatCannotBeWrittenIsAFailureWithAMessage)
{
    Ready(5, 0, 7.5f);
    std::wstring shownTitle;
    Vreo::Geometry::GetUserPrompts().showError = [&shownTitle](const std::wstring& title, const std::wstring&) {
        shownTitle = title;
    };
    QTemporaryDir dir;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString path = dir.filePath(QStringLiteral("missing/brackets.xml"));
    GeometryJobSaveBracketsXml job(&document);
    job.SetFileName(path.toStdWString());
    // Run is called directly and does its work before returning, so Succeeded can be read on the
    // next line.
    job.Run(nullptr, L"Generating XML...");
    EXPECT_FALSE(job.Succeeded());
    EXPECT_FALSE(Vreo::Geometry::SaveBracketsXml(document, path.toStdWString()));
    EXPECT_EQ(L"Error", shownTitle);
    EXPECT_FALSE(QFile::exists(path));
}

// The tab's setters act on the selected tooth's bracket, one undo step each.
TEST_F(SaveBracketsXmlTest, SelectedBracketSettersChangeTheSelectedToothsBracketOnly)
{
    namespace G = Vreo::Geometry;
    Bracket& b = Ready(2, 0, 0.0f);
    Bracket& other = Ready(4, 0, 0.0f);
    document.parameters.currentToothObject = 2;
    DocumentTest::ResetHistory();
    // One setter call and the check that it took effect. The check runs on both brackets, so each
    // new value must differ from what Ready wrote: angle 0, param2 0.5, param3 4, tork 0 and
    // numbers 2 and 4.
    struct Case
    {
        const char* name;
        std::function<void()> set;
        std::function<bool(const Bracket&)> changed;
    };
    const Case cases[] = {
        {"angulation", [&] { G::SetSelectedBracketAngulation(document, 6.0f, true); },
         [](const Bracket& x) { return x.settings.angle == 6.0f; }},
        {"param2", [&] { G::SetSelectedBracketParam2(document, 0.25f, true); },
         [](const Bracket& x) { return x.settings.param2 == 0.25f; }},
        {"param3", [&] { G::SetSelectedBracketParam3(document, 5.0f, true); },
         [](const Bracket& x) { return x.settings.param3 == 5.0f; }},
        {"tork", [&] { G::SetSelectedBracketTork(document, 1); },
         [](const Bracket& x) { return x.settings.torkIndex == 1; }},
        {"number", [&] { G::SetSelectedBracketNr(document, 7); },
         [](const Bracket& x) { return x.settings.bracketNr == 7; }},
    };
    for (const Case& c : cases) {
        // Counted anew for every case, so that each setter is held to exactly one undo step of its
        // own.
        const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
        c.set();
        EXPECT_TRUE(c.changed(b)) << c.name;
        EXPECT_FALSE(c.changed(other)) << c.name;
        EXPECT_EQ(steps + 1, Vreo::History::HistoryManager::Instance().GetUndoCount()) << c.name;
    }
    // Laying the bracket on its tooth at a distance from the edge.
    G::LayBracketOnTooth(document, 2, 3.0, true);
    // The first laying only gives a starting distance. The request then grows from 3 to 6, and the
    // test asks for a gain of more than 1 instead of an exact figure, since the bracket settles on
    // a curved crown.
    const float near = b.distanceToEdge;
    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    G::LayBracketOnTooth(document, 2, 6.0, true);
    EXPECT_GT(b.distanceToEdge, near + 1.0f);
    EXPECT_EQ(steps + 1, Vreo::History::HistoryManager::Instance().GetUndoCount());

    // No tooth has this index, so the setter finds no bracket and the angle keeps the 6 from the
    // first case instead of becoming 9.
    document.parameters.currentToothObject = 99999;
    G::SetSelectedBracketAngulation(document, 9.0f, true);
    EXPECT_FLOAT_EQ(6.0f, b.settings.angle) << "no selected bracket: nothing";
}

} // namespace
