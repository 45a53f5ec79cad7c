// The lateral cephalogram conclusion: its rows, the card values and
// classifications it writes, and the PDF read back.
#include "cephalometry/cephalometryconclusion.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/userprompts.h"
#include "images/internalimage.h"
#include "support/pdfwords.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/conclusionpdf.h"
#include "studies/study.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace Vreo;
using Cephalometry::ConclusionRow;

namespace {

// Must stay above the largest point number that a distance row measures. Row numbers reach 58 here
// and the tally cases measure up to 200, so point 300 is free to sit off the y axis.
constexpr int kAnglePoint = 300;

// Point i at (0, i, 0) for i < 300, point 300 at (0, 0, 10): a distance
// row numbered n measures points 0 and n unless told otherwise.
std::unique_ptr<Cephalometry::Cephalometry> Points()
{
    auto analysis = std::make_unique<Cephalometry::Cephalometry>(nullptr);
    // The bound is inclusive: it appends 301 points whose ids equal their indexes, and the last
    // one is the off-axis point.
    for (int32_t i = 0; i <= kAnglePoint; ++i) {
        Cephalometry::CephalometryPoint p;
        p.id = i;
        p.position = i < kAnglePoint ? Math::Point(0.0f, static_cast<float>(i), 0.0f) : Math::Point(0.0f, 0.0f, 10.0f);
        p.placed = true;
        analysis->AppendPoint(p);
    }
    return analysis;
}

// Task 7 marks a section heading in these tests. The underscore in the name is printed as a blank,
// so Section_one is expected as "Section one".
Cephalometry::CephalometryFunction Title(const wchar_t* name)
{
    Cephalometry::CephalometryFunction f;
    f.task = 7;
    f.name = name;
    return f;
}

// The name comes from the measured point, not from the row, so an override that measures another
// point must set its name again. The default deviation of 1000 keeps the degree empty: a
// difference of 9 is far below one whole deviation.
Cephalometry::CephalometryFunction Distance(int to, float expected = 0.0f, float deviation = 1000.0f)
{
    Cephalometry::CephalometryFunction f;
    f.task = 1;
    f.name = L"Row_" + std::to_wstring(to);
    f.arg1 = 0;
    f.arg2 = to;
    f.expected = expected;
    f.deviation = deviation;
    return f;
}

// The Russian layout: titles at the five section rows of page 1 and the
// three of page 2, numbered rows between them; row n measures n, row 2 is
// a right angle, page 2 holds rows 40 and 42 to 59.
std::unique_ptr<Cephalometry::Cephalometry> Russian(std::map<int, Cephalometry::CephalometryFunction> overrides = {})
{
    auto analysis = Points();
    // These are slots counted from the top of each page, not row numbers. Page 1 has 44 slots and
    // five titles, which leaves rows 1 to 39, so n is 40 when page 2 starts.
    const int page1Titles[] = {0, 7, 19, 27, 37};
    const int page2Titles[] = {0, 8, 16};
    int n = 1;
    auto numbered = [&](int number) {
        // Overrides are looked up first, so even the angle in row 2 can be replaced. The count
        // check keeps operator[] from inserting an empty function for a row that has no override.
        if (overrides.count(number) != 0)
            return overrides[number];
        // Seen from point 0, point 1 lies along y and point 300 along z, so the two directions are
        // at right angles. An angle needs no picture scale, which the uncalibrated test relies on.
        if (number == 2) {
            Cephalometry::CephalometryFunction f;
            f.task = 4;
            f.name = L"Angle";
            f.arg1 = 1;
            f.arg2 = 0;
            f.arg3 = kAnglePoint;
            f.deviation = 1000.0f;
            return f;
        }
        return Distance(number);
    };
    for (int i = 0; i < 44; ++i) {
        if (std::find(std::begin(page1Titles), std::end(page1Titles), i) != std::end(page1Titles))
            analysis->AppendFunction(Title(L"Section_one"));
        else
            analysis->AppendFunction(numbered(n++));
    }
    // Slot 1 takes row 40, slot 2 appends nothing, slots 3 to 7 take rows 42 to 46, slots 9 to 15
    // rows 47 to 53, and slots 17 to 21 rows 54 to 58.
    for (int i = 0; i < 22 && n <= 59; ++i) {
        if (std::find(std::begin(page2Titles), std::end(page2Titles), i) != std::end(page2Titles)) {
            analysis->AppendFunction(Title(L"Section_two"));
            continue;
        }
        // At slot 2 n has just become 41. Stepping over it here keeps the next function at number
        // 42, while the conclusion supplies row 41 itself, so the function list holds no entry for
        // it.
        if (n == 41)
            ++n; // the Björk sum's row
        if (i == 2)
            continue; // the Björk sum's place on the page
        analysis->AppendFunction(numbered(n++));
    }
    return analysis;
}

// Gives the first numbered row with that number, or null if there is none, so callers assert the
// result before they read it. The pointer refers into the vector and is good only as long as that
// vector lives unchanged.
const ConclusionRow* Numbered(const std::vector<ConclusionRow>& rows, int number)
{
    for (const ConclusionRow& row : rows)
        if (!row.title && row.cells[0] == QString::number(number))
            return &row;
    return nullptr;
}

class CephalometryConclusionTest : public ::testing::Test
{
protected:
    // The expected cells are written with a decimal point, so the default locale is fixed to C.
    // Under a locale with a decimal comma the number texts could differ.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// Builds the rows without a card and checks where they land and what they print. Positions follow
// from the slot: page 1 starts at 5.5 and page 2 at 3.5, with one unit per slot.
TEST_F(CephalometryConclusionTest, RowsFollowThePageGridAndTheBjorkSumIsRowFortyOne)
{
    const auto analysis = Russian();
    const std::vector<ConclusionRow> rows = Cephalometry::BuildConclusionRows(*analysis, true, 30, nullptr);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0].title);
    EXPECT_EQ(QString("Section one"), rows[0].cells[1]);
    EXPECT_DOUBLE_EQ(5.5, rows[0].top);

