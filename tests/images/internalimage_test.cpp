// Pictures kept in a study: loading by content from every listed file kind,
// the size limits, thumbnails, adjusted copies, the pixel operations with
// their undo, names with undo, the observers and each failure's log line.
#include "images/internalimage.h"

#include "applicationsettings/settings.h"
#include "history/historymanager.h"
#include "images/imageadjustments.h"
#include "images/internalimageobserver.h"
#include "support/logcapture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vreo::ApplicationSettings::Settings;
using Vreo::History::HistoryManager;
using Vreo::Images::InternalImage;

namespace {

// Each notification as its slot number, in order.
class Recorder : public Vreo::Images::InternalImageObserver
{
public:
    void Repaint() override { calls.push_back(0); }
    void ComponentsChanged() override { calls.push_back(1); }
    void ObjectsRepaint() override { calls.push_back(2); }
    void PicturesChanged() override { calls.push_back(3); }
    void Modified() override { calls.push_back(4); }
    // One shared list keeps the order across different notifications, so {4, 1, 3} reads as
    // Modified, then ComponentsChanged, then PicturesChanged.
    std::vector<int> calls;
};

// Settings and HistoryManager are process-wide, so every test starts from the same pinned limits
// and an empty history, and the previous settings are put back afterwards. Tests may therefore
// change a setting without restoring it themselves.
class InternalImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings* s = Settings::GetInstance();
        // Has to run before the assignments below, or TearDown would restore the test's own
        // values. The braces fill Saved by position, so their order must follow its fields.
        saved = {s->MaxPicturesWidth, s->MaxPicturesHeight, s->DoNotCropPictures, s->DoNotApplyForRTG};
        s->MaxPicturesWidth = 1920;
        s->MaxPicturesHeight = 1920;
        s->DoNotCropPictures = false;
        s->DoNotApplyForRTG = true;
        // Tests compare GetUndoCount with absolute numbers, so steps left by earlier tests must
        // not be counted.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        Settings* s = Settings::GetInstance();
        s->MaxPicturesWidth = saved.width;
        s->MaxPicturesHeight = saved.height;
        s->DoNotCropPictures = saved.crop;
        s->DoNotApplyForRTG = saved.rtg;
        HistoryManager::Instance().Clear();
    }

    // A picture with a gradient and a mark in one corner, so every
    // orientation differs.
    static QImage Pattern(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 90));
        QPainter p(&picture);
        // The mark covers a quarter of each side: 15 x 10 pixels of a 60 x 40 picture. The mirror
        // test relies on this when it samples the pixels at x = 2 and x = 57.
        p.fillRect(0, 0, width / 4, height / 4, Qt::white);
        return picture;
    }

    // Writes a fixture with ImageMagick, its format named by its extension.
    QString Convert(const QString& name, const QString& size = QStringLiteral("40x30"))
    {
        const QString path = dir.filePath(name);
        const QString extension = name.section(QLatin1Char('.'), -1).toLower();
        // JPEG is the fallback for jpg, jpeg, jpe and jfif. The format is later put in front of
        // the path, so ImageMagick does not have to derive it from the extension.
        QString format = QStringLiteral("JPEG");
        if (extension == QLatin1String("png"))
            format = QStringLiteral("PNG");
        else if (extension == QLatin1String("bmp"))
            format = QStringLiteral("BMP");
        else if (extension.startsWith(QLatin1String("tif")))
            format = QStringLiteral("TIFF");
        QProcess convert;
        convert.start(QStringLiteral("convert"), {QStringLiteral("-size"), size, QStringLiteral("gradient:red-blue"),
                                                  format + QLatin1Char(':') + path});
        convert.waitForFinished(60000);
        // EXPECT rather than ASSERT, because the fatal gtest macros return without a value and
        // cannot be used in a function that returns a QString.
        EXPECT_EQ(0, convert.exitCode()) << convert.readAllStandardError().constData();
        return path;
    }

    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    static QByteArray Bytes(const InternalImage& picture)
    {
        // This QByteArray constructor copies the data, so the result is a snapshot. Tests can hold
        // it across an edit or an undo and compare it with the bytes stored later.
        return QByteArray(reinterpret_cast<const char*>(picture.state.bytes.data()),
                          static_cast<int>(picture.state.bytes.size()));
    }

    static QByteArray FormatOf(const InternalImage& picture)
    {
        QByteArray bytes = Bytes(picture);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // The reader sees only a buffer without a file name, so the answer comes from the content
        // alone. That makes it usable for files whose extension is wrong.
        return QImageReader::imageFormat(&buffer);
    }

    struct Saved
    {
        uint32_t width, height;
        bool crop, rtg;
    } saved{};
    // A new fixture is built for each test, so each gets its own directory, which is removed with
    // its files when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(InternalImageTest, EveryListedKindLoadsByItsContent)
{
    struct Kind
    {
        const char* extension;
        QByteArray format; // as the reader names it
    };
    // Four extensions share the reader name jpeg and two share tiff, so the expected format cannot
    // simply be taken from the extension.
    const Kind kinds[] = {{"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"jpe", "jpeg"}, {"jfif", "jpeg"},
                          {"png", "png"},  {"bmp", "bmp"},   {"tif", "tiff"}, {"tiff", "tiff"}};
    for (const Kind& kind : kinds) {
        const QString path = Convert(QStringLiteral("fixture.%1").arg(kind.extension));
        InternalImage picture(-1);
        ASSERT_TRUE(picture.LoadFromFile(path, L"name", L"description")) << kind.extension;
        EXPECT_EQ(FileBytes(path), Bytes(picture)) << kind.extension; // within the limits: kept as read
        EXPECT_EQ(kind.format, FormatOf(picture)) << kind.extension;
        const QImage* decoded = picture.GetImage();
        ASSERT_NE(nullptr, decoded) << kind.extension;
        EXPECT_EQ(QSize(40, 30), decoded->size()) << kind.extension;
        EXPECT_EQ(L"name", picture.GetName());
    }
    // The name says JPEG, the content is PNG.
    const QString png = Convert(QStringLiteral("real.png"));
    const QString misnamed = dir.filePath(QStringLiteral("misnamed.jpg"));
    ASSERT_TRUE(QFile::copy(png, misnamed));
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(misnamed, L"", L""));
    ASSERT_NE(nullptr, picture.GetImage());
    EXPECT_EQ("png", FormatOf(picture));
}

