// The bracket and motion drawing as the GL calls they make: a recorder in this
// program stands in for the fixed-function entry points that the drawing uses
// (the program exports them, so the set libraries' draws come here too),
// keeps each call with its thread and the modelview matrix of every draw, and
// passes it on to the driver. Checked: the state colours, the rings of 36
// segments of radius 5, the 5 degree pieces of the angle sector, and the set
// libraries' draws under the appliance frame, on this (the GUI) thread only.
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/handledrawfixture.h"
#include "geometry/objects/geometryobject.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace Recorder {

// One recorded GL call; which fields count depends on the kind. A draw has its mode in values[0]
// and its vertex count in values[1], and it is the only kind that fills the matrix.
struct Call
{
    enum Kind { Colour, Begin, End, Vertex, Draw } kind;
    std::array<float, 4> values{};    // colour; vertex x, y, z; begin mode; draw count
    std::array<double, 16> matrix{};  // the modelview at a draw
    std::thread::id thread;
};

std::mutex& Lock()
{
    // Built on first use, so an entry point called before this file's globals are initialised
    // still finds a working mutex. Calls() does the same for the list.
    static std::mutex lock;
    return lock;
}
// Read and written under Lock(). Entry points called outside Start and Stop still reach the driver
// but leave no record, which keeps the GL calls of the set-up out of the results.
bool recording = false;
std::vector<Call>& Calls()
{
    static std::vector<Call> calls;
    return calls;
}

void Start()
{
    const std::lock_guard<std::mutex> guard(Lock());
    Calls().clear();
    recording = true;
}
std::vector<Call> Stop()
{
    const std::lock_guard<std::mutex> guard(Lock());
    recording = false;
    // The returned copy is made before the guard lets go, so a late call from another thread
    // cannot change it. The list itself stays filled until the next Start clears it.
    return Calls();
}

void Add(Call call)
{
    // The lock covers only the bookkeeping and is free again before the entry point calls the
    // driver. The mutex is not recursive, so holding it across the driver call could deadlock if
    // that call came back into a recorded function.
    const std::lock_guard<std::mutex> guard(Lock());
    if (!recording)
        return;
    // Add runs on the thread that made the GL call, so this is the caller's id; the thread check
    // of the set libraries' draws depends on it.
    call.thread = std::this_thread::get_id();
    Calls().push_back(call);
}

template <typename F>
F Real(const char* name)
{
    // RTLD_NEXT looks for the name after this program in the search order, which finds the GL
    // library's function. An ordinary lookup would find the recorder's own function, and the call
    // would recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace Recorder

// The recorded entry points.
extern "C" {
// C linkage gives the function the same symbol name as the GL library's, which is what lets it
// take that one's place. The static pointer is looked up on the first call only. The other entry
// points follow the same pattern: record, look up once, pass on.
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    Recorder::Add({Recorder::Call::Colour, {r, g, b, a}, {}, {}});
    static const auto real = Recorder::Real<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glColor4f");
    real(r, g, b, a);
}
void glBegin(GLenum mode)
{
    Recorder::Add({Recorder::Call::Begin, {static_cast<float>(mode), 0, 0, 0}, {}, {}});
    static const auto real = Recorder::Real<void (*)(GLenum)>("glBegin");
    real(mode);
}
void glEnd()
{
    Recorder::Add({Recorder::Call::End, {}, {}, {}});
    static const auto real = Recorder::Real<void (*)()>("glEnd");
    real();
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    Recorder::Add({Recorder::Call::Vertex, {x, y, z, 1}, {}, {}});
    static const auto real = Recorder::Real<void (*)(GLfloat, GLfloat, GLfloat)>("glVertex3f");
    real(x, y, z);
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    Recorder::Call call{Recorder::Call::Draw, {static_cast<float>(mode), static_cast<float>(count), 0, 0}, {}, {}};
    static const auto getDoublev = Recorder::Real<void (*)(GLenum, GLdouble*)>("glGetDoublev");
    // The matrix is read back before the real draw, on the thread and context of the caller, so it
    // is the one the draw runs under. glGetDoublev is not among the recorded functions, so the
    // query leaves no entry in the list.
    getDoublev(GL_MODELVIEW_MATRIX, call.matrix.data());
    Recorder::Add(call);
    static const auto real = Recorder::Real<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    real(mode, first, count);
}
}

