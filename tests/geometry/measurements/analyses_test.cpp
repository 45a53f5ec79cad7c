// The model analyses against hand-computed dentitions: Bolton, Tonn, Anterio,
// Lundstrom, Pont, Popovich, Korkhaus and the PAR index (bands, components,
// setters and their undo), with missing and unmeasured teeth, and the Tab
// walk of tooth-measurement picking through each analysis's keys.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/rusiananalyse.h"
#include "geometry/measurements/symetryanalyse.h"
#include "geometry/measurements/teethheightsanalyse.h"
#include "geometry/measurements/tonnanalyse.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using Vreo::History::HistoryManager;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;
using Document = Vreo::Geometry::Geometry;
using Widths = std::map<int32_t, float>;

namespace {

// GoogleTest builds a new fixture for each test, so a test starts with its own document. Within a
// test, the cases of a table share that document, and what one case measured stays until a setter
// overwrites it or Clear() removes it.
class AnalysesTest : public ::testing::Test
{
protected:
    // The history is reached through one shared instance, so steps from one test would still be
    // there in the next, and the undo counts asserted for the PAR setters would be off. TearDown
    // runs before the fixture's members are destroyed, so the second reset happens while the
    // document is alive.
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // Goes through the document's analyses in order and returns the first one the cast accepts.
    // The tests borrow the pointer and do not delete it. Clear() touches tooth measurements only,
    // so a pointer fetched before a loop can be used in every round.
    template <typename Kind>
    Kind* Find()
    {
        for (M::Analyse* analyse : document.analyses) {
            if (auto* kind = dynamic_cast<Kind*>(analyse))
                return kind;
        }
        return nullptr;
    }

    // A point-to-point tooth measurement of the length, along x at height y.
    void SetLength(int32_t key, float length, float y = 0.0f)
    {
        // Both ends share y and z, so the distance between them is exactly the length passed in.
        SetPoints(key, Point(0.0f, y, 0.0f), Point(length, y, 0.0f));
    }
    // Asks the document for the measurement, which makes one on first request, then overwrites
    // points, object codes and picked flags. Calling it again for a key therefore replaces the old
    // length and also undoes an earlier Unpick().
    void SetPoints(int32_t key, const Point& a, const Point& b, int32_t code = 0)
    {
        auto* m = dynamic_cast<M::PointToPointMeasurement*>(document.GetToothMeasurement(key));
        // An ASSERT in a helper leaves the helper alone. The calling test runs on, which is why
        // the key is printed with the failure.
        ASSERT_NE(nullptr, m) << key;
        m->data.points[0].point = a;
        m->data.points[1].point = b;
        m->data.points[0].objectType = code;
        m->data.points[1].objectType = code;
        // The two flags are what makes the measurement count as taken. With one of them false the
        // analyses treat the tooth as unmeasured, whatever the points hold.
        m->data.picked[0] = true;
        m->data.picked[1] = true;
    }
    // Writes the listed keys and leaves others as they are. A table whose cases list different
    // keys has to call Clear() between them.
    void SetWidths(const Widths& widths)
    {
        for (const auto& w : widths)
            SetLength(w.first, w.second);
    }
    // "Lu": the distance of a point from the premolar line of the reference key.
    void SetLu(int32_t key, int32_t lineKey, float length)
    {
        // The reference line runs from (0, 0) to (40, 0) and the point goes to (20, length). Its
        // foot on the line is the midpoint, so the distance is the length itself: 19.5 gives a
        // point at (20, 19.5) and a distance of 19.5.
        SetLength(lineKey, 40.0f);
        auto* m = dynamic_cast<M::PointToPTPMeasurement*>(document.GetToothMeasurement(key));
        ASSERT_NE(nullptr, m) << key;
        m->data.points[0].point = Point(20.0f, length, 0.0f);
        m->data.picked[0] = true;
    }
    // No tooth measurement at all.
    void Clear()
    {
        // The map holds raw pointers, so the objects are deleted before the entries go; clear()
        // alone would leak them. Measurement pointers fetched earlier are dangling afterwards, and
        // the next request for a key makes a new, unmeasured one.
        for (auto& m : document.toothMeasurements)
            delete m.second;
        document.toothMeasurements.clear();
    }
    // Afterwards the tooth counts as measured with a width of 0 mm, but not as present. Analyses
    // differ in which of the two they ask for, and several tests below rest on that difference.
    void MarkMissing(int32_t key) { document.GetToothMeasurement(key)->SetMissing(nullptr); }
    void Unpick(int32_t key)
    {
        // Clears the second flag and leaves the first, which gives the half-finished state of a
        // measurement with one point picked. The key must be measured beforehand for that state to
        // arise.
        auto* m = dynamic_cast<M::PointToPointMeasurement*>(document.GetToothMeasurement(key));
        ASSERT_NE(nullptr, m);
        m->data.picked[1] = false;
    }

    Document document{nullptr};
};

// Upper 12 = 96, lower 12 = 88, upper 6 = 46, lower 6 = 36.
const Widths kBoltonA = {{0, 8.5f},  {1, 6.5f},  {2, 8.0f},  {8, 8.5f},  {9, 6.5f},  {10, 8.0f},
                         {3, 7.0f},  {4, 7.0f},  {5, 11.0f}, {11, 7.0f}, {12, 7.0f}, {13, 11.0f},
                         {16, 5.5f}, {17, 6.0f}, {18, 6.5f}, {24, 5.5f}, {25, 6.0f}, {26, 6.5f},
                         {19, 7.0f}, {20, 7.5f}, {21, 11.5f}, {27, 7.0f}, {28, 7.5f}, {29, 11.5f}};
// Bolton's norm exactly: upper 12 = 100, lower 12 = 91.3, upper 6 = 50, lower 6 = 38.6.
const Widths kBoltonNorm = {{0, 8.5f},  {1, 6.5f},  {2, 10.0f}, {8, 8.5f},   {9, 6.5f},  {10, 10.0f},
                            {3, 7.0f},  {4, 7.0f},  {5, 11.0f}, {11, 7.0f},  {12, 7.0f}, {13, 11.0f},
                            {16, 5.3f}, {17, 5.9f}, {18, 8.1f}, {24, 5.3f},  {25, 5.9f}, {26, 8.1f},
                            {19, 7.2f}, {20, 7.15f}, {21, 12.0f}, {27, 7.2f}, {28, 7.15f}, {29, 12.0f}};

// Fills the 24 keys from first molar to first molar in both jaws. Keys 6, 7, 14, 15, 22, 23, 30
// and 31, the molars behind them, are left out. Uniform(8, 7) gives jaw sums of 12 * 8 = 96 and 12
// * 7 = 84.
Widths Uniform(float upper, float lower)
{
    Widths w;
    for (int32_t k : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13})
        w[k] = upper;
    for (int32_t k : {16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29})
        w[k] = lower;
    return w;
}