TEST_F(InternalImageTest, APngWithinTheLimitKeepsItsBytesThroughSaveToFile)
{
    // The width is exactly the limit of 1920, the largest that must not trigger scaling. A
    // re-encode at this size would change the bytes.
    const QString png = Convert(QStringLiteral("keep.png"), QStringLiteral("1920x10"));
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(png, L"", L""));
    // The jpg extension is deliberate: SaveToFile must write the stored PNG bytes as they are and
    // not convert them to match the name. cmp exits with 0 only if both files are identical.
    const QString written = dir.filePath(QStringLiteral("written.jpg"));
    ASSERT_TRUE(picture.SaveToFile(written));
    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {png, written});
    cmp.waitForFinished();
    EXPECT_EQ(0, cmp.exitCode()) << cmp.readAllStandardOutput().constData();
}

TEST_F(InternalImageTest, AFileBeyondTheLimitIsScaledToJpeg)
{
    const QString png = Convert(QStringLiteral("big.png"), QStringLiteral("4000x3000"));
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(png, L"", L""));
    // Scaling forces a new encoding, and that is JPEG even for a PNG source. The width shrinks
    // from 4000 to 1920 and the height in proportion: 3000 * 1920 / 4000 = 1440.
    EXPECT_EQ("jpeg", FormatOf(picture));
    ASSERT_NE(nullptr, picture.GetImage());
    EXPECT_EQ(QSize(1920, 1440), picture.GetImage()->size());
    // With this setting the same oversized file must be stored untouched, still as a PNG.
    Settings::GetInstance()->DoNotCropPictures = true;
    InternalImage kept(-1);
    ASSERT_TRUE(kept.LoadFromFile(png, L"", L""));
    EXPECT_EQ(FileBytes(png), Bytes(kept));
}

