/*
 * Writes a patient card's values onto the seven pages of a form whose blanks and tick boxes lie at
 * fixed pixel positions. DrawPage picks one page method; that method reads m_card and hands
 * coordinates to a small set of helpers that place text, circles and crosses on the shared
 * painter. Text for a box passes through BoxText, which shrinks or cuts it to fit and then puts
 * the font back. Pages 1 and 2 switch to the thicker pen for circled choices and return to the
 * line pen afterwards, so the helpers depend on the pen that was set last.
 */
#include "jobs/rusiancardpages.h"

#include "jobs/fittedtext.h"
#include "jobs/geometryjobgeneraterusiancard.h"
#include "rusiancard/rusiancarddata.h"

#include <QDate>
#include <QFont>
#include <QDateTime>
#include <QLocale>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>

#include <algorithm>

namespace Vreo {
namespace Geometry {

using Components::FittedFont;

namespace {

QString W(const std::wstring& text) { return QString::fromStdWString(text); }

// The left edges of the 16 tooth columns of the anomaly table.
const int kAnomalyColumns[16] = {1271, 1519, 1728, 1935, 2140, 2347, 2559, 2763,
                                 2982, 3175, 3384, 3591, 3793, 4000, 4207, 4417};
// Zero becomes the text "0", which is drawn, while an empty string is skipped by the text helpers.
QString N(int value) { return QString::number(value); }

} // namespace

// Shrinks the page about its centre, which stays in place. With a width of 4000, x 0 lands at 50,
// x 4000 at 3950 and x 2000 stays at 2000.
QTransform CardPageTransform(double paperWidth, double paperHeight)
{
    constexpr double kScale = 0.975;
    QTransform transform;
    // QTransform applies the last call to a point first: the centre is moved to the origin, the
    // page is scaled there, and this translation moves it back. Swapping the two translations
    // would shift the page.
    transform.translate(paperWidth / 2.0, paperHeight / 2.0);
    transform.scale(kScale, kScale);
    transform.translate(-paperWidth / 2.0, -paperHeight / 2.0);
    return transform;
}

// An invalid date gives an empty string, which PointText and BoxText skip, so the blank on the
// form stays empty.
QString CardDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// Each line break becomes a comma with no space added: "a", break, "b" gives "a,b". Meant for
// values that have a single 90 px line on the form.
QString OneLine(const std::wstring& text)
{
    QString line = W(text);
    line.replace(QLatin1Char('\n'), QLatin1Char(','));
    return line;
}

// Sets the font on the painter but no pen. The two pens are only prepared here, 10 px wide for
// lines and crosses and 25 px for circled choices; pages 3 to 7 draw with the pen they find on the
// painter.
CardPagePainter::CardPagePainter(QPainter& painter, const RusianCard::RusianCardData& card,
                                 const std::wstring& cardNumber)
    : m_painter(painter),
      m_card(card),
      m_cardNumber(cardNumber),
      m_linePen(QBrush(Qt::black), 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
      m_choicePen(QBrush(Qt::black), 25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin)
{
    // A Cyrillic face small enough for the 90 px boxes at 600 dpi.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // A point size follows the resolution of the painter's device: at 600 dpi, 7 pt is 7 / 72 *
    // 600, about 58 px. A change here affects which texts BoxText has to shrink.
    font.setPointSizeF(7.0);
    m_painter.setFont(font);
}

// Pages count from 1; any other number draws nothing and reports nothing.
void CardPagePainter::DrawPage(int page)
{
    switch (page) {
    case 1:
        Page1();
        break;
    case 2:
        Page2();
        break;
    case 3:
        Page3();
        break;
    case 4:
        Page4();
        break;
    case 5:
        Page5();
        break;
    case 6:
        Page6();
        break;
    case 7:
        Page7();
        break;
    default:
        break;
    }
}

// Here y is the baseline of the text, not its top as in BoxText, and the text is neither shrunk
// nor cut to a width.
void CardPagePainter::PointText(int x, int y, const QString& text)
{
    if (!text.isEmpty()) {
        m_painter.drawText(QPointF(x, y), text);
    }
}

// Draws the text at the painter's font when it fits, otherwise at a smaller size, and as a last
// resort cut to one line. The width is a hard limit; the height counts only when the flags contain
// kWrapped. The painter's font is the same after the call as before.
void CardPagePainter::BoxText(int x, int y, int w, int h, int flags, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    // Kept on the page.
    const QPaintDevice* device = m_painter.device();
    // Without a device there is no page edge to respect, so the box keeps the size asked for.
    const int right = device != nullptr ? device->width() : x + w;
    const int bottom = device != nullptr ? device->height() : y + h;
    // On a page 4960 px wide, a box at x 4050 that asks for a width of 4070 gets 910. Callers may
    // therefore pass a generous width for a blank that runs toward the right edge.
    w = std::min(w, right - x);
    h = std::min(h, bottom - y);
    // The box starts at or beyond the page edge, so no part of it could be seen.
    if (w <= 0 || h <= 0) {
        return;
    }
    const QRect box(x, y, w, h);
    // Measures with the painter's device, so the sizes are in its resolution. The 100000 px height
    // lets wrapped text run to its full length and shows how tall it really is. The width test
    // still matters with wrapping, since a single word wider than the box cannot be broken at a
    // space.
    const auto fits = [&](const QFont& font) {
        const QRect needed = QFontMetrics(font, m_painter.device()).boundingRect(QRect(x, y, w, 100000), flags, text);
        // A single line may stand out of a low box; only wrapped text counts its height.
        return needed.width() <= w && ((flags & kWrapped) == 0 || needed.height() <= h);
    };
    if (fits(m_painter.font())) {
        m_painter.drawText(box, flags, text);
        return;
    }
    // Set smaller until it fits its blank (a single line in a box as tall as it needs).
    const QFont kept = m_painter.font();
    // A single line may be taller than its box, so the height handed on is at least that of the
    // current font: a 60 px box with a 68 px font is passed as 68. Otherwise a low box would force
    // a smaller size although the width fits.
    const int fitHeight = (flags & kWrapped) != 0 ? h : std::max(h, QFontMetrics(kept, m_painter.device()).height());
    const QFont fitted = FittedFont(m_painter, QRect(x, y, w, fitHeight), flags, text);
    m_painter.setFont(fitted);
    if (fits(fitted)) {
        m_painter.drawText(box, flags, text);
    } else {
        // Even at the smallest size: cut to one line that ends with an ellipsis.
        QString line = text;
        // The cut text has to be one line, so line breaks turn into spaces before it is measured
        // and shortened.
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString cut = QFontMetrics(fitted, m_painter.device()).elidedText(line, Qt::ElideRight, w);
        m_painter.drawText(box, flags & ~kWrapped, cut);
    }
    // The next text starts from the full size again; without this, one long value would shrink all
    // that follow it.
    m_painter.setFont(kept);
}

// The point is the centre of a circle 160 px across, unlike CrossMark, whose point is the top left
// corner.
void CardPagePainter::ChoiceCircle(int cx, int cy) { m_painter.drawEllipse(QPointF(cx, cy), 80, 80); }

// Draws the two diagonals of the box whose top left corner is x, y.
void CardPagePainter::CrossMark(int x, int y, int w, int h)
{
    Line(x, y, x + w, y + h);
    Line(x, y + h, x + w, y);
}

void CardPagePainter::Line(int x1, int y1, int x2, int y2) { m_painter.drawLine(x1, y1, x2, y2); }

// The pen stays on the painter until the other one is set, so a group of circled choices starts
// with this call and ends with UseLinePen.
void CardPagePainter::UseChoicePen() { m_painter.setPen(m_choicePen); }

void CardPagePainter::UseLinePen() { m_painter.setPen(m_linePen); }

// Marks the option for a code that counts from 1, with N taken from the table's length. Codes
// outside 1 to N, 0 among them, mark nothing. On page 1 a Sex of 2 reads the second row and
// circles the point 1540, 3305.
template <size_t N>
void CardPagePainter::Choice(int value, const int (&positions)[N][2], bool circle)
{
    if (value < 1 || value > static_cast<int>(N)) {
        return;
    }
    const int* p = positions[value - 1];
    if (p[0] < 0) {
        return; // a code the form has no option for
    }
    // The table holds centres for circles but top left corners for crosses, so changing this
    // argument at a call means measuring its positions again.
    if (circle) {
        ChoiceCircle(p[0], p[1]);
    } else {
        CrossMark(p[0], p[1]);
    }
}

void CardPagePainter::Page1()
{
    const RusianCard::RusianCardData& c = m_card;
    PointText(2320, 2550, W(m_cardNumber));
    PointText(2535, 3100, CardDate(c.FillDate));
    // The separating spaces are added even when a part of the name is empty. The text runs freely
    // to the right of x 1800, because PointText sets no limit.
    PointText(1800, 3220, W(c.Surname) + QLatin1Char(' ') + W(c.FirstName) + QLatin1Char(' ') + W(c.Patronymic));
    UseChoicePen();
    static const int kSex[][2] = {{1148, 3305}, {1540, 3305}};
    Choice(c.Sex, kSex, true);
    UseLinePen();
    // Day, month and year have a blank each, so the date is split here instead of going through
    // CardDate.
    BoxText(1610, 3400, 300, 70, kCentred, N(c.BirthDate.day()));
    BoxText(2190, 3400, 300, 70, kCentred, N(c.BirthDate.month()));
    BoxText(2950, 3400, 300, 70, kCentred, N(c.BirthDate.year()));
    BoxText(2975, 3500, 500, 90, kLeftTop, W(c.RegistrationRegion));
    BoxText(800, 3610, 500, 90, kLeftTop, W(c.RegistrationDistrict));
    BoxText(1995, 3610, 500, 90, kLeftTop, W(c.RegistrationCity));
    BoxText(3755, 3610, 500, 90, kLeftTop, W(c.RegistrationSettlement));
    BoxText(785, 3720, 500, 90, kLeftTop, W(c.RegistrationStreet));
    BoxText(2100, 3720, 500, 90, kLeftTop, W(c.RegistrationHouse));
    BoxText(3050, 3720, 500, 90, kLeftTop, W(c.RegistrationApartment));
    BoxText(3680, 3720, 500, 90, kLeftTop, W(c.RegistrationPhone));
    UseChoicePen();
    static const int kLocality[][2] = {{1670, 3885}, {2230, 3885}};
    Choice(c.Locality, kLocality, true);
    UseLinePen();
}

void CardPagePainter::Page2()
{
    const RusianCard::RusianCardData& c = m_card;
    UseChoicePen();
    // Code 2 has no option on the form. Its row of -1 makes Choice skip it and keeps codes 3 and 4
    // at the right index.
    static const int kMarital[][2] = {{3280, 570}, {-1, -1}, {1735, 675}, {2495, 675}};
    Choice(c.MaritalStatus, kMarital, true);
    // The options continue over three printed lines, at y 800, 915 and 1020; the row order is the
    // code order, so code 4 is the first option of the second line.
    static const int kEducation[][2] = {{2505, 800}, {3485, 800}, {4035, 800}, {570, 915}, {1835, 915},
                                        {2435, 915}, {3055, 915}, {575, 1020}, {1250, 1020}};
    Choice(c.Education, kEducation, true);
    static const int kEmployment[][2] = {{1635, 1140}, {4550, 1140}, {1195, 1250},
                                         {1895, 1250}, {2575, 1250}, {3085, 1250}};
    Choice(c.Employment, kEmployment, true);
    // Back to the thin pen before the texts and the crosses further down.
    UseLinePen();
    BoxText(1855, 1350, 800, 90, kLeftTop, W(c.Workplace));
    BoxText(1510, 1450, 500, 90, kLeftTop, W(c.InsurancePolicySeries));
    BoxText(2215, 1450, 500, 90, kLeftTop, W(c.InsurancePolicyNumber));
    BoxText(1055, 1575, 500, 90, kLeftTop, W(c.Snils));
    BoxText(3050, 1690, 500, 90, kLeftTop, W(c.InsurerName));
    BoxText(2685, 1800, 500, 90, kLeftTop, W(c.IdDocumentSeries));
    BoxText(3390, 1800, 500, 90, kLeftTop, W(c.IdDocumentNumber));
    // On the blank below, whose underline lies at y 1991.
    BoxText(790, 1906, 1500, 90, kLeftTop, W(c.IdDocumentIssuedBy));
    UseChoicePen();
    static const int kPayment[][2] = {{1540, 2070}, {2105, 2070}, {2980, 2070}, {3645, 2070}, {4130, 2070}};
    Choice(c.PaymentType, kPayment, true);
    UseLinePen();
    BoxText(1720, 2140, 1000, 90, kLeftTop, W(c.BenefitCategoryCode));
    // The only text on this page passed through OneLine, so its line breaks turn into commas on
    // the single blank.
    BoxText(1720, 2370, 3000, 90, kLeftTop, OneLine(c.ReferralMainDiagnosis));
    BoxText(2290, 2600, 3000, 90, kLeftTop, W(c.ReferralComplicationDiagnosis));
    if (c.ComplaintsAesthetic) {
        Line(976, 2840, 1028, 2891);
        Line(976, 2893, 1028, 2840);
    }
    // From here the boxes are ticked by separate flags, so several of them can be marked at once,
    // unlike the options of a Choice.
    Cross(c.ComplaintsMorphological, 1870, 2840);
    Cross(c.ComplaintsFunctional, 980, 2955);
    Cross(c.FunctionalLipIncompetence, 1080, 3070);
    Cross(c.FunctionalMouthBreathing, 1885, 3070);
    Cross(c.FunctionalInfantileSwallowing, 2740, 3070);
    Cross(c.FunctionalBruxism, 3885, 3070);
    Cross(c.FunctionalSpeechDisorder, 1080, 3185);
    BoxText(2855, 3190, 660, 90, kLeftTop, W(c.FunctionalSpeechDisorderText));
    Cross(c.FunctionalSluggishChewing, 3700, 3185);
    Cross(c.FunctionalMandibleShift, 1070, 3315);
    Cross(c.FunctionalMandibleShiftForward, 2880, 3315);
    Cross(c.FunctionalMandibleShiftSideways, 3290, 3315);
    Cross(c.FunctionalTmjDisorder, 3860, 3315);
    BoxText(1805, 3540, 2705, 90, kLeftTop, W(c.FunctionalComplaintsExtra));
    static const int kTrimester[][2] = {{3490, 3815}, {3670, 3815}, {3890, 3815}, {4150, 3815}};
    Choice(c.MotherHealthTrimester, kTrimester, false);
    static const int kBirth[][2] = {{1090, 3935}, {1535, 3935}};
    Choice(c.BirthTerm, kBirth, false);
    // Only codes 1 and 2 are in the table. Code 3 is past its end, so Choice ignores it, and the
    // separate cross at x 3665 marks it, behind the blank for the month.
    static const int kFeeding[][2] = {{1610, 4050}, {2345, 4050}};
    Choice(c.FeedingType, kFeeding, false);
    BoxText(3130, 4045, 160, 90, kCentred, N(c.ArtificialFeedingFromMonth));
    Cross(c.FeedingType == 3, 3665, 4050);
    BoxText(2515, 4160, 330, 90, kCentred, N(c.FirstTeethEruptionMonth));
    BoxText(2055, 4280, 340, 90, kCentred, N(c.FrontTeethChangeYear));
    // One of the two boxes gets a cross in either case: x 1965 when there are harmful habits, x
    // 2155 when there are none. The single habits after it are ticked by their own flags, whatever
    // this one says.
    CrossMark(c.HarmfulHabits ? 1965 : 2155, 4390);
    Cross(c.HabitFingerSucking, 2465, 4390);
    Cross(c.HabitUpperLipSucking, 3345, 4390);
    Cross(c.HabitLowerLipSucking, 660, 4505);
    Cross(c.HabitTongueSucking, 1395, 4505);
    Cross(c.HabitObjectSucking, 1820, 4505);
    // The group flag decides between the box for no anomalies and the boxes for the relatives.
    // While it is off, relatives' flags left in the data are not shown.
    if (!c.CongenitalAnomalies) {
        CrossMark(3225, 4740);
    } else {
        Cross(c.CongenitalAnomaliesParents, 710, 4740);
        Cross(c.CongenitalAnomaliesBrothers, 1405, 4740);
        Cross(c.CongenitalAnomaliesSisters, 1880, 4740);
        Cross(c.CongenitalAnomaliesOtherRelatives, 2305, 4740);
    }
    // Works like the anomalies above: without past diseases only one box is marked, and neither
    // the single diseases nor the two texts are drawn.
    if (!c.PastDiseases) {
        CrossMark(2715, 4855);
    } else {
        // Pairs each flag with the corner of its box. The boxes stand in three columns, at x 485,
        // 1330 and 3210.
        const struct
        {
            bool set;
            int x, y;
        } table[] = {
            {c.PastDiseaseDyspepsia, 485, 4970},         {c.PastDiseaseRickets, 485, 5090},
            {c.PastDiseaseChickenpox, 485, 5210},        {c.PastDiseaseHepatitis, 485, 5325},
            {c.PastDiseaseDiphtheria, 485, 5450},        {c.PastDiseaseMumps, 485, 5570},
            {c.PastDiseaseMeasles, 485, 5690},           {c.PastDiseaseRubella, 485, 5810},
            {c.PastDiseaseScarletFever, 1330, 4970},     {c.PastDiseaseTrauma, 1330, 5090},
            {c.PastDiseaseEnt, 1330, 5210},              {c.PastDiseaseLocomotor, 1330, 5325},
            {c.PastDiseaseImmunodeficiency, 1330, 5450}, {c.PastDiseaseEndocrine, 1330, 5570},
            {c.PastDiseaseDigestive, 1330, 5690},        {c.PastDiseaseHeart, 1330, 5810},
            {c.PastDiseaseNervous, 3210, 4970},          {c.PastDiseasePeriodontopathy, 3210, 5090},
            {c.PastDiseaseMultipleCaries, 3210, 5210},   {c.PastDiseaseAllergy, 3210, 5325},
            {c.PastDiseasesOther, 3210, 5450},
        };
        for (const auto& row : table) {
            Cross(row.set, row.x, row.y);
            // Comparing addresses picks out row 19, counted from 0, which is PastDiseaseAllergy;
            // its text goes on the same printed line. A row inserted before it would tie the text
            // to another disease, so the 19 must move along with it.
            if (row.set && &row.set == &table[19].set) {
                BoxText(4330, 5320, 1460, 1330, kOneLine, W(c.PastDiseasesText));
            }
        }
        // Depends on the text alone and not on the PastDiseasesOther flag; an empty text draws
        // nothing.
        BoxText(3640, 5450, 1460, 1330, kOneLine, W(c.PastDiseasesOtherText));
    }
    Cross(!c.PreviousTreatment, 2715, 6035);
    // Written whether or not there was earlier treatment, so 0 years prints as 0.
    BoxText(1755, 6160, 200, 90, kCentred, N(c.PreviousTreatmentYears));
    static const int kAppliance[][2] = {{1540, 6270}, {2065, 6270}};
    Choice(c.PreviousApplianceType, kAppliance, false);
}

// Most findings here are codes from 1 that pick one box of a row through Choice, where 0 leaves
// the row blank. The frenulum and mucosa findings are separate flags and can be combined.
void CardPagePainter::Page3()
{
    const RusianCard::RusianCardData& c = m_card;
    // Whole numbers, so a measure of 0 is written as 0.
    BoxText(3000, 690, 200, 90, kLeftTop, N(c.FaceWidth));
    BoxText(2940, 805, 170, 90, kLeftTop, N(c.FaceHeightNMe));
    BoxText(3470, 805, 160, 90, kLeftTop, N(c.FaceHeightNSn));
    BoxText(4060, 805, 160, 90, kLeftTop, N(c.FaceHeightSnMe));
    static const int kSymmetric[][2] = {{3010, 910}, {3230, 910}};
    Choice(c.FaceSymmetric, kSymmetric, false);
    static const int kChin[][2] = {{2985, 1030}, {3405, 1030}, {3775, 1030}};
    Choice(c.ChinShift, kChin, false);
    static const int kFold[][2] = {{4005, 1140}, {4230, 1140}};
    Choice(c.SupramentalFold, kFold, false);
    static const int kLips[][2] = {{2750, 1255}, {2975, 1255}};
    Choice(c.LipsClosed, kLips, false);
    static const int kSmile[][2] = {{3395, 1370}, {3620, 1370}};
    Choice(c.GummySmile, kSmile, false);
    static const int kProfile[][2] = {{2575, 1870}, {3160, 1870}, {3870, 1870}};
    Choice(c.ProfileType, kProfile, false);
    static const int kUpperLip[][2] = {{2580, 2095}, {3145, 2095}, {3635, 2095}};
    Choice(c.UpperLipPosition, kUpperLip, false);
    static const int kLowerLip[][2] = {{2580, 2330}, {3145, 2330}, {3637, 2330}};
    Choice(c.LowerLipPosition, kLowerLip, false);
    // "Normal" has no box of its own: the mark goes in front of the word (x 3719).
    static const int kChinPosition[][2] = {{2578, 2559}, {3126, 2559}, {3640, 2559}};
    Choice(c.ChinPosition, kChinPosition, false);
    Cross(c.UpperLipFrenulumShort, 1789, 2905);
    Cross(c.UpperLipFrenulumWide, 2298, 2905);
    Cross(c.UpperLipFrenulumLow, 2795, 2905);
    Cross(c.UpperLipFrenulumNormal, 3740, 2905);
    Cross(c.LowerLipFrenulumShort, 1772, 3019);
    Cross(c.LowerLipFrenulumWide, 2281, 3019);
    Cross(c.LowerLipFrenulumLow, 2780, 3019);
    Cross(c.LowerLipFrenulumNormal, 3786, 3019);
    Cross(c.TongueFrenulumShort, 1456, 3139);
    Cross(c.TongueFrenulumWide, 1967, 3139);
    Cross(c.TongueFrenulumNormal, 2464, 3139);
    static const int kTongue[][2] = {{1061, 3248}, {1772, 3248}, {2496, 3248}};
    Choice(c.Tongue, kTongue, false);
    static const int kVestibule[][2] = {{1880, 3363}, {2308, 3363}};
    Choice(c.Vestibule, kVestibule, false);
    Cross(c.MucosaHyperaemic, 1699, 3482);
    Cross(c.MucosaOedematous, 2520, 3482);
    Cross(c.MucosaHypertrophied, 2931, 3482);
    Cross(c.MucosaAphthae, 3854, 3482);
    Cross(c.MucosaUlcers, 4202, 3482);
    Cross(c.MucosaAngularCheilitis, 781, 3594);
    Cross(c.MucosaNormal, 1156, 3594);
    static const int kPeriod[][2] = {{1601, 3939}, {2468, 3939}, {3128, 3939}};
    Choice(c.OcclusionPeriod, kPeriod, false);
    static const int kHygiene[][2] = {{1721, 4056}, {2217, 4056}, {3208, 4056}};
    Choice(c.OralHygiene, kHygiene, false);
    // The upper half of the table: rows 0 to 5 of ToothAnomalies run down the page 100 px apart,
    // from y 4368 to y 4868, and the columns run left to right in stored order.
    for (int column = 0; column < 16; ++column) {
        const int x = kAnomalyColumns[column];
        // The first column is wider: its left edge lies 248 px before the next one, while the
        // other columns are 193 to 219 px apart.
        const int w = column == 0 ? 241 : 200;
        for (int kind = 0; kind < 6; ++kind) {
            BoxText(x, 4368 + 100 * kind, w, 90, kCentred,
                    QString::fromStdWString(ToothStatusText(kind, c.ToothAnomalies[kind][column])));
        }
    }
    // The lower half mirrors the upper one. Its rows climb from y 6074 for kind 0 to y 5574 for
    // kind 5, and the stored order runs from right to left, so the leftmost column shows element
    // 15 and the rightmost element 0.
    for (int column = 0; column < 16; ++column) {
        const int x = kAnomalyColumns[column];
        const int w = column == 0 ? 241 : 200;
        for (int kind = 0; kind < 6; ++kind) {
            // The data row is 6 + kind, but the status text is looked up by the plain kind, since
            // both halves list the same six kinds.
            BoxText(x, 6074 - 100 * kind, w, 90, kCentred,
                    QString::fromStdWString(ToothStatusText(kind, c.ToothAnomalies[6 + kind][15 - column])));
        }
    }
}


namespace {

// An offset from the origin of the tooth's cell and a size, in pixels of the page.
struct SlotBox
{
    int dx, dy, w, h;
};

// The parts of a tooth's cell of the dental formula, by cell kind: left, top,
// right, bottom, centre, centre right.
struct CellKind
{
    // How many of the six boxes are in use. The rest are zero and must not be drawn, so this
    // number has to match the boxes listed.
    int parts;
    SlotBox box[6];
};

// Four parts: an incisor has no centre box.
const CellKind kPermanentIncisor = {4, {{0, 62, 50, 50}, {76, 0, 90, 80}, {193, 62, 50, 55}, {76, 90, 90, 80}}};
const CellKind kUpperCanine = {5, {{0, 65, 65, 85}, {65, 0, 85, 64}, {150, 65, 65, 85}, {65, 146, 85, 65},
                                   {65, 65, 85, 85}}};
// Differs from the upper canine only in the top of the bottom box, 145 instead of 146.
const CellKind kLowerCanine = {5, {{0, 65, 65, 85}, {65, 0, 85, 64}, {150, 65, 65, 85}, {65, 145, 85, 65},
                                   {65, 65, 85, 85}}};
const CellKind kPremolar = {5, {{0, 72, 70, 100}, {62, 0, 83, 70}, {140, 72, 70, 100}, {62, 172, 83, 72},
                                {62, 72, 83, 100}}};
// The centre is split into two halves of 40 px that meet at x 107, which makes six parts.
const CellKind kPermanentMolar = {6, {{0, 90, 62, 115}, {67, 0, 84, 97}, {151, 90, 62, 115}, {67, 206, 62, 115},
                                      {67, 90, 40, 115}, {107, 90, 40, 115}}};
const CellKind kPrimaryIncisor = {4, {{0, 35, 34, 85}, {65, 0, 80, 75}, {175, 35, 34, 85}, {65, 80, 88, 75}}};
const CellKind kPrimaryCanine = {5, {{0, 56, 60, 73}, {60, 0, 74, 56}, {134, 56, 60, 73}, {60, 129, 74, 56},
                                     {60, 56, 74, 73}}};
const CellKind kPrimaryFirstMolar = {5, {{0, 60, 55, 90}, {55, 0, 70, 60}, {125, 60, 55, 90}, {55, 150, 70, 60},
                                         {55, 60, 70, 90}}};
// Six parts like the permanent molar, with centre halves 35 px wide that meet at x 95.
const CellKind kPrimarySecondMolar = {6, {{0, 64, 60, 86}, {64, 0, 60, 64}, {132, 64, 60, 86}, {64, 150, 60, 64},
                                          {60, 69, 35, 64}, {95, 69, 35, 64}}};

// Cell origins by quadrant 1 to 8 and position 1 to 8.
const int kCellOrigins[8][8][2] = {
    {{2222, 780}, {1947, 780}, {1705, 803}, {1459, 838}, {1221, 838}, {983, 865}, {739, 865}, {495, 865}},
    {{2582, 780}, {2854, 779}, {3126, 803}, {3367, 838}, {3613, 838}, {3845, 865}, {4090, 865}, {4336, 865}},
    {{2577, 2495}, {2852, 2495}, {3126, 2435}, {3367, 2370}, {3613, 2370}, {3840, 2280}, {4090, 2280}, {4336, 2280}},
    {{2222, 2495}, {1947, 2495}, {1705, 2435}, {1459, 2370}, {1221, 2370}, {985, 2280}, {742, 2280}, {500, 2280}},
    {{2257, 1304}, {2008, 1304}, {1778, 1328}, {1560, 1363}, {1347, 1366}},
    {{2581, 1304}, {2831, 1304}, {3075, 1328}, {3295, 1370}, {3505, 1366}},
    {{2580, 1990}, {2831, 1990}, {3075, 1945}, {3290, 1870}, {3505, 1864}},
    {{2257, 1990}, {2008, 1990}, {1780, 1944}, {1564, 1872}, {1347, 1864}},
};

// Quadrants 1 to 4 hold the permanent teeth, with positions 1 to 8, and quadrants 5 to 8 the
// primary teeth, with positions 1 to 5. Tooth 36 gives a permanent molar and tooth 84 the first
// primary molar. The result refers to a constant of this namespace, so it stays valid.
const CellKind& KindOf(int quadrant, int position)
{
    if (quadrant <= 4) {
        if (position <= 2) return kPermanentIncisor;
        // Only the canines have different boxes in the upper and the lower jaw.
        if (position == 3) return quadrant <= 2 ? kUpperCanine : kLowerCanine;
        return position <= 5 ? kPremolar : kPermanentMolar;
    }
    if (position <= 2) return kPrimaryIncisor;
    if (position == 3) return kPrimaryCanine;
    return position == 4 ? kPrimaryFirstMolar : kPrimarySecondMolar;
}

} // namespace

void CardPagePainter::Page4()
{
    const RusianCard::RusianCardData& c = m_card;
    for (int t = 0; t < RusianCard::RusianCardData::kFormulaTeeth; ++t) {
        // The tens digit is the quadrant and the units digit the position, both counted from 1.
        // Code 24 gives quadrant 2, position 4: origin 3367, 838 and the premolar boxes, so its
        // left part starts at 3367, 910.
        const int code = RusianCard::RusianCardData::ToothCode(t);
        const int quadrant = code / 10;
        const int position = code % 10;
        // Rows 5 to 8 of the table list only five cells; a higher position there would read an
        // origin of 0, 0.
        const int* origin = kCellOrigins[quadrant - 1][position - 1];
        const CellKind& kind = KindOf(quadrant, position);
        // A slot of DentalFormula and a box of the cell kind share the index, so the order left,
        // top, right, bottom, centre is also the order of the stored data.
        for (int slot = 0; slot < kind.parts; ++slot) {
            const SlotBox& b = kind.box[slot];
            BoxText(origin[0] + b.dx, origin[1] + b.dy, b.w, b.h, kCentred,
                    W(c.DentalFormula[static_cast<size_t>(t)][static_cast<size_t>(slot)]));
        }
    }
    // Two fixed decimals with a point in every locale: 3.5 gives 3.50.
    const auto F = [](float v) { return QString::number(static_cast<double>(v), 'f', 2); };
    // The rows are not evenly spaced: between the sixth and the seventh lie 337 px, elsewhere
    // about 200. Hence a list and not a step.
    static const int kSizeRows[12] = {3580, 3775, 3983, 4178, 4390, 4583, 4920, 5120, 5322, 5520, 5720, 5922};
    for (int i = 0; i < 12; ++i) {
        BoxText(1998, kSizeRows[i], 235, 90, kLeftTop, F(c.ArchSizes[static_cast<size_t>(i)]));
    }
    // Form 0 has a box of its own; forms 1 to 5 belong to the pictures below.
    if (c.ArchFormUpper == 0) {
        CrossMark(3865, 3294);
    }
    // The upper and lower boxes of the five arch pictures.
    static const int kForms[5][3] = {{2907, 3615, 3686}, {3502, 3615, 3686}, {4097, 3615, 3686},
                                     {3196, 4140, 4216}, {3815, 4140, 4216}};
    // Each row of kForms is the x of a picture, then the y of its upper and of its lower box. Form
    // 4 is marked at 3196, 4140 for the upper arch and at 3196, 4216 for the lower. Both can be
    // marked on one picture.
    for (int form = 1; form <= 5; ++form) {
        const int* f = kForms[form - 1];
        if (c.ArchFormUpper == form) {
            CrossMark(f[0], f[1], 76, 80);
        }
        if (c.ArchFormLower == form) {
            CrossMark(f[0], f[2], 76, 80);
        }
    }
    Cross(c.NeighbourContactNormal, 3990, 4713);
    // The width is written only when the flag is set, so a value left over in the data does not
    // appear.
    if (c.DiastemaUpper) {
        // On the blank of 21.3.3.1, whose underline is at y 4912.
        BoxText(4142, 4842, 165, 90, kCentred, F(c.DiastemaUpperMm));
    }
    if (c.DiastemaLower) {
        BoxText(4142, 5015, 165, 90, kCentred, F(c.DiastemaLowerMm));
    }
    if (c.Tremas) {
        Cross(c.TremasUpper, 3632, 5127);
        Cross(c.TremasLower, 3965, 5127);
    }
    // Six cells in two rows of three: elements 0 to 2 at y 5212 and elements 3 to 5 at y 5268.
    if (c.Crowding) {
        static const int kCells[6][2] = {{4189, 5212}, {4245, 5212}, {4309, 5212},
                                         {4189, 5268}, {4245, 5268}, {4309, 5268}};
        for (int i = 0; i < 6; ++i) {
            Cross(c.CrowdingCell[static_cast<size_t>(i)], kCells[i][0], kCells[i][1]);
        }
    }
    // Kept wins when both flags are set, and with neither the line stays blank. A broken sequence
    // has no cross here, only its text.
    if (c.SequenceKept) {
        CrossMark(3608, 5538);
    } else if (c.SequenceBroken) {
        BoxText(2980, 5640, 1400, 90, kLeftTop, W(c.SequenceBrokenText));
    }
    // The same order of preference as for the sequence, but a broken symmetry gets a cross as well
    // as its text.
    if (c.SymmetryKept) {
        CrossMark(3001, 5931);
    } else if (c.SymmetryBroken) {
        CrossMark(3540, 5936);
        BoxText(4033, 5935, 390, 90, kCentred, W(c.SymmetryBrokenText));
    }
}

void CardPagePainter::Page5()
{
    const RusianCard::RusianCardData& c = m_card;
    // Up to six significant digits without trailing zeros, so 2.0 prints as 2 and 3.5 as 3.5,
    // where F would give 2.00 and 3.50. This keeps the numbers short for the narrow blanks.
    const auto G = [](float v) { return QString::number(static_cast<double>(v), 'g', 6); };
    const auto F = [](float v) { return QString::number(static_cast<double>(v), 'f', 2); };
    // The normal flag wins over the group: when it is set, the findings below are not drawn even
    // if their flags are set too. The lateral group further down follows the same rule.
    if (c.AnteriorSagittalNormal) {
        CrossMark(1723, 654);
    } else {
        Cross(c.SagittalIncisalDisocclusion, 718, 774);
        if (c.SagittalIncisalDisocclusion) {
            BoxText(3202, 786, 177, 60, kCentred, G(c.SagittalIncisalDisocclusionMm));
        }
        Cross(c.ReverseIncisalOcclusion, 718, 886);
        Cross(c.ReverseIncisalDisocclusion, 718, 998);
        if (c.ReverseIncisalDisocclusion) {
            BoxText(3437, 1010, 177, 60, kCentred, G(c.ReverseIncisalDisocclusionMm));
        }
    }
    if (c.LateralSagittalNormal) {
        CrossMark(1658, 1116);
    } else {
        Cross(c.DistalOcclusionRight, 1714, 1231);
        Cross(c.DistalOcclusionLeft, 2124, 1231);
        Cross(c.MesialOcclusionRight, 1723, 1346);
        Cross(c.MesialOcclusionLeft, 2135, 1346);
    }
    // Unlike the sagittal groups, the normal box here does not hide the findings; each one follows
    // its own flag.
    Cross(c.VerticalAnteriorNormal, 1725, 1578);
    Cross(c.VerticalIncisalDisocclusion, 723, 1689);
    if (c.VerticalIncisalDisocclusion) {
        BoxText(2868, 1711, 120, 60, kCentred, N(c.VerticalGapMm));
        BoxText(3685, 1711, 120, 60, kCentred, N(c.VerticalGapTeeth));
    }
    Cross(c.DirectIncisalOcclusion, 720, 1807);
    Cross(c.DeepIncisalOcclusion, 720, 1922);
    // The two degrees belong to the deep occlusion and are drawn only together with it.
    if (c.DeepIncisalOcclusion) {
        Cross(c.DeepOverlapOverThird, 3043, 1922);
        Cross(c.DeepOverlapOverHalf, 3383, 1922);
    }
    Cross(c.DeepIncisalDisocclusion, 723, 2035);
    if (c.DeepIncisalDisocclusion) {
        Cross(c.TraumaticOcclusion, 2220, 2035);
    }
    Cross(c.VerticalLateralNormal, 1660, 2151);
    if (c.LateralDisocclusion) {
        Cross(c.LateralDisocclusionRight, 2740, 2151);
        Cross(c.LateralDisocclusionLeft, 3152, 2151);
    }
    Cross(c.CentreShiftNormal, 1722, 2386);
    if (c.CentreShift) {
        Cross(c.CentreShiftUpperRight, 2209, 2466);
        Cross(c.CentreShiftLowerRight, 2209, 2525);
        // The amount is written when either side of the lower row is marked. Both sides share the
        // blank, and the upper row has its own, 59 px higher, which is why these boxes are only 60
        // px tall.
        if (c.CentreShiftLowerLeft || c.CentreShiftLowerRight) {
            BoxText(3080, 2515, 170, 60, kCentred, N(c.CentreShiftLowerMm));
        }
        Cross(c.CentreShiftUpperLeft, 2605, 2466);
        Cross(c.CentreShiftLowerLeft, 2605, 2525);
        // The upper row's own blank, above the lower one.
        if (c.CentreShiftUpperLeft || c.CentreShiftUpperRight) {
            BoxText(3080, 2456, 170, 60, kCentred, N(c.CentreShiftUpperMm));
        }
    }
    // The box after the heading of 21.4.3.2 means "in norm": the cross-bite group
    // flag never ticks it.
    const bool right[] = {c.CrossBiteRightPalatal, c.CrossBiteRightLingual, c.CrossBiteRightVestibularUpper,
                          c.CrossBiteRightVestibularLower};
    const bool left[] = {c.CrossBiteLeftPalatal, c.CrossBiteLeftLingual, c.CrossBiteLeftVestibularUpper,
                         c.CrossBiteLeftVestibularLower};
    const int rows[] = {3013, 3152, 3286, 3377};
    // The lists right, left and rows share the index r, so they must keep the same order: palatal,
    // lingual, vestibular upper, vestibular lower.
    for (int r = 0; r < 4; ++r) {
        Cross(right[r], 2887, rows[r]);
    }
    for (int r = 0; r < 4; ++r) {
        Cross(left[r], 3423, rows[r]);
    }
    // A date needs more than the 150 px of the blank's start: 500 px about its centre.
    BoxText(2284, 3618, 500, 60, kCentred, CardDate(c.OpgDate));
    Cross(c.JawAsymmetryUpper, 2306, 3699);
    Cross(c.JawAsymmetryLower, 2306, 3753);
    Cross(c.JawAsymmetryTmj, 4004, 3726);
    Cross(c.JawAsymmetryNone, 4299, 3726);
    Cross(c.CleftAlveolar, 1928, 3844);
    Cross(c.CleftPalate, 3123, 3841);
    Cross(c.CleftNone, 3479, 3841);
    Cross(c.CleftRight, 771, 3956);
    Cross(c.CleftLeft, 1583, 3956);
    Cross(c.CleftBilateral, 2338, 3956);
    Cross(c.BoneDestructionNone, 4267, 4069);
    // The list of teeth follows its own text and not the flag for no destruction; the atrophy line
    // below works the same way.
    BoxText(2761, 4040, 1050, 90, kCentred, W(c.BoneDestructionTeeth));
    Cross(c.SeptaAtrophyNone, 4288, 4189);
    BoxText(2566, 4155, 1245, 90, kCentred, W(c.SeptaAtrophyTeeth));
    BoxText(3150, 4394, 500, 90, kCentred, CardDate(c.LateralCephDate));
    BoxText(3134, 4501, 500, 90, kCentred, CardDate(c.FrontalCephDate));
    // From here on codes pick one box per question again, and 0 leaves a question unanswered.
    static const int kProfile[][2] = {{1221, 5223}, {1818, 5223}, {2518, 5223}, {3120, 5223}};
    Choice(c.EschlerBittnerProfile, kProfile, false);
    static const int kBackward[][2] = {{854, 5568}, {1401, 5568}};
    Choice(c.BackwardShiftPossible, kBackward, false);
    static const int kCentreLine[][2] = {{857, 5797}, {1641, 5797}, {2397, 5797}};
    Choice(c.CentreLineOnOpening, kCentreLine, false);
    static const int kLips[][2] = {{1561, 6027}, {2335, 6027}};
    Choice(c.LipClosureTest, kLips, false);
    // Printed without a flag to guard it, so a gap of 0 appears as 0.00.
    BoxText(2879, 6234, 170, 90, kCentred, F(c.IncisorGapMaxOpening));
    BoxText(2734, 6352, 170, 90, kCentred, F(c.IncisorGapRest));
}

// Puts one line of the text on each ruled line, 114 px apart: a block at y0 3235 with three lines
// writes at 3235, 3349 and 3463. Lines beyond maxLines are dropped, and an empty line still takes
// up its place.
void CardPagePainter::TextBlock(int x, int y0, int maxLines, const std::wstring& text)
{
    const QStringList lines = PrepareText(W(text));
    for (int i = 0; i < lines.size() && i < maxLines; ++i) {
        QString line = lines[i];
        // A break left inside the line would start a second row in a box made for one.
        line.remove(QLatin1Char('\n'));
        // With room for 3 lines and 5 to show, the third gets the ellipsis; with exactly 3 nothing
        // is added.
        if (i == maxLines - 1 && i + 1 < lines.size()) {
            line += QChar(0x2026); // more follows than the block holds
        }
        BoxText(x, y0 + 114 * i, 4070, 90, kWrapped, line);
    }
}

void CardPagePainter::Page6()
{
    const RusianCard::RusianCardData& c = m_card;
    // Each block ends at the last ruled line the form gives it.
    TextBlock(482, 650, 20, c.AdditionalExaminations);
    // The three lines end at y 3463, above the next block at y 3805. A larger count must be
    // checked against the start of the block below.
    TextBlock(486, 3235, 3, c.ClinicalDiagnosisMain);
    // The position in the list is the stored code, so entries must not be reordered or inserted in
    // the middle: 11 is K01.0, 13 is K07.0 and 21 is K07.9.
    static const char* const kCodes[] = {
        "Выбрать",
        "K00.0 Адентия",
        "K00.1 Сверхкомплектные зубы",
        "K00.2 Аномалии размеров и формы зубов",
        "K00.3 Крапчатые зубы",
        "K00.4 Нарушения формирования зубов",
        "K00.5 Наследственные нарушения структуры зуба, не классифицированные в других рубриках",
        "K00.6 Нарушения прорезывания зубов",
        "K00.7 Синдром прорезывания зубов",
        "K00.8 Другие нарушения развития зубов",
        "K00.9 Нарушение развития зубов неуточненное",
        "K01.0 Ретенированные зубы",
        "K01.1 Импактные зубы",
        "K07.0 Основные аномалии размеров челюстей",
        "K07.1 Аномалии челюстно-черепных соотношений",
        "K07.2 Аномалии соотношений зубных дуг",
        "K07.3 Аномалии положения зубов",
        "K07.4 Аномалия прикуса неуточненная",
        "K07.5 Челюстно-лицевые аномалии функционального происхождения",
        "K07.6 Болезни височно-нижнечелюстного сустава",
        "K07.8 Другие челюстно-лицевые аномалии",
        "K07.9 Челюстно-лицевая аномалия неуточненная",
    };
    // Guards the array access; 21 is the last index of kCodes and has to grow with the list.
    if (c.ClinicalDiagnosisCode >= 0 && c.ClinicalDiagnosisCode <= 21) {
        // The width runs past the page on purpose of reaching its edge: BoxText limits it, and a
        // long name is set smaller.
        BoxText(4050, 3115, 4070, 90, kWrapped, QString::fromUtf8(kCodes[c.ClinicalDiagnosisCode]));
    }
    TextBlock(486, 3805, 3, c.ClinicalDiagnosisConcomitant);
    TextBlock(486, 4380, 8, c.TreatmentPlan);
    const QDateTime& consent = c.ConsentDateTime;
    // Needed for the month alone, which is written as a word in the system's language; the other
    // parts are digits.
    const QLocale locale = QLocale::system();
    // An invalid time gives empty strings for all four blanks, and BoxText then leaves them for
    // filling in by hand.
    BoxText(1046, 5650, 170, 90, kCentred, consent.isValid() ? consent.toString(QStringLiteral("dd")) : QString());
    BoxText(1607, 5650, 670, 90, kCentred,
            consent.isValid() ? locale.toString(consent, QStringLiteral("MMMM")) : QString());
    BoxText(2491, 5650, 250, 90, kCentred, consent.isValid() ? consent.toString(QStringLiteral("yyyy")) : QString());
    BoxText(3146, 5650, 170, 90, kCentred, consent.isValid() ? consent.toString(QStringLiteral("hh:mm")) : QString());
}

void CardPagePainter::Page7()
{
    struct Row
    {
        int y;
        int first; // element of the "before" column
        // One box for each of the three stages, left to right.
        int x[3];
    };
    // The 16 rows of three cover elements 0 to 47 once each. Rows with the same y are separate
    // boxes on one printed line. The order on the page is not always that of the data: elements 42
    // to 44 stand above 39 to 41.
    static const Row kRows[] = {
        {862, 0, {2654, 3442, 4232}},   {977, 3, {2501, 3286, 4077}},   {977, 6, {2657, 3444, 4232}},
        {977, 9, {2812, 3600, 4387}},   {1104, 12, {2576, 3367, 4155}}, {1104, 15, {2734, 3522, 4312}},
        {1229, 18, {2501, 3286, 4074}}, {1229, 21, {2657, 3442, 4232}}, {1229, 24, {2812, 3597, 4390}},
        {1366, 27, {2499, 3286, 4074}}, {1366, 30, {2659, 3442, 4229}}, {1366, 33, {2812, 3600, 4387}},
        {1471, 36, {2657, 3442, 4232}}, {1594, 42, {2657, 3442, 4232}}, {1714, 39, {2657, 3442, 4232}},
        {1838, 45, {2657, 3442, 4232}},
    };
    for (const Row& row : kRows) {
        for (int stage = 0; stage < 3; ++stage) {
            // The stages of a row are neighbours in the array: the row that starts at 12 takes
            // element 14 for its third stage and marks it at 4155, 1104.
            Cross(m_card.DiaryDocumentation[static_cast<size_t>(row.first + stage)], row.x[stage], row.y);
        }
    }
}

} // namespace Geometry
} // namespace Vreo