namespace {

using Recorder::Call;

constexpr int kPembraCanine = 2;
constexpr int kLindor = 2;

// One glBegin..glEnd block.
struct Block
{
    GLenum mode;
    std::array<float, 4> colour; // the last colour set before it
    std::vector<Point> vertices;
};

// Replays the calls in order and groups the vertices by block. The colour carries over from block
// to block, as GL state does, and is fixed at glBegin: a colour set inside a block shows up only
// in the next one.
std::vector<Block> Blocks(const std::vector<Call>& calls)
{
    std::vector<Block> blocks;
    std::array<float, 4> colour{};
    bool open = false;
    for (const Call& c : calls) {
        if (c.kind == Call::Colour) {
            colour = c.values;
        } else if (c.kind == Call::Begin) {
            blocks.push_back({static_cast<GLenum>(c.values[0]), colour, {}});
            open = true;
        } else if (c.kind == Call::End) {
            open = false;
        } else if (c.kind == Call::Vertex && open) {
            // Vertices outside a block are dropped. The open flag also keeps back() from being
            // called while the list is still empty.
            blocks.back().vertices.emplace_back(c.values[0], c.values[1], c.values[2]);
        }
    }
    return blocks;
}

std::vector<Call> Draws(const std::vector<Call>& calls)
{
    std::vector<Call> draws;
    for (const Call& c : calls)
        if (c.kind == Call::Draw)
            draws.push_back(c);
    return draws;
}

// The first colour the drawing sets: the appliance's state colour.
std::array<float, 4> FirstColour(const std::vector<Call>& calls)
{
    for (const Call& c : calls)
        if (c.kind == Call::Colour)
            return c.values;
    // No colour that the tests expect has negative parts, so a drawing that sets no colour fails
    // the comparison.
    return {-1, -1, -1, -1};
}

// The line blocks that are rings of 36 segments around centre, with their radius.
std::vector<float> Rings(const std::vector<Block>& blocks, const Point& centre)
{
    std::vector<float> radii;
    for (const Block& b : blocks) {
        // GL_LINES takes two vertices per segment, so 36 segments need 72. Blocks of another size,
        // such as single axis lines, are passed over.
        if (b.mode != GL_LINES || b.vertices.size() != 72)
            continue;
        // The first vertex sets the radius that all others must match within 1e-4. Vertices 2k and
        // 2k + 1 form segment k, so an odd i is a segment's end, and the loop stops at the first
        // vertex that breaks the ring.
        const float r = (b.vertices[0] - centre).Length();
        bool ring = true;
        for (size_t i = 0; i < b.vertices.size() && ring; ++i) {
            ring = std::fabs((b.vertices[i] - centre).Length() - r) < 1e-4f;
            // Segment i ends where segment i + 1 starts; each spans 10 degrees.
            if (i % 2 == 1 && i + 1 < b.vertices.size())
                ring = ring && (b.vertices[i] - b.vertices[i + 1]).Length() < 1e-5f;
            if (i % 2 == 1) {
                const Point u = b.vertices[i - 1] - centre;
                const Point v = b.vertices[i] - centre;
                // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the
                // clamp. A full circle over 36 segments makes 10 degrees each.
                const double degrees = std::acos(std::max(-1.0f, std::min(1.0f, u.Dot(v) / (r * r)))) * 180.0 / 3.14159265358979323846;
                ring = ring && std::fabs(degrees - 10.0) < 0.05;
            }
        }
        if (ring)
            radii.push_back(r);
    }
    return radii;
}

bool SameColour(const std::array<float, 4>& a, const std::array<float, 4>& b)
{
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-6f)
            return false;
    return true;
}

