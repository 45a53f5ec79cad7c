// Tiled rendering: tile counts and order, the narrowed projections as GL
// builds them, and the CPU forms of the fixed-pipeline matrices.
#include "opengl/tilerendering.h"
#include "opengl/viewprojection.h"

#include "gltestsupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Vreo::Math::Matrix;
using Vreo::OpenGL::TileRendering;
namespace VP = Vreo::OpenGL::ViewProjection;

namespace {

// Needs a current context. GL writes the sixteen doubles column by column, so m.m holds them in
// GL's own layout.
Matrix Projection()
{
    Matrix m;
    glGetDoublev(GL_PROJECTION_MATRIX, m.m);
    return m;
}

// The tolerance grows with the expected entry: 1e-6 near zero, about 5.1e-5 for an entry of 50.
void ExpectNear(const Matrix& a, const Matrix& b, const char* what)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], 1e-6 * (1.0 + std::fabs(b.m[i]))) << what << " element " << i;
}

class TileRenderingGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(widget));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
    }
    // The tiling state is static, so a test that stops halfway through its tiles would otherwise
    // leave it active for the next one.
    void TearDown() override { TileRendering::Cancel(); }
    QGLWidget* widget = nullptr;
};

} // namespace

TEST(TileRendering, CountsAndVisitsTilesRowByRow)
{
    // Both divisions round up: 1000 / 400 gives 3 columns and 500 / 300 gives 2 rows, so 3 * 2 = 6
    // tiles.
    EXPECT_EQ(TileRendering::GetTileCount(1000, 500, 400, 300), 6);
    EXPECT_EQ(TileRendering::GetTileCount(800, 600, 400, 300), 4);
    EXPECT_EQ(TileRendering::GetTileCount(400, 300, 400, 300), 1);
    // One pixel beyond the tile width costs a whole further column.
    EXPECT_EQ(TileRendering::GetTileCount(401, 300, 400, 300), 2);
    EXPECT_FALSE(TileRendering::NextTile()) << "not active";
    ASSERT_TRUE(TileRendering::Begin(1000, 500, 400, 300));
    EXPECT_EQ(TileRendering::GetTileCount(), 6);
    std::vector<std::pair<int, int>> offsets;
    // Begin already selects the first tile, so its offset is read before the first NextTile. The
    // call that finds no further tile returns false and ends the active state.
    do {
        EXPECT_TRUE(TileRendering::IsActive());
        offsets.emplace_back(TileRendering::GetTileOffsetX(), TileRendering::GetTileOffsetY());
    } while (TileRendering::NextTile());
    EXPECT_FALSE(TileRendering::IsActive());
    const std::vector<std::pair<int, int>> expected{{0, 0}, {400, 0}, {800, 0}, {0, 300}, {400, 300}, {800, 300}};
    EXPECT_EQ(offsets, expected);
    // A new Begin restarts from the first tile whatever the state.
    TileRendering::Begin(800, 300, 400, 300);
    // Moves on to offset 400, so the 0 expected below can come only from the second Begin.
    TileRendering::NextTile();
    TileRendering::Begin(800, 300, 400, 300);
    EXPECT_EQ(TileRendering::GetTileOffsetX(), 0);
    TileRendering::Cancel();
}

TEST_F(TileRenderingGL, OneTileLeavesTheVolumeAndATileNarrowsIt)
{
    TileRendering::Begin(400, 300, 400, 300);
    TileRendering::Frustum(-1, 1, -0.5, 0.5, 1, 50);
    ExpectNear(Projection(), VP::Frustum(-1, 1, -0.5, 0.5, 1, 50), "single tile");
    TileRendering::Cancel();

    // Two tiles of 400 split the x range -1..1 at 0, which leaves 0..1 for the second.
    TileRendering::Begin(800, 300, 400, 300);
    ASSERT_TRUE(TileRendering::NextTile()); // row 0, column 1
    // Clears the projection set by the step before, so the comparison sees this tile's matrix
    // alone.
    glLoadIdentity();
    TileRendering::Ortho(-1, 1, -1, 1, 1, 50);
    ExpectNear(Projection(), VP::Ortho(0, 1, -1, 1, 1, 50), "right tile");

    // Rows count from the top of the image: the tile at offset 300 of 600 covers y from -1 to 0.
    TileRendering::Begin(400, 600, 400, 300);
    ASSERT_TRUE(TileRendering::NextTile()); // row 1: the lower half
    glLoadIdentity();
    TileRendering::Ortho(-1, 1, -1, 1, 1, 50);
    ExpectNear(Projection(), VP::Ortho(-1, 1, -1, 0, 1, 50), "lower tile");
}

TEST_F(TileRenderingGL, CpuMatricesAreThoseOfGl)
{
    struct Turn
    {
        float degrees, x, y, z;
    };
    // The last axis has a length of about 0.83. glRotatef normalizes its axis, so VP::Rotate must
    // give the same result for axes that are not unit vectors.
    for (const Turn& t : {Turn{90, -1, 0, 0}, Turn{-120, 0, 0, -1}, Turn{33, 0, 1, 0}, Turn{47, 0.2f, -0.7f, 0.4f}}) {
        glLoadIdentity();
        glTranslatef(1, 2, 3);
        glRotatef(t.degrees, t.x, t.y, t.z);
        Matrix cpu;
        cpu.Translate(1, 2, 3);
        VP::Rotate(cpu, t.degrees, t.x, t.y, t.z);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(cpu.m[i], Projection().m[i], 1e-6) << t.degrees << " element " << i;
    }
    glLoadIdentity();
    glFrustum(-0.3, 0.4, -0.2, 0.25, 1, 50);
    // Scaling after glFrustum multiplies from the right and so negates the third column, which is
    // what MirrorZ has to reproduce.
    glScalef(1, 1, -1);
    Matrix frustum = VP::Frustum(-0.3, 0.4, -0.2, 0.25, 1, 50);
    VP::MirrorZ(frustum);
    ExpectNear(Projection(), frustum, "mirrored frustum");
}
