// Picture files beside the study: the folder listing, the ImageInfo side
// file, renaming and describing, removal, the in-place and backed-up pixel
// edits with their undo and redo, and a save that fails.
#include "images/externalimage.h"

#include "applicationsettings/settings.h"
#include "history/historymanager.h"
#include "images/externalimagelist.h"
#include "images/externalimageobserver.h"
#include "support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Vreo::ApplicationSettings::Settings;
using Vreo::History::HistoryManager;
using Vreo::Images::ExternalImage;
using Vreo::Images::ExternalImageList;

namespace {

// Each notification as its slot number, in order.
class Recorder : public Vreo::Images::ExternalImageObserver
{
public:
    void ComponentsChanged() override { calls.push_back(0); }
    void PicturesChanged() override { calls.push_back(1); }
    // A recorded edit is expected to leave {0, 1}: one ComponentsChanged, then one
    // PicturesChanged. The list only grows, so tests that make several edits clear it in between.
    std::vector<int> calls;
};

// A file that cannot be opened reads as empty, so comparing with non-empty expected bytes also
// fails when the file is missing.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper, not the calling
// test. The data is flushed when the QFile goes out of scope, so the file is complete on return.
void WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A gradient with a white corner, so every orientation differs.
QImage Pattern(int width, int height)
{
    // Red grows with x and green with y, while blue is fixed. For 48 by 32, the pixel at (24, 16)
    // gets 24 * 255 / 48 = 127 for red and 127 for green, and the white corner covers 12 by 8
    // pixels.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 90));
    QPainter p(&picture);
    p.fillRect(0, 0, width / 4, height / 4, Qt::white);
    return picture;
}

QImage Decode(const QString& path)
{
    QImageReader reader(path);
    // The content must decide the format, because the code under test leaves JPEG data in files
    // named ".png". A failed read gives a null image, which MeanDifference turns into 255.
    reader.setDecideFormatFromContent(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Mean difference over every channel of every pixel; 255 for different
// sizes. JPEG at quality 100 with chroma subsampling stays within a few
// levels on average even at the sharp corner of the pattern.
double MeanDifference(const QImage& a, const QImage& b)
{
    // Two null images have equal sizes, so the null check is what keeps them from reaching the
    // division by zero below.
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Three channels per pixel: if each channel were off by 3 levels, the result would be 3.0, the
    // limit used by the tests.
    return sum / (3.0 * a.width() * a.height());
}

// Gives each test its own picture folder, an empty history and an empty temporary folder. Edits
// made through an observed picture go to the shared HistoryManager, which is why the history is
// cleared on both sides of a test.
class ExternalImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The history goes first: dropping its steps deletes the files they keep in the temporary
        // folder, and the folder itself is removed after that. TemporaryFileCount therefore starts
        // from zero.
        HistoryManager::Instance().Clear();
        temporary = QString::fromStdWString(Settings::GetTemporaryFolder());
        QDir(temporary).removeRecursively();
    }
    // Runs before the fixture's members are destroyed, so steps left by the test are dropped while
    // the folder and the recorder still exist.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    QString Write(const QString& name, const char* format, const QImage& picture = Pattern(48, 32))
    {
        const QString path = dir.filePath(name);
        QImageWriter writer(path, format);
        writer.setQuality(95);
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form;
        // the path is returned even when writing failed.
        EXPECT_TRUE(writer.write(picture)) << name.toStdString();
        return path;
    }

    // The picture at the path, observed by the recorder.
    std::unique_ptr<ExternalImage> Open(const QString& path, const std::wstring& model = L"m.qzt",
                                        const std::wstring& description = L"d")
    {
        // completeBaseName strips only the last suffix, so "photo.png" gives the name "photo".
        const QFileInfo info(path);
        auto picture = std::make_unique<ExternalImage>(path.toStdWString(), info.completeBaseName().toStdWString(),
                                                       description, model);
        // The recorder is a fixture member and outlives pictures held as locals of a test.
        // Observing matters beyond the recording: without an observer, edits and removals leave no
        // undo step.
        picture->AddObserver(&recorder);
        return picture;
    }

    // Counts plain files only; a folder that does not exist counts as 0.
    int TemporaryFileCount() const { return QDir(temporary).entryList(QDir::Files).size(); }

    QTemporaryDir dir;
    QString temporary;
    Recorder recorder;
};

TEST_F(ExternalImageTest, LoadListsThePictureFilesOfBothFoldersWithTheirImageInfo)
{
    // The files cover the cases of the listing: an upper-case suffix is accepted, a text file is
    // skipped, a side file with another root element and an extra attribute still gives its model
    // and description, and a truncated side file gives empty strings.
    QTemporaryDir second;
    Write("a.jpg", "JPEG");
    Write("b.PNG", "PNG");
    WriteText(dir.filePath("notes.txt"), "not a picture");
    WriteText(dir.filePath("a.xml"), "<?xml version=\"1.0\"?><Other Model=\"case.qzt\" Description=\"front &amp; side\" X=\"1\"/>");
    WriteText(dir.filePath("b.xml"), "<ImageInfo Model=");
    QImageWriter(second.filePath("c.tif"), "TIFF").write(Pattern(20, 10));

    Recorder owner;
    ExternalImageList list(&owner);
    list.Load(true, true, second.path().toStdWString(), L"ignored.qzt", dir.path().toStdWString());
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(3u, list.images.size());
    // Each folder in the order the listing gives it.
    if (list.images[0]->GetName() == L"b")
        std::swap(list.images[0], list.images[1]);
    struct Row {
        std::wstring name, model, description;
        QString path;
    };
    // b has a broken side file and c has none, and both get an empty model: the model name passed
    // to Load is not used as a fallback.
    const Row rows[] = {{L"a", L"case.qzt", L"front & side", dir.filePath("a.jpg")},
                        {L"b", L"", L"", dir.filePath("b.PNG")},
                        {L"c", L"", L"", second.filePath("c.tif")}};
    for (size_t i = 0; i < 3; ++i) {
        const ExternalImage* picture = list.images[i];
        EXPECT_EQ(rows[i].name, picture->GetName());
        EXPECT_EQ(rows[i].model, picture->GetModel());
        EXPECT_EQ(rows[i].description, picture->GetDescription());
        EXPECT_EQ(rows[i].path.toStdWString(), picture->GetPath());
        ASSERT_EQ(1u, picture->GetObservers().size());
        EXPECT_EQ(&owner, picture->GetObservers()[0]);
    }
    ASSERT_NE(nullptr, list.images[2]->GetImage());
    EXPECT_EQ(QSize(20, 10), list.images[2]->GetImage()->size());
    ASSERT_NE(nullptr, list.images[2]->GetSmallImageVersion());
    // The 20 by 10 picture is enlarged 15 times to 300 by 150, so the small version also scales up
    // and keeps the aspect ratio.
    EXPECT_EQ(QSize(300, 150), list.images[2]->GetSmallImageVersion()->size());

    // The first flag governs the folder passed last, the second flag the folder passed third. Each
    // call replaces the previous contents, so only c remains here and nothing after the next call.
    list.Load(false, true, second.path().toStdWString(), L"", dir.path().toStdWString());
    ASSERT_EQ(1u, list.images.size());
    EXPECT_EQ(L"c", list.images[0]->GetName());
    list.Load(false, false, L"", L"", L"");
    EXPECT_TRUE(list.images.empty());
    // Loading alone never notifies the owner, although it is attached to each picture as observer.
    EXPECT_TRUE(owner.calls.empty());
}

TEST_F(ExternalImageTest, AFileThatIsNotAPictureFailsOnDecodeWithItsLogLine)
{
    WriteText(dir.filePath("fake.jpg"), "text");
    TestSupport::LogCapture log;
    // Opening does not read the pixels, so the bad content only shows when something decodes it.
    // The four calls below each try again and log one line each; a failed decode is not
    // remembered, and neither edit touches the file or the history.
    auto picture = Open(dir.filePath("fake.jpg"));
    EXPECT_EQ(nullptr, picture->GetImage());
    EXPECT_EQ(nullptr, picture->GetSmallImageVersion());
    picture->MirrorHorizontally(true);
    picture->Adjust(10, 100, 100);
    EXPECT_EQ(QStringList({"ExternalImage::GetImage load image error", "ExternalImage::GetImage load image error",
                           "ExternalImage::GetImage load image error", "ExternalImage::GetImage load image error"}),
              log.Messages());
    EXPECT_EQ(QByteArray("text"), FileBytes(dir.filePath("fake.jpg")));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ExternalImageTest, TheImageInfoFileHasItsDeclarationDoctypeAndEscapedAttributes)
{
    const QString path = Write("p.jpg", "JPEG");
    ExternalImage picture(path.toStdWString(), L"p", L"a \"quoted\" <note> & more", L"\u0436 model.qzt");
    picture.WriteImageInfo();
    const QByteArray text = FileBytes(dir.filePath("p.xml"));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ImageInfo>\n<ImageInfo "))
        << text.constData();
    // U+0436 is the two bytes D0 B6 in UTF-8, which shows that the text is encoded as the
    // declaration says and not written as a character reference.
    EXPECT_TRUE(text.contains(" Model=\"\xd0\xb6 model.qzt\"")) << text.constData();

    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "--valid", dir.filePath("p.xml")});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    // The DOCTYPE names the root without declaring it: well-formed, not valid.
    const QByteArray complaints = xmllint.readAllStandardError();
    // Validation is expected to complain about the undeclared element, so the exit code is not
    // checked; only a parser error would mean malformed XML.
    EXPECT_FALSE(complaints.contains("parser error")) << complaints.constData();

    // Reading the file back through the listing shows that the quotes, angle brackets and
    // ampersand survive the round trip.
    ExternalImageList list(nullptr);
    list.Load(true, false, L"", L"", dir.path().toStdWString());
    ASSERT_EQ(1u, list.images.size());
    EXPECT_EQ(L"a \"quoted\" <note> & more", list.images[0]->GetDescription());
    EXPECT_EQ(L"\u0436 model.qzt", list.images[0]->GetModel());
}