// The sector's line pieces (alpha 0.5) around centre: their angles in degrees,
// measured from the start direction.
std::vector<double> SectorPieces(const std::vector<Block>& blocks, const Point& centre)
{
    // Each entry is the span of one piece, not the angle reached so far: a sector from 0 to 23
    // gives 5, 5, 5, 5, 3. The spans have no sign, since acos does not tell the direction of
    // turning.
    std::vector<double> pieces;
    for (const Block& b : blocks) {
        if (b.mode != GL_LINES || b.vertices.size() != 2 || std::fabs(b.colour[3] - 0.5f) > 1e-6f)
            continue;
        const Point u = b.vertices[0] - centre;
        const Point v = b.vertices[1] - centre;
        // Both ends must lie on the arc of radius 7.5. A half-transparent line that starts at the
        // centre has length 0 there and is left out.
        if (std::fabs(u.Length() - 7.5f) > 1e-3f || std::fabs(v.Length() - 7.5f) > 1e-3f)
            continue;
        pieces.push_back(std::acos(std::max(-1.0f, std::min(1.0f, u.Dot(v) / (7.5f * 7.5f)))) * 180.0 / 3.14159265358979323846);
    }
    return pieces;
}

// Compares element by element, so it relies on Matrix storing its 16 values in the order GL
// returns them. The tolerance absorbs rounding between the program's matrices and GL's.
bool SameMatrix(const std::array<double, 16>& a, const Matrix& b)
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a[i] - b.m[i]) > 1e-5)
            return false;
    return true;
}

// Adds to the handle drawing fixture the set library folders, a clean modelview matrix and a tooth
// to draw on. The folders are set once, before the first test, as the last test asks a library for
// its data.
class ApplianceDrawRecordTest : public HandleDraw::HandleDrawFixture
{
protected:
    static void SetUpTestSuite()
    {
        Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    }
    void SetUp() override
    {
        HandleDrawFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so without
        // this check the GL calls below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        glMatrixMode(GL_MODELVIEW);
        // With the identity as the starting point, a recorded matrix holds only what the drawing
        // itself multiplied in.
        glLoadIdentity();
        tooth.SetTypeCode(0x0300);
    }
    // A frame at the origin: F1 at 0, F0 along x, F3 along -y, F2 along -x.
    template <typename Record>
    static void SetFrame(Record& s)
    {
        // A template because brackets and motion appliances keep separate settings types that
        // share these field names.
        s.used = true;
        for (bool& set : s.referenceSet)
            set = true;
        const Point frame[4] = {Point(1, 0, 0), Point(0, 0, 0), Point(-1, 0, 0), Point(0, -1, 0)};
        for (int i = 0; i < 4; ++i) {
            s.framePoints[i].point = frame[i];
            // The placement points are shifted off the frame points, so a ring drawn around the
            // wrong centre has uneven distances from frame point 1 and Rings does not count it.
            s.placementPoints[i].point = frame[i] + Point(0.5f, 0.25f, 0.0f);
        }
        s.handlePoints[0] = Point(0, 0, 0);
        s.handlePoints[1] = Point(0, 0, 10);
        s.handlePoints[2] = Point(0, 10, 0);
    }

    Vreo::Geometry::GeometryObject tooth{nullptr, false};
};

TEST_F(ApplianceDrawRecordTest, StateColoursOfBracketsAndMotionAppliances)
{
    struct Case
    {
        bool accepted;
        float angulation;
        std::array<float, 4> colour;
    };
    // The limit is on the size of the angle, and 90 itself is still inside: 90 and -90 give red,
    // 91 and -120 the blue. Acceptance is decided first, so an accepted appliance stays green even
    // at 150.
    const Case cases[] = {
        {false, 0.0f, {1, 0, 0, 1}},   {false, 90.0f, {1, 0, 0, 1}},     {false, -90.0f, {1, 0, 0, 1}},
        {false, 91.0f, {0, 0.4f, 0.6f, 1}}, {false, -120.0f, {0, 0.4f, 0.6f, 1}}, {true, 150.0f, {0, 1, 0, 1}},
        {true, 0.0f, {0, 1, 0, 1}},
    };
    const Matrix identity;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "accepted " << c.accepted << ", angulation " << c.angulation);
        Bracket bracket;
        SetFrame(bracket.settings);
        bracket.settings.accepted = c.accepted;
        bracket.settings.angle = c.angulation;
        // Recording starts directly before Draw, so the first colour found is the first one Draw
        // itself sets.
        Recorder::Start();
        bracket.Draw(&tooth, identity.m, false, 0);
        EXPECT_TRUE(SameColour(c.colour, FirstColour(Recorder::Stop()))) << "bracket";

        Motion motion(nullptr, 5, 0);
        SetFrame(motion.settings);
        motion.settings.accepted = c.accepted;
        motion.settings.angle = c.angulation;
        Recorder::Start();
        motion.Draw(&tooth, identity.m, false);
        EXPECT_TRUE(SameColour(c.colour, FirstColour(Recorder::Stop()))) << "motion appliance";
    }
}