// The index is lower sum / upper sum * 100, and each expected sum is what the other jaw's sum
// would call for at the norm. For 88 over 96 the index is 91.667, which is 0.367 above 91.3. The
// expected maxilla is 88 / 0.913 = 96.385 and the expected mandible 96 * 0.913 = 87.648, so the
// deviations are 96 - 96.385 = -0.385 and 88 - 87.648 = 0.352.
TEST_F(AnalysesTest, BoltonIndicesSumsAndDeviations)
{
    struct Case
    {
        const char* name;
        Widths widths;
        // entire: index, deviation, maxilla, mandible, exp maxilla, exp mandible, maxilla dev, mandible dev
        float entire[8];
        // Same eight fields in the same order, taken over the six front teeth with the norm 77.2.
        // For 36 over 46 the index is 78.261, the expected maxilla 36 / 0.772 = 46.632 and the
        // expected mandible 46 * 0.772 = 35.512.
        float partial[8];
    };
    // The uniform case gives the same index, 87.5, for both sets of teeth. It lies 3.8 below one
    // norm and 10.3 above the other, so mixing up the two norms, or the sign of a deviation, would
    // show here.
    const Case cases[] = {
        {"the worked 96/88 and 46/36 dentition", kBoltonA,
         {91.667f, 0.367f, 96.0f, 88.0f, 96.385f, 87.648f, -0.385f, 0.352f},
         {78.261f, 1.061f, 46.0f, 36.0f, 46.632f, 35.512f, -0.632f, 0.488f}},
        {"Bolton's mean ratios", kBoltonNorm,
         {91.3f, 0.0f, 100.0f, 91.3f, 100.0f, 91.3f, 0.0f, 0.0f},
         {77.2f, 0.0f, 50.0f, 38.6f, 50.0f, 38.6f, 0.0f, 0.0f}},
        {"uniform 8 mm over 7 mm", Uniform(8.0f, 7.0f),
         {87.5f, -3.8f, 96.0f, 84.0f, 92.004f, 87.648f, 3.996f, -3.648f},
         {87.5f, 10.3f, 48.0f, 42.0f, 54.404f, 37.056f, -6.404f, 4.944f}},
    };
    for (const Case& c : cases) {
        Clear();
        SetWidths(c.widths);
        auto* bolton = Find<M::BoltonAnalyse>();
        bolton->Calculate();
        ASSERT_TRUE(bolton->Valid) << c.name;
        const float entire[8] = {bolton->GetEntireIndex(),        bolton->GetEntireIndexDeviation(),
                                 bolton->GetEntireMaxillaSum(),   bolton->GetEntireMandibleSum(),
                                 bolton->GetEntireExpectedMaxilla(), bolton->GetEntireExpectedMandible(),
                                 bolton->GetEntireMaxillaDeviation(), bolton->GetEntireMandibleDeviation()};
        const float partial[8] = {bolton->GetPartialIndex(),        bolton->GetPartialIndexDeviation(),
                                  bolton->GetPartialMaxillaSum(),   bolton->GetPartialMandibleSum(),
                                  bolton->GetPartialExpectedMaxilla(), bolton->GetPartialExpectedMandible(),
                                  bolton->GetPartialMaxillaDeviation(), bolton->GetPartialMandibleDeviation()};
        for (int i = 0; i < 8; ++i) {
            // The table values are rounded to three decimals, which is up to 0.0005 off before any
            // float error. The tolerance of 0.002 covers both.
            EXPECT_NEAR(c.entire[i], entire[i], 2e-3) << c.name << " entire " << i;
            EXPECT_NEAR(c.partial[i], partial[i], 2e-3) << c.name << " partial " << i;
        }
        EXPECT_FLOAT_EQ(91.3f, bolton->GetEntireIndexExpected());
        EXPECT_FLOAT_EQ(77.2f, bolton->GetPartialIndexExpected());
    }
}

// What decides is whether the key is one of the 24 teeth that enter the sums. For those, a tooth
// marked missing is as bad as an unmeasured one, although the base class counts it as measured.
// Teeth 17 and 48 are outside the sums, so their state leaves the result valid.
TEST_F(AnalysesTest, BoltonIsInvalidWithoutEveryOneOfItsTeeth)
{
    struct Case
    {
        const char* name;
        int32_t key;
        int how; // 0 never measured, 1 one point only, 2 marked missing
        bool valid;
    };
    const Case cases[] = {
        {"tooth 46 never measured", 29, 0, false},
        {"tooth 11 with one point", 0, 1, false},
        {"tooth 16 marked missing", 5, 2, false},
        {"tooth 41 marked missing", 24, 2, false},
        {"tooth 17 marked missing", 6, 2, true},
        {"tooth 48 never measured", 31, 0, true},
    };
    auto* bolton = Find<M::BoltonAnalyse>();
    for (const Case& c : cases) {
        Widths widths = kBoltonA;
        // Works on the case's own copy, so kBoltonA stays whole for the next case. Key 31 is not
        // in it and erasing it does nothing, which is the point of the "tooth 48" case.
        if (c.how == 0)
            widths.erase(c.key);
        SetWidths(widths);
        // These come after SetWidths(), because SetPoints() sets both picked flags again and would
        // wipe out an Unpick() made before it.
        if (c.how == 1)
            Unpick(c.key);
        if (c.how == 2)
            MarkMissing(c.key);
        bolton->Calculate();
        EXPECT_EQ(c.valid, bolton->Valid) << c.name;
        if (!c.valid) {
            // An invalid result is all zeros, the expected index included. Tonn's analysis differs
            // here: it keeps its expected index of 74 when a tooth is lacking.
            for (float v : {bolton->GetEntireIndex(), bolton->GetEntireIndexExpected(), bolton->GetEntireMaxillaSum(),
                            bolton->GetEntireMandibleDeviation(), bolton->GetPartialIndex(),
                            bolton->GetPartialExpectedMaxilla(), bolton->GetPartialMaxillaDeviation()})
                EXPECT_EQ(0.0f, v) << c.name;
        }
        // Removes the missing mark or the half-picked tooth, so the next case fails or passes on
        // its own tooth alone. The first case needs no clearing because the document is new.
        Clear();
    }
}

