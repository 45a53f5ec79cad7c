// The eleven model analyses: names, keys and calculations.
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/rusiananalyse.h"
#include "geometry/measurements/symetryanalyse.h"
#include "geometry/measurements/teethheightsanalyse.h"
#include "geometry/measurements/tonnanalyse.h"

#include <QCoreApplication>

#include <cmath>
#include <initializer_list>

namespace Vreo {
namespace Measurements {

namespace {

// The context "QLabel" has to match the one in the QT_TRANSLATE_NOOP marks at the call sites. With
// another context Qt finds no translation and returns the source text.
std::wstring LabelText(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

bool InRange(int32_t key, int32_t first, int32_t last)
{
    return key >= first && key <= last;
}

bool OneOf(int32_t key, std::initializer_list<int32_t> keys)
{
    for (int32_t k : keys) {
        if (k == key)
            return true;
    }
    return false;
}

// Every key measured (a missing mark counts as measured, width 0).
bool AllMeasured(const Analyse& analyse, std::initializer_list<int32_t> keys)
{
    for (int32_t key : keys) {
        if (!analyse.IsToothMeasured(key))
            return false;
    }
    return true;
}

// Every key measured and none marked missing.
bool AllPresent(const Analyse& analyse, std::initializer_list<int32_t> keys)
{
    for (int32_t key : keys) {
        if (!analyse.IsToothPresent(key))
            return false;
    }
    return true;
}

// A key without a measurement adds 0, so Calculate methods check AllMeasured or AllPresent first
// wherever a gap would distort the total.
float Sum(const Analyse& analyse, std::initializer_list<int32_t> keys)
{
    float sum = 0.0f;
    for (int32_t key : keys)
        sum += analyse.GetToothWidth(key);
    return sum;
}

// The norms are percentages and the factors below are the same ratios as fractions (91.3 and
// 0.913, 77.2 and 0.772). Change them in pairs, or the index deviations and the expected sums will
// contradict each other.
constexpr float kEntireNorm = 91.3f;
constexpr float kPartialNorm = 77.2f;
constexpr float kEntireFactor = 0.913f;
constexpr float kPartialFactor = 0.772f;
// Sums with a magnitude up to this value count as zero and are not used as a divisor.
constexpr double kGuard = 1e-6;

} // namespace

// ---- Bolton ----

BoltonAnalyse::BoltonAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring BoltonAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Bolton"));
}

// Accepts more keys than the sums read: 6, 7, 14, 15, 22, 23, 30 and 31 belong to the range but
// enter neither the entire nor the partial calculation.
bool BoltonAnalyse::UsesToothMeasurement(int32_t key) const
{
    return InRange(key, 0, 31);
}

int32_t BoltonAnalyse::GetKindConstant() const
{
    return 6;
}

float BoltonAnalyse::UpperEntireSum() const
{
    return Sum(*this, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13});
}

float BoltonAnalyse::LowerEntireSum() const
{
    return Sum(*this, {16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29});
}

float BoltonAnalyse::UpperPartialSum() const
{
    return Sum(*this, {0, 1, 2, 8, 9, 10});
}

float BoltonAnalyse::LowerPartialSum() const
{
    return Sum(*this, {16, 17, 18, 24, 25, 26});
}

// Both indexes express the lower sum as a percentage of the upper one. A lower sum of 91.3 against
// an upper sum of 100 gives an EntireIndex of 91.3, which is a deviation of 0. The results are
// cleared first, so leaving early cannot keep values from a previous run.
void BoltonAnalyse::Calculate()
{
    EntireIndex = 0.0f;
    PartialIndex = 0.0f;
    Valid = false;
    // One tooth that is unmeasured or marked missing among these 24 blocks the partial index too,
    // although that index needs only twelve of them.
    if (!AllPresent(*this, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29}))
        return;
    const float upper12 = UpperEntireSum();
    const float lower12 = LowerEntireSum();
    const float upper6 = UpperPartialSum();
    const float lower6 = LowerPartialSum();
    // Near a zero sum the index keeps the 0 assigned above instead of becoming infinite or NaN.
    if (std::fabs(upper12) > kGuard)
        EntireIndex = lower12 / upper12 * 100.0f;
    if (std::fabs(upper6) > kGuard)
        PartialIndex = lower6 / upper6 * 100.0f;
    Valid = true;
}

// Like the other Bolton getters, this returns 0 until Calculate has set Valid, so 0 can mean "no
// result" as well as a real zero.
float BoltonAnalyse::GetEntireIndex() const
{
    return Valid ? EntireIndex : 0.0f;
}