TEST(InternalImageScaledSize, InTwoSteps)
{
    struct Row
    {
        int w, h, maxW, maxH;
        QSize expected;
    };
    // The side that exceeds its limit more sets the scale, and the other side is cut down to an
    // integer: 1921 x 1920 gives 1920 * 1920 / 1921 = 1919.0005, hence 1919. In the last row the
    // tighter width limit of 1000 decides, although the height limit would allow 2000.
    const Row rows[] = {
        {4000, 3000, 1920, 1920, {1920, 1440}}, {3000, 1000, 1920, 1920, {1920, 640}},
        {1000, 3000, 1920, 1920, {640, 1920}},  {5184, 3456, 1920, 1920, {1920, 1280}},
        {1920, 1920, 1920, 1920, {1920, 1920}}, {1921, 1920, 1920, 1920, {1920, 1919}},
        {1920, 1921, 1920, 1920, {1919, 1920}}, {3000, 3000, 1000, 2000, {1000, 1000}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, InternalImage::ScaledSize(r.w, r.h, r.maxW, r.maxH)) << r.w << "x" << r.h;
}

TEST_F(InternalImageTest, SizeLimitsOfLoadFromImage)
{
    struct Row
    {
        const char* name;
        QSize size;
        bool allowScaling;
        bool xRay;
        bool doNotCrop;
        bool doNotApplyForRtg;
        QSize stored;
    };
    // A photo over the limit is kept if scaling is not allowed or doNotCrop is set. For an X-ray
    // doNotCrop alone is not enough: with doNotApplyForRtg off it is scaled all the same, which is
    // what tells the sixth and seventh rows apart.
    const Row rows[] = {
        {"ExactlyTheLimit", {1920, 1920}, true, false, false, true, {1920, 1920}},
        {"OnePixelWider", {1921, 1920}, true, false, false, true, {1920, 1919}},
        {"OnePixelHigher", {1920, 1921}, true, false, false, true, {1919, 1920}},
        {"ScalingNotAllowed", {4000, 3000}, false, false, false, true, {4000, 3000}},
        {"PhotoKeptByTheSetting", {4000, 3000}, true, false, true, true, {4000, 3000}},
        {"XRayKeptByBothSettings", {4000, 3000}, true, true, true, true, {4000, 3000}},
        {"XRayScaledDespiteNotCropping", {4000, 3000}, true, true, true, false, {1920, 1440}},
        {"PhotoScaled", {4000, 3000}, true, false, false, true, {1920, 1440}},
    };
    for (const Row& r : rows) {
        Settings::GetInstance()->DoNotCropPictures = r.doNotCrop;
        Settings::GetInstance()->DoNotApplyForRTG = r.doNotApplyForRtg;
        InternalImage picture(-1);
        // Set beforehand so that the check below proves LoadFromImage resets the flag. It ends up
        // false even in the rows that pass xRay as true; that argument only takes part in the
        // choice of the limit.
        picture.xRay = true;
        ASSERT_TRUE(picture.LoadFromImage(std::make_unique<QImage>(Pattern(r.size.width(), r.size.height())), L"n",
                                          L"d", r.allowScaling, r.xRay))
            << r.name;
        EXPECT_FALSE(picture.xRay) << r.name;
        // A picture handed over as a QImage has no original bytes to keep, so it is encoded as
        // JPEG even when its size stays unchanged.
        EXPECT_EQ("jpeg", FormatOf(picture)) << r.name;
        ASSERT_NE(nullptr, picture.GetImage()) << r.name;
        EXPECT_EQ(r.stored, picture.GetImage()->size()) << r.name;
    }
}

TEST_F(InternalImageTest, StoredJpegsDecodeWithDjpeg)
{
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromImage(std::make_unique<QImage>(Pattern(64, 48)), L"", L"", true, false));
    // Mirroring first means the file holds the output of the edit path rather than that of the
    // initial load.
    ASSERT_TRUE(picture.MirrorVertically(false));
    const QString path = dir.filePath(QStringLiteral("stored.jpg"));
    ASSERT_TRUE(picture.SaveToFile(path));
    QProcess djpeg;
    // djpeg is a separate decoder, so the stored stream is checked by something other than the Qt
    // code that reads it in the other tests. Qt then only has to read the plain PNM result.
    djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), QStringLiteral("-outfile"),
                                          dir.filePath(QStringLiteral("stored.pnm")), path});
    djpeg.waitForFinished();
    EXPECT_EQ(0, djpeg.exitCode()) << djpeg.readAllStandardError().constData();
    const QImage decoded(dir.filePath(QStringLiteral("stored.pnm")));
    EXPECT_EQ(QSize(64, 48), decoded.size());
}

