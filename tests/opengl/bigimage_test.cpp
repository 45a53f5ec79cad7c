// Large pictures as texture tiles: the tiles' content, the drawn rectangle measured in
// framebuffer pixels, and texture names that are generated and freed, never chosen.
#include "opengl/bigimage.h"

#include "gltestsupport.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <vector>

using Vreo::OpenGL::BigImage;

namespace {

constexpr int kView = 200; // framebuffer side; one pixel per scene unit, origin in the middle

// Tile texel (x, y) as r, g, b, a.
std::vector<uint8_t> TileTexels(GLuint texture)
{
    std::vector<uint8_t> texels(256 * 256 * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

class BigImageTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(m_widget)); }

    // Draws the picture with Draw(0, 0, 0, 0) looking at its plane: framebuffer column
    // i shows local y in [i - 100, i - 99], row j local z in [j - 100, j - 99]. Blue
    // background, no blending, so the padding shows as transparent black.
    QImage Render(BigImage& image)
    {
        QOpenGLFramebufferObject fbo(kView, kView);
        EXPECT_TRUE(fbo.bind());
        glViewport(0, 0, kView, kView);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-kView / 2, kView / 2, -kView / 2, kView / 2, -200, 200);
        glMatrixMode(GL_MODELVIEW);
        // Undoes the drawing's quarter turn about z and looks along -x.
        const GLfloat view[16] = {-1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        glLoadMatrixf(view);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        image.Draw(0, 0, 0, 0, false);
        glFinish();
        QImage frame = fbo.toImage(); // top row first
        fbo.release();
        return frame;
    }
    static QRgb At(const QImage& frame, int column, int row) { return frame.pixel(column, kView - 1 - row); }

    QGLWidget* m_widget = nullptr;
};

} // namespace