float BoltonAnalyse::GetEntireIndexExpected() const
{
    return Valid ? kEntireNorm : 0.0f;
}

float BoltonAnalyse::GetEntireIndexDeviation() const
{
    return Valid ? EntireIndex - kEntireNorm : 0.0f;
}

// The sums are added up again from the current widths on each call, while the indexes keep what
// the last Calculate stored. Run Calculate after a width changes so that both describe the same
// state.
float BoltonAnalyse::GetEntireMaxillaSum() const
{
    return Valid ? UpperEntireSum() : 0.0f;
}

float BoltonAnalyse::GetEntireMandibleSum() const
{
    return Valid ? LowerEntireSum() : 0.0f;
}

float BoltonAnalyse::GetEntireExpectedMaxilla() const
{
    return Valid ? LowerEntireSum() / kEntireFactor : 0.0f;
}

// The opposite direction of GetEntireExpectedMaxilla: an upper sum of 100 calls for a lower sum of
// 91.3.
float BoltonAnalyse::GetEntireExpectedMandible() const
{
    return Valid ? UpperEntireSum() * kEntireFactor : 0.0f;
}

// Measured minus expected, so a positive value is upper width in excess of what the lower teeth
// call for. With sums of 102 above and 91.3 below, the result is 2.
float BoltonAnalyse::GetEntireMaxillaDeviation() const
{
    return Valid ? UpperEntireSum() - LowerEntireSum() / kEntireFactor : 0.0f;
}

float BoltonAnalyse::GetEntireMandibleDeviation() const
{
    return Valid ? LowerEntireSum() - UpperEntireSum() * kEntireFactor : 0.0f;
}

float BoltonAnalyse::GetPartialIndex() const
{
    return Valid ? PartialIndex : 0.0f;
}

float BoltonAnalyse::GetPartialIndexExpected() const
{
    return Valid ? kPartialNorm : 0.0f;
}

float BoltonAnalyse::GetPartialIndexDeviation() const
{
    return Valid ? PartialIndex - kPartialNorm : 0.0f;
}

float BoltonAnalyse::GetPartialMaxillaSum() const
{
    return Valid ? UpperPartialSum() : 0.0f;
}

float BoltonAnalyse::GetPartialMandibleSum() const
{
    return Valid ? LowerPartialSum() : 0.0f;
}

// Same scheme as the entire arch, with the six front teeth of each jaw and 0.772: a lower sum of
// 38.6 calls for an upper sum of 50.
float BoltonAnalyse::GetPartialExpectedMaxilla() const
{
    return Valid ? LowerPartialSum() / kPartialFactor : 0.0f;
}

float BoltonAnalyse::GetPartialExpectedMandible() const
{
    return Valid ? UpperPartialSum() * kPartialFactor : 0.0f;
}

float BoltonAnalyse::GetPartialMaxillaDeviation() const
{
    return Valid ? UpperPartialSum() - LowerPartialSum() / kPartialFactor : 0.0f;
}

// An upper sum of 50 calls for 38.6 below, so a measured lower sum of 40 gives a deviation of 1.4.
float BoltonAnalyse::GetPartialMandibleDeviation() const
{
    return Valid ? LowerPartialSum() - UpperPartialSum() * kPartialFactor : 0.0f;
}

// ---- Tonn ----

TonnAnalyse::TonnAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring TonnAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Tonn"));
}

// These eight keys are the ones Calculate requires; keep both lists equal when either changes.
bool TonnAnalyse::UsesToothMeasurement(int32_t key) const
{
    return OneOf(key, {0, 1, 8, 9, 16, 17, 24, 25});
}

// Pont, Popovich and Korkhaus return the same 1, so this number alone does not identify an
// analysis.
int32_t TonnAnalyse::GetKindConstant() const
{
    return 1;
}

// Compares the four lower incisors with the four upper ones. Sums of 24 below and 32 above give a
// MeasuredIndex of 75. Without all eight teeth present, Measured is false and the results stay 0.
void TonnAnalyse::Calculate()
{
    UpperIncisorsSum = 0.0f;
    LowerIncisorsSum = 0.0f;
    MeasuredIndex = 0.0f;
    ExpectedUpperSum = 0.0f;
    ExpectedLowerSum = 0.0f;
    Measured = AllPresent(*this, {0, 1, 8, 9, 16, 17, 24, 25});
    if (!Measured)
        return;
    UpperIncisorsSum = Sum(*this, {1, 0, 8, 9});
    LowerIncisorsSum = Sum(*this, {17, 16, 24, 25});
    if (std::fabs(UpperIncisorsSum) > kGuard)
        MeasuredIndex = static_cast<float>(LowerIncisorsSum * 100.0 / UpperIncisorsSum);
    // The two expected sums are inverses of each other: each takes the measured sum of one jaw and
    // finds the sum in the other jaw that would make the index equal ExpectedIndex.
    ExpectedUpperSum = static_cast<float>(LowerIncisorsSum * 100.0 / ExpectedIndex);
    ExpectedLowerSum = static_cast<float>((ExpectedIndex * UpperIncisorsSum) / 100.0);
}