// The index is lower sum / upper sum * 100 against a norm of 74. For 23 over 30 it is 76.667, the
// expected upper sum is 23 / 0.74 = 31.081 and the expected lower sum 30 * 0.74 = 22.2.
TEST_F(AnalysesTest, TonnIndexAndExpectedSums)
{
    struct Case
    {
        const char* name;
        float upper[4]; // teeth 11, 12, 21, 22
        float lower[4]; // teeth 31, 32, 41, 42
        float index, expectedUpper, expectedLower;
    };
    const Case cases[] = {
        {"30 over 23", {8.5f, 6.5f, 8.5f, 6.5f}, {5.5f, 6.0f, 5.5f, 6.0f}, 76.667f, 31.081f, 22.2f},
        {"32 over 24", {8.0f, 8.0f, 8.0f, 8.0f}, {6.0f, 6.0f, 6.0f, 6.0f}, 75.0f, 32.432f, 23.68f},
        {"Tonn's 74 exactly", {9.0f, 9.0f, 9.0f, 9.0f}, {6.66f, 6.66f, 6.66f, 6.66f}, 74.0f, 36.0f, 26.64f},
    };
    auto* tonn = Find<M::TonnAnalyse>();
    for (const Case& c : cases) {
        // The tooth order 11, 12, 21, 22 becomes keys 0, 1, 8, 9, and 31, 32, 41, 42 becomes 16,
        // 17, 24, 25. Every case writes the same eight keys, so no Clear() is needed between them.
        SetWidths({{0, c.upper[0]}, {1, c.upper[1]}, {8, c.upper[2]}, {9, c.upper[3]},
                   {16, c.lower[0]}, {17, c.lower[1]}, {24, c.lower[2]}, {25, c.lower[3]}});
        tonn->Calculate();
        EXPECT_NEAR(c.index, tonn->MeasuredIndex, 2e-3) << c.name;
        EXPECT_NEAR(c.expectedUpper, tonn->ExpectedUpperSum, 2e-3) << c.name;
        EXPECT_NEAR(c.expectedLower, tonn->ExpectedLowerSum, 2e-3) << c.name;
        EXPECT_FLOAT_EQ(74.0f, tonn->ExpectedIndex);
    }
    // Key 24 is tooth 41, a lower incisor, yet the upper sum goes to 0 as well: the eight teeth
    // stand or fall together.
    MarkMissing(24);
    tonn->Calculate();
    EXPECT_EQ(0.0f, tonn->MeasuredIndex);
    EXPECT_EQ(0.0f, tonn->UpperIncisorsSum);
    EXPECT_EQ(0.0f, tonn->ExpectedLowerSum);
    EXPECT_FLOAT_EQ(74.0f, tonn->ExpectedIndex);
}

// The expected widths come from the upper incisor sum alone: sum / 0.85 in front and sum / 0.65 at
// the back, the same for both jaws. A sum of 30 gives 35.294 and 46.154. A deviation is measured
// minus expected, so 36 mm in the front maxilla is 0.706 too wide.
TEST_F(AnalysesTest, PontExpectedArchWidths)
{
    struct Case
    {
        const char* name;
        float incisors[4]; // teeth 11, 12, 21, 22
        // The keys do not follow the order of the result arrays: 49 is the anterior and 48 the
        // posterior maxilla, 50 the anterior and 51 the posterior mandible.
        Widths arch;       // keys 48-51
        float sum, anterior, posterior;
        float measured[4];  // maxilla anterior, posterior, mandible anterior, posterior
        float deviation[4];
    };
    // An arch width that was not measured counts as 0 and does not stop the calculation, so its
    // deviation is the expected width with a minus sign: 0 - 40 = -40 for a sum of 34. The four
    // widths are independent, as the case with key 48 alone shows.
    const Case cases[] = {
        {"sum 30", {8.5f, 6.5f, 8.5f, 6.5f}, {{49, 36.0f}, {48, 45.0f}, {50, 34.0f}, {51, 47.0f}}, 30.0f, 35.294f,
         46.154f, {36.0f, 45.0f, 34.0f, 47.0f}, {0.706f, -1.154f, -1.294f, 0.846f}},
        {"sum 34, no arch width", {9.0f, 8.0f, 9.0f, 8.0f}, {}, 34.0f, 40.0f, 52.308f, {0, 0, 0, 0},
         {-40.0f, -52.308f, -40.0f, -52.308f}},
        {"sum 32.3, only 16-26", {8.6f, 7.55f, 8.6f, 7.55f}, {{48, 50.0f}}, 32.3f, 38.0f, 49.692f,
         {0.0f, 50.0f, 0.0f, 0.0f}, {-38.0f, 0.308f, -38.0f, -49.692f}},
    };
    auto* pont = Find<M::PontAnalyse>();
    for (const Case& c : cases) {
        // Needed because the second case has no arch widths at all and would otherwise read those
        // of the first.
        Clear();
        SetWidths({{0, c.incisors[0]}, {1, c.incisors[1]}, {8, c.incisors[2]}, {9, c.incisors[3]}});
        SetWidths(c.arch);
        pont->Calculate();
        EXPECT_NEAR(c.sum, pont->UpperIncisorsSum, 2e-3) << c.name;
        EXPECT_NEAR(c.anterior, pont->ExpectedAnteriorWidth, 2e-3) << c.name;
        EXPECT_NEAR(c.posterior, pont->ExpectedPosteriorWidth, 2e-3) << c.name;
        const float measured[4] = {pont->MaxillaAnteriorMeasured, pont->MaxillaPosteriorMeasured,
                                   pont->MandibleAnteriorMeasured, pont->MandiblePosteriorMeasured};
        const float deviation[4] = {pont->MaxillaAnteriorDeviation, pont->MaxillaPosteriorDeviation,
                                    pont->MandibleAnteriorDeviation, pont->MandiblePosteriorDeviation};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c.measured[i], measured[i], 2e-3) << c.name << " " << i;
            EXPECT_NEAR(c.deviation[i], deviation[i], 2e-3) << c.name << " " << i;
        }
    }
    // A missing incisor empties every field, the measured widths included.
    SetWidths({{49, 36.0f}});
    MarkMissing(9);
    pont->Calculate();
    EXPECT_EQ(0.0f, pont->UpperIncisorsSum);
    EXPECT_EQ(0.0f, pont->MaxillaAnteriorMeasured);
    EXPECT_EQ(0.0f, pont->MaxillaAnteriorDeviation);
}

// The expected length is half the lower incisor sum plus 11 in the maxilla and plus 10 in the
// mandible: 24.4 gives 12.2 + 11 = 23.2 and 12.2 + 10 = 22.2. As with Pont, an unmeasured segment
// counts as 0, so its deviation is minus the expected length.
TEST_F(AnalysesTest, PopovichExpectedSegmentLengths)
{
    struct Case
    {
        const char* name;
        float incisors[4]; // teeth 31, 32, 41, 42
        // Keys 44 and 45 are the right and left maxilla, but in the mandible the right side is 47
        // and the left 46. In the "sum 22" case key 47 holds 20.0, which gives 20 - 21 = -1 on the
        // right, and key 46 gives 21.8 - 21 = 0.8 on the left.
        Widths segments;   // keys 44-47
        float sum, maxilla, mandible;
        float deviation[4]; // maxilla right, left, mandible right, left
    };
    const Case cases[] = {
        {"sum 23, no segment", {5.5f, 6.0f, 5.5f, 6.0f}, {}, 23.0f, 22.5f, 21.5f, {-22.5f, -22.5f, -21.5f, -21.5f}},
        {"sum 22", {5.5f, 5.5f, 5.5f, 5.5f}, {{44, 21.5f}, {45, 22.5f}, {47, 20.0f}, {46, 21.8f}}, 22.0f, 22.0f,
         21.0f, {-0.5f, 0.5f, -1.0f, 0.8f}},
        {"sum 24.4", {6.1f, 6.1f, 6.1f, 6.1f}, {{44, 23.2f}, {45, 23.7f}, {47, 22.2f}, {46, 22.0f}}, 24.4f, 23.2f,
         22.2f, {0.0f, 0.5f, 0.0f, -0.2f}},
    };
    auto* popovich = Find<M::PopovithAnalyse>();
    for (const Case& c : cases) {
        Clear();
        SetWidths({{16, c.incisors[0]}, {17, c.incisors[1]}, {24, c.incisors[2]}, {25, c.incisors[3]}});
        SetWidths(c.segments);
        popovich->Calculate();
        EXPECT_NEAR(c.sum, popovich->LowerIncisorsSum, 2e-3) << c.name;
        EXPECT_NEAR(c.maxilla, popovich->ExpectedMaxillaLength, 2e-3) << c.name;
        EXPECT_NEAR(c.mandible, popovich->ExpectedMandibleLength, 2e-3) << c.name;
        const float deviation[4] = {popovich->MaxillaRightDeviation, popovich->MaxillaLeftDeviation,
                                    popovich->MandibleRightDeviation, popovich->MandibleLeftDeviation};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.deviation[i], deviation[i], 2e-3) << c.name << " " << i;
    }
    MarkMissing(17);
    popovich->Calculate();
    EXPECT_EQ(0.0f, popovich->LowerIncisorsSum);
    EXPECT_EQ(0.0f, popovich->ExpectedMaxillaLength);
    EXPECT_EQ(0.0f, popovich->MaxillaRightMeasured);
}