TEST_F(ApplianceDrawRecordTest, RingsHaveThirtySixSegmentsOfRadiusFiveAboutTheFrameCentre)
{
    const Matrix identity;
    Bracket bracket;
    SetFrame(bracket.settings);
    auto& s = bracket.settings;
    // Each flag adds one ring. With the other two switched off further down, the angulation ring
    // alone is left.
    s.showZAxis = true;
    s.showSagittalRing = true;
    s.showAxialRing = true;
    Recorder::Start();
    bracket.Draw(&tooth, identity.m, true, 0);
    std::vector<float> radii = Rings(Blocks(Recorder::Stop()), s.framePoints[1].point);
    ASSERT_EQ(3u, radii.size()) << "angulation, sagittal and axial ring";
    for (float r : radii)
        EXPECT_NEAR(5.0f, r, 1e-4f);

    s.showSagittalRing = s.showAxialRing = false;
    Recorder::Start();
    bracket.Draw(&tooth, identity.m, true, 0);
    EXPECT_EQ(1u, Rings(Blocks(Recorder::Stop()), s.framePoints[1].point).size()) << "the angulation ring alone";

    Motion motion(nullptr, 5, 0);
    SetFrame(motion.settings);
    // For a motion appliance this number is also the length that the arm ring takes as its radius,
    // so 24 tells that ring apart from the angulation ring of radius 5. The arm ring is drawn
    // first, hence radii[0].
    motion.settings.bracketNr = 24;
    motion.settings.showZAxis = true;
    motion.settings.showExtraHandle = true;
    Recorder::Start();
    motion.Draw(&tooth, identity.m, true);
    radii = Rings(Blocks(Recorder::Stop()), motion.settings.framePoints[1].point);
    ASSERT_EQ(2u, radii.size()) << "the arm ring and the angulation ring";
    EXPECT_NEAR(24.0f, radii[0], 1e-3f) << "the arm ring has the appliance's length";
    EXPECT_NEAR(5.0f, radii[1], 1e-4f);
}