TEST_F(ExternalImageTest, RenamingAndDescribingMoveTheFilesAndUndoRestoresThemExactly)
{
    const QString png = Write("photo.png", "PNG");
    WriteText(dir.filePath("photo.xml"), "<ImageInfo Description=\"old\"/>");
    // Taken before any change, so that each later step can show the picture was moved byte for
    // byte and never encoded again.
    const QByteArray pictureBytes = FileBytes(png);
    auto picture = Open(png, L"", L"old");

    // A description alone renames the PNG to the ".jpg" name; the missing
    // model is written empty.
    ASSERT_TRUE(picture->SetNameAndDescription(L"photo", L"new"));
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_EQ(pictureBytes, FileBytes(dir.filePath("photo.jpg")));
    EXPECT_EQ(dir.filePath("photo.jpg").toStdWString(), picture->GetPath());
    // Kept for the check after Redo, which must bring back the same side file bytes.
    QByteArray info = FileBytes(dir.filePath("photo.xml"));
    EXPECT_TRUE(info.contains("Model=\"\"")) << info.constData();
    EXPECT_TRUE(info.contains("Description=\"new\"")) << info.constData();
    EXPECT_EQ(std::vector<int>({0, 1}), recorder.calls);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(pictureBytes, FileBytes(png));
    EXPECT_FALSE(QFile::exists(dir.filePath("photo.jpg")));
    EXPECT_EQ(QByteArray("<ImageInfo Description=\"old\"/>"), FileBytes(dir.filePath("photo.xml")));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(pictureBytes, FileBytes(dir.filePath("photo.jpg")));
    EXPECT_EQ(info, FileBytes(dir.filePath("photo.xml")));

    // A new name renames both files.
    ASSERT_TRUE(picture->SetNameAndDescription(L"front", L"new"));
    EXPECT_EQ(pictureBytes, FileBytes(dir.filePath("front.jpg")));
    EXPECT_TRUE(FileBytes(dir.filePath("front.xml")).contains("Description=\"new\""));
    EXPECT_FALSE(QFile::exists(dir.filePath("photo.xml")));
    // The two undos go back from front.jpg to photo.jpg and then to photo.png, and the original
    // side file returns without the Model attribute that the first change had added.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(pictureBytes, FileBytes(png));
    EXPECT_EQ(QByteArray("<ImageInfo Description=\"old\"/>"), FileBytes(dir.filePath("photo.xml")));
    EXPECT_EQ(QStringList({"photo.png", "photo.xml"}), QDir(dir.path()).entryList(QDir::Files));
    // Dropping the undone steps leaves nothing behind in the temporary folder.
    HistoryManager::Instance().Clear();
    EXPECT_EQ(0, TemporaryFileCount());
}

