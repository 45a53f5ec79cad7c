// The anthropometric report: its figures and texts as tables, and the PDF the
// card tab's button writes, read back with poppler and set against the cells
// an independent float32 script works out.

#include "components/card/rusianmeasurementreport.h"
#include "components/card/rusianplugintabwidget.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/userprompts.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"
#include "support/pdfwords.h"
#include "support/sourcedir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using Vreo::Components::RusianMeasurementReport;
using Vreo::Components::RusianPluginTabWidget;
using Vreo::Studies::Study;
namespace M = Vreo::Measurements;
using Side = RusianMeasurementReport::Side;

namespace {

using TestSupport::Tool;
using TestSupport::Word;
using TestSupport::Words;

// The WCAG contrast of two colours.
double Contrast(QRgb a, QRgb b)
{
    // Each channel byte is scaled to 0..1, made linear and then weighted. The three weights add up
    // to 1, so white has luminance 1 and black 0.
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            // Dark channels lie on the straight part of the sRGB curve and the rest on the power
            // part. For example, 10 gives 0.0392 and is divided, while 11 gives 0.0431 and takes
            // the power.
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    // Sorting the two luminances makes the result independent of argument order and at least 1.
    // The 0.05 also keeps black from dividing by zero: black on white is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a printed word reads on its ground: within the word's box on the page
// rendered at 150 dpi, the commonest colour is the ground and the colour
// farthest from it the glyphs'; their contrast.
double WordContrast(const QImage& page, const Word& word)
{
    // Word boxes are in points of 1/72 inch and the picture in pixels of 1/150 inch, so x = 72 pt
    // falls on pixel 150. The page passed in must be rendered at this same resolution.
    const double s = 150.0 / 72.0;
    // Clipping to the page keeps pixel() within the image. A word wholly outside leaves an empty
    // box, the loops below do nothing and the result is 1.0.
    const QRect box = QRect(QPoint(int(word.xMin * s), int(word.yMin * s)), QPoint(int(word.xMax * s), int(word.yMax * s)))
                          .intersected(page.rect());
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last pixels inside the box, hence the inclusive bounds.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[page.pixel(x, y) | 0xff000000u];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    // Starts at 1.0, the contrast of a colour with itself, so a box of one colour counts as
    // unreadable. Antialiased edge pixels lie between glyph and ground, so the maximum picks out
    // the full glyph colour.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(it.key(), ground));
    return best;
}

// Builds a side by hand, so the text functions can be tested at exact percentages without going
// through ArchRows. With a norm of 100 the deviation is also the percentage: 103.5 gives 3.5.
Side Norm(double value, double norm, bool ratio)
{
    Side side;
    side.present = side.hasNorm = true;
    side.ratio = ratio;
    side.value = value;
    side.norm = norm;
    side.deviation = value - norm;
    return side;
}

// The first case takes 2020 - 2010 = 10 although the tenth birthday is still almost a year off, so
// a calculation by full date would fail here.
TEST(RusianMeasurementReportTest, PatientLineAndFileName)
{
    using R = RusianMeasurementReport;
    // Year difference only; empty names keep both separators; no age without a birth date.
    EXPECT_EQ(R::PatientLine(L"Петрова", L"Анна", QDate(2010, 12, 31), QDate(2020, 1, 1)),
              QStringLiteral(u"Пациент: Петрова Анна, 10 лет,"));
    EXPECT_EQ(R::PatientLine(L"", L"", QDate(2001, 6, 1), QDate(2026, 1, 1)), QStringLiteral(u"Пациент:  , 25 лет,"));
    // Without a birth date the age and its comma both go, and the comma after the name stays.
    EXPECT_EQ(R::PatientLine(L"Петрова", L"Анна", QDate(), QDate(2026, 1, 1)), QStringLiteral(u"Пациент: Петрова Анна,"));

    EXPECT_EQ(R::ReportFileName(L"C:/a/b.q7s"), QStringLiteral("C:/a/b.pdf"));
    // The expected names fit cutting the last four characters and adding ".pdf", whatever the
    // extension is. Here "qzt2" goes and its dot stays, which gives the double dot.
    EXPECT_EQ(R::ReportFileName(L"x.qzt2"), QStringLiteral("x..pdf"));
    EXPECT_EQ(R::ReportFileName(L"D:/cases/p01.qzt"), QStringLiteral("D:/cases/p01.pdf"));
}

TEST(RusianMeasurementReportTest, SumsFollowTheChartAndSkipSecondMolars)
{
    // Value-initialised, so all widths are zero and the sum must be exactly zero.
    RusianMeasurementReport::ToothWidths widths{};
    EXPECT_EQ(RusianMeasurementReport::SumWidths(widths).upperTeeth, 0.0f);
    // Width i + 1 at index i makes each sum tell which indexes went into it. The chart is four
    // runs of eight, and the sums take the first six, three or two of a run: 7, 8, 15 and 16 are
    // missing from the upper sum of 90, and 23, 24, 31 and 32 from the lower.
    for (int i = 0; i < 32; ++i)
        widths[i] = 1.0f + i;
    const RusianMeasurementReport::ToothSums s = RusianMeasurementReport::SumWidths(widths);
    EXPECT_FLOAT_EQ(s.upperTeeth, 1 + 2 + 3 + 4 + 5 + 6 + 9 + 10 + 11 + 12 + 13 + 14);
    EXPECT_FLOAT_EQ(s.upperFront, 1 + 2 + 3 + 9 + 10 + 11);
    EXPECT_FLOAT_EQ(s.upperIncisors, 1 + 2 + 9 + 10);
    EXPECT_FLOAT_EQ(s.lowerTeeth, 17 + 18 + 19 + 20 + 21 + 22 + 25 + 26 + 27 + 28 + 29 + 30);
    EXPECT_FLOAT_EQ(s.lowerFront, 17 + 18 + 19 + 25 + 26 + 27);
    EXPECT_FLOAT_EQ(s.lowerIncisors, 17 + 18 + 25 + 26);
}

TEST(RusianMeasurementReportTest, ArchRowCellsOfTheEdgeCases)
{
    using R = RusianMeasurementReport;
    // One printed cell triple: the inputs, the row and side to look at, and the value, norm and
    // deviation texts expected. An empty text means the cell must stay blank, which differs from
    // "-".
    struct Case
    {
        const char* name;
        R::ToothSums sums;
        std::array<float, 12> sizes;
        // Counted from 1 as in the printed table; the loop subtracts 1 to index the rows.
        int row;
        bool upper;
        const char16_t* value;
        const char16_t* norm;
        const char16_t* deviation;
    };
    R::ToothSums teeth;
    teeth.upperTeeth = 96.4f;
    teeth.lowerTeeth = 90.0f;
    teeth.upperFront = 47.0f;
    teeth.lowerFront = 36.0f;
    teeth.upperIncisors = 30.0f;
    teeth.lowerIncisors = 22.0f;
    // A zero incisor sum is a zero divisor for the row 10 ratio, and it brings the row 8 norm down
    // to 0.0 mm.
    R::ToothSums noLowerIncisors = teeth;
    noLowerIncisors.lowerIncisors = 0;
    R::ToothSums none;
    std::array<float, 12> sizes{94.3f, 35.0f, 46.2f, 17.4f, 35.1f, 42.4f, 38.7f, 31.5f, 11.4f, 45.0f, 24.2f, 88.0f};
    // Row 9 divides by the size at index 10, so zeroing it tests that division on its own.
    std::array<float, 12> noA10 = sizes;
    noA10[10] = 0;
    // In the first case 94.3 is the size at index 0 and 96.4 the upper tooth sum, giving -2.1 mm.
    // In "row 13 norm" the size at index 9 over the lower tooth sum is 45.0 / 90.0 = 0.50, exactly
    // the norm. The "new card" cases pass {} and so have all twelve sizes zero.
    const Case cases[] = {
        {"row 3 length", teeth, sizes, 3, true, u"94.3 mm", u"96.4mm", u"-2.1 mm"},
        {"row 1 no norm", teeth, sizes, 1, false, u"90.0 mm", u"", u""},
        {"row 9 A10 zero", teeth, noA10, 9, true, u"0.00", u"1.31", u"-1.31"},
        {"row 9 lower side", teeth, sizes, 9, false, u"", u"", u""},
        {"row 10 L4 zero", noLowerIncisors, sizes, 10, true, u"", u"1.44", u""},
        {"row 10 L4 zero lower", noLowerIncisors, sizes, 10, false, u"", u"1.10", u""},
        {"row 8 L4 zero", noLowerIncisors, sizes, 8, true, u"35.0 mm", u"0.0 mm", u"35.0 mm"},
        {"row 13 norm", teeth, sizes, 13, false, u"0.50", u"0.50", u"0.00"},
        {"new card row 16", teeth, {}, 16, true, u"0.0 mm", u"35.1 mm", u"-35.1 mm"},
        {"new card row 9", teeth, {}, 9, true, u"0.00", u"1.31", u"-1.31"},
        // Rows dividing without a test show "-" rather than inf or nan.
        {"row 2 no lower teeth", none, sizes, 2, true, u"-", u"1.08", u"-"},
        {"row 15 no incisors", none, sizes, 15, false, u"-", u"0.52", u"-"},
        {"row 12 no incisors", none, sizes, 12, true, u"", u"1.54", u""},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the printed name
    // tells which one broke.
    for (const Case& c : cases) {
        const auto rows = R::ArchRows(c.sums, c.sizes);
        const Side& side = c.upper ? rows[c.row - 1].upper : rows[c.row - 1].lower;
        EXPECT_EQ(R::ValueText(side), QString::fromUtf16(c.value)) << c.name;
        EXPECT_EQ(R::NormText(c.row, side), QString::fromUtf16(c.norm)) << c.name;
        EXPECT_EQ(R::DeviationText(side), QString::fromUtf16(c.deviation)) << c.name;
    }
}

TEST(RusianMeasurementReportTest, ConclusionsAndMarks)
{
    using R = RusianMeasurementReport;
    struct Case
    {
        // The row chooses the ending of the conclusion word: none for row 2, "a" for rows 3 and
        // 14, "o" for rows 8 and 11.
        int row;
        Side side;
        const char16_t* conclusion;
        const char16_t* mark;
        const char16_t* deviation;
    };
    // The cases sit on and just past the limits of 3, 6 and 9 percent, and a limit itself belongs
    // to the milder class. So 103 is within the norm, 103.5 and 106 get one star, 106.5 and 91
    // two, and 90.9 three.
    const Case cases[] = {
        {2, Norm(97, 100, true), u"В пределах\nнормы", u"", u"-3.00"},
        {2, Norm(103, 100, true), u"В пределах\nнормы", u"", u"3.00"},
        {2, Norm(103.5, 100, true), u"Увеличен", u"*", u"3.50"},
        {3, Norm(106, 100, false), u"Увеличенa", u"*", u"6.0 mm"},
        {8, Norm(106.5, 100, false), u"Увеличенo", u"**", u"6.5 mm"},
        {14, Norm(91, 100, false), u"Уменьшенa", u"**", u"-9.0 mm"},
        {11, Norm(90.9, 100, false), u"Уменьшенo", u"***", u"-9.1 mm"},
        {18, Norm(42.4, 42.4, false), u"В пределах\nнормы", u"", u"0.0 mm"},
        // No percentage of a zero norm.
        {16, Norm(31.5, 0, false), u"-", u"-", u"31.5 mm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::ConclusionText(c.row, c.side), QString::fromUtf16(c.conclusion)) << c.row << " " << c.side.value;
        EXPECT_EQ(R::MarkText(c.side), QString::fromUtf16(c.mark)) << c.row << " " << c.side.value;
        EXPECT_EQ(R::ConclusionDeviationText(c.side), QString::fromUtf16(c.deviation)) << c.row;
    }
    // The endings are Latin letters.
    EXPECT_EQ(R::ConclusionText(3, Norm(50, 100, false)).back(), QChar(0x0061));
    EXPECT_EQ(R::ConclusionText(8, Norm(50, 100, false)).back(), QChar(0x006F));

    // Row 9 with no lower canine distance: 0 of 1.31.
    R::ToothSums teeth;
    teeth.lowerIncisors = 22;
    // The sizes are all zero here, so the row 9 ratio is taken as 0 and lies 100 percent below its
    // norm, far past the three-star limit. Index 8 is row 9.
    const auto rows = R::ArchRows(teeth, {});
    EXPECT_EQ(R::ConclusionText(9, rows[8].upper), QStringLiteral(u"Уменьшен"));
    EXPECT_EQ(R::MarkText(rows[8].upper), QStringLiteral("***"));
    // Page 2 writes rows 10, 12, 13 where page 1 left them empty; a zero divisor gives "-".
    R::ToothSums noUpper;
    // Only the lower sums are set, so the upper incisor sum stays zero and row 12 has nothing to
    // divide by.
    noUpper.lowerIncisors = 22;
    noUpper.lowerTeeth = 90;
    // The sizes 1 to 12 make the results easy to follow. Row 10 gives 2 / 22 = 0.09, less 1.44 is
    // -1.35; row 13 gives 10 / 90 = 0.11, less 0.50 is -0.39.
    const auto empty = R::ArchRows(noUpper, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(R::ConclusionDeviationText(empty[9].upper), QStringLiteral("-1.35"));
    EXPECT_EQ(R::ConclusionDeviationText(empty[11].upper), QStringLiteral("-"));
    EXPECT_EQ(R::ConclusionText(12, empty[11].upper), QStringLiteral("-"));
    EXPECT_EQ(R::ConclusionDeviationText(empty[12].lower), QStringLiteral("-0.39"));
}

// The report through the card tab's button on a saved study of two models,
// the second current; the desktop open and the messages recorded.
class ReportPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The prompts object is shared by the whole program. The two handlers capture this
        // fixture, so they are valid only until TearDown.
        Vreo::Geometry::UserPrompts& prompts = Vreo::Geometry::GetUserPrompts();
        prompts.openFile = [this](const std::wstring& path) { opened << QString::fromStdWString(path); };
        prompts.showError = [this](const std::wstring&, const std::wstring& text) {
            errors << QString::fromStdWString(text);
        };
        study = std::make_unique<Study>(true);
        // Adds the model at index 1 and makes it current, so a report that read the current model
        // instead of the first would show up in the checks.
        study->AddGeometry(study->NewGeometry(false, false));
        study->SelectGeometry(1);
        tab.SetStudy(study.get());
        tab.SetControlsEnabled(true);
    }
    // Removes the handlers that point into this fixture; otherwise a prompt in a later test would
    // call into a destroyed object.
    void TearDown() override
    {
        Vreo::Geometry::GetUserPrompts().openFile = nullptr;
        Vreo::Geometry::GetUserPrompts().showError = nullptr;
    }

    // The report's name is derived from the save file, so tests call this before pressing the
    // button: "case.qzt" leads to "case.pdf" in the same temporary folder.
    void Save(const QString& name)
    {
        study->SetSaveFile(dir.filePath(name).toStdWString(), nullptr, true);
        ASSERT_TRUE(study->Save());
    }
    // Sets a tooth's width by placing its two points that far apart on the x axis and marking both
    // as picked. Keys run in eights per quadrant: 0, 8, 16 and 24 are the first teeth of the four.
    void SetWidth(Vreo::Geometry::Geometry* model, int key, float width)
    {
        auto* m = dynamic_cast<M::PointToPointMeasurement*>(model->GetToothMeasurement(key));
        // Stops before a null pointer is used if the key holds no measurement of this type. ASSERT
        // leaves only this helper, so the calling test goes on with its failure recorded.
        ASSERT_NE(nullptr, m) << key;
        m->data.points[0].point = Vreo::Math::Point(0, 0, 0);
        m->data.points[1].point = Vreo::Math::Point(width, 0, 0);
        m->data.picked[0] = m->data.picked[1] = true;
    }
    // Returns the first model's card by reference, so assignments through it change the study
    // itself.
    Vreo::RusianCard::RusianCardData& Card() { return *study->GetGeometry(0)->rusianCard; }

    // Every expected cell's words lie in the cell; returns the number checked.
    int CheckCells(const QString& pdf)
    {
        // This printer prints nothing; it only supplies the page size from which the grid is
        // worked out. Its format, paper and resolution must match the report's, or every expected
        // box shifts.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(600);
        // The page is divided into 32 columns and 50 rows of whole dots. The integer division
        // drops the remainder, and the script receives the same rounded units.
        const int w = printer.width() / 32, v = printer.height() / 50;
        // Cell boxes count from the corner of the printable area, word boxes from the corner of
        // the paper; this offset joins the two.
        const QRectF origin = printer.pageRect(QPrinter::Point);
        QStringList arguments{TestSupport::SourceDir() + QStringLiteral("/tests/components/card/archreport_cells.py"),
                              QString::number(w), QString::number(v)};
        const RusianMeasurementReport::ToothWidths widths =
            RusianMeasurementReport::ReadWidths(*study->GetGeometry(0));
        // Nine significant digits are enough to restore any float32 exactly, so the script
        // computes from the same numbers as the report. The order is fixed: the two units, the
        // tooth widths, then the arch sizes.
        for (float width : widths)
            arguments << QString::number(width, 'g', 9);
        for (float size : Card().ArchSizes)
            arguments << QString::number(size, 'g', 9);
        // Output that is not a JSON array yields an empty list and a count of zero, which is why
        // the count matters to the caller.
        const QJsonArray cells = QJsonDocument::fromJson(Tool(QStringLiteral("/usr/bin/python3"), arguments).toUtf8())
                                     .array();
        const std::vector<Word> pages[2] = {Words(pdf, 1), Words(pdf, 2)};
        // Points per printer dot: a cell 100 dots wide is 12 points wide.
        const double scale = 72.0 / 600.0;
        int checked = 0;
        for (const QJsonValue& value : cells) {
            const QJsonObject cell = value.toObject();
            const QJsonArray r = cell[QStringLiteral("rect")].toArray();
            const QRectF box(origin.left() + r[0].toDouble() * scale, origin.top() + r[1].toDouble() * scale,
                             r[2].toDouble() * scale, r[3].toDouble() * scale);
            const QString text = cell[QStringLiteral("text")].toString();
            const auto& words = pages[cell[QStringLiteral("page")].toInt() - 1];
            // Poppler gives single words, so a cell is compared piece by piece: "35.0 mm" is two
            // checks, "96.4mm" one, and an empty cell none.
            for (const QString& part : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                bool found = false;
                // The same word can occur in many cells, so the text must match and the word's
                // centre must lie in this cell. Using the centre allows a glyph box to reach
                // slightly over the border.
                for (const Word& word : words)
                    found = found || (word.text == part &&
                                      box.contains(QPointF((word.xMin + word.xMax) / 2, (word.yMin + word.yMax) / 2)));
                EXPECT_TRUE(found) << "page " << cell[QStringLiteral("page")].toInt() << " " << text.toStdString()
                                   << " at " << box.x() << "," << box.y();
                // Counts missing words too, so the result measures how much the script asked for
                // and not how much was found.
                ++checked;
            }
        }
        return checked;
    }

    // Members are destroyed in reverse order: the tab goes before the study it points to, and the
    // folder is deleted last.
    QTemporaryDir dir;
    std::unique_ptr<Study> study;
    RusianPluginTabWidget tab{QStringLiteral("Patient card"), nullptr};
    QStringList opened, errors;
};

TEST_F(ReportPdfTest, AFilledCardGivesTwoA4PagesWithTheScriptsCells)
{
    Save(QStringLiteral("case.qzt"));
    // Widths of 11-16, 21-26, 31-36, 41-46 and second molars that must not count.
    const float upper[2][6] = {{8.6f, 6.9f, 7.8f, 7.1f, 6.6f, 10.3f}, {8.5f, 6.8f, 7.9f, 7.04f, 6.7f, 10.2f}};
    const float lower[2][6] = {{5.4f, 6.0f, 6.9f, 7.1f, 7.3f, 11.2f}, {5.5f, 6.1f, 7.0f, 7.2f, 7.4f, 11.1f}};
    for (int i = 0; i < 6; ++i) {
        SetWidth(study->GetGeometry(0), i, upper[0][i]);
        SetWidth(study->GetGeometry(0), 8 + i, upper[1][i]);
        SetWidth(study->GetGeometry(0), 16 + i, lower[0][i]);
        SetWidth(study->GetGeometry(0), 24 + i, lower[1][i]);
    }
    // Keys 6 and 30 are seventh teeth, outside every sum. The later search for "9.9" covers the
    // whole text, so no other figure chosen here may produce these characters.
    SetWidth(study->GetGeometry(0), 6, 9.9f);
    SetWidth(study->GetGeometry(0), 30, 10.9f);
    // The current model's widths are not the report's.
    SetWidth(study->GetGeometry(1), 0, 3.3f);
    Card().Surname = L"Петрова";
    Card().FirstName = L"Анна";
    // Only the years are subtracted, so this prints 12 on whatever day the test runs.
    Card().BirthDate = QDate(QDate::currentDate().year() - 12, 3, 4);
    Card().ArchSizes = {38.5f, 34.2f, 47.5f, 12.1f, 28.3f, 40.1f, 38.0f, 24.6f, 10.2f, 45.1f, 26.3f, 33.9f};

    QTest::mouseClick(tab.anthropometricReportButton, Qt::LeftButton);
    const QString pdf = dir.filePath(QStringLiteral("case.pdf"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    // An ASSERT, because everything below reads this file. Comparing the whole list also shows
    // that it was opened exactly once.
    ASSERT_EQ(opened, QStringList{pdf});
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral(u"Пациент: Петрова Анна, 12 лет,")), 2);
    // The width 7.04 is expected with one decimal, and 7.0 must keep its zero.
    EXPECT_TRUE(text.contains(QStringLiteral("7.0")));
    EXPECT_FALSE(text.contains(QStringLiteral("9.9")));
    EXPECT_FALSE(text.contains(QStringLiteral("nan"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("inf")));
    // The bound is 149 words, so a script that returned nothing or only part of the tables cannot
    // pass unnoticed.
    EXPECT_GT(CheckCells(pdf), 24 + 19 + 16 + 90);
    // Conclusions and headings stay inside their cells: no word runs into another.
    const QStringList faults = TestSupport::PrintedPageFaults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The tables' header words read on their blue.
    {
        const QString stem = dir.filePath(QStringLiteral("page1"));
        // The 150 dpi must agree with the scale in WordContrast. With -singlefile the tool adds
        // ".png" to the stem without a page number.
        Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), pdf, stem});
        const QImage page(stem + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        int headers = 0;
        for (const Word& word : Words(pdf, 1)) {
            static const QStringList kHeaders = {QStringLiteral(u"В/Ч"), QStringLiteral(u"Н/Ч"),
                                                 QStringLiteral(u"Параметр"), QStringLiteral(u"Зубной"),
                                                 QStringLiteral(u"Верхний"), QStringLiteral(u"Нижний")};
            if (!kHeaders.contains(word.text))
                continue;
            ++headers;
            // 4.5 is the WCAG AA minimum for text of normal size.
            EXPECT_GE(WordContrast(page, word), 4.5) << word.text.toStdString();
        }
        // Without this count the loop would also pass if no header word had been recognised.
        EXPECT_GE(headers, 6);
    }
    // The long title of page 2 stays inside its band rather than being cut.
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // One grid column in points, rounded down to whole dots first as in CheckCells. The band
        // runs from column 2 to column 30.
        const double unit = printer.width() / 32 * 72.0 / 600.0;
        const double left = printer.pageRect(QPrinter::Point).left();
        bool seen = false;
        for (const Word& word : Words(pdf, 2)) {
            if (word.text == QStringLiteral(u"Протокол") || word.text == QStringLiteral(u"диагностики")) {
                seen = true;
                EXPECT_GE(word.xMin, left + 2 * unit) << word.text.toStdString();
                EXPECT_LE(word.xMax, left + 30 * unit) << word.text.toStdString();
            }
        }
        // Guards against a title whose words were not found at all, for which the bounds above
        // would never be tested.
        EXPECT_TRUE(seen);
    }

    // A second report replaces the first.
    const qint64 size = QFileInfo(pdf).size();
    // With all sizes zero, cells with a nonzero norm are 100 percent short and get three stars,
    // which the count below relies on. The changed content also lets the file size show that the
    // PDF was rewritten.
    Card().ArchSizes = {};
    QTest::mouseClick(tab.anthropometricReportButton, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_NE(QFileInfo(pdf).size(), size);
    const QString second = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_GT(second.count(QStringLiteral("***")), 10);
    CheckCells(pdf);
    // MIROVA_CARD_SHOTS names a folder for the pages as pictures.
    const QString shots = qEnvironmentVariable("MIROVA_CARD_SHOTS");
    if (!shots.isEmpty()) {
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(shots + QStringLiteral("/report.pdf"));
        QFile::copy(pdf, shots + QStringLiteral("/report.pdf"));
        Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                                         shots + QStringLiteral("/report")});
    }
}