TEST_F(InternalImageTest, ThumbnailsAreDecodedAtTheirSize)
{
    struct Row
    {
        QSize size;
        QSize thumbnail;
    };
    // The height is brought to 150 and the width follows: 300 * 150 / 200 = 225 and 1000 * 150 /
    // 3000 = 50. Small pictures are enlarged, so 40 x 30 becomes 200 x 150.
    const Row rows[] = {{{300, 200}, {225, 150}}, {{1000, 3000}, {50, 150}}, {{150, 150}, {150, 150}},
                        {{40, 30}, {200, 150}}};
    for (const Row& r : rows) {
        // Without this the 1000 x 3000 picture would be stored as 640 x 1920, and the thumbnail
        // would not be made from the size in the row.
        Settings::GetInstance()->DoNotCropPictures = true;
        InternalImage picture(-1);
        ASSERT_TRUE(picture.LoadFromImage(std::make_unique<QImage>(Pattern(r.size.width(), r.size.height())), L"",
                                          L"", true, false));
        const QImage* thumbnail = picture.GetSmallImageVersion();
        ASSERT_NE(nullptr, thumbnail);
        EXPECT_EQ(r.thumbnail, thumbnail->size()) << r.size.width() << "x" << r.size.height();
        // The member image caches the full-size decode. It must still be empty here, so this check
        // has to come before any call to GetImage.
        EXPECT_FALSE(picture.image) << "no full-size picture is decoded";
        EXPECT_EQ(thumbnail, picture.GetSmallImageVersion()) << "kept";
    }
}

TEST_F(InternalImageTest, AdjustedCopiesLeaveThePicture)
{
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromImage(std::make_unique<QImage>(Pattern(32, 32)), L"", L"", true, false));
    const QByteArray before = Bytes(picture);
    // Copied by value, because GetImage returns a pointer to the picture's own cached image;
    // comparing through that pointer later would compare the image with itself.
    const QImage decoded = *picture.GetImage();
    const std::unique_ptr<QImage> adjusted = picture.GetAdjustedImage(10, 150, 120);
    ASSERT_NE(nullptr, adjusted);
    using namespace Vreo::Images;
    EXPECT_EQ(AdjustGamma(AdjustContrast(AdjustBrightness(decoded, 10), 150), 120), *adjusted);
    EXPECT_EQ(decoded, *picture.GetImage());
    EXPECT_EQ(before, Bytes(picture));
    // Nothing was loaded, so there is nothing to decode. The values are neutral, yet the result is
    // null rather than an empty picture.
    InternalImage broken(-1);
    EXPECT_EQ(nullptr, broken.GetAdjustedImage(0, 100, 100));
}