// The expected maxilla length is the upper incisor sum / 1.7, and the mandible's is 2 mm less: 32
// gives 18.824 and 16.824. An upper Lu of 20 then deviates by 20 - 18.824 = 1.176, while the
// unmeasured lower one counts as 0 and deviates by -16.824.
TEST_F(AnalysesTest, KorkhausExpectedAnteriorLengths)
{
    struct Case
    {
        const char* name;
        float incisors[4]; // teeth 11, 12, 21, 22
        float luMaxilla, luMandible; // < 0: not measured
        float sum, maxillaExpected, mandibleExpected, maxillaDeviation, mandibleDeviation;
    };
    const Case cases[] = {
        {"sum 30, no Lu", {8.5f, 6.5f, 8.5f, 6.5f}, -1, -1, 30.0f, 17.647f, 15.647f, -17.647f, -15.647f},
        {"sum 32, upper Lu 20", {8.0f, 8.0f, 8.0f, 8.0f}, 20.0f, -1, 32.0f, 18.824f, 16.824f, 1.176f, -16.824f},
        {"sum 34, both Lu", {9.0f, 8.0f, 9.0f, 8.0f}, 19.5f, 18.5f, 34.0f, 20.0f, 18.0f, -0.5f, 0.5f},
    };
    auto* korkhaus = Find<M::KorkhausAnalyse>();
    for (const Case& c : cases) {
        Clear();
        SetWidths({{0, c.incisors[0]}, {1, c.incisors[1]}, {8, c.incisors[2]}, {9, c.incisors[3]}});
        // The upper point, key 53, is measured from the line of key 49, and the lower one, key 52,
        // from the line of key 50. SetLu() sets the line as well, so the line needs no entry of
        // its own in the table.
        if (c.luMaxilla >= 0)
            SetLu(53, 49, c.luMaxilla);
        if (c.luMandible >= 0)
            SetLu(52, 50, c.luMandible);
        korkhaus->Calculate();
        EXPECT_NEAR(c.sum, korkhaus->UpperIncisorsSum, 2e-3) << c.name;
        EXPECT_NEAR(c.maxillaExpected, korkhaus->MaxillaExpected, 2e-3) << c.name;
        EXPECT_NEAR(c.mandibleExpected, korkhaus->MandibleExpected, 2e-3) << c.name;
        EXPECT_NEAR(c.maxillaDeviation, korkhaus->MaxillaDeviation, 2e-3) << c.name;
        EXPECT_NEAR(c.mandibleDeviation, korkhaus->MandibleDeviation, 2e-3) << c.name;
    }
    // An unmeasured incisor empties the Lu fields too.
    Unpick(8);
    korkhaus->Calculate();
    // The last case left both Lu distances measured, 19.5 and 18.5, so these zeros come from the
    // incisor and not from empty measurements.
    EXPECT_EQ(0.0f, korkhaus->MaxillaMeasured);
    EXPECT_EQ(0.0f, korkhaus->MandibleMeasured);
    EXPECT_EQ(0.0f, korkhaus->MaxillaExpected);
}

// Every Anterio key: upper 11-15 and 21-25, lower 31-35 and 41-45, the four
// incisor segments and the four three-tooth segments.
Widths AnterioBase()
{
    // The values are chosen so that the segments differ from their teeth by small, easily summed
    // amounts. The upper right three-tooth segment, key 44, is 22 mm against 7.5 + 7 + 6.5 = 21 mm
    // of teeth.
    return {{0, 8.5f},   {1, 6.5f},   {2, 7.5f},   {3, 7.0f},   {4, 6.5f},   {8, 8.5f},   {9, 6.5f},
            {10, 7.5f},  {11, 7.0f},  {12, 6.5f},  {16, 5.5f},  {17, 6.0f},  {18, 7.0f},  {19, 7.0f},
            {20, 7.0f},  {24, 5.5f},  {25, 6.0f},  {26, 7.0f},  {27, 7.0f},  {28, 7.0f},  {44, 22.0f},
            {45, 20.0f}, {34, 15.5f}, {35, 14.0f}, {47, 21.0f}, {46, 22.0f}, {40, 11.0f}, {41, 12.5f}};
}


