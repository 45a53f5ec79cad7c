// The attachment library layer: its example shapes of the three types, found by
// shape id and size value, the picture call's buffer rule, fixture shapes with
// bad answers, and its exported names.

#include "platform/quillet/quillet.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace Quillet = Vreo::Platform::Quillet;

namespace {

// Checks the exported A_ calls, which take a shape id and then a size value, not a row. Image
// fetches a picture in two steps: a null buffer with cap 0 gives the length, and a second call
// fills a string of that size; a shape without a picture gives an empty string. All calls read one
// list shared by the process, which InstalledAttachmentLibraries hands out by reference. A test
// that adds a fixture there must put the examples back, since the others expect exactly three
// shapes.
std::string Image(int shape)
{
    std::string text(static_cast<size_t>(A_GetImage(shape, nullptr, 0)), '\0');
    if (!text.empty())
        A_GetImage(shape, &text[0], static_cast<int>(text.size()));
    return text;
}

TEST(QuilletLayer, ExampleShapesOfEachTypeBySizeValue)
{
    ASSERT_EQ(3, A_GetNumberOfLibrary());
    EXPECT_EQ(-1, A_GetLibraryID(3));
    EXPECT_EQ(-1, A_GetLibraryID(-1));
    std::set<int> types;
    for (int index = 0; index < A_GetNumberOfLibrary(); ++index) {
        const int shape = A_GetLibraryID(index);
        SCOPED_TRACE(shape);
        types.insert(A_GetType(shape));
        QImage picture;
        // The picture call gives base64 text, which has to be decoded before it loads as PNG.
        EXPECT_TRUE(picture.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(Image(shape))), "PNG"));
        EXPECT_FALSE(picture.isNull());
        const int n = A_GetNumberOfAttachments(shape);
        ASSERT_GT(n, 0);
        const int* sizes = A_GetSizes(shape);
        const char* const* names = A_GetNames(shape);
        ASSERT_NE(nullptr, sizes);
        ASSERT_NE(nullptr, names);
        // Compares the pointers, not the texts.
        EXPECT_EQ(names, A_GetNames(shape)); // the same array every time
        for (int row = 0; row < n; ++row) {
            const int size = sizes[row];
            // With every size above n, no size can be mistaken for a row. The zero points for a
            // row below then show that the lookup goes by value.
            EXPECT_GT(size, n); // values, never rows
            EXPECT_NE(nullptr, names[row]);
            EXPECT_EQ(0, A_GetNOBP(shape, row));
            ASSERT_EQ(8, A_GetNOBP(shape, size));
            // Eight points and twelve triangles: a box with two triangles on each of its six
            // sides.
            ASSERT_EQ(12, A_GetNOBF(shape, size));
            // Closed: every edge once each way; every vertex used.
            std::map<std::pair<int, int>, int> edges;
            std::set<int> used;
            for (int f = 0; f < 12; ++f) {
                // Starts at -1, so an index the call doesn't write fails the range check.
                int v[3] = {-1, -1, -1};
                A_GetBF(shape, size, f, &v[0], &v[1], &v[2]);
                for (int k = 0; k < 3; ++k) {
                    ASSERT_GE(v[k], 0);
                    ASSERT_LT(v[k], 8);
                    used.insert(v[k]);
                    // Counts edges with their direction: triangle 0, 1, 2 adds 0 to 1, 1 to 2 and
                    // 2 to 0. In a closed surface with consistent winding the neighbour runs along
                    // the shared edge the other way, 1 to 0.
                    ++edges[{v[k], v[(k + 1) % 3]}];
                }
            }
            EXPECT_EQ(8u, used.size());
            for (const auto& edge : edges) {
                EXPECT_EQ(1, edge.second);
                EXPECT_EQ(1, edges.count({edge.first.second, edge.first.first}));
            }
            // The width follows the size value (tenths of a millimetre).
            float minY = 1e9f, maxY = -1e9f;
            for (int i = 0; i < 8; ++i) {
                float x = 0, y = 0, z = 0;
                A_GetBP(shape, size, i, &x, &y, &z);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
            // A size of 40, for example, must give a box 4.0 wide along y.
            EXPECT_FLOAT_EQ(size / 10.0f, maxY - minY);
            // Four contact points on the resting side.
            ASSERT_EQ(4, A_GetNOCP(shape, size));
            for (int i = 0; i < 4; ++i) {
                // x starts at 1, so the zero must come from the call.
                float x = 1, y = 0, z = 0;
                A_GetCP(shape, size, i, &x, &y, &z);
                EXPECT_EQ(0.0f, x);
            }
        }
    }
    // Three shapes and three different types: each type occurs exactly once.
    EXPECT_EQ((std::set<int>{0, 1, 2}), types);
}