TEST_F(InternalImageTest, PixelOperationsUndoToTheExactBytes)
{
    struct Operation
    {
        const char* name;
        std::function<bool(InternalImage&)> run;
        // The same operation on a plain QImage. Only its size is compared, since the JPEG encoding
        // in between alters pixel values.
        std::function<QImage(const QImage&)> expected;
    };
    // Mirroring comes before the turn, and swapping them would change the result for most angles.
    // Positive degrees turn clockwise in Qt's downward y axis, so RotateRight uses 90 and a 60 x
    // 40 picture becomes 40 x 60.
    const auto turn = [](const QImage& p, double degrees, bool h, bool v) {
        QTransform t;
        t.rotate(degrees);
        return p.mirrored(h, v).transformed(t, Qt::SmoothTransformation);
    };
    const Operation operations[] = {
        {"MirrorHorizontally", [](InternalImage& p) { return p.MirrorHorizontally(true); },
         [](const QImage& p) { return p.mirrored(true, false); }},
        {"MirrorVertically", [](InternalImage& p) { return p.MirrorVertically(true); },
         [](const QImage& p) { return p.mirrored(false, true); }},
        {"RotateRight", [](InternalImage& p) { return p.RotateRight(); },
         [&](const QImage& p) { return turn(p, 90, false, false); }},
        {"RotateLeft", [](InternalImage& p) { return p.RotateLeft(); },
         [&](const QImage& p) { return turn(p, -90, false, false); }},
        {"TransformBySevenDegreesMirrored", [](InternalImage& p) { return p.Transform(7.0f, true, true, false); },
         [&](const QImage& p) { return turn(p, 7, true, false); }},
        {"Adjust", [](InternalImage& p) { return p.Adjust(-10, 80, 130, true); },
         [](const QImage& p) { return Vreo::Images::AdjustAll(p, -10, 80, 130); }},
    };
    for (const Operation& op : operations) {
        HistoryManager::Instance().Clear();
        InternalImage picture(-1);
        ASSERT_TRUE(picture.LoadFromImage(std::make_unique<QImage>(Pattern(60, 40)), L"n", L"d", true, false));
        picture.SetCalibrated(true);
        picture.SetNumber(7);
        // Attached only after loading and the setters, so the recorded calls belong to the
        // operation alone.
        Recorder observer;
        picture.AddObserver(&observer);
        const QByteArray original = Bytes(picture);
        const QImage decoded = *picture.GetImage();
        // Together with the GetImage call above this fills both caches. Without them a cache that
        // wrongly survived the edit could not be noticed below.
        ASSERT_NE(nullptr, picture.GetSmallImageVersion());
        ASSERT_TRUE(op.run(picture)) << op.name;
        // One edit with undo notifies Modified once, followed by two rounds of ComponentsChanged
        // and PicturesChanged. A change of name sends only the first three of these.
        EXPECT_EQ((std::vector<int>{4, 1, 3, 1, 3}), observer.calls) << op.name;
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << op.name;
        const QByteArray edited = Bytes(picture);
        EXPECT_NE(original, edited) << op.name;
        EXPECT_EQ("jpeg", FormatOf(picture)) << op.name;
        // The caches were dropped: both come from the new bytes.
        QImage fromBytes;
        ASSERT_TRUE(fromBytes.loadFromData(edited));
        ASSERT_NE(nullptr, picture.GetImage());
        EXPECT_EQ(fromBytes, *picture.GetImage()) << op.name;
        EXPECT_EQ(op.expected(decoded).size(), picture.GetImage()->size()) << op.name;
        ASSERT_NE(nullptr, picture.GetSmallImageVersion());
        EXPECT_EQ(150, picture.GetSmallImageVersion()->height());
        EXPECT_TRUE(picture.IsCalibrated()) << op.name;
        EXPECT_EQ(7, picture.GetNumber()) << op.name;

        HistoryManager::Instance().Undo();
        // Undo has to bring back the saved bytes themselves. Encoding the old picture again, or
        // applying the inverse operation, would lose quality and give different bytes.
        EXPECT_EQ(original, Bytes(picture)) << op.name;
        ASSERT_NE(nullptr, picture.GetImage());
        EXPECT_EQ(decoded, *picture.GetImage()) << op.name;
        HistoryManager::Instance().Redo();
        EXPECT_EQ(edited, Bytes(picture)) << op.name;
    }
}