// The ratio is the lower six front teeth over the upper six: 37 / 45 = 82.222. A leeway is segment
// space minus tooth widths: the base maxilla has 22 - 21 = 1, then 29.5 - 30 = -0.5, then 20 - 21
// = -1, and its space total is 22 + 15.5 + 14 + 20 = 71.5.
TEST_F(AnalysesTest, AnterioSpacesWidthsLeewaysAndBuildUp)
{
    struct Case
    {
        const char* name;
        Widths changes;
        float ratio;
        float maxilla[4];  // space total, leeway PC, I, CP
        float mandible[4];
        float buildUp[2];  // maxilla, mandible
    };
    // Each changed case moves a known set of results. Upper front teeth 3 mm wider in sum lower
    // the mandible build-up by 3 and raise the maxilla's by 3 * 0.772 = 2.316. A lower segment 1.5
    // mm longer moves the lower space total and the incisor leeway by 1.5 and leaves ratio and
    // build-ups alone.
    const Case cases[] = {
        {"base dentition", {}, 82.222f, {71.5f, 1.0f, -0.5f, -1.0f}, {66.5f, 0.0f, 0.5f, 1.0f}, {-9.576f, 12.404f}},
        {"upper front 8, 7, 9", {{0, 8.0f}, {1, 7.0f}, {2, 9.0f}, {8, 8.0f}, {9, 7.0f}, {10, 9.0f}}, 77.083f,
         {71.5f, -0.5f, -0.5f, -2.5f}, {66.5f, 0.0f, 0.5f, 1.0f}, {-7.26f, 9.404f}},
        {"lower incisor segment S3 wider", {{41, 14.0f}}, 82.222f, {71.5f, 1.0f, -0.5f, -1.0f},
         {68.0f, 0.0f, 2.0f, 1.0f}, {-9.576f, 12.404f}},
    };
    auto* anterio = Find<M::AnterioAnalyse>();
    for (const Case& c : cases) {
        Clear();
        SetWidths(AnterioBase());
        // Overwrites just the keys the case names on top of the base set, so the order of the two
        // calls matters.
        SetWidths(c.changes);
        anterio->Calculate();
        EXPECT_NEAR(c.ratio, anterio->Ratio, 2e-3) << c.name;
        const float maxilla[4] = {anterio->MaxillaSpaceTotal, anterio->MaxillaLeewayPC, anterio->MaxillaLeewayI,
                                  anterio->MaxillaLeewayCP};
        const float mandible[4] = {anterio->MandibleSpaceTotal, anterio->MandibleLeewayPC, anterio->MandibleLeewayI,
                                   anterio->MandibleLeewayCP};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(c.maxilla[i], maxilla[i], 2e-3) << c.name << " maxilla " << i;
            EXPECT_NEAR(c.mandible[i], mandible[i], 2e-3) << c.name << " mandible " << i;
        }
        // The total is the sum of the three leeways, so it needs no column in the table: 1 - 0.5 -
        // 1 = -0.5 for the base dentition.
        EXPECT_NEAR(c.maxilla[1] + c.maxilla[2] + c.maxilla[3], anterio->MaxillaLeewayTotal, 2e-3) << c.name;
        EXPECT_NEAR(c.buildUp[0], anterio->MaxillaBuildUp, 2e-3) << c.name;
        EXPECT_NEAR(c.buildUp[1], anterio->MandibleBuildUp, 2e-3) << c.name;
    }
    // One of the 28 keys unmeasured: every result 0, the ratio and the maxilla included.
    Unpick(41);
    anterio->Calculate();
    for (float v : {anterio->Ratio, anterio->MaxillaSpacePC, anterio->MaxillaWidthI, anterio->MaxillaBuildUp,
                    anterio->MandibleSpaceI, anterio->MandibleLeewayTotal})
        EXPECT_EQ(0.0f, v);
}

TEST_F(AnalysesTest, LundstromSegmentDiscrepancies)
{
    const Widths full = {{0, 8.5f},   {1, 6.5f},   {2, 7.5f},   {3, 7.0f},   {4, 6.5f},   {5, 10.0f},  {8, 8.5f},
                         {9, 6.5f},   {10, 7.5f},  {11, 7.0f},  {12, 6.5f},  {13, 10.0f}, {16, 5.5f},  {17, 6.0f},
                         {18, 7.0f},  {19, 7.0f},  {20, 7.0f},  {21, 11.0f}, {24, 5.5f},  {25, 6.0f},  {26, 7.0f},
                         {27, 7.0f},  {28, 7.0f},  {29, 11.0f}, {32, 16.0f}, {33, 15.0f}, {34, 15.0f}, {35, 14.5f},
                         {36, 14.0f}, {37, 17.0f}, {38, 18.5f}, {39, 14.0f}, {40, 11.0f}, {41, 11.5f}, {42, 14.5f},
                         {43, 17.5f}};
    struct Case
    {
        const char* name;
        Widths widths;
        int32_t unpicked; // -1 none
        float maxilla[7];  // S1..S6, arch
        float mandible[7];
    };
    // A segment's discrepancy is its length minus its two teeth: key 32 with 17.5 - (10.4 + 7.35)
    // gives -0.25. Upper S1 to S6 read keys 32 to 37, lower S1 to S6 read 43 down to 38. The arch
    // value needs all six segments of its jaw. With key 40 unmeasured the other five add up to
    // 0.5, yet the lower arch is 0, and the upper one keeps its -0.5.
    const Case cases[] = {
        {"all measured", full, -1, {-0.5f, 0.5f, 0.0f, -0.5f, -0.5f, 0.5f, -0.5f},
         {-0.5f, 0.5f, 0.0f, -0.5f, 0.0f, 0.5f, 0.0f}},
        {"only segment 15-16 with its teeth", {{32, 17.5f}, {5, 10.4f}, {4, 7.35f}}, -1,
         {-0.25f, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"segment 31-32 unmeasured", full, 40, {-0.5f, 0.5f, 0.0f, -0.5f, -0.5f, 0.5f, -0.5f},
         {-0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f}},
    };
    auto* lundstrom = Find<M::LundstromAnalyse>();
    for (const Case& c : cases) {
        Clear();
        SetWidths(c.widths);
        if (c.unpicked >= 0)
            Unpick(c.unpicked);
        lundstrom->Calculate();
        const float maxilla[7] = {lundstrom->MaxillaS1, lundstrom->MaxillaS2, lundstrom->MaxillaS3,
                                  lundstrom->MaxillaS4, lundstrom->MaxillaS5, lundstrom->MaxillaS6,
                                  lundstrom->MaxillaArchDiscrepancy};
        const float mandible[7] = {lundstrom->MandibleS1, lundstrom->MandibleS2, lundstrom->MandibleS3,
                                   lundstrom->MandibleS4, lundstrom->MandibleS5, lundstrom->MandibleS6,
                                   lundstrom->MandibleArchDiscrepancy};
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(c.maxilla[i], maxilla[i], 1e-4) << c.name << " maxilla " << i;
            EXPECT_NEAR(c.mandible[i], mandible[i], 1e-4) << c.name << " mandible " << i;
        }
        // The half-arch sums, unlike the arch value, do not wait for a full jaw. With lower S4
        // unmeasured, S4 to S6 still add up to 0 + 0 + 0.5 = 0.5.
        EXPECT_NEAR(c.maxilla[0] + c.maxilla[1] + c.maxilla[2], lundstrom->GetMaxillaSum123(), 1e-4) << c.name;
        EXPECT_NEAR(c.mandible[3] + c.mandible[4] + c.mandible[5], lundstrom->GetMandibleSum456(), 1e-4) << c.name;
    }
}

// A tooth marked missing: unmeasured for the analyses built on tooth sizes,
// 0 mm where space is measured.
TEST_F(AnalysesTest, AMissingToothIsUnmeasuredForSizeAnalysesAndZeroForSpaces)
{
    auto* anterio = Find<M::AnterioAnalyse>();
    auto* lundstrom = Find<M::LundstromAnalyse>();
    auto* tonn = Find<M::TonnAnalyse>();
    auto* korkhaus = Find<M::KorkhausAnalyse>();

    SetWidths(AnterioBase());
    MarkMissing(0);
    anterio->Calculate();
    EXPECT_EQ(0.0f, anterio->Ratio) << "no ratio a tooth short";
    // The four incisors add up to 0 + 6.5 + 8.5 + 6.5 = 21.5. The space of 15.5 + 14 = 29.5 is
    // unchanged, so the leeway becomes 29.5 - 21.5 = 8.
    EXPECT_NEAR(21.5f, anterio->MaxillaWidthI, 1e-4) << "tooth 11 counts 0 mm in its segment";
    EXPECT_NEAR(8.0f, anterio->MaxillaLeewayI, 1e-4);

    // All six upper front teeth missing: no division by zero.
    for (int32_t key : {1, 2, 8, 9, 10})
        MarkMissing(key);
    anterio->Calculate();
    // With tooth 11 already marked above, the upper front sum is now 0 and would be the divisor of
    // the ratio. The finite check names that failure directly, before the comparison with 0.
    EXPECT_TRUE(std::isfinite(anterio->Ratio));
    EXPECT_EQ(0.0f, anterio->Ratio);

    Clear();
    SetWidths({{32, 16.0f}, {5, 10.0f}, {4, 6.5f}});
    MarkMissing(5);
    lundstrom->Calculate();
    // Tooth 16 counts 0 mm, so the segment keeps 16 - (0 + 6.5) = 9.5.
    EXPECT_NEAR(9.5f, lundstrom->MaxillaS1, 1e-4) << "the gap of tooth 16 is space";

    Clear();
    SetWidths({{0, 8.5f}, {1, 6.5f}, {8, 8.5f}, {9, 6.5f}, {16, 5.5f}, {17, 6.0f}, {24, 5.5f}, {25, 6.0f}});
    MarkMissing(1);
    tonn->Calculate();
    korkhaus->Calculate();
    EXPECT_EQ(0.0f, tonn->MeasuredIndex);
    EXPECT_EQ(0.0f, korkhaus->MaxillaExpected);
}

