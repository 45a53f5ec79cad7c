// Pembra loaded as the bracket library layer loads it, asked through its exports.

#include "setlibraries/setlibraryhandles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

using SetLibraryTests::SetLibraryHandle;

using TextCall = const char* (*)(int, int, int);
using IntCall = int (*)(int, int, int);
using BoolCall = bool (*)(int, int, int);
using FloatCall = float (*)(int, int, int);
using PointCall = void (*)(int, int, int, int, float*, float*, float*);
using FaceCall = void (*)(int, int, int, int, int*, int*, int*);

// Every test shares one loaded copy of the library through the static handle, so results must not
// depend on the order in which tests run.
class BracketSetLibraryTest : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the suite. A failed open still yields an
    // object, whose IsOpen is false, so the failure surfaces in SetUp.
    static void SetUpTestSuite() { handle = new SetLibraryHandle("Pembra"); }
    static void TearDownTestSuite() { delete handle; }
    // A fatal failure here keeps the test body from running, so no export is looked up in a
    // library that did not open.
    void SetUp() override { ASSERT_TRUE(handle->IsOpen()) << dlerror(); }

    // F appears only in the return type, so the caller must spell out the signature. Nothing
    // checks it against the export: a wrong parameter list compiles and misbehaves at the call. A
    // missing export is recorded under its name and null is returned.
    template <typename F>
    static F Call(const char* name)
    {
        F f = handle->Bind<F>(name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    static SetLibraryHandle* handle;
};

SetLibraryHandle* BracketSetLibraryTest::handle = nullptr;

uint32_t Bits(float f)
{
    uint32_t b = 0;
    std::memcpy(&b, &f, 4);
    return b;
}

// The torque field is an index passed to the library, not an angle; GetTorkValue turns it into a
// value.
struct FlagCase
{
    int lib, tooth, torque;
    bool expected;
};

// Teeth are numbered from 0 in groups of eight. The last place of a group has no bracket, so 7, 15
// and 31 are refused although they lie between 0 and 31.
TEST_F(BracketSetLibraryTest, BracketTeethAndTorqueZeroOnly)
{
    auto available = Call<BoolCall>("IsBracketAvalible");
    const FlagCase cases[] = {{1, 0, 0, true},   {1, 6, 0, true},   {1, 24, 0, true},  {1, 30, 0, true},
                              {1, 7, 0, false},  {1, 31, 0, false}, {1, -1, 0, false}, {1, 0, 1, false},
                              {1, 32, 0, false}, {2, 0, 0, false},  {1, 15, 0, false}, {1, 22, 0, true}};
    for (const FlagCase& c : cases) {
        EXPECT_EQ(available(c.lib, c.tooth, c.torque), c.expected) << c.lib << ' ' << c.tooth << ' ' << c.torque;
    }
    // This export takes no torque index. Its answer agrees with the table above: tooth 14 has the
    // single index 0, tooth 15 has none.
    auto torks = Call<int (*)(int, int)>("GetNumberOfAvalibleTorks");
    EXPECT_EQ(torks(1, 14), 1);
    EXPECT_EQ(torks(1, 15), 0);
    EXPECT_EQ(torks(2, 14), 0);
    auto lingual = Call<BoolCall>("IsLingual2");
    // The loop runs one step past both ends of 0 to 31, so out-of-range teeth must answer false as
    // well.
    for (int tooth = -1; tooth < 33; ++tooth) {
        EXPECT_FALSE(lingual(1, tooth, 0));
    }
}

struct FloatCase
{
    int lib, tooth, torque;
    float expected;
};

// The fallback value shows which check comes first. Tooth 7 with torque 0 gives -3, but tooth 7
// with torque 1 gives -4, the same as the valid tooth 0 with torque 1, so the torque index decides
// before the tooth is looked at.
TEST_F(BracketSetLibraryTest, TorqueIsTestedBeforeTheTooth)
{
    auto torque = Call<FloatCall>("GetTorkValue");
    // Zero is the answer for another library and also the real torque of tooth 2, so a caller
    // cannot take 0 as a sign of rejection.
    const FloatCase torques[] = {{1, 0, 0, 12.0f},  {1, 21, 0, -30.0f}, {1, 7, 0, -3.0f},  {1, 0, 1, -4.0f},
                                 {2, 0, 0, 0.0f},   {1, 7, 1, -4.0f},   {1, 2, 0, 0.0f},   {1, 6, 0, -14.0f},
                                 {1, 14, 0, -14.0f}, {1, 29, 0, -30.0f}, {1, 18, 0, -11.0f}, {1, -5, 0, -3.0f}};
    for (const FloatCase& c : torques) {
        EXPECT_EQ(torque(c.lib, c.tooth, c.torque), c.expected) << c.lib << ' ' << c.tooth << ' ' << c.torque;
    }
    auto distance = Call<FloatCall>("GetDistansToEdge");
    // Here a bad tooth and a bad torque index share the fallback 2.0, which is also the true
    // distance of tooth 30.
    const FloatCase distances[] = {{1, 2, 0, 4.5f}, {1, 29, 0, 2.5f}, {1, 7, 0, 2.0f}, {1, 0, 3, 2.0f},
                                   {5, 0, 0, 0.0f}, {1, 1, 0, 4.0f},  {1, 20, 0, 3.5f}, {1, 30, 0, 2.0f}};
    for (const FloatCase& c : distances) {
        EXPECT_EQ(distance(c.lib, c.tooth, c.torque), c.expected) << c.lib << ' ' << c.tooth << ' ' << c.torque;
    }
    auto name = Call<TextCall>("GetNameOfTork");
    // The comparison is exact, so the spelling of the fallback texts is part of what is expected.
    // Tooth 7 with torque 2 yields the torque text, following the same order of checks as the
    // values.
    EXPECT_STREQ(name(1, 10, 0), "ROTH HK -2");
    EXPECT_STREQ(name(1, 22, 0), "-25");
    EXPECT_STREQ(name(1, 6, 0), "-10");
    EXPECT_STREQ(name(1, 7, 0), "UnknownBracket");
    EXPECT_STREQ(name(1, 7, 2), "UnknownTork");
    EXPECT_STREQ(name(3, 0, 0), "UnknowLibrary");
}

// Texts come in two forms: teeth 0 and 28 share one long text, while the sixth and seventh places
// of each group have nine-character codes of their own.
TEST_F(BracketSetLibraryTest, CatalogueTextsByForm)
{
    auto catalogue = Call<TextCall>("GetCatalogNr");
    auto info = Call<TextCall>("GetCatalogNrAdditonalInfo");
    EXPECT_STREQ(catalogue(1, 0, 0), catalogue(1, 28, 0));
    EXPECT_EQ(std::strlen(catalogue(1, 0, 0)), 28u);
    EXPECT_EQ(std::strlen(info(1, 0, 0)), 45u);
    std::set<std::string> tubes;
    // These are the teeth whose remainder by 8 is 5 or 6, two in each of the four groups.
    for (int tooth : {5, 6, 13, 14, 21, 22, 29, 30}) {
        const std::string code = catalogue(1, tooth, 0);
        // Fatal on purpose, because the checks below read positions up to 8.
        ASSERT_EQ(code.size(), 9u) << code;
        for (int i : {0, 1, 2, 4, 5, 6}) {
            EXPECT_TRUE(code[i] >= '0' && code[i] <= '9') << code;
        }
        EXPECT_EQ(code[3], '-');
        // The casts matter: isalpha is undefined for a negative char value.
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(code[7])) && std::isalpha(static_cast<unsigned char>(code[8])));
        tubes.insert(code);
        const std::string text = info(1, tooth, 0);
        // Place and quadrant follow from the number. Tooth 21 leaves remainder 5, so its text has
        // " 6"; it is not below 16, so "lower"; it lies within 8 to 23, so "left".
        EXPECT_NE(text.find(tooth % 8 == 5 ? " 6" : " 7"), std::string::npos) << text;
        EXPECT_NE(text.find(tooth < 16 ? "upper" : "lower"), std::string::npos) << text;
        EXPECT_NE(text.find(tooth < 8 || tooth >= 24 ? "right" : "left"), std::string::npos) << text;
    }
    // A set drops duplicates, so eight entries mean that no two of the eight teeth share a code.
    EXPECT_EQ(tubes.size(), 8u);
    EXPECT_STREQ(catalogue(1, 0, 1), "UnknownTork");
    EXPECT_STREQ(info(1, 23, 0), "UnknownBracket");
    EXPECT_STREQ(catalogue(0, 0, 0), "UnknowLibrary");
    auto libraryName = Call<const char* (*)(int)>("GetLibraryName");
    EXPECT_EQ(std::strlen(libraryName(1)), 14u);
    EXPECT_STREQ(libraryName(0), "Unknown");
    EXPECT_EQ(Call<int (*)()>("GetLibraryNr")(), 1);
    EXPECT_STREQ(Call<const char* (*)()>("GetLibraryVersion")(), "/2014");
}