// Transform stores the JPEG of the decoded picture mirrored and turned with
// smooth filtering, byte for byte, for odd sizes and each decoded format.
TEST_F(InternalImageTest, TransformStoresTheEncodedTurnOfTheDecodedPicture)
{
    // Uses QImageWriter with its default settings. The byte comparison below holds only as long as
    // Transform encodes with the same ones, so a changed quality there has to be matched here.
    const auto encoded = [](const QImage& picture, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(QImageWriter(&buffer, format).write(picture));
        return bytes;
    };
    QImage alpha(29, 41, QImage::Format_ARGB32);
    for (int y = 0; y < alpha.height(); ++y)
        for (int x = 0; x < alpha.width(); ++x)
            alpha.setPixel(x, y, qRgba(x * 8, 200 - y * 4, 40, 60 + y * 4));
    struct Picture
    {
        const char* name;
        QByteArray bytes;
        // Asserted before each turn, so a row cannot quietly stop covering the pixel format it was
        // chosen for.
        QImage::Format decoded;
    };
    const Picture pictures[] = {
        {"jpeg 37x23", encoded(Pattern(37, 23), "jpeg"), QImage::Format_RGB32},
        {"grey jpeg 50x31", encoded(Pattern(50, 31).convertToFormat(QImage::Format_Grayscale8), "jpeg"),
         QImage::Format_Grayscale8},
        {"png with alpha 29x41", encoded(alpha, "png"), QImage::Format_ARGB32},
        {"png of a palette 33x17", encoded(Pattern(33, 17).convertToFormat(QImage::Format_Indexed8), "png"),
         QImage::Format_Indexed8},
    };
    struct Turn
    {
        float degrees;
        bool horizontally;
        bool vertically;
    };
    // The fractions 13.5 and 271.25 are exact in binary, so widening them from float to double
    // adds no error. Mirroring both ways equals a half turn, so the row with 180 degrees ends in
    // the original orientation.
    const Turn turns[] = {{7.0f, false, false},   {-7.0f, true, false}, {13.5f, false, true},
                          {90.0f, false, false},  {180.0f, true, true}, {271.25f, false, false}};
    for (const Picture& p : pictures) {
        for (const Turn& t : turns) {
            SCOPED_TRACE(testing::Message() << p.name << " by " << t.degrees << " " << t.horizontally << t.vertically);
            HistoryManager::Instance().Clear();
            InternalImage picture(-1);
            // AllocateBuffer has to give state.bytes its full size first, because the copy below
            // writes into existing elements. Filling the buffer directly skips the load functions,
            // so no size limit or new encoding touches the prepared bytes.
            ASSERT_TRUE(picture.AllocateBuffer(static_cast<uint64_t>(p.bytes.size()), L"n", L""));
            std::copy(p.bytes.begin(), p.bytes.end(), picture.state.bytes.begin());
            ASSERT_NE(nullptr, picture.GetImage());
            ASSERT_EQ(p.decoded, picture.GetImage()->format());
            QTransform turn;
            turn.rotate(static_cast<double>(t.degrees));
            // Worked out before Transform runs, since that call replaces the image GetImage points
            // to.
            const QImage expected = picture.GetImage()
                                        ->mirrored(t.horizontally, t.vertically)
                                        .transformed(turn, Qt::SmoothTransformation);
            ASSERT_TRUE(picture.Transform(t.degrees, true, t.horizontally, t.vertically));
            EXPECT_EQ(encoded(expected, "jpeg"), Bytes(picture));
            HistoryManager::Instance().Undo();
            // For the PNG rows this also shows that undo returns to the original format after the
            // edit stored a JPEG.
            EXPECT_EQ(p.bytes, Bytes(picture));
        }
    }
}

TEST_F(InternalImageTest, TheEncodedPictureIsTheEditedOne)
{
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromImage(std::make_unique<QImage>(Pattern(60, 40)), L"", L"", true, false));
    const QImage before = *picture.GetImage();
    // The argument false asks for no undo step: the picture changes, but the history stays empty.
    ASSERT_TRUE(picture.MirrorHorizontally(false));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    // The white corner moved from the left to the right.
    EXPECT_GT(qGreen(before.pixel(2, 2)), 230);
    // Outside the mark, green depends on the row alone: 2 * 255 / 40 = 12 at y = 2. The bounds 40
    // and 230 leave room for JPEG losses around 12 and 255.
    EXPECT_LT(qGreen(before.pixel(57, 2)), 40);
    const QImage* after = picture.GetImage();
    ASSERT_NE(nullptr, after);
    EXPECT_LT(qGreen(after->pixel(2, 2)), 40);
    EXPECT_GT(qGreen(after->pixel(57, 2)), 230);
}

TEST_F(InternalImageTest, AFailedEncodeLeavesNoEditOnShow)
{
    // JPEG holds at most 65535 pixels a side: a mirrored copy cannot be stored.
    Settings::GetInstance()->DoNotCropPictures = true;
    // PNG can hold 70000 pixels a side, so the file loads and decodes, and only the encoding after
    // the edit fails. The setting above keeps loading from scaling it down to a width JPEG could
    // store.
    QImage wide(70000, 2, QImage::Format_RGB32);
    wide.fill(Qt::black);
    // A single white pixel at the left end marks the orientation: a mirrored picture would have
    // black at (0, 0).
    wide.setPixel(0, 0, qRgb(255, 255, 255));
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(wide.save(path));
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromFile(path, L"", L""));
    const QByteArray stored = Bytes(picture);
    TestSupport::LogCapture log;
    EXPECT_FALSE(picture.MirrorHorizontally(true));
    EXPECT_EQ(QStringLiteral("InternalImage::ReplaceImage save to buffer error"), log.Last());
    EXPECT_EQ(stored, Bytes(picture));
    // The undo step may only be recorded once the encoding has succeeded, or the user could undo
    // an edit that never took place.
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    ASSERT_NE(nullptr, picture.GetImage());
    EXPECT_EQ(qRgb(255, 255, 255), picture.GetImage()->pixel(0, 0)) << "the cached edit was dropped";
}