TEST_F(BigImageTest, TilesHoldThePictureAndTransparentBlackBeyondIt)
{
    QImage picture(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgba(x % 256, y, 7, 255));
    BigImage image;
    ASSERT_TRUE(image.SetImage(&picture, 5000));
    EXPECT_EQ(image.GetColumns(), 2);
    EXPECT_EQ(image.GetRows(), 1);
    EXPECT_EQ(image.GetWidth(), 300);
    EXPECT_EQ(image.GetHeight(), 200);
    EXPECT_EQ(image.GetFirstTexture(), 5000);

    const std::vector<uint8_t> left = TileTexels(image.GetTileTexture(0, 0));
    const std::vector<uint8_t> right = TileTexels(image.GetTileTexture(0, 1));
    auto texel = [](const std::vector<uint8_t>& t, int x, int y) {
        const uint8_t* p = &t[(y * 256 + x) * 4];
        return qRgba(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(texel(left, 0, 0), qRgba(0, 0, 7, 255));
    EXPECT_EQ(texel(left, 255, 199), qRgba(255, 199, 7, 255));
    EXPECT_EQ(texel(right, 43, 10), qRgba(43, 10, 7, 255)); // picture column 299
    EXPECT_EQ(texel(right, 44, 10), qRgba(0, 0, 0, 0));
    EXPECT_EQ(texel(left, 10, 200), qRgba(0, 0, 0, 0));
    EXPECT_EQ(texel(right, 255, 255), qRgba(0, 0, 0, 0));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(BigImageTest, DrawnRectangleSpansInFramebufferPixels)
{
    struct Case
    {
        int width, height;
        int left, right, top, bottom;           // the drawn rectangle (local y and z)
        int pictureRight, pictureBottom;        // where the picture itself ends
    };
    const Case cases[] = {
        {300, 200, -37, 91, 25, -39, -37 + 75, 25 - 50}, // W = 37, H = 25
        {256, 256, -32, 32, 32, -32, 32, -32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        QImage picture(c.width, c.height, QImage::Format_RGB32); // converted first
        picture.fill(Qt::white);
        BigImage image;
        ASSERT_TRUE(image.SetImage(&picture, 0));
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
        const QImage frame = Render(image);
        const int left = c.left + 100, right = c.right + 100, top = c.top + 100, bottom = c.bottom + 100;
        const int mid = (top + bottom) / 2 - 1;
        // Columns and rows just inside and just outside the rectangle.
        EXPECT_EQ(At(frame, left - 1, mid), qRgb(0, 0, 255));
        EXPECT_NE(At(frame, left, mid), qRgb(0, 0, 255));
        EXPECT_NE(At(frame, right - 1, mid), qRgb(0, 0, 255));
        EXPECT_EQ(At(frame, right, mid), qRgb(0, 0, 255));
        EXPECT_EQ(At(frame, left + 1, top), qRgb(0, 0, 255));
        EXPECT_NE(At(frame, left + 1, top - 1), qRgb(0, 0, 255));
        EXPECT_NE(At(frame, left + 1, bottom), qRgb(0, 0, 255));
        EXPECT_EQ(At(frame, left + 1, bottom - 1), qRgb(0, 0, 255));
        // The picture is white, the padding of the edge tiles black.
        EXPECT_EQ(At(frame, left, top - 1), qRgb(255, 255, 255));
        EXPECT_EQ(At(frame, c.pictureRight + 100 - 1, c.pictureBottom + 100), qRgb(255, 255, 255));
        if (c.pictureRight < c.right) {
            EXPECT_EQ(At(frame, c.pictureRight + 100, mid), qRgba(0, 0, 0, 0));
        }
        if (c.pictureBottom > c.bottom) {
            EXPECT_EQ(At(frame, left + 1, c.pictureBottom + 100 - 1), qRgba(0, 0, 0, 0));
        }
    }
}

TEST_F(BigImageTest, TextureNamesAreGeneratedAndFreedWhenReplaced)
{
    // A texture of someone else's under the number a caller gives keeps its content.
    const GLuint foreign = 5000;
    const uint8_t red[4] = {255, 0, 0, 255};
    glBindTexture(GL_TEXTURE_2D, foreign);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, red);

    QImage big(600, 300, QImage::Format_ARGB32);
    big.fill(Qt::green);
    BigImage image;
    ASSERT_TRUE(image.SetImage(&big, 5000));
    ASSERT_EQ(image.GetColumns() * image.GetRows(), 6);
    std::vector<GLuint> first;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            first.push_back(image.GetTileTexture(r, c));
            EXPECT_NE(first.back(), foreign);
            EXPECT_TRUE(glIsTexture(first.back()));
        }
    uint8_t texel[4] = {};
    glBindTexture(GL_TEXTURE_2D, foreign);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    EXPECT_EQ(texel[0], 255);
    EXPECT_EQ(texel[1], 0);

    // A smaller picture: the old names go, the new tiles get their own.
    QImage small(100, 100, QImage::Format_ARGB32);
    small.fill(Qt::white);
    ASSERT_TRUE(image.SetImage(&small, 5000));
    EXPECT_EQ(image.GetColumns(), 1);
    EXPECT_EQ(image.GetRows(), 1);
    const GLuint now = image.GetTileTexture(0, 0);
    for (GLuint name : first) {
        if (name != now) {
            EXPECT_FALSE(glIsTexture(name)) << name;
        }
    }
    EXPECT_EQ(image.GetTileTexture(0, 1), 0u);
    // A failed call changes nothing.
    EXPECT_FALSE(image.SetImage(nullptr, 1));
    EXPECT_EQ(image.GetTileTexture(0, 0), now);
    EXPECT_TRUE(glIsTexture(now));
    glDeleteTextures(1, &foreign);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(BigImageTest, WithoutAPictureNothingIsDrawn)
{
    BigImage image;
    EXPECT_EQ(image.GetFirstTexture(), -1);
    const QImage frame = Render(image);
    for (int x = 0; x < kView; x += 20)
        for (int y = 0; y < kView; y += 20)
            ASSERT_EQ(At(frame, x, y), qRgb(0, 0, 255));
}

TEST_F(BigImageTest, DrawTilesRecordsTheCorners)
{
    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    BigImage image;
    ASSERT_TRUE(image.SetImage(&picture, 0));
    image.DrawTiles(0, 0, 0, true);
    const Vreo::Math::Point* corners = image.GetCorners();
    EXPECT_EQ(corners[0], Vreo::Math::Point(37, 0, 25));
    EXPECT_EQ(corners[1], Vreo::Math::Point(37 - 75, 0, 25));
    EXPECT_EQ(corners[2], Vreo::Math::Point(37, 0, 25 - 50));
    EXPECT_EQ(corners[3], Vreo::Math::Point(37 - 75, 0, 25 - 50));
}