// ---- Anterio ----

AnterioAnalyse::AnterioAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring AnterioAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Anterio"));
}

// Covers the same 28 keys that Calculate demands: twenty teeth, plus 34, 35, 40, 41 and 44 to 47
// for the lengths of the available space.
bool AnterioAnalyse::UsesToothMeasurement(int32_t key) const
{
    return InRange(key, 0, 4) || InRange(key, 8, 12) || InRange(key, 16, 20) || InRange(key, 24, 28)
           || OneOf(key, {34, 35, 40, 41}) || InRange(key, 44, 47);
}

int32_t AnterioAnalyse::GetKindConstant() const
{
    return 4;
}

void AnterioAnalyse::Calculate()
{
    // Each result is cleared before the first return, so an incomplete set of measurements shows
    // zeros and not the figures of an earlier run. A new result field has to join this list.
    for (float* result : {&Ratio, &MaxillaSpacePC, &MaxillaSpaceI, &MaxillaSpaceCP, &MaxillaSpaceTotal,
                          &MaxillaLeewayPC, &MaxillaLeewayI, &MaxillaLeewayCP, &MaxillaLeewayTotal, &MaxillaBuildUp,
                          &MandibleSpacePC, &MandibleSpaceI, &MandibleSpaceCP, &MandibleSpaceTotal, &MandibleLeewayPC,
                          &MandibleLeewayI, &MandibleLeewayCP, &MandibleLeewayTotal, &MandibleBuildUp,
                          &MaxillaLateralWidthSum, &MandibleLateralWidthSum, &MaxillaWidthPC, &MaxillaWidthI,
                          &MaxillaWidthCP, &MandibleWidthPC, &MandibleWidthI, &MandibleWidthCP})
        *result = 0.0f;
    RatioMeasured = false;
    // AllMeasured, not AllPresent, lets the space calculation go ahead for a jaw with a missing
    // tooth.
    Measured = AllMeasured(*this, {0,  1,  2,  3,  4,  8,  9,  10, 11, 12, 16, 17, 18, 19,
                                   20, 24, 25, 26, 27, 28, 44, 45, 46, 47, 34, 35, 40, 41});
    if (!Measured)
        return;
    // A tooth marked missing counts 0 mm in the spaces but leaves the ratio out.
    const float upperFront = Sum(*this, {0, 1, 2, 8, 9, 10});
    // The ratio has stricter terms than the rest: all twelve front teeth must be present and the
    // upper sum must be a usable divisor. Otherwise Ratio stays 0 and RatioMeasured tells that
    // apart from a computed value.
    RatioMeasured = AllPresent(*this, {0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26}) && std::fabs(upperFront) > kGuard;
    if (RatioMeasured)
        Ratio = Sum(*this, {16, 17, 18, 24, 25, 26}) * 100.0f / upperFront;
    MaxillaLateralWidthSum = Sum(*this, {2, 3, 4, 10, 11, 12});
    MandibleLateralWidthSum = Sum(*this, {18, 19, 20, 26, 27, 28});

    // The middle part consists of two measured lengths, 34 and 35, while each side part is one
    // length.
    MaxillaSpacePC = GetToothWidth(44);
    MaxillaSpaceI = GetToothWidth(34) + GetToothWidth(35);
    MaxillaSpaceCP = GetToothWidth(45);
    MaxillaSpaceTotal = MaxillaSpacePC + MaxillaSpaceI + MaxillaSpaceCP;
    MaxillaWidthPC = Sum(*this, {2, 3, 4});
    MaxillaWidthI = Sum(*this, {0, 1, 8, 9});
    MaxillaWidthCP = Sum(*this, {10, 11, 12});
    // Leeway is space minus tooth widths, so a negative value means the teeth need more room than
    // there is: 22 of space for 23.5 of teeth gives -1.5.
    MaxillaLeewayPC = MaxillaSpacePC - MaxillaWidthPC;
    MaxillaLeewayI = MaxillaSpaceI - MaxillaWidthI;
    MaxillaLeewayCP = MaxillaSpaceCP - MaxillaWidthCP;
    // Adding the three leeways lets a surplus in one part offset a shortage in another: 1, -3 and
    // 0.5 give -1.5.
    MaxillaLeewayTotal = MaxillaLeewayPC + MaxillaLeewayI + MaxillaLeewayCP;
    // The lower width that the upper laterals call for, minus the measured lower width. Laterals
    // of 45 above and 36 below give 34.74 - 36 = -1.26.
    MaxillaBuildUp = static_cast<float>(MaxillaLateralWidthSum * 0.772 - MandibleLateralWidthSum);

    // The lower side keys run the other way round: PC is 47 with teeth 26 to 28, and CP is 46 with
    // teeth 18 to 20. Swapping them would compare the space of one side with the teeth of the
    // other.
    MandibleSpacePC = GetToothWidth(47);
    MandibleSpaceI = GetToothWidth(40) + GetToothWidth(41);
    MandibleSpaceCP = GetToothWidth(46);
    MandibleSpaceTotal = MandibleSpacePC + MandibleSpaceI + MandibleSpaceCP;
    MandibleWidthPC = Sum(*this, {26, 27, 28});
    MandibleWidthI = Sum(*this, {16, 17, 24, 25});
    MandibleWidthCP = Sum(*this, {18, 19, 20});
    MandibleLeewayPC = MandibleSpacePC - MandibleWidthPC;
    MandibleLeewayI = MandibleSpaceI - MandibleWidthI;
    MandibleLeewayCP = MandibleSpaceCP - MandibleWidthCP;
    MandibleLeewayTotal = MandibleLeewayPC + MandibleLeewayI + MandibleLeewayCP;
    // The same comparison seen from the other jaw, so its sign is opposite to MaxillaBuildUp: 36 /
    // 0.772 - 45 is about 1.63 where the upper value was -1.26.
    MandibleBuildUp = static_cast<float>(MandibleLateralWidthSum / 0.772 - MaxillaLateralWidthSum);
}