// Sweeps past both ends of the accepted numbers, which also covers the gaps such as 6 to 12 and 49
// to 54. Wire 5 is accepted for library 1 and refused for library 2, so the library number is
// checked too.
TEST_F(BracketSetLibraryTest, WireAcceptanceTable)
{
    auto accept = Call<bool (*)(int, int)>("GetAcceptWire");
    for (int wire = -3; wire <= 70; ++wire) {
        const bool expected = (wire >= 1 && wire <= 5) || (wire >= 13 && wire <= 20) || (wire >= 27 && wire <= 38)
            || (wire >= 45 && wire <= 48) || (wire >= 55 && wire <= 66);
        EXPECT_EQ(accept(1, wire), expected) << wire;
    }
    EXPECT_FALSE(accept(2, 5));
}

struct ToothCounts
{
    int tooth, vertices, faces, points, jVertices, jFaces;
};

// The counts are listed because they cannot be derived from each other: tooth 0 has 257 vertices
// and 510 faces, which is 2 * 257 - 4, yet tooth 4 has 260 vertices and also 510 faces. Places 7,
// 15, 23 and 31 count zero throughout.
TEST_F(BracketSetLibraryTest, CountsOfEveryTooth)
{
    const ToothCounts rows[] = {
        {0, 257, 510, 6, 44, 84},       {1, 257, 510, 6, 44, 84},       {2, 346, 688, 6, 44, 84},
        {3, 257, 510, 6, 44, 84},       {4, 260, 510, 6, 44, 84},       {5, 12613, 25222, 14, 46, 88},
        {6, 14686, 29370, 14, 46, 88},  {7, 0, 0, 0, 0, 0},             {8, 257, 510, 6, 44, 84},
        {9, 257, 510, 6, 44, 84},       {10, 346, 688, 6, 44, 84},      {11, 257, 510, 6, 44, 84},
        {12, 257, 510, 6, 44, 84},      {13, 12616, 25228, 13, 46, 88}, {14, 14577, 29152, 14, 46, 88},
        {15, 0, 0, 0, 0, 0},            {16, 257, 510, 6, 44, 84},      {17, 257, 510, 6, 44, 84},
        {18, 412, 784, 5, 44, 84},      {19, 257, 510, 6, 44, 84},      {20, 257, 510, 4, 44, 84},
        {21, 11296, 22588, 14, 46, 88}, {22, 11937, 23850, 14, 46, 88}, {23, 0, 0, 0, 0, 0},
        {24, 257, 510, 6, 44, 84},      {25, 257, 510, 6, 44, 84},      {26, 412, 784, 5, 44, 84},
        {27, 257, 510, 6, 44, 84},      {28, 257, 510, 4, 44, 84},      {29, 11391, 22778, 14, 46, 88},
        {30, 11870, 23726, 14, 46, 88}, {31, 0, 0, 0, 0, 0},
    };
    auto nobp = Call<IntCall>("GetNOBP");
    auto nobf = Call<IntCall>("GetNOBF");
    auto nocp = Call<IntCall>("GetNOCP");
    auto nojp = Call<IntCall>("GetNOJP");
    auto nojf = Call<IntCall>("GetNOJF");
    for (const ToothCounts& r : rows) {
        SCOPED_TRACE(r.tooth);
        EXPECT_EQ(nobp(1, r.tooth, 0), r.vertices);
        EXPECT_EQ(nobf(1, r.tooth, 0), r.faces);
        EXPECT_EQ(nocp(1, r.tooth, 0), r.points);
        EXPECT_EQ(nojp(1, r.tooth, 0), r.jVertices);
        EXPECT_EQ(nojf(1, r.tooth, 0), r.jFaces);
        // A torque index other than 0, or another library, must give zero even for teeth that have
        // geometry.
        EXPECT_EQ(nobf(1, r.tooth, 1), 0);
        EXPECT_EQ(nobp(2, r.tooth, 0), 0);
    }
}