TEST_F(ReportPdfTest, AModelWithoutMeasurementsShowsZerosAndDashes)
{
    Save(QStringLiteral("empty.qzt"));
    // A null date must drop the age instead of being used in the subtraction.
    Card().BirthDate = QDate();
    QTest::mouseClick(tab.anthropometricReportButton, Qt::LeftButton);
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    ASSERT_EQ(opened, QStringList{pdf});
    const QString text = Tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // No age of about 2000 years.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral(u"Пациент:\\s+,\\n"))), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(u"лет")));
    EXPECT_FALSE(text.contains(QStringLiteral("nan")));
    EXPECT_FALSE(text.contains(QStringLiteral("inf")));
    // Counts occurrences of the characters, so a ratio cell reading "0.00" counts as well.
    EXPECT_GE(text.count(QStringLiteral("0.0")), 24);
    CheckCells(pdf);
}

TEST_F(ReportPdfTest, NoFileNoReportAndFailuresOpenNothing)
{
    // No study, no first model: nothing at all.
    tab.SetStudy(nullptr);
    QTest::mouseClick(tab.anthropometricReportButton, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(errors.isEmpty());

    // A study never saved: refused with a message, no ".pdf" in the working folder.
    tab.SetStudy(study.get());
    // Clears what an earlier run may have left, so that the check below speaks only of this click.
    // An empty save name would lead to a file called just ".pdf".
    QFile::remove(QStringLiteral(".pdf"));
    QTest::mouseClick(tab.anthropometricReportButton, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(QFile::exists(QStringLiteral(".pdf")));

    // A report that cannot be written: a message and no stale file opened.
    Save(QStringLiteral("locked.qzt"));
    const QString pdf = dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_TRUE(QDir().mkpath(pdf)); // a folder in the report's place
    QTest::mouseClick(tab.anthropometricReportButton, Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    // The list still holds the message from the unsaved study, so 2 means one new message.
    EXPECT_EQ(errors.size(), 2);
}

} // namespace