// ---- Lundstrom ----

LundstromAnalyse::LundstromAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

// Unlike the names passed through LabelText, this one is a fixed literal and stays the same in
// each interface language.
std::wstring LundstromAnalyse::GetName() const
{
    return L"Lundstrom";
}

bool LundstromAnalyse::UsesToothMeasurement(int32_t key) const
{
    return InRange(key, 0, 5) || InRange(key, 8, 13) || InRange(key, 16, 21) || InRange(key, 24, 29)
           || InRange(key, 32, 43);
}

int32_t LundstromAnalyse::GetKindConstant() const
{
    return 5;
}

// Each jaw has six segments of two teeth. A segment result is its length minus the two tooth
// widths; an arch discrepancy does the same over all six segments and twelve teeth.
void LundstromAnalyse::Calculate()
{
    // Ties a segment's output fields to the length key and the two tooth keys it is computed from.
    // The pointers refer to members of this object, so the table serves just this call.
    struct Segment
    {
        float* result;
        bool* measured;
        int32_t key;
        int32_t first;
        int32_t second;
    };
    // The flag index is the segment number minus one. In the lower jaw the keys run against the
    // numbering, from 38 for S6 to 43 for S1, so rows cannot be derived by counting up.
    const Segment segments[] = {
        {&MaxillaS1, &MaxillaSMeasured[0], 32, 5, 4},     {&MaxillaS2, &MaxillaSMeasured[1], 33, 3, 2},
        {&MaxillaS3, &MaxillaSMeasured[2], 34, 1, 0},     {&MaxillaS4, &MaxillaSMeasured[3], 35, 8, 9},
        {&MaxillaS5, &MaxillaSMeasured[4], 36, 10, 11},   {&MaxillaS6, &MaxillaSMeasured[5], 37, 12, 13},
        {&MandibleS6, &MandibleSMeasured[5], 38, 21, 20}, {&MandibleS5, &MandibleSMeasured[4], 39, 19, 18},
        {&MandibleS4, &MandibleSMeasured[3], 40, 17, 16}, {&MandibleS3, &MandibleSMeasured[2], 41, 24, 25},
        {&MandibleS2, &MandibleSMeasured[1], 42, 26, 27}, {&MandibleS1, &MandibleSMeasured[0], 43, 28, 29},
    };
    MaxillaArchDiscrepancy = 0.0f;
    MandibleArchDiscrepancy = 0.0f;
    for (const Segment& segment : segments) {
        *segment.result = 0.0f;
        *segment.measured = false;
    }

    // An arch counts only when all its lengths and teeth are measured; a tooth marked missing
    // passes and adds no width. Lengths totalling 84 and teeth totalling 86 give -2. Otherwise the
    // flag is false and the result 0.
    const auto arch = [this](std::initializer_list<int32_t> segmentKeys, std::initializer_list<int32_t> teeth,
                             bool& measured) {
        measured = AllMeasured(*this, segmentKeys) && AllMeasured(*this, teeth);
        return measured ? Sum(*this, segmentKeys) - Sum(*this, teeth) : 0.0f;
    };
    MandibleArchDiscrepancy = arch({38, 39, 40, 41, 42, 43}, {21, 20, 19, 18, 17, 16, 29, 28, 27, 26, 25, 24},
                                   MandibleArchDiscrepancyMeasured);
    MaxillaArchDiscrepancy =
        arch({32, 33, 34, 35, 36, 37}, {5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8}, MaxillaArchDiscrepancyMeasured);
    // Segments are judged one by one, so some can have results while the arch as a whole has none.
    // A length of 15 with teeth of 7 and 8.5 gives -0.5.
    for (const Segment& segment : segments) {
        *segment.measured = AllMeasured(*this, {segment.key, segment.first, segment.second});
        if (*segment.measured)
            *segment.result = GetToothWidth(segment.key) - GetToothWidth(segment.first) - GetToothWidth(segment.second);
    }
}