    struct Case
    {
        int number;
        int page;
        double top;
        QString value;
    };
    // The numbers are chosen on both sides of a title or page break. Row 6 is in slot 6 and row 7
    // in slot 8, since a title takes slot 7, hence 11.5 and 13.5. Row 39 in slot 43 gives 48.5,
    // and row 40 in slot 1 of page 2 gives 4.5.
    const Case cases[] = {
        {1, 0, 6.5, "1.0 mm"},   {6, 0, 11.5, "6.0 mm"},   {7, 0, 13.5, "7.0 mm"},  {39, 0, 48.5, "39.0 mm"},
        {40, 1, 4.5, "40.0 mm"}, {41, 1, 5.5, "70.0"},     {42, 1, 6.5, "42.0 mm"}, {46, 1, 10.5, "46.0 mm"},
        {47, 1, 12.5, "47.0 mm"}, {58, 1, 24.5, "58.0 mm"},
    };
    for (const Case& c : cases) {
        const ConclusionRow* row = Numbered(rows, c.number);
        ASSERT_NE(nullptr, row) << c.number;
        EXPECT_EQ(c.page, row->page) << c.number;
        EXPECT_DOUBLE_EQ(c.top, row->top) << c.number;
        EXPECT_EQ(c.value, row->cells[2]) << c.number;
    }
    // 9 + 21 + 40 against the norm 396, allowed 4: |70 - 396| / 4 stars.
    const ConclusionRow* bjork = Numbered(rows, 41);
    ASSERT_NE(nullptr, bjork);
    EXPECT_EQ(QString("sum. Björk"), bjork->cells[1]);
    // The cells run number, name, value, norm, deviation, allowed deviation, degree. Here 70 - 396
    // is -326, and 326 / 4 is 81.5 allowed deviations, well past three, so the degree is the
    // "**(*)" mark.
    const QString expected[] = {"41", "sum. Björk", "70.0", "396.0", "-326.0", "4.0", "**(*)"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(expected[i], bjork->cells[i]) << i;
    // The last slot of page 2 holds row 58, so a lookup of 59 finds nothing.
    EXPECT_EQ(nullptr, Numbered(rows, 59));
}

// Passing false for the calibration must turn lengths into dashes, while angles are still measured
// and stored.
TEST_F(CephalometryConclusionTest, AnUncalibratedPictureShowsOnlyAngles)
{
    const auto analysis = Russian();
    RusianCard::RusianCardData card;
    // Row 1 measures 1, so 7.5 can remain in its slot only if the uncalibrated run leaves the slot
    // alone.
    card.LateralCephValues.values[0] = 7.5f;
    const std::vector<ConclusionRow> rows = Cephalometry::BuildConclusionRows(*analysis, false, 30, &card);
    for (const ConclusionRow& row : rows) {
        // Row 2 is the angle and is checked below. Row 41 is the sum row and is left out of the
        // dash check.
        if (row.title || row.cells[0] == "41" || row.cells[0] == "2")
            continue;
        EXPECT_EQ(QString("-"), row.cells[2]) << row.cells[0].toStdString();
        EXPECT_EQ(QString("-"), row.cells[4]) << row.cells[0].toStdString();
        EXPECT_EQ(QString("-"), row.cells[6]) << row.cells[0].toStdString();
    }
    const ConclusionRow* angle = Numbered(rows, 2);
    ASSERT_NE(nullptr, angle);
    // The angle may be taken either way round, so both 90 and its complement to 360 are accepted.
    EXPECT_TRUE(angle->cells[2] == "90.0 deg" || angle->cells[2] == "270.0 deg") << angle->cells[2].toStdString();
    // Slot of row 1 kept, row 2's angle stored.
    EXPECT_FLOAT_EQ(7.5f, card.LateralCephValues.values[0]);
    // The arguments repeat those of row 2, so the slot is compared with the measured number itself
    // and not with its rounded text.
    EXPECT_FLOAT_EQ(analysis->GetFunctionValue(4, 1, 0, kAnglePoint, 0, false, false), card.LateralCephValues.values[1]);
}

TEST_F(CephalometryConclusionTest, NormsDeviationsAndDegrees)
{
    // Row 3 measures 3: norm 0 and Dev 1 gives 3 stars; row 7 measures 7 with
    // Dev 1.75 gives 4 whole deviations; row 8 with Dev 0 an empty degree.
    std::map<int, Cephalometry::CephalometryFunction> overrides;
    overrides[3] = Distance(3, 0.0f, 1.0f);
    overrides[7] = Distance(7, 0.0f, 1.75f);
    overrides[8] = Distance(8, 0.0f, 0.0f);
    // Row 6 gets a stored norm of 5 to show how the age enters the printed norm. Its deviation
    // stays at 1000, so its degree is empty at each tested age.
    overrides[6] = Distance(6, 5.0f);
    overrides[37] = Distance(37, 30.0f, 2.0f);
    const auto analysis = Russian(overrides);

    struct Case
    {
        int age;
        int number;
        QString norm;
        QString value;
        QString deviation;
        QString degree;
    };
    // The degree counts whole allowed deviations: row 3 has 3 / 1 and gets three stars, row 7 has
    // 7 / 1.75 = 4 and gets "**(*)", row 37 has 7 / 2 = 3.5 and still gets three. For row 6 the
    // norm is 5 plus the age, 15 at 10 and 23 at 18, but at 25 just 20 is added.
    const Case cases[] = {
        {30, 3, "0.0", "3.0 mm", "3.0", "***"},
        {30, 7, "0.0", "7.0 mm", "7.0", "**(*)"},
        {30, 8, "0.0", "8.0 mm", "8.0", ""},
        {10, 6, "15.0", "6.0 mm", "-9.0", ""},
        {18, 6, "23.0", "6.0 mm", "-17.0", ""},
        {25, 6, "25.0", "6.0 mm", "-19.0", ""},
        // Rows 37 and 38: value and norm negated.
        {30, 37, "-30.0", "-37.0 mm", "-7.0", "***"},
    };
    for (const Case& c : cases) {
        // The rows are built anew for each case because the age changes the norms. The analysis
        // itself is shared by the cases.
        const std::vector<ConclusionRow> rows = Cephalometry::BuildConclusionRows(*analysis, true, c.age, nullptr);
        const ConclusionRow* row = Numbered(rows, c.number);
        ASSERT_NE(nullptr, row) << c.number;
        EXPECT_EQ(c.norm, row->cells[3]) << c.number << " age " << c.age;
        EXPECT_EQ(c.value, row->cells[2]) << c.number;
        EXPECT_EQ(c.deviation, row->cells[4]) << c.number;
        EXPECT_EQ(c.degree, row->cells[6]) << c.number;
    }
}

// Checks how row numbers map to card slots, which is not one to one, and which flags the
// classification sets.
TEST_F(CephalometryConclusionTest, CardSlotsAndClassifications)
{
    const auto analysis = Russian();
    RusianCard::RusianCardData card;
    card.LateralCephValues.flags[37] = true; // row 37 was positive before
    Cephalometry::BuildConclusionRows(*analysis, true, 30, &card);
    const auto& values = card.LateralCephValues;
    struct Case
    {
        int element;
        float value;
    };
    // Rows 1-36 in order (4 and 5 negated, 26 negated for a positive side
    // of point 54 to line 6: no line 6, distance 0), 39, 40, 42-59; row 44
    // is 100 row 27 / row 28.
    const Case cases[] = {{0, 1.0f},   {2, 3.0f},   {3, -4.0f},  {4, -5.0f},  {25, -26.0f},
                          {35, 36.0f}, {46, 39.0f}, {53, 40.0f}, {54, 42.0f}, {55, 43.0f},
                          {56, 100.0f * 27.0f / 28.0f}, {57, 45.0f}, {70, 58.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.value, values.values[c.element]) << c.element;
    // Rows 37 and 38 are positive: their second flags and values.
    EXPECT_FALSE(values.flags[36]);
    EXPECT_TRUE(values.flags[37]);
    // The card keeps the measured 37 with its positive sign, although the printed row shows -37.0.
    // The sign change for rows 37 and 38 belongs to the page.
    EXPECT_FLOAT_EQ(37.0f, values.values[40]);
    EXPECT_FALSE(values.flags[41]);
    EXPECT_TRUE(values.flags[42]);
    EXPECT_FLOAT_EQ(38.0f, values.values[45]);
    // Tally B: 23 (b1), 33 (b2), 40 (b1), 42 (b1),
    // 43 (b3), 44 (b3), 45 (b1): b1.
    EXPECT_TRUE(values.flags[50]);
    EXPECT_FALSE(values.flags[51]);
    EXPECT_FALSE(values.flags[52]);
}

// Moves votes between the three outcomes by changing what single rows measure, then checks that
// exactly one of flags 47 to 49 is set.
TEST_F(CephalometryConclusionTest, TheTallyFlagSetIsTheLeaderOrTheEarlierOfATie)
{
    // Tally A counts rows 8, 18, 19, 22 and 23; row n measures n unless told.
    struct Case
    {
        const char* name;
        std::map<int, int> measures;
        int flag;
    };
    // Unchanged, rows 18, 19 and 22 vote a1 and rows 8 and 23 vote a3. Row 22 at 5 moves to a2,
    // which leaves a1 and a3 at two votes, and the earlier wins. Rows 18 and 19 at 80 both move to
    // a2, which then ties with a3 and wins as the earlier.
    const Case cases[] = {
        {"a1 leads 3 to 2", {}, 0},
        {"a1 and a3 tie at 2", {{22, 5}}, 0},
        {"a2 and a3 tie at 2", {{18, 80}, {19, 80}}, 1},
        {"a3 leads", {{18, 200}, {19, 200}}, 2},
    };
    for (const Case& c : cases) {
        std::map<int, Cephalometry::CephalometryFunction> overrides;
        for (const auto& m : c.measures) {
            overrides[m.first] = Distance(m.second);
            // Distance named the function after the measured point, so row 18 measuring 80 would
            // be called Row_80 without this.
            overrides[m.first].name = L"Row_" + std::to_wstring(m.first);
        }
        const auto analysis = Russian(overrides);
        RusianCard::RusianCardData card;
        // The preset flag is the next one after the expected, wrapping from the third to the
        // first, so it is wrong in each case and the loop below fails unless it is cleared.
        card.LateralCephValues.flags[47 + (c.flag + 1) % 3] = true; // a stale flag is cleared
        Cephalometry::BuildConclusionRows(*analysis, true, 30, &card);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == c.flag, card.LateralCephValues.flags[47 + i]) << c.name << " flag " << i;
    }
}

TEST_F(CephalometryConclusionTest, AZeroRowTwentyEightGivesRowFortyFourZero)
{
    std::map<int, Cephalometry::CephalometryFunction> overrides;
    // Measuring point 0 against itself makes row 28 zero, which would be the divisor of row 44.
    overrides[28] = Distance(0);
    const auto analysis = Russian(overrides);
    RusianCard::RusianCardData card;
    // A nonzero start value tells a written zero apart from a slot that was skipped.
    card.LateralCephValues.values[56] = 9.0f;
    Cephalometry::BuildConclusionRows(*analysis, true, 30, &card);
    EXPECT_FLOAT_EQ(0.0f, card.LateralCephValues.values[56]);
}

TEST_F(CephalometryConclusionTest, ThePatientLine)
{
    RusianCard::RusianCardData card;
    card.FirstName = L"Иван";
    card.Surname = L"Петров";
    const QString head = QString::fromUtf8("Пациент: Петров Иван, 12 лет, пол ");
    // Codes 1 and 2 give a word; 0 and 3, on either side of them, leave the place after "пол "
    // empty, with its trailing blank kept. The surname comes before the first name.
    const std::pair<int, QString> cases[] = {{1, head + "муж."}, {2, head + "жен."}, {0, head}, {3, head}};
    for (const auto& c : cases) {
        card.Sex = c.first;
        EXPECT_EQ(c.second, Cephalometry::ConclusionPatientLine(card, 12)) << c.first;
    }
}

// Runs pdftotext with its layout option, which keeps the cells of a table row on one line, and
// reads the text from standard output. A failed run is reported but does not stop the test; the
// text is then likely empty and the callers' searches fail too.
QString PdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Adds a study with one model and its card, a calibrated picture and a temporary folder. Messages
// and opened files are caught in two lists instead of reaching the user.
class ConclusionPdfTest : public CephalometryConclusionTest
{
protected:
    void SetUp() override
    {
        // This override hides the base SetUp, so the locale is set only if it is called here.
        CephalometryConclusionTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Geometry::UserPrompts& prompts = Geometry::GetUserPrompts();
        // The prompts object is shared beyond this fixture and both lambdas capture this, so
        // TearDown has to take them out before the fixture is destroyed.
        prompts.showError = [this](const std::wstring& title, const std::wstring& text) {
            errors << QString::fromStdWString(title + L": " + text);
        };
        prompts.openFile = [this](const std::wstring& path) { opened << QString::fromStdWString(path); };
        study.AddGeometry(std::make_shared<Geometry::Geometry>(&study));
        study.SelectGeometry(0);
        // A plain pointer into the study, which holds the geometry by shared pointer. It is usable
        // for as long as the study keeps that geometry.
        model = study.GetGeometry(0);
        model->rusianCard = std::make_unique<RusianCard::RusianCardData>();
        model->rusianCard->FirstName = L"Анна";
        model->rusianCard->Surname = L"Смирнова";
        model->rusianCard->Sex = 2;
        model->rusianCard->BirthDate = QDate(QDate::currentDate().year() - 12, 3, 1);
        picture.SetCalibrated(true);
    }
    void TearDown() override
    {
        Geometry::UserPrompts& prompts = Geometry::GetUserPrompts();
        prompts.showError = nullptr;
        prompts.openFile = nullptr;
    }
    void SetStudyFile(const QString& path) { study.SetStudyFile(path.toStdWString(), nullptr); }