TEST_F(AnalysesTest, BaseReadsMakeTheMeasurementAndTestCompleteness)
{
    auto* bolton = Find<M::BoltonAnalyse>();
    // Looks into the map directly, because asking the document or the analysis for the key would
    // create the entry this line says is absent.
    EXPECT_EQ(0u, document.toothMeasurements.count(3));
    EXPECT_FALSE(bolton->IsToothMeasured(3));
    EXPECT_EQ(1u, document.toothMeasurements.count(3)) << "made on first request";
    EXPECT_EQ(0.0f, bolton->GetToothWidth(3));
    SetLength(3, 7.25f);
    EXPECT_TRUE(bolton->IsToothMeasured(3));
    EXPECT_FLOAT_EQ(7.25f, bolton->GetToothWidth(3));
    Unpick(3);
    EXPECT_FALSE(bolton->IsToothMeasured(3));
    MarkMissing(3);
    // Marking it missing makes the tooth measured again although its second point is still
    // unpicked. Code that needs a real tooth width has to ask IsToothPresent() as well.
    EXPECT_TRUE(bolton->IsToothMeasured(3));
    EXPECT_FALSE(bolton->IsToothPresent(3));
    // An analysis without a document answers as if nothing were measured.
    M::BoltonAnalyse orphan(nullptr);
    EXPECT_FALSE(orphan.IsToothMeasured(3));
    EXPECT_EQ(0.0f, orphan.GetToothWidth(3));
}

TEST_F(AnalysesTest, TheElevenAnalysesNamesKeysAndStarts)
{
    struct Case
    {
        std::wstring name;
        int32_t start;
        std::vector<int32_t> used;
        std::vector<int32_t> unused;
    };
    // The order is that of document.analyses, and the indices passed to SetCurrentAnalyse() in the
    // Tab tests count on it: 3 is Lundstrom, 7 the teeth heights, 9 the PAR index. The key lists
    // probe the edges of the key sets, such as 54 and 75 inside PAR and 53 and 76 outside.
    const Case cases[] = {
        {L"Bolton", 6, {0, 7, 23, 31}, {32, 48, 54}},
        {L"Tonn", 1, {0, 1, 8, 9, 16, 17, 24, 25}, {2, 10, 18, 26}},
        {L"Anterio", 4, {0, 4, 12, 20, 28, 34, 35, 40, 41, 44, 47}, {5, 13, 32, 36, 48}},
        {L"Lundstrom", 5, {0, 5, 13, 21, 29, 32, 43}, {6, 14, 44}},
        {L"Pont", 1, {0, 1, 8, 9, 48, 51}, {2, 16, 52}},
        {L"Popovich", 1, {16, 17, 24, 25, 44, 47}, {0, 18, 48}},
        {L"Korkhaus", 1, {0, 1, 8, 9, 49, 50, 52, 53}, {2, 48, 51}},
        {L"Teeth heights", 82, {76, 107}, {75, 108, 0}},
        {L"Symetry", 0, {}, {0, 54, 76}},
        {L"PAR Index", 54, {54, 75}, {53, 76, 0}},
        {L"\u0410\u043d\u0430\u043b\u0438\u0437 \u041c\u0413\u041c\u0421\u0423", 108, {108, 119}, {107, 120, -1}},
    };
    ASSERT_EQ(11u, document.analyses.size());
    EXPECT_EQ(document.analyses[0], document.parameters.currentAnalysis);
    for (size_t i = 0; i < 11; ++i) {
        const M::Analyse* a = document.analyses[i];
        EXPECT_EQ(cases[i].name, a->GetName()) << i;
        EXPECT_EQ(cases[i].start, a->GetKindConstant()) << i;
        for (int32_t key : cases[i].used)
            EXPECT_TRUE(a->UsesToothMeasurement(key)) << i << " key " << key;
        for (int32_t key : cases[i].unused)
            EXPECT_FALSE(a->UsesToothMeasurement(key)) << i << " key " << key;
    }
    // Six letters, a space and five letters, each one wide character. A name stored as separate
    // bytes would come out longer.
    EXPECT_EQ(12u, document.analyses[10]->GetName().size());
}

// ---- PAR index ----

TEST_F(AnalysesTest, PARSegmentScoreBands)
{
    struct Case
    {
        const char* name;
        Point a, b;
        int score;
    };
    // Each tested bound belongs to the higher band: 0.99 scores 0 and 1.0 scores 1, 1.99 scores 1
    // and 2.0 scores 2, 7.99 scores 3 and 8.0 scores 4. Distance is taken in the x-y plane, so
    // points (1, 1) and (4, 5) are 5 mm apart, while 9 mm in z alone adds nothing.
    const Case cases[] = {
        {"touching", Point(0, 0, 0), Point(0, 0, 0), 0},
        {"0.99 mm", Point(0, 0, 0), Point(0.99f, 0, 0), 0},
        {"1.0 mm, the bound goes up", Point(0, 0, 0), Point(1.0f, 0, 0), 1},
        {"1.99 mm", Point(0, 0, 0), Point(0, 1.99f, 0), 1},
        {"2.0 mm", Point(0, 0, 0), Point(2.0f, 0, 0), 2},
        {"3 by 4 is 5 mm", Point(1, 1, 0), Point(4, 5, 0), 3},
        {"7.99 mm", Point(0, 0, 0), Point(7.99f, 0, 0), 3},
        {"8.0 mm", Point(0, 0, 0), Point(8.0f, 0, 0), 4},
        {"20 mm", Point(0, 0, 0), Point(20.0f, 0, 0), 4},
        {"only z differs", Point(0, 0, 0), Point(0, 0, 9.0f), 0},
        {"0.5 mm in plane, 9 in z", Point(0, 0, 0), Point(0.5f, 0, 9.0f), 0},
    };
    auto* par = Find<M::PARIndexAnalyse>();
    for (const Case& c : cases) {
        SetPoints(58, c.a, c.b);
        EXPECT_EQ(c.score, par->GetSegmentScore(58)) << c.name;
    }
    // Score 5 stands for a contact that was not measured, which keeps it apart from the bands 0 to
    // 4. A contact marked missing is treated as measured at 0 mm and scores 0.
    Unpick(58);
    EXPECT_EQ(5, par->GetSegmentScore(58)) << "one point";
    EXPECT_EQ(5, par->GetSegmentScore(70)) << "never measured";
    MarkMissing(70);
    EXPECT_EQ(0, par->GetSegmentScore(70)) << "a missing contact keeps 0 mm";
}