// The flag to consult before GetMaxillaSum123; a single unmeasured segment makes the sum partial.
bool LundstromAnalyse::IsMaxillaSum123Measured() const
{
    return MaxillaSMeasured[0] && MaxillaSMeasured[1] && MaxillaSMeasured[2];
}

bool LundstromAnalyse::IsMaxillaSum456Measured() const
{
    return MaxillaSMeasured[3] && MaxillaSMeasured[4] && MaxillaSMeasured[5];
}

bool LundstromAnalyse::IsMandibleSum123Measured() const
{
    return MandibleSMeasured[0] && MandibleSMeasured[1] && MandibleSMeasured[2];
}

bool LundstromAnalyse::IsMandibleSum456Measured() const
{
    return MandibleSMeasured[3] && MandibleSMeasured[4] && MandibleSMeasured[5];
}

// An unmeasured segment adds its reset value of 0 without any sign of it in the result. Widening
// the first operand makes the whole addition run in double.
double LundstromAnalyse::GetMaxillaSum123() const
{
    return static_cast<double>(MaxillaS1) + MaxillaS2 + MaxillaS3;
}

double LundstromAnalyse::GetMaxillaSum456() const
{
    return static_cast<double>(MaxillaS4) + MaxillaS5 + MaxillaS6;
}

double LundstromAnalyse::GetMandibleSum123() const
{
    return static_cast<double>(MandibleS1) + MandibleS2 + MandibleS3;
}

double LundstromAnalyse::GetMandibleSum456() const
{
    return static_cast<double>(MandibleS4) + MandibleS5 + MandibleS6;
}

// ---- Pont ----

PontAnalyse::PontAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring PontAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Pont"));
}

// Keys 48 to 51 are the four arch widths that Calculate compares with the values expected from the
// incisors.
bool PontAnalyse::UsesToothMeasurement(int32_t key) const
{
    return OneOf(key, {0, 1, 8, 9}) || InRange(key, 48, 51);
}

int32_t PontAnalyse::GetKindConstant() const
{
    return 1;
}

// Derives the expected arch widths from the sum of the four upper incisors. A sum of 32 gives 32 *
// 100 / 85 = 37.65 for the anterior width and 32 * 100 / 65 = 49.23 for the posterior one. Both
// jaws are held against the same two values.
void PontAnalyse::Calculate()
{
    for (float* result : {&MaxillaAnteriorDeviation, &MaxillaPosteriorDeviation, &MandibleAnteriorDeviation,
                          &MandiblePosteriorDeviation, &UpperIncisorsSum, &ExpectedAnteriorWidth,
                          &ExpectedPosteriorWidth, &MaxillaAnteriorMeasured, &MaxillaPosteriorMeasured,
                          &MandibleAnteriorMeasured, &MandiblePosteriorMeasured})
        *result = 0.0f;
    for (bool& measured : WidthMeasured)
        measured = false;
    // Nothing can be expected without all four incisors, so the arch widths are then not even read
    // and their flags stay false.
    IncisorsMeasured = AllPresent(*this, {0, 1, 8, 9});
    if (!IncisorsMeasured)
        return;
    UpperIncisorsSum = Sum(*this, {1, 0, 8, 9});
    ExpectedAnteriorWidth = static_cast<float>(UpperIncisorsSum * 100.0 / 85.0);
    ExpectedPosteriorWidth = static_cast<float>(UpperIncisorsSum * 100.0 / 65.0);
    // The expected width is copied into the row, so the table must be built after both expected
    // widths have been computed.
    struct Width
    {
        int32_t key;
        float* measured;
        float* deviation;
        float expected;
        bool* present;
    };
    // WidthMeasured is ordered upper anterior, upper posterior, lower anterior, lower posterior.
    // That is not key order, since 49 comes before 48.
    const Width widths[] = {
        {49, &MaxillaAnteriorMeasured, &MaxillaAnteriorDeviation, ExpectedAnteriorWidth, &WidthMeasured[0]},
        {48, &MaxillaPosteriorMeasured, &MaxillaPosteriorDeviation, ExpectedPosteriorWidth, &WidthMeasured[1]},
        {50, &MandibleAnteriorMeasured, &MandibleAnteriorDeviation, ExpectedAnteriorWidth, &WidthMeasured[2]},
        {51, &MandiblePosteriorMeasured, &MandiblePosteriorDeviation, ExpectedPosteriorWidth, &WidthMeasured[3]},
    };
    // An absent width is taken as 0, which makes its deviation the negated expected width, such as
    // -37.65. Read WidthMeasured together with the deviation to tell this from a real difference.
    for (const Width& width : widths) {
        *width.present = IsToothPresent(width.key);
        *width.measured = *width.present ? GetToothWidth(width.key) : 0.0f;
        *width.deviation = *width.measured - width.expected;
    }
}