    QTemporaryDir folder;
    Studies::Study study{false};
    Geometry::Geometry* model = nullptr;
    Images::InternalImage picture{-1};
    QStringList errors;
    QStringList opened;
};

TEST_F(ConclusionPdfTest, TwoPagesBesideTheStudyWithTheirHeadingsAndRows)
{
    picture.cephalometry = Russian();
    // The PDF is expected in the study's folder, with "_cephalometry.pdf" in place of the study's
    // extension. The blank in the name checks that it survives.
    SetStudyFile(folder.filePath("case 1.qzt"));
    Studies::WriteConclusionPdf(study, picture);
    const QString pdf = folder.filePath("case 1_cephalometry.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << errors.join("\n").toStdString();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(QStringList{pdf}, opened);

    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Заключение анализа боковой ТРГ головы"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Пациент: Смирнова Анна, 12 лет, пол жен.")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("находится на периоде обследования")));
    for (const char* header : {"Параметр", "Значение", "Норма", "Допустимое", "Степень"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(header))) << header;
    // pdftotext ends a page with a form feed, so two pages usually split into three pieces, the
    // last one empty. That is why the check asks for at least two.
    const QStringList pages = text.split(QChar('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Section one"));
    // The blanks between columns vary with the layout, so the pattern accepts any run of them. Row
    // 39 is the last on page 1, and row 40 must not appear there.
    EXPECT_TRUE(pages[0].contains(QRegularExpression("39\\s+Row 39\\s+39\\.0 mm")));
    EXPECT_FALSE(pages[0].contains("Row 40"));
    EXPECT_TRUE(pages[1].contains(QRegularExpression("41\\s+sum\\. Björk\\s+70\\.0\\s+396\\.0\\s+-326\\.0\\s+4\\.0")))
        << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QRegularExpression("42\\s+Row 42\\s+42\\.0 mm")));

    // The extracted text cannot tell the paper size, so pdfinfo is asked for it. The line end in
    // the pattern makes the page count exactly 2 and not a number starting with 2.
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+2\\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains("A4")) << out.toStdString();
    // The card takes the values once the file is written.
    EXPECT_FLOAT_EQ(1.0f, model->rusianCard->LateralCephValues.values[0]);
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Each failure must give one message, open no file and leave the card as it was.
TEST_F(ConclusionPdfTest, FailuresNameTheirReasonAndOpenNothing)
{
    struct Case
    {
        const char* name;
        bool shortDefinition;
        QString studyFile;
        const char* error;
    };
    // 43 functions is one short of the 44 slots of page 1. The other two cases have a full
    // definition and fail on the output path: an empty one, and one in a folder that does not
    // exist.
    const Case cases[] = {
        {"43 functions", true, "case.qzt", "a Russian analysis definition of at least 44 functions"},
        {"no study file", false, "", "no file name"},
        {"unwritable folder", false, "missing/folder/case.qzt", "Can not write the file"},
    };
    for (const Case& c : cases) {
        errors.clear();
        opened.clear();
        // Built again for each case, because the first one cuts its function list to 43.
        picture.cephalometry = Russian();
        if (c.shortDefinition)
            picture.cephalometry->functions.resize(43);
        // An empty name must reach the study as an empty path. Joined with the folder it would
        // become the folder's own path and test something else.
        SetStudyFile(c.studyFile.isEmpty() ? QString() : folder.filePath(c.studyFile));
        // Row 1 would store 1 here, so a zero after the call shows that the card was not filled.
        model->rusianCard->LateralCephValues.values[0] = 0.0f;
        Studies::WriteConclusionPdf(study, picture);
        // An assert rather than an expect, since the next lines read errors[0].
        ASSERT_EQ(1, errors.size()) << c.name;
        EXPECT_TRUE(errors[0].startsWith("Cephalometry: ")) << c.name;
        EXPECT_TRUE(errors[0].contains(c.error)) << c.name << ": " << errors[0].toStdString();
        EXPECT_TRUE(opened.isEmpty()) << c.name;
        EXPECT_FLOAT_EQ(0.0f, model->rusianCard->LateralCephValues.values[0]) << c.name;
    }
    // Checked after the last case, so a partial file left in the folder by one of the three would
    // be found.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
