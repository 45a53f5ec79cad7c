// The card PDF job: nine A4 pages over the form's pictures, the card's values at
// their places (read back with poppler's tools), the progress it reports, its
// failures, and its two text helpers.
#include "jobs/geometryjobgeneraterusiancard.h"

#include "jobs/rusiancardpages.h"

#include "rusiancard/personalinformation.h"
#include "rusiancard/rusiancarddata.h"
#include "support/pdfwords.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <cmath>

using Vreo::Geometry::GeometryJobGenerateRusianCard;
using Vreo::Geometry::PrepareText;
using Vreo::Geometry::ToothStatusText;
using Vreo::RusianCard::RusianCardData;

namespace {

using TestSupport::Tool;
using TestSupport::Word;
using TestSupport::Words;

// Shared ground for the page tests: a test writes a card into m_dir, then looks at the PDF in two
// ways, as words with positions in points and as a grey raster for ticks and circles. Places are
// given in the form's page pixels throughout; X, Y and Ink take them through m_form, so a test
// never converts units itself. The temporary folder goes away with the fixture.
class CardPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test writes into a
        // folder that was not made.
        ASSERT_TRUE(m_dir.isValid());
        // Where the form's page pixels go on the paper, in paper pixels.
        m_form = Vreo::Geometry::CardPageTransform(4961.0, 7016.0);
    }

    // Writes the card; whether the job succeeded.
    bool Write(const RusianCardData& card, const QString& file, Vreo::Utils::Progress* progress = nullptr,
               const Vreo::Studies::PersonalInformation* person = nullptr)
    {
        // The job gets pointers to the card and the person. Tests may pass a temporary such as
        // RusianCardData() because it lives until the whole expression that calls Write has ended,
        // which is after Run. Without a person the pointer is null, and the card must still be
        // written.
        auto job = GeometryJobGenerateRusianCard::Create(nullptr);
        job->SetParameters(file.toStdWString(), &card, person);
        job->Run(progress, L"Generating medical card...");
        return job->Succeeded();
    }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // The word on the page whose text starts with the given text; fails when none.
    Word Find(const std::vector<Word>& words, const QString& text) const
    {
        // The first match in the order of the list wins. When there is none, the failure is
        // recorded but the test goes on with an empty Word, so position checks that follow may
        // fail as well. A prefix is enough here, which lets a test find a text whose end was cut
        // or joined to something else.
        for (const Word& w : words) {
            if (w.text.startsWith(text)) {
                return w;
            }
        }
        ADD_FAILURE() << "no word " << text.toStdString();
        return {};
    }
    // The word that is exactly the text.
    Word Exact(const std::vector<Word>& words, const QString& text) const
    {
        // Needed where one value begins another: on page five the prefix "2" would also fit
        // "2.50".
        for (const Word& w : words) {
            if (w.text == text) {
                return w;
            }
        }
        ADD_FAILURE() << "no word " << text.toStdString();
        return {};
    }
    // A page pixel as a PDF point.
    double X(int x) const { return m_form.map(QPointF(x, 0)).x() * 72.0 / 600.0; }
    // Paper pixels are 600 to the inch and points 72 to the inch, so 5000 paper pixels are 600
    // points. The other coordinate is passed as 0, which is right as long as the transform does
    // not turn or shear the page.
    double Y(int y) const { return m_form.map(QPointF(0, y)).y() * 72.0 / 600.0; }

    // The page rasterised at 100 dpi in grey.
    QImage Raster(const QString& pdf, int page)
    {
        // The name holds the page but not the PDF, so a second raster of the same page in one test
        // replaces the first. With -singlefile the tool adds no page number, which is why the
        // result is found as the stem plus .png.
        const QString stem = m_dir.filePath(QStringLiteral("raster%1").arg(page));
        Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
                                         stem});
        return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    }
    // Dark pixels of the raster within the page-pixel rectangle.
    int Ink(const QImage& raster, int x, int y, int w, int h) const
    {
        // One raster pixel covers six paper pixels each way. A probe of 36 by 33 is therefore only
        // about 6 by 5 raster pixels, and the thresholds in the tests are small numbers for that
        // reason.
        const double s = 100.0 / 600.0;
        const QRectF paper = m_form.mapRect(QRectF(x, y, w, h));
        int dark = 0;
        // Both ends are included, so a probe also counts the raster pixels that its edges touch.
        for (int py = static_cast<int>(paper.top() * s); py <= paper.bottom() * s; ++py) {
            for (int px = static_cast<int>(paper.left() * s); px <= paper.right() * s; ++px) {
                // Parts of a rectangle outside the raster are skipped, and a pixel counts as dark
                // below half of the grey range.
                if (px >= 0 && py >= 0 && px < raster.width() && py < raster.height() &&
                    qGray(raster.pixel(px, py)) < 128) {
                    ++dark;
                }
            }
        }
        return dark;
    }
    // Ink on a circle of radius 80 around (cx, cy) but off its number in the middle.
    int Ring(const QImage& raster, int cx, int cy) const
    {
        // The result is the number of sample points with ink, 0 to 16, and not a number of pixels.
        // The points stand 22.5 degrees apart, each a 12 by 12 window, about two raster pixels
        // wide. A drawn circle should hit more than 12 of them; the tests allow up to 3 hits from
        // other print where no circle belongs.
        int dark = 0;
        for (int k = 0; k < 16; ++k) {
            const double a = k * 3.14159265 / 8;
            const int x = static_cast<int>(cx + 80 * std::cos(a));
            const int y = static_cast<int>(cy + 80 * std::sin(a));
            dark += Ink(raster, x - 6, y - 6, 12, 12) > 0 ? 1 : 0;
        }
        return dark;
    }

    QTemporaryDir m_dir;
    QTransform m_form;
};