// ---- Popovich ----

PopovithAnalyse::PopovithAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring PopovithAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Popovich"));
}

bool PopovithAnalyse::UsesToothMeasurement(int32_t key) const
{
    return OneOf(key, {16, 17, 24, 25}) || InRange(key, 44, 47);
}

int32_t PopovithAnalyse::GetKindConstant() const
{
    return 1;
}

// Expected segment lengths come from half the sum of the lower incisors plus a constant for each
// jaw: a sum of 23 gives 22.5 for the upper jaw and 21.5 for the lower one.
void PopovithAnalyse::Calculate()
{
    for (float* result : {&MaxillaRightMeasured, &MaxillaRightDeviation, &MaxillaLeftMeasured, &MaxillaLeftDeviation,
                          &ExpectedMaxillaLength, &MandibleRightMeasured, &MandibleRightDeviation,
                          &MandibleLeftMeasured, &MandibleLeftDeviation, &ExpectedMandibleLength, &LowerIncisorsSum})
        *result = 0.0f;
    for (bool& measured : SideMeasured)
        measured = false;
    IncisorsMeasured = AllPresent(*this, {16, 17, 24, 25});
    if (!IncisorsMeasured)
        return;
    LowerIncisorsSum = Sum(*this, {17, 16, 24, 25});
    ExpectedMaxillaLength = static_cast<float>(LowerIncisorsSum * 0.5 + 11.0);
    ExpectedMandibleLength = static_cast<float>(LowerIncisorsSum * 0.5 + 10.0);
    // The upper keys go right then left (44, 45), the lower ones left then right (46, 47).
    MaxillaRightMeasured = GetToothWidth(44);
    MaxillaLeftMeasured = GetToothWidth(45);
    MandibleLeftMeasured = GetToothWidth(46);
    MandibleRightMeasured = GetToothWidth(47);
    MaxillaRightDeviation = MaxillaRightMeasured - ExpectedMaxillaLength;
    MaxillaLeftDeviation = MaxillaLeftMeasured - ExpectedMaxillaLength;
    MandibleLeftDeviation = MandibleLeftMeasured - ExpectedMandibleLength;
    MandibleRightDeviation = MandibleRightMeasured - ExpectedMandibleLength;
    // A segment length marked missing or not picked is no length.
    const int32_t sides[4] = {44, 45, 47, 46};
    // Index 2 is the lower right side and index 3 the lower left, which is why 47 stands before 46
    // in the list. Deviations are computed for unmeasured sides too, so this flag decides whether
    // one means anything.
    for (int i = 0; i < 4; ++i)
        SideMeasured[i] = IsToothPresent(sides[i]);
}

// ---- Korkhaus ----

KorkhausAnalyse::KorkhausAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring KorkhausAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Korkhaus"));
}

// Keys 49 and 50 are accepted as well, although Calculate reads only the incisors and 52 and 53.
bool KorkhausAnalyse::UsesToothMeasurement(int32_t key) const
{
    return OneOf(key, {0, 1, 8, 9, 49, 50, 52, 53});
}

int32_t KorkhausAnalyse::GetKindConstant() const
{
    return 1;
}