TEST_F(ExternalImageTest, RenamesThatChangeNothingOnDiskOrCannotBeDone)
{
    const QString jpg = Write("photo.jpg", "JPEG");
    Write("taken.jpg", "JPEG");
    const QByteArray bytes = FileBytes(jpg);
    auto picture = Open(jpg);

    // Same name and same description: the call succeeds but leaves no step in the history.
    EXPECT_TRUE(picture->SetNameAndDescription(L"photo", L"d"));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());

    // The other spelling is stored; the file keeps its name and its side
    // file stays the one the listing finds.
    ASSERT_TRUE(picture->SetNameAndDescription(L"Photo", L"d"));
    EXPECT_EQ(L"Photo", picture->GetName());
    EXPECT_EQ(jpg.toStdWString(), picture->GetPath());
    EXPECT_EQ(bytes, FileBytes(jpg));
    EXPECT_TRUE(QFile::exists(dir.filePath("photo.xml")));

    recorder.calls.clear();
    // The change of spelling may have added a step of its own, so the count is compared with this
    // value and not with zero.
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    // taken.jpg already exists, so the rename is refused as a whole: the new description is not
    // stored either, and no observer is told.
    EXPECT_FALSE(picture->SetNameAndDescription(L"taken", L"other"));
    EXPECT_EQ(L"Photo", picture->GetName());
    EXPECT_EQ(L"d", picture->GetDescription());
    EXPECT_EQ(bytes, FileBytes(jpg));
    EXPECT_EQ(steps, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ExternalImageTest, RemovalIsUndoableOnlyWhenObserved)
{
    const QString jpg = Write("a.jpg", "JPEG");
    WriteText(dir.filePath("a.xml"), "<ImageInfo Model=\"m\"/>");
    const QByteArray bytes = FileBytes(jpg);
    {
        // The picture is destroyed at the end of this block, so the undo and redo below have to
        // work without the object that was removed.
        auto picture = Open(jpg);
        picture->Remove();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(std::vector<int>({0, 1}), recorder.calls);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(bytes, FileBytes(jpg));
    EXPECT_EQ(QByteArray("<ImageInfo Model=\"m\"/>"), FileBytes(dir.filePath("a.xml")));
    HistoryManager::Instance().Redo();
    EXPECT_FALSE(QFile::exists(jpg));
    // The picture and its side file are both parked in the temporary folder, since an undo could
    // still need them.
    EXPECT_EQ(2, TemporaryFileCount());
    // A removal that can no longer be undone deletes the moved files.
    HistoryManager::Instance().Clear();
    EXPECT_EQ(0, TemporaryFileCount());

    const QString b = Write("b.jpg", "JPEG");
    WriteText(dir.filePath("b.xml"), "<ImageInfo/>");
    // With no observer there is no step that could bring the files back, so they are deleted and
    // not parked: the temporary folder stays empty.
    ExternalImage unobserved(b.toStdWString(), L"b", L"", L"");
    unobserved.Remove();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(0, TemporaryFileCount());
}

TEST_F(ExternalImageTest, InPlaceTurnsAreUndoneAndRedoneWithinJpegLoss)
{
    // The 48 by 32 pattern is not square and has one marked corner, so a turn in the wrong
    // direction or a mirror along the wrong axis gives a different size or a large difference.
    const QImage pattern = Pattern(48, 32);
    struct Case {
        const char* name;
        std::function<void(ExternalImage&)> edit;
        QImage expected;
    };
    const Case cases[] = {
        {"mirror left-right", [](ExternalImage& p) { p.MirrorHorizontally(true); }, pattern.mirrored(true, false)},
        {"mirror top-bottom", [](ExternalImage& p) { p.MirrorVertically(true); }, pattern.mirrored(false, true)},
        {"rotate left", [](ExternalImage& p) { p.RotateLeft(true); }, pattern.transformed(QTransform().rotate(-90))},
        {"rotate right", [](ExternalImage& p) { p.RotateRight(true); }, pattern.transformed(QTransform().rotate(90))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so history and record are reset for each; the file is
        // written anew here and removed at the end of the loop.
        HistoryManager::Instance().Clear();
        recorder.calls.clear();
        // A PNG file gets JPEG data under its own name.
        const QString path = Write("turn.png", "PNG", pattern);
        auto picture = Open(path);
        c.edit(*picture);
        EXPECT_EQ(QByteArray("jpeg"), QImageReader(path).format());
        EXPECT_LE(MeanDifference(c.expected, Decode(path)), 3.0);
        EXPECT_EQ(std::vector<int>({0, 1}), recorder.calls);
        HistoryManager::Instance().Undo();
        // These edits are undone by changing the pixels again, not from a backup. Each step
        // re-encodes the JPEG, so contents are compared within a tolerance and not byte by byte.
        EXPECT_LE(MeanDifference(pattern, Decode(path)), 3.0);
        HistoryManager::Instance().Redo();
        EXPECT_LE(MeanDifference(c.expected, Decode(path)), 3.0);
        // A second round shows that the loss of repeated encoding stays within the same limit.
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Redo();
        EXPECT_LE(MeanDifference(c.expected, Decode(path)), 3.0);
        QFile::remove(path);
    }

    // Mirrored twice, undone twice: the first content, also by ImageMagick.
    HistoryManager::Instance().Clear();
    const QString path = Write("twice.jpg", "JPEG", pattern);
    const QString original = dir.filePath("original.png");
    // The decoded picture is saved as PNG, which is lossless, so the reference already contains
    // the loss of the first JPEG encoding and only the loss of the four later ones is measured.
    Decode(path).save(original, "PNG");
    auto picture = Open(path);
    picture->MirrorHorizontally(true);
    auto again = Open(path);
    again->MirrorHorizontally(true);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    QProcess compare;
    // The "null:" output discards the difference image. The metric goes to standard error, and the
    // exit code is not checked because it is non-zero for pictures that merely differ.
    compare.start("compare", {"-metric", "RMSE", original, path, "null:"});
    ASSERT_TRUE(compare.waitForFinished(30000));
    // "<absolute> (<normalised>)"
    const QString rmse = QString::fromUtf8(compare.readAllStandardError());
    // Takes the text between the brackets: "655.35 (0.01)" gives 0.01. Text that does not parse
    // becomes 0, which the lower bound below rejects, so a failed comparison cannot pass as a
    // perfect match.
    const double normalised = rmse.section('(', 1).section(')', 0, 0).toDouble();
    EXPECT_GT(normalised, 0.0) << rmse.toStdString();
    EXPECT_LT(normalised, 0.03) << rmse.toStdString();

    // Without an observer nothing is recorded.
    HistoryManager::Instance().Clear();
    ExternalImage unobserved(path.toStdWString(), L"twice", L"", L"");
    unobserved.RotateLeft(true);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(ExternalImageTest, BackedUpEditsKeepTheImageInfoAndUndoRestoresTheFilesExactly)
{
    // Its 16 by 16 size differs from the original's 48 by 32, so the size check alone tells
    // whether the replacement was written.
    const QImage replacement = Pattern(16, 16).mirrored(true, true);
    struct Case {
        const char* name;
        std::function<void(ExternalImage&)> edit;
        QSize size;
    };
    // The expected sizes follow from the edits: adjusting keeps 48 by 32, a turn by 90 degrees
    // swaps it to 32 by 48, and replacing takes the size of the new picture.
    const Case cases[] = {
        {"adjust", [](ExternalImage& p) { p.Adjust(30, 140, 90); }, QSize(48, 32)},
        {"transform", [](ExternalImage& p) { p.Transform(90.0f, true, false); }, QSize(32, 48)},
        {"replace", [&](ExternalImage& p) { p.ReplaceImage(&replacement); }, QSize(16, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        recorder.calls.clear();
        const QString path = Write("edit.jpg", "JPEG");
        WriteText(dir.filePath("edit.xml"), "<ImageInfo Model=\"m.qzt\" Description=\"kept\"/>");
        const QByteArray before = FileBytes(path);
        auto picture = Open(path);
        c.edit(*picture);
        // Redo is later compared with these exact bytes, so it must restore the saved result; a
        // lossy second encoding could differ.
        const QByteArray after = FileBytes(path);
        EXPECT_NE(before, after);
        EXPECT_EQ(c.size, Decode(path).size());
        EXPECT_EQ(std::vector<int>({0, 1}), recorder.calls);
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        // The model and description are still there for the reloaded list.
        ExternalImageList list(nullptr);
        list.Load(true, false, L"", L"", dir.path().toStdWString());
        ASSERT_EQ(1u, list.images.size());
        EXPECT_EQ(L"kept", list.images[0]->GetDescription());

        HistoryManager::Instance().Undo();
        // Exact equality, unlike the in-place turns: undo brings back the old file itself.
        EXPECT_EQ(before, FileBytes(path));
        EXPECT_EQ(QByteArray("<ImageInfo Model=\"m.qzt\" Description=\"kept\"/>"), FileBytes(dir.filePath("edit.xml")));
        HistoryManager::Instance().Redo();
        EXPECT_EQ(after, FileBytes(path));
        HistoryManager::Instance().Undo();
        EXPECT_EQ(before, FileBytes(path));
        QFile::remove(path);
        QFile::remove(dir.filePath("edit.xml"));
    }
}

TEST_F(ExternalImageTest, EditsWithinOneSecondKeepEachBackup)
{
    const QString path = Write("fast.jpg", "JPEG");
    const QByteArray original = FileBytes(path);
    auto picture = Open(path);
    // Three edits in quick succession need three separate backups. The undos must step back
    // through the second result, the first result and the original; if a later backup overwrote an
    // earlier one, one of these steps would restore the wrong bytes.
    picture->Adjust(20, 100, 100);
    const QByteArray first = FileBytes(path);
    // A new object is opened for each edit, so it starts from the file as the previous edit left
    // it.
    auto reloaded = Open(path);
    reloaded->Adjust(20, 100, 100);
    auto third = Open(path);
    third->Adjust(20, 100, 100);
    HistoryManager::Instance().Undo();
    EXPECT_NE(original, FileBytes(path));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(first, FileBytes(path));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(original, FileBytes(path));
}

TEST_F(ExternalImageTest, AFailedSaveKeepsTheOldFileAndRecordsNothing)
{
    const QString path = Write("keep.jpg", "JPEG");
    WriteText(dir.filePath("keep.xml"), "<ImageInfo Description=\"x\"/>");
    const QByteArray before = FileBytes(path);
    auto picture = Open(path);
    // Wider than JPEG can hold: the encoder refuses it.
    const QImage tooWide(70000, 1, QImage::Format_RGB32);
    // Created just before the call, so the one message expected at the end comes from the failed
    // save.
    TestSupport::LogCapture log;
    // JPEG stores each dimension in 16 bits, so 65535 is the format's limit and a width of 70000
    // cannot be encoded.
    picture->ReplaceImage(&tooWide);
    EXPECT_EQ(before, FileBytes(path));
    EXPECT_EQ(QByteArray("<ImageInfo Description=\"x\"/>"), FileBytes(dir.filePath("keep.xml")));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(recorder.calls.empty());
    // The failure must also clean up after itself: no backup in the temporary folder and no partly
    // written file beside the picture.
    EXPECT_EQ(0, TemporaryFileCount());
    EXPECT_EQ(QStringList({"keep.jpg", "keep.xml"}), QDir(dir.path()).entryList(QDir::Files));
    EXPECT_EQ(QStringList({"ExternalImage: the picture file could not be written"}), log.Messages());
}

TEST_F(ExternalImageTest, SaveToFileCopiesTheBytesOverTheTarget)
{
    const QString path = Write("src.png", "PNG");
    WriteText(dir.filePath("out.jpg"), "old");
    ExternalImage picture(path.toStdWString(), L"src", L"", L"");
    EXPECT_TRUE(picture.SaveToFile(dir.filePath("out.jpg").toStdWString()));
    // The target holds PNG data under a ".jpg" name: the bytes are copied without conversion, and
    // the existing file is replaced.
    EXPECT_EQ(FileBytes(path), FileBytes(dir.filePath("out.jpg")));
    // The parent folder does not exist and is not created, so the copy reports failure.
    EXPECT_FALSE(picture.SaveToFile(dir.filePath("missing/out.jpg").toStdWString()));
}

} // namespace