TEST_F(CardPdfTest, ANewCardMakesNineA4PagesAndReportsNineSteps)
{
    const QString pdf = Path("new_card.pdf");
    TestSupport::RecordingProgress progress;
    ASSERT_TRUE(Write(RusianCardData(), pdf, &progress));
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+9\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    EXPECT_TRUE(Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}).contains(QStringLiteral("No syntax or stream encoding errors")));
    // The range is set once for the whole job and not again for each page.
    ASSERT_EQ(progress.ranges.size(), 1u);
    // The range reaches to 12, but the values stop at 9: the starting 0 and then one step for each
    // page.
    EXPECT_EQ(progress.ranges[0], std::make_pair(0, 12));
    EXPECT_EQ(progress.values, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Page 1: the fill date of today and zeros in the birth date's boxes; page 2 the
    // zeros of the number blanks and the none boxes ticked, no circles.
    const std::vector<Word> page1 = Words(pdf, 1);
    const Word date = Find(page1, QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    // 1.5 points are 12.5 paper pixels, room enough for the space a glyph leaves at its left edge.
    EXPECT_NEAR(date.xMin, X(2535), 1.5);
    int zeros = 0;
    for (const Word& w : page1) zeros += w.text == QLatin1String("0") ? 1 : 0;
    // Without a birth date the day, month and year boxes each print a zero. The comparison is with
    // the whole word, so the zeros inside the fill date are not counted.
    EXPECT_EQ(zeros, 3);
    const QImage raster = Raster(pdf, 2);
    // A tick box is 56 by 53 pixels. The probe starts 10 pixels in and is 20 smaller each way, 36
    // by 33, so that the printed frame does not count as ink. More than 10 dark pixels mean a tick
    // and fewer than 3 an empty box; the gap leaves room for blurred edges.
    EXPECT_GT(Ink(raster, 2155 + 10, 4390 + 10, 36, 33), 10);  // 19.6 no
    EXPECT_LT(Ink(raster, 1965 + 10, 4390 + 10, 36, 33), 3);   // 19.6 yes
    EXPECT_GT(Ink(raster, 3225 + 10, 4740 + 10, 36, 33), 10);  // 19.7 none
    EXPECT_GT(Ink(raster, 2715 + 10, 4855 + 10, 36, 33), 10);  // 19.8 none
    EXPECT_GT(Ink(raster, 2715 + 10, 6035 + 10, 36, 33), 10);  // 19.9 none
    EXPECT_LT(Ring(raster, 3280, 570), 4);
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CardPdfTest, ValuesLandOnTheirBlanksAndBoxes)
{
    RusianCardData c;
    c.Surname = L"Иванова";
    c.FirstName = L"Анна";
    c.BirthDate = QDate(2009, 3, 5);
    c.Sex = 2;
    c.RegistrationCity = L"Тверь";
    c.MaritalStatus = 3;
    c.Education = 9;
    c.PaymentType = 4;
    c.Workplace = L"школа";
    c.IdDocumentIssuedBy = L"ОВД";
    // The line break prints as a comma without a space, so the word reader returns both lines as
    // the single word looked for below.
    c.ReferralMainDiagnosis = L"первая\nвторая";
    c.ComplaintsAesthetic = true;
    c.FunctionalBruxism = true;
    c.HarmfulHabits = true;
    c.PastDiseases = true;
    c.PastDiseaseHeart = true;
    c.PastDiseasesOtherText = L"прочее";
    c.FeedingType = 3;
    c.ArtificialFeedingFromMonth = 4;
    Vreo::Studies::PersonalInformation person;
    person.patientId = L"A-17";
    const QString pdf = Path("card.pdf");
    ASSERT_TRUE(Write(c, pdf, nullptr, &person));
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    const std::vector<Word> page1 = Words(pdf, 1);
    const Word number = Find(page1, QStringLiteral("A-17"));
    EXPECT_NEAR(number.xMin, X(2320), 1.5);
    EXPECT_LT(number.yMin, Y(2550));
    // Together with the line above this ties the number to height 2550: its top lies above that
    // height, and its bottom reaches at least to within 2 points of it.
    EXPECT_GT(number.yMax, Y(2550) - 2);
    const Word name = Find(page1, QStringLiteral("Иванова"));
    EXPECT_NEAR(name.xMin, X(1800), 1.5);
    EXPECT_NEAR(Find(page1, QStringLiteral("Анна")).yMin, name.yMin, 0.5);
    const Word city = Find(page1, QStringLiteral("Тверь"));
    EXPECT_NEAR(city.xMin, X(1995), 1.5);
    EXPECT_GT(city.yMin, Y(3610) - 1);
    // A blank is 90 pixels high from its y; the text must stay between both edges with one point
    // to spare.
    EXPECT_LT(city.yMax, Y(3610 + 90) + 1);
    // The birth date's day, month and year centred in their boxes.
    for (const auto& box : {std::make_pair(QStringLiteral("5"), 1610), std::make_pair(QStringLiteral("3"), 2190),
                            std::make_pair(QStringLiteral("2009"), 2950)}) {
        // The day and the month are found as 5 and 3, so these boxes print them without the
        // leading zero that the fill date has.
        const Word w = Find(page1, box.first);
        // The pair holds the left edge of a box and 150 is half its width: for the day the centre
        // is 1610 + 150 = 1760.
        EXPECT_NEAR((w.xMin + w.xMax) / 2, X(box.second + 150), 1.5) << box.first.toStdString();
    }
    const QImage raster1 = Raster(pdf, 1);
    // Sex 2 puts the circle at 1540. The place at 1148 is tested too, so a circle around both or
    // around the wrong one would show.
    EXPECT_GT(Ring(raster1, 1540, 3305), 12);
    EXPECT_LT(Ring(raster1, 1148, 3305), 4);

    const std::vector<Word> page2 = Words(pdf, 2);
    EXPECT_NEAR(Find(page2, QStringLiteral("ОВД")).xMin, X(790), 1.5);
    // Several lines on one.
    EXPECT_EQ(Find(page2, QStringLiteral("первая")).text, QStringLiteral("первая,вторая"));
    EXPECT_NEAR(Find(page2, QStringLiteral("прочее")).xMin, X(3640), 1.5);
    const QImage raster2 = Raster(pdf, 2);
    // Marital status 3 is the form's option 2.
    EXPECT_GT(Ring(raster2, 1735, 675), 12);
    EXPECT_LT(Ring(raster2, 2495, 675), 4);
    EXPECT_GT(Ring(raster2, 1250, 1020), 12);
    EXPECT_GT(Ring(raster2, 3645, 2070), 12);
    struct Box
    {
        const char* what;
        int x, y;
        bool ticked;
    };
    // Ticked boxes stand beside empty neighbours, so a value that ticks a whole group, or the
    // wrong box of it, fails. The habits and diseases rows also show that a yes takes away the
    // tick that a new card has in the no or none box.
    const Box boxes[] = {
        {"aesthetic", 976, 2840, true},  {"morphological", 1870, 2840, false}, {"bruxism", 3885, 3070, true},
        {"habits yes", 1965, 4390, true}, {"habits no", 2155, 4390, false},    {"diseases none", 2715, 4855, false},
        {"heart", 1330, 5810, true},     {"rickets", 485, 5090, false},        {"mixed feeding", 3665, 4050, true},
        {"natural feeding", 1610, 4050, false},
    };
    for (const Box& b : boxes) {
        const int ink = Ink(raster2, b.x + 10, b.y + 10, 36, 33);
        // A single limit splits the two cases here: 11 dark pixels or more are a tick, 10 or fewer
        // are not.
        EXPECT_EQ(ink > 10, b.ticked) << b.what << ": " << ink;
    }
}

TEST_F(CardPdfTest, LongTextsStayOnThePageAndEndWithAnEllipsis)
{
    RusianCardData c;
    c.PastDiseases = true;
    c.PastDiseaseAllergy = true;
    c.PastDiseasesText = L"пыльца березы, цитрусовые, пенициллин, шерсть животных";
    // One word of 200 letters gives no space to break at, so the text has to be cut inside the
    // word.
    c.Workplace = std::wstring(200, L'ж');
    const QString pdf = Path("long.pdf");
    ASSERT_TRUE(Write(c, pdf));
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    const std::vector<Word> page2 = Words(pdf, 2);
    const Word allergy = Find(page2, QStringLiteral("пыльца"));
    EXPECT_NEAR(allergy.xMin, X(4330), 1.5);
    // The last word printed ends with the ellipsis, inside the page.
    Word last = allergy;
    for (const Word& w : page2) {
        // Words whose tops differ by less than one point share a line; among them the one furthest
        // to the right is kept. The search starts from the first word itself, so a result exists
        // even when nothing follows it.
        if (std::abs(w.yMin - allergy.yMin) < 1 && w.xMin >= last.xMin) last = w;
    }
    EXPECT_TRUE(last.text.endsWith(QChar(0x2026))) << last.text.toStdString();
    // An A4 page is 210 mm wide, which is about 595.3 points.
    EXPECT_LT(last.xMax, 595.3);
    const Word work = Find(page2, QStringLiteral("жжж"));
    EXPECT_TRUE(work.text.endsWith(QChar(0x2026)));
    // The workplace blank starts at 1855 and is 800 wide, so the cut text must end by 2655, with
    // one point to spare.
    EXPECT_LT(work.xMax, X(1855 + 800) + 1);
}

TEST_F(CardPdfTest, ValuesLongerThanTheFormsSizeAreSetSmallerToFitTheirBlanks)
{
    RusianCardData c;
    c.InsurancePolicyNumber = L"7750123456789012";
    c.RegistrationRegion = L"Ханты-Мансийский";
    c.Workplace = L"Научно-исследовательский институт";
    c.InsurerName = L"Росгосстрах-Медицина";
    const QString pdf = Path("fitted.pdf");
    ASSERT_TRUE(Write(c, pdf));
    // A row gives the page, the value, and the blank's left edge, top and width in page pixels.
    // The height is 90 for all of them.
    const struct
    {
        int page;
        std::wstring value;
        int x, y, w;
    } blanks[] = {
        {2, c.InsurancePolicyNumber, 2215, 1450, 500},
        {1, c.RegistrationRegion, 2975, 3500, 500},
        {2, c.Workplace, 1855, 1350, 800},
        {2, c.InsurerName, 3050, 1690, 500},
    };
    for (const auto& blank : blanks) {
        const QString value = QString::fromStdWString(blank.value);
        SCOPED_TRACE(value.toStdString());
        // Every word of the value whole, on one line inside its blank.
        const std::vector<Word> words = Words(pdf, blank.page);
        const QStringList parts = value.split(QLatin1Char(' '));
        const Word first = Find(words, parts.front());
        const Word last = Find(words, parts.back());
        // The whole last part has to be there, so a value shortened with an ellipsis fails. For a
        // value without spaces the first and the last part are the same word. The workplace blank
        // is the one that cut 200 letters in the test before: a text is made smaller up to a limit
        // and is cut beyond it.
        EXPECT_EQ(last.text, parts.back());
        EXPECT_NEAR(first.xMin, X(blank.x), 1.5);
        EXPECT_LE(last.xMax, X(blank.x + blank.w) + 0.5);
        EXPECT_NEAR(last.yMin, first.yMin, 0.5);
        EXPECT_GT(first.yMin, Y(blank.y) - 1);
        EXPECT_LT(first.yMax, Y(blank.y + 90) + 1);
    }
}

TEST_F(CardPdfTest, FaceMouthAndTheAnomalyTableOnPageThree)
{
    RusianCardData c;
    c.FaceWidth = -5;
    c.ChinShift = 2;
    c.ChinPosition = 4; // no such option
    c.MucosaNormal = true;
    // The first index is the table row, with the lower jaw six rows after the upper: row 6 is the
    // lower colour as row 0 is the upper one, and row 9 the lower position, 3 + 6. The second
    // index is the tooth in its jaw, starting at 18 above and at 38 below.
    c.ToothAnomalies[0][0] = 1;  // colour of 18
    c.ToothAnomalies[6][0] = 1;  // colour of 38
    c.ToothAnomalies[9][8] = 8;  // position of 41
    c.ToothAnomalies[3][15] = 11; // no code
    const QString pdf = Path("page3.pdf");
    ASSERT_TRUE(Write(c, pdf));
    const std::vector<Word> words = Words(pdf, 3);
    EXPECT_NEAR(Exact(words, QStringLiteral("-5")).xMin, X(3000), 1.5);
    struct Cell
    {
        const char* text;
        int x, y, w;
    };
    // Lower teeth stand mirrored: 38 in the last column, 41 in the eighth.
    const Cell cells[] = {{"+", 1271, 4368, 241}, {"Тр", 2763, 6074 - 300, 200}};
    int pluses = 0;
    for (const Word& w : words) pluses += w.text == QStringLiteral("+") ? 1 : 0;
    // One plus belongs to tooth 18 and one to 38. The value 11 has no text and leaves its cell
    // empty.
    EXPECT_EQ(pluses, 2);
    for (const Cell& cell : cells) {
        const Word w = Exact(words, QString::fromUtf8(cell.text));
        // Cell texts are centred, so the middle of the word is compared with the middle of the
        // cell: 2763 + 200 / 2 = 2863 for tooth 41. With 16 columns mirrored, its index 8 prints
        // at 15 - 8 = 7, the eighth column.
        EXPECT_NEAR((w.xMin + w.xMax) / 2, X(cell.x + cell.w / 2), 1.5) << cell.text;
        EXPECT_NEAR((w.yMin + w.yMax) / 2, Y(cell.y + 45), 2) << cell.text;
    }
    // Holds the largest horizontal centre of the two pluses, which is that of tooth 38 in the last
    // column. Exact returns the first plus in the list, so the other one needs this search.
    double lowestPlus = 0;
    for (const Word& w : words) {
        if (w.text == QStringLiteral("+")) lowestPlus = std::max(lowestPlus, (w.xMin + w.xMax) / 2);
    }
    EXPECT_NEAR(lowestPlus, X(4417 + 100), 1.5);
    const QImage raster = Raster(pdf, 3);
    EXPECT_GT(Ink(raster, 3405 + 10, 1030 + 10, 36, 33), 10);
    EXPECT_LT(Ink(raster, 2985 + 10, 1030 + 10, 36, 33), 3);
    EXPECT_GT(Ink(raster, 1156 + 10, 3594 + 10, 36, 33), 10);
    EXPECT_LT(Ink(raster, 3640 + 10, 2559 + 10, 36, 33), 3);
}

TEST_F(CardPdfTest, DentalFormulaAndDentalRowsOnPageFour)
{
    RusianCardData c;
    // The first index is the tooth, counted from the middle outwards with eight to a quadrant: 0
    // is tooth 11, and 13 is tooth 26, 8 + 5. The second index is the part of the tooth's cell in
    // which the letter prints.
    c.DentalFormula[13][3] = L"К"; // tooth 26, bottom
    c.DentalFormula[0][0] = L"П";  // tooth 11, left
    c.ArchSizes[0] = 35.5f;
    c.ArchSizes[11] = -1.25f;
    c.ArchFormUpper = 2;
    c.ArchFormLower = 5;
    c.Tremas = false;
    c.TremasUpper = true; // ignored without its item's flag
    c.DiastemaLower = true;
    // With both flags set, kept wins: its box is ticked, while the broken box stays empty and its
    // text is not printed.
    c.SymmetryKept = c.SymmetryBroken = true;
    c.SymmetryBrokenText = L"нет";
    const QString pdf = Path("page4.pdf");
    ASSERT_TRUE(Write(c, pdf));
    const std::vector<Word> words = Words(pdf, 4);
    const Word k = Exact(words, QStringLiteral("К"));
    EXPECT_NEAR((k.xMin + k.xMax) / 2, X(3912 + 31), 1.5);
    EXPECT_NEAR((k.yMin + k.yMax) / 2, Y(1071 + 57), 2);
    const Word filling = Exact(words, QStringLiteral("П"));
    // The left part is proved by the side alone: the letter's centre must lie left of 2222 + 121,
    // the middle of the cell.
    EXPECT_LT((filling.xMin + filling.xMax) / 2, X(2222 + 121));
    EXPECT_NEAR(Exact(words, QStringLiteral("35.50")).xMin, X(1998), 1.5);
    EXPECT_NEAR(Exact(words, QStringLiteral("-1.25")).yMin, Y(5922), 3);
    // Sizes that were not set print as 0.00 and do not leave their blanks empty. The words are
    // compared whole, so the values that were set do not count.
    int zeros = 0;
    for (const Word& w : words) zeros += w.text == QStringLiteral("0.00") ? 1 : 0;
    EXPECT_EQ(zeros, 11); // ten sizes and the lower diastema
    for (const Word& w : words) EXPECT_NE(w.text, QStringLiteral("нет")) << "the kept symmetry prints no text";
    const QImage raster = Raster(pdf, 4);
    struct Box
    {
        const char* what;
        int x, y, w, h;
        bool ticked;
    };
    const Box boxes[] = {
        {"trapezoid upper", 3502, 3615, 76, 80, true},  {"trapezoid lower", 3502, 3686, 76, 80, false},
        {"asymmetric lower", 3815, 4216, 76, 80, true}, {"in norm", 3865, 3294, 56, 53, false},
        {"tremas upper", 3632, 5127, 56, 53, false},    {"symmetry kept", 3001, 5931, 56, 53, true},
        {"symmetry broken", 3540, 5936, 56, 53, false},
    };
    for (const Box& b : boxes) {
        // The boxes differ in size here, so the probe follows from each box: 12 pixels off every
        // side, 52 by 56 for the large ones and 32 by 29 for the small ones. The small probe
        // covers less than the one on other pages, hence the lower limit of 8.
        const int ink = Ink(raster, b.x + 12, b.y + 12, b.w - 24, b.h - 24);
        EXPECT_EQ(ink > 8, b.ticked) << b.what << ": " << ink;
    }
}

TEST_F(CardPdfTest, OcclusionXRayAndTestsOnPageFive)
{
    RusianCardData c;
    c.AnteriorSagittalNormal = true;
    c.SagittalIncisalDisocclusion = true; // hidden by the in-norm mark
    c.DeepOverlapOverHalf = true;         // hidden: no deep incisal occlusion
    c.CrossBite = true;
    c.CrossBiteRightLingual = true;
    c.CentreShift = true;
    c.CentreShiftUpperRight = true;
    c.CentreShiftUpperMm = 3;
    c.CentreShiftLowerLeft = true;
    c.CentreShiftLowerMm = 2;
    // The value picks one box of its row: 2 ticks impossible and leaves possible empty. In the
    // same way 3 on the next line ticks the growing shift.
    c.BackwardShiftPossible = 2;
    c.CentreLineOnOpening = 3;
    c.IncisorGapRest = 2.5f;
    c.OpgDate = QDate(2017, 3, 5);
    const QString pdf = Path("page5.pdf");
    ASSERT_TRUE(Write(c, pdf));
    const QImage raster = Raster(pdf, 5);
    struct Box
    {
        const char* what;
        int x, y;
        bool ticked;
    };
    const Box boxes[] = {
        {"anterior in norm", 1723, 654, true},     {"sagittal disocclusion", 718, 774, false},
        {"overlap 1/2", 3383, 1922, false},        {"cross-bite in norm", 2263, 2611, false},
        {"right lingual", 2887, 3152, true},       {"left lingual", 3423, 3152, false},
        {"upper right", 2209, 2466, true},         {"lower left", 2605, 2525, true},
        {"backward impossible", 1401, 5568, true}, {"backward possible", 854, 5568, false},
        {"shift grows", 2397, 5797, true},         {"centre line aligns", 857, 5797, false},
    };
    for (const Box& b : boxes) {
        const int ink = Ink(raster, b.x + 10, b.y + 10, 36, 33);
        EXPECT_EQ(ink > 10, b.ticked) << b.what << ": " << ink;
    }
    const std::vector<Word> words = Words(pdf, 5);
    // The upper shift on the upper row's blank, the lower one below it.
    const Word upper = Exact(words, QStringLiteral("3"));
    // The whole word is needed because the incisor gap on this page, 2.50, starts with the same
    // digit.
    const Word lower = Exact(words, QStringLiteral("2"));
    EXPECT_NEAR((upper.xMin + upper.xMax) / 2, X(3165), 1.5);
    EXPECT_NEAR((lower.xMin + lower.xMax) / 2, X(3165), 1.5);
    // The two rows are only 59 pixels apart, about 7 points, so a tolerance of 2 still tells them
    // apart.
    EXPECT_NEAR((upper.yMin + upper.yMax) / 2, Y(2456 + 30), 2);
    EXPECT_NEAR((lower.yMin + lower.yMax) / 2, Y(2515 + 30), 2);
    const Word rest = Exact(words, QStringLiteral("2.50"));
    EXPECT_NEAR((rest.xMin + rest.xMax) / 2, X(2734 + 85), 1.5);
    EXPECT_EQ(Find(words, QStringLiteral("05-03")).text, QStringLiteral("05-03-2017"));
}

TEST_F(CardPdfTest, LongTextsOfPageSixStayInTheirBlocks)
{
    RusianCardData c;
    std::wstring plan;
    // Twelve lines are more than the block holds, and each ends with a break, the last one too.
    // The word and the number are read back as separate words, which is why the loop below looks
    // for the numbers alone.
    for (int i = 1; i <= 12; ++i) plan += L"этап " + std::to_wstring(i) + L"\n";
    c.TreatmentPlan = plan;
    c.ClinicalDiagnosisMain = L"дистальная окклюзия\nскученность";
    c.ConsentDateTime = QDateTime(QDate(2024, 5, 7), QTime(9, 30));
    const QString pdf = Path("page6.pdf");
    ASSERT_TRUE(Write(c, pdf));
    const std::vector<Word> words = Words(pdf, 6);
    // Eight ruled lines: the eighth line ends with the ellipsis, nothing after it.
    double lastY = 0;
    for (const Word& w : words) {
        if (w.text == QStringLiteral("этап")) lastY = std::max(lastY, w.yMin);
        EXPECT_FALSE(w.text == QStringLiteral("9") || w.text.startsWith(QStringLiteral("10"))) << w.text.toStdString();
    }
    // The ruled lines are 114 pixels apart, so the eighth is at 4380 + 114 * 7 = 5178. The
    // distance is over 13 points, and 3 points of tolerance cannot confuse two lines.
    EXPECT_NEAR(lastY, Y(4380 + 114 * 7), 3);
    // The ellipsis follows the number without a space, so both are read as one word.
    EXPECT_EQ(Find(words, QStringLiteral("8")).text, QStringLiteral("8") + QChar(0x2026));
    // Two lines of the main disease, the code list's first entry, the consent's parts.
    EXPECT_NEAR(Find(words, QStringLiteral("скученность")).yMin - Find(words, QStringLiteral("дистальная")).yMin,
                Y(4380 + 114) - Y(4380), 0.5);
    EXPECT_NEAR(Find(words, QStringLiteral("Выбрать")).xMin, X(4050), 1.5);
    EXPECT_TRUE(Exact(words, QStringLiteral("07")).xMin > X(1046));
    EXPECT_TRUE(Find(words, QStringLiteral("09:30")).xMin > X(3146) - 30);
}

TEST_F(CardPdfTest, TheDiaryTableOfPageSeven)
{
    RusianCardData c;
    c.DiaryDocumentation[42] = true; // lateral cephalogram, before treatment
    c.DiaryDocumentation[2] = true;  // models, after treatment
    const QString pdf = Path("page7.pdf");
    ASSERT_TRUE(Write(c, pdf));
    const QImage raster = Raster(pdf, 7);
    EXPECT_GT(Ink(raster, 2657 + 10, 1594 + 10, 36, 33), 10);
    // Besides the two ticks, the row below the first one and the before-treatment box beside the
    // second one must be empty, which shows a slip by a row or a column.
    EXPECT_LT(Ink(raster, 2657 + 10, 1714 + 10, 36, 33), 3);
    EXPECT_GT(Ink(raster, 4232 + 10, 862 + 10, 36, 33), 10);
    EXPECT_LT(Ink(raster, 2654 + 10, 862 + 10, 36, 33), 3);
}

TEST_F(CardPdfTest, PagesEightAndNineAreTheirPictures)
{
    const QString pdf = Path("pictures.pdf");
    ASSERT_TRUE(Write(RusianCardData(), pdf));
    for (int page : {8, 9}) {
        SCOPED_TRACE(page);
        // No text may be printed over these two pages.
        EXPECT_TRUE(Words(pdf, page).empty());
        const QString stem = m_dir.filePath(QStringLiteral("image%1").arg(page));
        Tool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QString::number(page),
                                         QStringLiteral("-l"), QString::number(page), pdf, stem});
        // The tool numbers the images it takes out from 000, so this is the first one on the page.
        const QImage drawn(stem + QStringLiteral("-000.png"));
        const QImage picture(QStringLiteral(":/resources/rus_pdf/edit-%1.png").arg(page));
        // The size pins the picture to its full resolution; one scaled down before it was put into
        // the PDF would fail here.
        ASSERT_EQ(drawn.size(), QSize(4961, 7016));
        ASSERT_EQ(picture.size(), drawn.size());
        // Both sides are turned into the same grey format first, so that a difference in pixel
        // format alone does not make equal pictures unequal.
        EXPECT_TRUE(drawn.convertToFormat(QImage::Format_Grayscale8) ==
                    picture.convertToFormat(QImage::Format_Grayscale8));
    }
}