// The expected upper length is half of the incisor sum scaled by 100 / 85, and the lower one is 2
// less: a sum of 34 gives 20 and 18.
void KorkhausAnalyse::Calculate()
{
    for (float* result : {&MaxillaExpected, &MaxillaDeviation, &MandibleExpected, &MandibleDeviation,
                          &UpperIncisorsSum, &MaxillaMeasured, &MandibleMeasured})
        *result = 0.0f;
    MaxillaLuMeasured = false;
    MandibleLuMeasured = false;
    IncisorsMeasured = AllPresent(*this, {0, 1, 8, 9});
    if (!IncisorsMeasured)
        return;
    UpperIncisorsSum = Sum(*this, {1, 0, 8, 9});
    // Kept in double so that both expected lengths are rounded to float only once.
    const double expected = UpperIncisorsSum * 100.0 / 85.0 * 0.5;
    MaxillaExpected = static_cast<float>(expected);
    MandibleExpected = static_cast<float>(expected - 2.0);
    // The flags are set before the lengths are read, so a length marked missing is treated as 0
    // whatever value its measurement holds.
    MaxillaLuMeasured = IsToothPresent(53);
    MandibleLuMeasured = IsToothPresent(52);
    if (MaxillaLuMeasured)
        MaxillaMeasured = GetToothWidth(53);
    if (MandibleLuMeasured)
        MandibleMeasured = GetToothWidth(52);
    // For an absent length this is just the negated expected value; MaxillaLuMeasured and
    // MandibleLuMeasured tell the cases apart.
    MaxillaDeviation = MaxillaMeasured - MaxillaExpected;
    MandibleDeviation = MandibleMeasured - MandibleExpected;
}

// ---- Teeth heights ----

TeethHeightsAnalyse::TeethHeightsAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring TeethHeightsAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Teeth heights"));
}

// One unsigned comparison tests both ends of the range 76 to 107: key 75 gives -1, which wraps to
// 4294967295 and fails.
bool TeethHeightsAnalyse::UsesToothMeasurement(int32_t key) const
{
    return static_cast<uint32_t>(key - 76) < 32u;
}

int32_t TeethHeightsAnalyse::GetKindConstant() const
{
    return 82;
}

// ---- Symmetry ----

SymetryAnalyse::SymetryAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring SymetryAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "Symetry"));
}

// No key is claimed, so this analysis takes no part in tooth measurements.
bool SymetryAnalyse::UsesToothMeasurement(int32_t) const
{
    return false;
}

int32_t SymetryAnalyse::GetKindConstant() const
{
    return 0;
}

// ---- PAR index ----

PARIndexAnalyse::PARIndexAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring PARIndexAnalyse::GetName() const
{
    return LabelText(QT_TRANSLATE_NOOP("QLabel", "PAR Index"));
}

// Calculate and GetRows group the segments by literal keys from 54 to 75, so changing either
// constant means adapting those groups too.
bool PARIndexAnalyse::UsesToothMeasurement(int32_t key) const
{
    return InRange(key, kFirstSegmentKey, kFirstSegmentKey + kSegmentCount - 1);
}

int32_t PARIndexAnalyse::GetKindConstant() const
{
    return kFirstSegmentKey;
}

int32_t PARIndexAnalyse::GetSegmentScore(int32_t key) const
{
    if (!IsToothMeasured(key))
        return 5;
    const double d = GetToothDistance(key);
    if (d < 1.0)
        return 0;
    if (d < 2.0)
        return 1;
    if (d < 4.0)
        return 2;
    if (d < 8.0)
        return 3;
    return 4;
}

// Combines segment scores measured on the model with the values entered in record. The scores must
// be filled first because the group sums read them from SegmentScores.
void PARIndexAnalyse::Calculate()
{
    for (int i = 0; i < kSegmentCount; ++i)
        SegmentScores[i] = GetSegmentScore(kFirstSegmentKey + i);
    // Both bounds are included, so group(57, 61) adds five scores.
    const auto group = [this](int32_t first, int32_t last) {
        int32_t sum = 0;
        for (int32_t key = first; key <= last; ++key)
            sum += SegmentScores[key - kFirstSegmentKey];
        return sum;
    };
    // Unmeasured segments bring their 5 into these sums: a group of three without any measurement
    // totals 15. GetMeasuredTotal leaves such a group out, GetTotal does not.
    UpperRightSum = group(54, 56);
    UpperAnteriorSum = group(57, 61);
    UpperLeftSum = group(62, 64);
    LowerLeftSum = group(65, 67);
    LowerAnteriorSum = group(68, 72);
    LowerRightSum = group(73, 75);

    const int8_t* b = record.values;
    // One negative part makes the whole side -1, the mark for "not recorded": 1, 0 and 2 give 3,
    // but 1, -1 and 2 give -1.
    const auto buccal = [](int8_t a, int8_t v, int8_t t) {
        return static_cast<int8_t>(a < 0 || v < 0 || t < 0 ? -1 : a + v + t);
    };
    RightBuccalOcclusion = buccal(b[0], b[1], b[2]);
    // The value b[3] only has to be non-negative; it is not part of the sum.
    Overjet = static_cast<int8_t>(b[3] >= 0 && b[4] >= 0 && b[5] >= 0 ? b[4] + b[5] : -1);
    // b[6] selects the source: 0 means a score of 0, 1 takes b[8], and any other value, negative
    // ones included, takes b[7]. A negative source is normalised to -1.
    if (b[6] == 0)
        Overbite = 0;
    else if (b[6] == 1)
        Overbite = b[8] < 0 ? int8_t(-1) : b[8];
    else
        Overbite = b[7] < 0 ? int8_t(-1) : b[7];
    Centerline = b[9];
    LeftBuccalOcclusion = buccal(b[10], b[11], b[12]);
}