TEST(QuilletLayer, ThePictureCallCopiesAtMostCapAndGivesTheWholeLength)
{
    const int shape = A_GetLibraryID(0);
    const std::string whole = Image(shape);
    // Longer than the cap and the buffer used below, so the copy really is cut.
    ASSERT_GT(whole.size(), 10u);
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(static_cast<int>(whole.size()), A_GetImage(shape, buffer, 5));
    EXPECT_EQ(whole.substr(0, 5), std::string(buffer, 5));
    // The byte after the cap is untouched, so no closing zero is written either.
    EXPECT_EQ('#', buffer[5]);
    EXPECT_EQ(static_cast<int>(whole.size()), A_GetImage(shape, buffer, 0));
    EXPECT_EQ(static_cast<int>(whole.size()), A_GetImage(shape, buffer, -4));
    // The first byte is still the one from the call with cap 5; caps of 0 and -4 copy nothing.
    EXPECT_EQ(whole[0], buffer[0]);
    EXPECT_EQ(0, A_GetImage(999, buffer, 8));
}

TEST(QuilletLayer, FixtureShapesAndUnknownAnswers)
{
    // A copy of the list, kept for putting it back at the end.
    const std::vector<Quillet::AttachmentLibrary> examples = Quillet::InstalledAttachmentLibraries();
    Quillet::AttachmentLibrary fixture;
    fixture.number = 7;
    fixture.type = 5;  // a type the callers ignore
    // Three sizes but two names and two attachments give two rows: 40 is the empty mesh and 50 the
    // other. The second 40 is never reached.
    fixture.sizes = {40, 50, 40};
    fixture.names = {"a", "b"}; // one name short: two sizes count
    Quillet::AttachmentMesh empty;
    Quillet::AttachmentMesh liar;
    liar.points = {1, 2, 3};
    liar.faces = {0, 0, 0};
    // The mesh holds one point and one face but reports 5 and -2. The counts are passed on as
    // reported, so a caller looping over them asks for points that aren't there.
    liar.reportedPointCount = 5;
    liar.reportedFaceCount = -2;
    fixture.attachments = {empty, liar};
    Quillet::InstalledAttachmentLibraries().push_back(fixture);

    EXPECT_EQ(4, A_GetNumberOfLibrary());
    EXPECT_EQ(7, A_GetLibraryID(3));
    EXPECT_EQ(5, A_GetType(7));
    EXPECT_EQ(2, A_GetNumberOfAttachments(7));
    EXPECT_EQ(0, A_GetImage(7, nullptr, 0));
    EXPECT_EQ(0, A_GetNOBP(7, 40));
    EXPECT_EQ(5, A_GetNOBP(7, 50));
    EXPECT_EQ(-2, A_GetNOBF(7, 50));
    float x = 9, y = 9, z = 9;
    A_GetBP(7, 50, 0, &x, &y, &z);
    EXPECT_EQ(1.0f, x);
    EXPECT_EQ(3.0f, z);
    // Past the points the library holds, and for a negative index: zeros.
    for (int i : {1, 4, -1}) {
        x = y = z = 9;
        A_GetBP(7, 50, i, &x, &y, &z);
        EXPECT_EQ(0.0f, x + y + z) << i;
    }
    int a = 9, b = 9, c = 9;
    A_GetBF(7, 50, 3, &a, &b, &c);
    EXPECT_EQ(0, a + b + c);
    A_GetBP(7, 50, 0, nullptr, nullptr, nullptr); // null out-parameters are skipped
    // Unknown shapes and sizes.
    EXPECT_EQ(-1, A_GetType(8));
    EXPECT_EQ(0, A_GetNumberOfAttachments(8));
    EXPECT_EQ(nullptr, A_GetSizes(8));
    EXPECT_EQ(nullptr, A_GetNames(8));
    EXPECT_EQ(0, A_GetNOBP(7, 60));
    EXPECT_EQ(0, A_GetNOCP(8, 40));
    x = 9;
    A_GetCP(8, 40, 0, &x, &y, &z);
    EXPECT_EQ(0.0f, x);
    // The checks above are all EXPECT, which don't end the test, so this line is reached even
    // after a failure.
    Quillet::InstalledAttachmentLibraries() = examples;
    EXPECT_EQ(3, A_GetNumberOfLibrary());
}

TEST(QuilletLayer, ExportsTheThirteenCallsAndNoOtherCName)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral(MIROVA_QUILLET_LIBRARY)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    std::set<std::string> names;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        // nm prints address, kind and name. T marks exported functions, and names starting with _Z
        // are mangled C++ names, which are left out.
        if (parts.size() == 3 && parts[1] == QStringLiteral("T") && !parts[2].startsWith(QStringLiteral("_Z")))
            names.insert(parts[2].toStdString());
    }
    // Comparing whole sets finds both a lost call and an added one.
    EXPECT_EQ((std::set<std::string>{"A_GetBF", "A_GetBP", "A_GetCP", "A_GetImage", "A_GetLibraryID", "A_GetNOBF",
                                     "A_GetNOBP", "A_GetNOCP", "A_GetNames", "A_GetNumberOfAttachments",
                                     "A_GetNumberOfLibrary", "A_GetSizes", "A_GetType"}),
              names);
}

} // namespace