TEST_F(InternalImageTest, EachFailureLogsItsText)
{
    TestSupport::LogCapture log;
    InternalImage picture(-1);
    EXPECT_FALSE(picture.LoadFromFile(dir.filePath(QStringLiteral("none.png")), L"", L""));
    EXPECT_EQ(QStringLiteral("InternalImage::LoadFromFile File open error"), log.Last());

    const QString corrupt = dir.filePath(QStringLiteral("corrupt.jpg"));
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first two bytes are the JPEG start marker, so the file opens and looks like a JPEG at
    // first, but decoding fails. This reaches the load error rather than the open error.
    file.write("\xff\xd8 not really a picture");
    file.close();
    EXPECT_FALSE(picture.LoadFromFile(corrupt, L"", L""));
    EXPECT_EQ(QStringLiteral("InternalImage::LoadFromFile load image error"), log.Last());

    // Not remembered: every call decodes and logs again.
    EXPECT_EQ(nullptr, picture.GetImage());
    EXPECT_EQ(nullptr, picture.GetImage());
    EXPECT_EQ(2, log.Count(QStringLiteral("InternalImage::GetImage load image error")));
    EXPECT_EQ(nullptr, picture.GetSmallImageVersion());
    EXPECT_EQ(QStringLiteral("InternalImage::GetSmallImageVersion load image error"), log.Last());
    EXPECT_FALSE(picture.MirrorHorizontally(true)); // nothing to mirror

    InternalImage empty(-1);
    EXPECT_EQ(nullptr, empty.GetImage());
    EXPECT_EQ(QStringLiteral("InternalImage::GetImage load image error"), log.Last());
    // The pointer is valid but the QImage is null, so it is the encoding that fails here.
    EXPECT_FALSE(empty.LoadFromImage(std::make_unique<QImage>(), L"", L"", true, false));
    EXPECT_EQ(QStringLiteral("InternalImage::LoadFromFile save to buffer error"), log.Last());
    // A directory cannot be opened as a file for writing, which provokes the open error without
    // depending on file permissions.
    EXPECT_FALSE(empty.SaveToFile(dir.path()));
    EXPECT_EQ(QStringLiteral("InternalImage::SaveToFile File open error"), log.Last());

    Recorder observer;
    empty.AddObserver(&observer);
    // A null picture is refused before anything else happens: no observer is called and no undo
    // step is left, even though undo was requested.
    EXPECT_FALSE(empty.ReplaceImage(nullptr, true, nullptr));
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(InternalImageTest, NamesChangeWithOneUndoStepAndObserversInOrder)
{
    InternalImage picture(-1);
    ASSERT_TRUE(picture.LoadFromImage(std::make_unique<QImage>(Pattern(8, 8)), L"a", L"b", true, false));
    Recorder first;
    Recorder second;
    picture.AddObserver(&first);
    picture.AddObserver(nullptr);
    picture.AddObserver(&second);
    // The null observer was ignored and not stored, so notifying can go through the list without
    // meeting it.
    EXPECT_EQ(2u, picture.GetObservers().size());
    // Equal values count as no change, so neither an undo step nor a notification follows.
    picture.SetNameAndDescription(L"a", L"b");
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(first.calls.empty());
    picture.SetNameAndDescription(L"a", L"c");
    EXPECT_EQ((std::vector<int>{4, 1, 3}), first.calls);
    EXPECT_EQ((std::vector<int>{4, 1, 3}), second.calls);
    EXPECT_EQ(L"c", picture.GetDescription());
    // One step holds the name and the description together, so a single undo restores both.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(L"a", picture.GetName());
    EXPECT_EQ(L"b", picture.GetDescription());
}

} // namespace