// Negative rows count as 0, so a -1 for an unrecorded value does not lower the total: rows of 3,
// -1 and 2 add up to 5.
int32_t PARIndexAnalyse::GetTotal() const
{
    int32_t total = 0;
    for (int32_t value : {UpperRightSum, UpperAnteriorSum, UpperLeftSum, LowerRightSum, LowerAnteriorSum, LowerLeftSum,
                          int32_t(RightBuccalOcclusion), int32_t(Overjet), int32_t(Overbite), int32_t(Centerline),
                          int32_t(LeftBuccalOcclusion)})
        total += value > 0 ? value : 0;
    return total;
}

// One measured segment is enough for the group to count.
bool PARIndexAnalyse::IsSegmentGroupMeasured(int32_t first, int32_t last) const
{
    for (int32_t key = first; key <= last; ++key) {
        if (IsToothMeasured(key))
            return true;
    }
    return false;
}

// Rows 0 to 5 are the segment groups and the remaining ones the recorded values. Scores come from
// the last Calculate, while the flags of the groups are read from the current measurements.
void PARIndexAnalyse::GetRows(int32_t scores[kRowCount], bool measured[kRowCount]) const
{
    // Must follow the order of rows below, with the lower right group ahead of the lower left, or
    // a flag would describe another row's score.
    const int32_t groups[6][2] = {{54, 56}, {57, 61}, {62, 64}, {73, 75}, {68, 72}, {65, 67}};
    const int32_t rows[kRowCount] = {UpperRightSum,    UpperAnteriorSum, UpperLeftSum,         LowerRightSum,
                                     LowerAnteriorSum, LowerLeftSum,     RightBuccalOcclusion, Overjet,
                                     Overbite,         Centerline,       LeftBuccalOcclusion};
    for (int i = 0; i < kRowCount; ++i)
        scores[i] = rows[i];
    for (int i = 0; i < 6; ++i)
        measured[i] = IsSegmentGroupMeasured(groups[i][0], groups[i][1]);
    // Recorded rows need no lookup, because a negative score already means that the value is
    // absent.
    for (int i = 6; i < kRowCount; ++i)
        measured[i] = scores[i] >= 0;
}

// Returns false with a total of 0 when no row is measured, so callers can tell "nothing measured"
// from a true score of 0.
bool PARIndexAnalyse::GetMeasuredTotal(int32_t& total) const
{
    int32_t scores[kRowCount];
    bool measured[kRowCount];
    GetRows(scores, measured);
    total = 0;
    bool any = false;
    for (int i = 0; i < kRowCount; ++i) {
        // A partly measured group enters with its full sum: one segment scoring 1 beside two
        // unmeasured ones adds 1 + 5 + 5 = 11.
        if (measured[i])
            total += scores[i] > 0 ? scores[i] : 0;
        any = any || measured[i];
    }
    return any;
}

// ---- Russian ----

RusianAnalyse::RusianAnalyse(Geometry::Geometry* owner) : Analyse(owner)
{
}

std::wstring RusianAnalyse::GetName() const
{
    return L"\u0410\u043d\u0430\u043b\u0438\u0437 \u041c\u0413\u041c\u0421\u0423";
}

bool RusianAnalyse::UsesToothMeasurement(int32_t key) const
{
    // Accepts 108 to 119 with the same unsigned wrap as the teeth heights: smaller keys become
    // huge numbers and fail.
    return static_cast<uint32_t>(key - 108) < 12u;
}

int32_t RusianAnalyse::GetKindConstant() const
{
    return 108;
}

} // namespace Measurements
} // namespace Vreo