TEST_F(AnalysesTest, PARDistanceIsTakenInTheModelFrame)
{
    // Points on an object whose world frame is the model turned by the global
    // matrix: 3 mm apart in the model's z, which the global matrix turns into y.
    const int32_t code = 0x0B00;
    DocumentTest::AddObject(document, code);
    document.parameters.globalMatrix.RotateX(90.0f);
    SetPoints(60, Point(0, 0, 0), Point(0, 0, 3.0f), code);
    Vreo::Math::Point w0, w1;
    auto* m = document.GetToothMeasurement(60);
    ASSERT_TRUE(m->GetWorldPoint(0, w0) && m->GetWorldPoint(1, w1));
    // Guards the meaning of the test. Taken in the world frame the distance would be about 3 mm,
    // so the 0 expected below can only come from undoing the global matrix first. The absolute
    // value leaves open which way the rotation turns z.
    ASSERT_GT(std::fabs(w1.y - w0.y), 2.9f) << "the fixture turns z into y";
    auto* par = Find<M::PARIndexAnalyse>();
    EXPECT_NEAR(0.0, par->GetToothDistance(60), 1e-5);
    EXPECT_EQ(0, par->GetSegmentScore(60));
    // A turn about x leaves x lengths alone, so this distance must come through in full and shows
    // that the zero above is not a general one.
    SetPoints(60, Point(0, 0, 0), Point(2.5f, 0, 0), code);
    EXPECT_NEAR(2.5, par->GetToothDistance(60), 1e-5);
}

TEST_F(AnalysesTest, PARFreshModelScoresAllSegmentsFive)
{
    auto* par = Find<M::PARIndexAnalyse>();
    for (int8_t byte : par->record.values)
        EXPECT_EQ(-1, byte);
    // Keys 54 to 75 are 22 contacts, and unmeasured ones score 5: groups of three give 15, groups
    // of five 25, and the whole 22 * 5 = 110. Components still at -1 are unset and are left out of
    // the total, not subtracted from it.
    par->Calculate();
    EXPECT_EQ(15, par->UpperRightSum);
    EXPECT_EQ(25, par->UpperAnteriorSum);
    EXPECT_EQ(15, par->UpperLeftSum);
    EXPECT_EQ(15, par->LowerRightSum);
    EXPECT_EQ(25, par->LowerAnteriorSum);
    EXPECT_EQ(15, par->LowerLeftSum);
    for (int8_t component : {par->RightBuccalOcclusion, par->Overjet, par->Overbite, par->Centerline,
                             par->LeftBuccalOcclusion})
        EXPECT_EQ(-1, component);
    EXPECT_EQ(110, par->GetTotal());

    // Groups follow their keys: 54-56 upper right, 65-67 lower left, 73-75 lower right.
    SetPoints(54, Point(0, 0, 0), Point(0.5f, 0, 0)); // 0
    SetPoints(66, Point(0, 0, 0), Point(9.0f, 0, 0)); // 4
    SetPoints(75, Point(0, 0, 0), Point(3.0f, 0, 0)); // 2
    par->Calculate();
    EXPECT_EQ(10, par->UpperRightSum);
    EXPECT_EQ(14, par->LowerLeftSum);
    EXPECT_EQ(12, par->LowerRightSum);
    // The three measured contacts drop from 5 to 0, 4 and 2, which takes 5, 1 and 3 off the total
    // and leaves 101.
    EXPECT_EQ(110 - 5 - 1 - 3, par->GetTotal());
}

TEST_F(AnalysesTest, PARComponentsFromTheRecord)
{
    struct Case
    {
        const char* name;
        std::vector<int8_t> bytes; // 13
        int right, overjet, overbite, centreline, left, total;
    };
    // Bytes 0-2 are the right buccal parts, 3-5 overjet, 6-8 overbite, 9 the centreline and 10-12
    // the left buccal parts. One unset buccal part leaves its whole side unset. Overjet counts if
    // its flag is 0 and both scores are set: 2 + 3 = 5. For overbite a flag of 0 gives 0, a flag
    // of 1 takes the third byte, and an unset flag takes the second.
    const Case cases[] = {
        {"nothing chosen", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, -1, -1, -1, -1, -1, 110},
        {"buccal sums", {2, 1, 4, -1, -1, -1, -1, -1, -1, 2, 1, 0, 3}, 7, -1, -1, 2, 4, 123},
        {"one buccal part unset", {2, -1, 4, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0}, -1, -1, -1, -1, 0, 110},
        {"overjet from a measurement", {-1, -1, -1, 0, 2, 3, -1, -1, -1, -1, -1, -1, -1}, -1, 5, -1, -1, -1, 115},
        {"overjet flag without a measurement", {-1, -1, -1, 0, 2, -1, -1, -1, -1, -1, -1, -1, -1}, -1, -1, -1, -1,
         -1, 110},
        {"overjet flag off", {-1, -1, -1, -1, 2, 3, -1, -1, -1, -1, -1, -1, -1}, -1, -1, -1, -1, -1, 110},
        {"no open bite wins", {-1, -1, -1, -1, -1, -1, 0, 3, 4, -1, -1, -1, -1}, -1, -1, 0, -1, -1, 110},
        {"open bite from a measurement", {-1, -1, -1, -1, -1, -1, 1, 3, 4, -1, -1, -1, -1}, -1, -1, 4, -1, -1, 114},
        {"open bite without its score", {-1, -1, -1, -1, -1, -1, 1, 3, -1, -1, -1, -1, -1}, -1, -1, -1, -1, -1, 110},
        {"overbite chosen", {-1, -1, -1, -1, -1, -1, -1, 2, 4, -1, -1, -1, -1}, -1, -1, 2, -1, -1, 112},
    };
    auto* par = Find<M::PARIndexAnalyse>();
    for (const Case& c : cases) {
        // Writes the record directly, so the scoring is tested apart from the setters and their
        // history. All 13 bytes are replaced, and no contact is measured, so each total is 110
        // plus the components that are set: 110 + 7 + 2 + 4 = 123.
        for (int i = 0; i < 13; ++i)
            par->record.values[i] = c.bytes[static_cast<size_t>(i)];
        par->Calculate();
        EXPECT_EQ(c.right, par->RightBuccalOcclusion) << c.name;
        EXPECT_EQ(c.overjet, par->Overjet) << c.name;
        EXPECT_EQ(c.overbite, par->Overbite) << c.name;
        EXPECT_EQ(c.centreline, par->Centerline) << c.name;
        EXPECT_EQ(c.left, par->LeftBuccalOcclusion) << c.name;
        EXPECT_EQ(c.total, par->GetTotal()) << c.name;
    }
}