TEST_F(CardPdfTest, AFileThatCannotBeWrittenFails)
{
    // The job must not create missing folders or report success without a file.
    EXPECT_FALSE(Write(RusianCardData(), m_dir.filePath(QStringLiteral("no/such/folder/card.pdf"))));
}

TEST(PrepareText, LinesOfAbout130Characters)
{
    // 100 + 1 + 30 = 131 characters, one more than fits on a line, so this text has to wrap.
    const QString a131 = QString(100, QLatin1Char('a')) + QLatin1Char(' ') + QString(30, QLatin1Char('b'));
    struct Case
    {
        const char* what;
        QString text;
        QStringList lines;
    };
    // The pieces keep their characters and end with a line break except for the last. A text that
    // ends with a break gives an empty last piece, and an empty text gives one empty piece. A wrap
    // comes after the last space, which stays on its line; without a space the cut is at 130, so
    // 300 letters give 130, 130 and 40.
    const Case cases[] = {
        {"empty", QString(), {QString()}},
        {"two lines", QStringLiteral("a\nb"), {QStringLiteral("a\n"), QStringLiteral("b")}},
        {"ends with a break", QStringLiteral("x\n"), {QStringLiteral("x\n"), QString()}},
        {"wrapped at the last space", a131,
         {QString(100, QLatin1Char('a')) + QStringLiteral(" \n"), QString(30, QLatin1Char('b'))}},
        {"no space", QString(300, QLatin1Char('z')),
         {QString(130, QLatin1Char('z')) + QLatin1Char('\n'), QString(130, QLatin1Char('z')) + QLatin1Char('\n'),
          QString(40, QLatin1Char('z'))}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrepareText(c.text), c.lines) << c.what;
    }
    // A long run after a space: the whole text once, in order, no line over 131.
    const QString mixed = QStringLiteral("слово ") + QString(400, QLatin1Char('q')) + QStringLiteral(" конец");
    const QStringList lines = PrepareText(mixed);
    QString joined;
    for (const QString& line : lines) {
        // 131 is 130 characters and the added line break.
        EXPECT_LE(line.size(), 131) << line.toStdString();
        joined += line;
    }
    // The text has no breaks of its own, so removing them leaves exactly the input if nothing was
    // lost, doubled or moved.
    joined.remove(QLatin1Char('\n'));
    EXPECT_EQ(joined, mixed);
}

TEST(ToothStatusText, ShortTextsOfTheAnomalyCells)
{
    struct Case
    {
        int kind, value;
        const wchar_t* text;
    };
    // Kinds 0 to 5 have texts, and a kind or value outside the known ones gives an empty text.
    // Kind 6 is empty although the card's table has a row 6: the lower rows use the kinds of the
    // upper ones, as row 9 on page three prints the text of kind 3, value 8.
    const Case cases[] = {{3, 8, L"Тр"}, {1, 1, L"+"}, {1, 2, L""},  {6, 1, L""},  {0, 1, L"+"},
                          {3, 10, L"Рт"}, {3, 11, L""}, {4, 3, L"РУ"}, {5, 2, L"АВ"}, {5, 0, L""}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToothStatusText(c.kind, c.value), c.text) << c.kind << ' ' << c.value;
    }
}

} // namespace