TEST_F(BracketSetLibraryTest, RejectedCallsLeaveOutputsBitIdentical)
{
    auto bf = Call<FaceCall>("GetBF");
    auto jf = Call<FaceCall>("GetJF");
    auto cp = Call<PointCall>("GetCP");
    auto bp = Call<PointCall>("GetBP");
    // Read as a float this is a NaN, and read as an int it is far above the face indices here, so
    // one pattern serves both kinds of output.
    const int pattern = 0x7FC0BEEF;
    // Exactly one of face and point is set in a row; the null one selects the branch in the loop.
    struct Case
    {
        const char* what;
        FaceCall face;
        PointCall point;
        int lib, tooth, torque, index;
    };
    // An index equal to the count is the first invalid one: tooth 0 has 510 faces, so 509 is the
    // last valid index and 510 must be refused.
    const Case cases[] = {
        {"faces, torque 1", bf, nullptr, 1, 5, 1, 0},     {"faces at count", bf, nullptr, 1, 0, 0, 510},
        {"faces at -1", bf, nullptr, 1, 0, 0, -1},        {"J faces, tooth 7", jf, nullptr, 1, 7, 0, 0},
        {"J faces at 84", jf, nullptr, 1, 0, 0, 84},      {"points, other library", nullptr, cp, 2, 0, 0, 0},
        {"35: point 4", nullptr, cp, 1, 20, 0, 4},        {"vertices at -1", nullptr, bp, 1, 0, 0, -1},
        {"vertices, tooth 31", nullptr, bp, 1, 31, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int out[3] = {pattern, pattern, pattern};
        if (c.face != nullptr) {
            c.face(c.lib, c.tooth, c.torque, c.index, &out[0], &out[1], &out[2]);
        } else {
            float* f = reinterpret_cast<float*>(out);
            c.point(c.lib, c.tooth, c.torque, c.index, &f[0], &f[1], &f[2]);
        }
        // Compared as ints even for points, since a NaN never compares equal to itself as a float.
        EXPECT_EQ(out[0], pattern);
        EXPECT_EQ(out[1], pattern);
        EXPECT_EQ(out[2], pattern);
    }
    // Tooth 35 answers its points 0 to 3; the last face is answered.
    float x = 0, y = 0, z = 0;
    uint32_t before = 0x7FC0BEEFu;
    std::memcpy(&x, &before, 4);
    cp(1, 20, 0, 3, &x, &y, &z);
    EXPECT_NE(Bits(x), before);
    int a = -1, b = -1, c = -1;
    // The outputs start at -1, which is no vertex index, so a result of 0 or more shows that the
    // call wrote.
    bf(1, 0, 0, 509, &a, &b, &c);
    EXPECT_GE(a, 0);
}

TEST_F(BracketSetLibraryTest, TellingRowsBitForBit)
{
    auto bp = Call<PointCall>("GetBP");
    auto bf = Call<FaceCall>("GetBF");
    auto cp = Call<PointCall>("GetCP");
    auto jf = Call<FaceCall>("GetJF");
    auto jp = Call<PointCall>("GetJP");
    auto nojp = Call<IntCall>("GetNOJP");
    // Expected coordinates stay as decimal text and go through strtof, so the comparison is with
    // the float nearest to each decimal.
    const char* vertices[3][3] = {{"0.613155", "-1.832763", "-1.107233"},
                                  {"0.830703", "1.214217", "0.468745"},
                                  {"0.513641", "1.846470", "-1.328140"}};
    const int faces[3][3] = {{0, 28, 17}, {177, 1, 19}, {2, 3, 4}};
    const char* points[6][3] = {{"1.059369", "1.724222", "0.724963"},  {"0.915749", "-0.179028", "1.435209"},
                                {"1.016141", "-1.627792", "1.051469"}, {"0.505363", "-1.655748", "-1.324360"},
                                {"0.176888", "0.104625", "-1.520052"}, {"0.624950", "1.925049", "-1.041526"}};
    for (int i = 0; i < 3; ++i) {
        float p[3];
        bp(1, 0, 0, i, &p[0], &p[1], &p[2]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Bits(p[k]), Bits(std::strtof(vertices[i][k], nullptr))) << i << ' ' << k;
        }
        int f[3];
        bf(1, 0, 0, i, &f[0], &f[1], &f[2]);
        EXPECT_EQ(f[0], faces[i][0]);
        EXPECT_EQ(f[1], faces[i][1]);
        EXPECT_EQ(f[2], faces[i][2]);
    }
    for (int i = 0; i < 6; ++i) {
        float p[3];
        cp(1, 0, 0, i, &p[0], &p[1], &p[2]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Bits(p[k]), Bits(std::strtof(points[i][k], nullptr))) << i << ' ' << k;
        }
    }
    const int jFaces[3][3] = {{0, 1, 2}, {2, 1, 4}, {2, 4, 6}};
    for (int i = 0; i < 3; ++i) {
        int f[3];
        jf(1, 16, 0, i, &f[0], &f[1], &f[2]);
        EXPECT_EQ(f[0], jFaces[i][0]);
        EXPECT_EQ(f[1], jFaces[i][1]);
        EXPECT_EQ(f[2], jFaces[i][2]);
    }
    // The stem's end of tooth 31's J mesh.
    int found = 0;
    const float x1 = std::strtof("-1.062055", nullptr);
    // No vertex order is assumed: the whole mesh is searched for the four combinations of two x
    // and two y values at the lowest z listed. Vertices are counted, not distinct corners, so a
    // corner stored twice would raise the total.
    for (int i = 0; i < nojp(1, 16, 0); ++i) {
        float p[3];
        jp(1, 16, 0, i, &p[0], &p[1], &p[2]);
        // The f suffixes are needed: 0.85 as a double differs from 0.85 as a float, and the
        // equality would fail.
        if (p[2] == std::strtof("-21.900000", nullptr) && (p[1] == 0.85f || p[1] == -0.85f)
            && (p[0] == -2.7f || p[0] == x1)) {
            ++found;
        }
    }
    EXPECT_EQ(found, 4);
}

} // namespace