TEST_F(AnalysesTest, PARSettersAreOneStepEachAndMarkTheModelModified)
{
    DocumentTest::RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    auto* par = Find<M::PARIndexAnalyse>();
    const auto bytes = [par]() { return std::vector<int8_t>(par->record.values, par->record.values + 13); };
    // Counts the modification notices since the previous call and then empties the list, so each
    // check sees just the steps between it and the one before. An extra call would swallow the
    // notices the next check expects.
    const auto modified = [&observer]() {
        int n = 0;
        for (const std::string& call : observer.calls)
            n += call == "GeometryModified" ? 1 : 0;
        observer.calls.clear();
        return n;
    };
    const std::vector<int8_t> fresh(13, -1);

    par->SetRightBuccalOcclusion(1, 0, 2);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(1, modified());
    const std::vector<int8_t> first = bytes();
    EXPECT_EQ((std::vector<int8_t>{1, 0, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}), first);

    // The second call sets the centreline to the -1 it already has. Neither call may leave an undo
    // step or a notice; otherwise the user would have to undo steps that changed nothing.
    par->SetRightBuccalOcclusion(1, 0, 2); // the same values: nothing
    par->SetCenterline(-1);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(0, modified());

    par->SetLeftBuccalOcclusion(2, 1, 4);
    par->SetOverjet(0, 1, 3);
    par->SetOverbite(1, 2, 4);
    par->SetCenterline(2);
    EXPECT_EQ(5u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(4, modified());
    EXPECT_EQ((std::vector<int8_t>{1, 0, 2, 0, 1, 3, 1, 2, 4, 2, 2, 1, 4}), bytes());

    HistoryManager::Instance().Undo();
    // Byte 9 alone returns to -1, so undoing one step leaves the choices made before it in place.
    EXPECT_EQ((std::vector<int8_t>{1, 0, 2, 0, 1, 3, 1, 2, 4, -1, 2, 1, 4}), bytes());
    EXPECT_EQ(1, modified()) << "an undone choice is a change to save";
    // Takes back overbite, overjet and the left side, in that order, which leaves the first
    // setter's step as the one still applied.
    for (int i = 0; i < 3; ++i)
        HistoryManager::Instance().Undo();
    EXPECT_EQ(first, bytes());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(fresh, bytes());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(first, bytes());
    HistoryManager::Instance().Redo();
    // Redo runs forward from the oldest step, so the second one restores the left side, the second
    // setter that took effect, and not the centreline that was undone first.
    EXPECT_EQ((std::vector<int8_t>{1, 0, 2, -1, -1, -1, -1, -1, -1, -1, 2, 1, 4}), bytes());
    // The observer is a local object and the document outlives it, so it has to be taken off
    // before the test returns. The checks above are EXPECTs, which carry on after a failure, so
    // this line is reached either way.
    document.RemoveObserver(&observer);
}

// ---- The Tab walk of tooth-measurement picking ----

TEST_F(AnalysesTest, TabWalksTheKeysOfTheCurrentAnalysis)
{
    struct Case
    {
        int analysis;
        std::vector<int32_t> keys; // the start, then each Tab
    };
    // The walk follows the document's key order and skips keys the current analysis does not use.
    // Korkhaus shows it: after incisors 1, 0, 8, 9 come 49 and 50, then 53 and 52, and the next
    // Tab returns to the start, 1.
    const Case cases[] = {
        {0, {6, 5, 4, 3, 2, 1, 0, 8, 9}},                    // Bolton
        {9, {54, 55, 56, 57}},                               // PAR
        {7, {82, 81, 80, 79, 78, 77, 76, 84, 85}},            // teeth heights
        {3, {5, 4, 3, 2, 1, 0, 8}},                           // Lundstrom
        {6, {1, 0, 8, 9, 49, 50, 53, 52, 1}},                 // Korkhaus, round to its start
    };
    for (const Case& c : cases) {
        // Choosing an analysis also sets the current key to that analysis's start, which is
        // checked before the first Tab.
        document.SetCurrentAnalyse(c.analysis);
        EXPECT_EQ(c.keys.front(), document.parameters.toothMeasurementKind) << c.analysis;
        for (size_t i = 1; i < c.keys.size(); ++i) {
            EXPECT_TRUE(document.HandleKeyTab());
            EXPECT_EQ(c.keys[i], document.parameters.toothMeasurementKind) << c.analysis << " step " << i;
        }
    }
}

TEST_F(AnalysesTest, TabReachesTheLateKeysOfTheOrder)
{
    document.SetCurrentAnalyse(9); // PAR: 74 wraps round over 75 back to 54
    // Writing the key directly puts the walk at that place without tabbing through all the keys
    // before it.
    document.parameters.toothMeasurementKind = 74;
    document.HandleKeyTab();
    EXPECT_EQ(75, document.parameters.toothMeasurementKind);
    document.HandleKeyTab();
    EXPECT_EQ(54, document.parameters.toothMeasurementKind);

    document.SetCurrentAnalyse(7); // heights: 91, then the lower jaw from 38 down
    document.parameters.toothMeasurementKind = 91;
    for (int32_t expected : {99, 98}) {
        document.HandleKeyTab();
        EXPECT_EQ(expected, document.parameters.toothMeasurementKind);
    }
    document.parameters.toothMeasurementKind = 92;
    document.HandleKeyTab();
    EXPECT_EQ(100, document.parameters.toothMeasurementKind);
    // The order goes on after 107 with keys the teeth heights do not use, so the walk skips them
    // and comes round to 83. Picking starts at 82, which lies behind 83 in the walk.
    document.parameters.toothMeasurementKind = 107;
    document.HandleKeyTab();
    EXPECT_EQ(83, document.parameters.toothMeasurementKind);

    document.SetCurrentAnalyse(10); // Russian: 108 is not in the order
    EXPECT_EQ(108, document.parameters.toothMeasurementKind);
    // A key without a place in the order has no successor, so Tab leaves it as it is.
    document.HandleKeyTab();
    EXPECT_EQ(108, document.parameters.toothMeasurementKind);
    document.parameters.toothMeasurementKind = 118;
    document.HandleKeyTab();
    // The step follows the place in the order and not the number, so 118 leads to 109 and not to
    // 119.
    EXPECT_EQ(109, document.parameters.toothMeasurementKind);

    document.RebuildToothMeasurementOrder();
    const std::vector<int32_t>& order = document.toothMeasurementOrder;
    // An ASSERT, because the indexing below would read past the end of a shorter list. After the
    // first 75 places come 85 to 91, then eight keys from 99 down, eight from 100 up, and 54 to 74
    // as the last 21. The blocks therefore begin at places 75, 82, 90 and 98.
    ASSERT_EQ(75u + 7u + 8u + 8u + 21u, order.size());
    EXPECT_EQ(84, order[74]);
    EXPECT_EQ(85, order[75]);
    EXPECT_EQ(99, order[82]);
    EXPECT_EQ(100, order[90]);
    EXPECT_EQ(54, order[98]);
    EXPECT_EQ(74, order.back());
}

} // namespace