TEST_F(ApplianceDrawRecordTest, TheAngleSectorGrowsInFiveDegreePiecesToTheCurrentAngle)
{
    const Matrix identity;
    struct Case
    {
        float start;
        float current;
        std::vector<double> pieces;
    };
    // Whole 5 degree pieces are laid from the start angle and the rest closes the gap: 23 is four
    // times 5 plus 3, 10 to 12 leaves just 2, and -20 to -12 spans 8, so 5 and 3.
    const Case cases[] = {
        {0.0f, 23.0f, {5, 5, 5, 5, 3}},
        {10.0f, 12.0f, {2}},
        {-20.0f, -12.0f, {5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.current);
        Bracket bracket;
        SetFrame(bracket.settings);
        // The sector appears only while a drag is running. For a bracket this flag says so and the
        // angles come from angulationRing, start first; a motion appliance uses dragging and
        // ringAngles in the same way.
        bracket.pendingQuick = true;
        bracket.angulationRing[0] = c.start;
        bracket.angulationRing[1] = c.current;
        Recorder::Start();
        bracket.Draw(&tooth, identity.m, true, 0);
        std::vector<double> pieces = SectorPieces(Blocks(Recorder::Stop()), bracket.settings.handlePoints[0]);
        ASSERT_EQ(c.pieces.size(), pieces.size()) << "bracket";
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_NEAR(c.pieces[i], pieces[i], 0.01) << "bracket piece " << i;

        Motion motion(nullptr, 5, 0);
        SetFrame(motion.settings);
        motion.dragging = true;
        motion.ringAngles[0] = c.start;
        motion.ringAngles[1] = c.current;
        Recorder::Start();
        motion.Draw(&tooth, identity.m, true);
        pieces = SectorPieces(Blocks(Recorder::Stop()), motion.settings.handlePoints[0]);
        ASSERT_EQ(c.pieces.size(), pieces.size()) << "motion appliance";
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_NEAR(c.pieces[i], pieces[i], 0.01) << "motion piece " << i;
    }

    // No sector without a running drag.
    Bracket still;
    SetFrame(still.settings);
    Recorder::Start();
    still.Draw(&tooth, identity.m, true, 0);
    EXPECT_TRUE(SectorPieces(Blocks(Recorder::Stop()), still.settings.handlePoints[0]).empty());
}

TEST_F(ApplianceDrawRecordTest, TheSetLibrariesDrawUnderTheApplianceFrameOnTheGuiThreadOnly)
{
    const std::thread::id gui = std::this_thread::get_id();
    // The tooth's model matrix: a shift.
    Matrix model;
    // Being different from the identity, the shift makes a draw that leaves out the tooth's model
    // matrix fail the comparison.
    model.Translate(2.0f, -3.0f, 1.0f);

    Bracket bracket;
    SetFrame(bracket.settings);
    bracket.settings.libraryId = 1;
    bracket.settings.bracketNr = kPembraCanine;
    // The count must be above 0 before the draw is checked, as the expected vertex count is
    // derived from it.
    ASSERT_GT(::GetNOBF(1, kPembraCanine, 0), 0) << "Pembra is installed";
    bracket.settings.fitted = true;
    Recorder::Start();
    bracket.Draw(&tooth, model.m, false, 0);
    std::vector<Call> draws = Draws(Recorder::Stop());
    // Lines and rings go through glBegin, so they do not count here; only glDrawArrays calls do.
    ASSERT_EQ(1u, draws.size()) << "the library's one draw of the bracket";
    Matrix expected = model;
    // The order matters: the model matrix comes first and the bracket frame is multiplied onto it,
    // as in the modelview stack.
    expected.Multiply(bracket.GetBracketFrameMatrix());
    EXPECT_TRUE(SameMatrix(draws[0].matrix, expected)) << "under the model and bracket frame matrices";
    EXPECT_EQ(gui, draws[0].thread);
    // The draw passes three vertices for each unit of the library's count.
    EXPECT_EQ(static_cast<float>(3 * ::GetNOBF(1, kPembraCanine, 0)), draws[0].values[1]);

    // Unfitted: no library draw.
    bracket.settings.fitted = false;
    Recorder::Start();
    bracket.Draw(&tooth, model.m, false, 0);
    EXPECT_TRUE(Draws(Recorder::Stop()).empty());

    Motion motion(nullptr, 5, 0);
    SetFrame(motion.settings);
    motion.settings.libraryId = kLindor;
    motion.settings.bracketNr = 26;
    motion.settings.fitted = true;
    motion.armAngle = 20.0f;
    Recorder::Start();
    motion.Draw(&tooth, model.m, false);
    draws = Draws(Recorder::Stop());
    ASSERT_EQ(2u, draws.size()) << "head and arm";
    Matrix head = model;
    head.Multiply(motion.GetHeadMatrix());
    EXPECT_TRUE(SameMatrix(draws[0].matrix, head)) << "the head under the head frame";
    // The arm starts from the head's matrix and is then turned about the z axis of that frame, so
    // it follows the head wherever the head goes. The head has to be drawn first for the indices
    // to match.
    Matrix arm = head;
    arm.RotateZ(20.0f);
    EXPECT_TRUE(SameMatrix(draws[1].matrix, arm)) << "the arm turned by its angle";
    for (const Call& d : draws)
        EXPECT_EQ(gui, d.thread);
}

} // namespace
