/*
 * Edits picture files on disk and keeps the decoded picture, its thumbnail and the undo history in
 * step with them. Quarter turns and mirrors go through EditInPlace, whose command carries just the
 * kind of the inverse edit. Transforms, adjustments and replacements go through EditBackedUp,
 * which keeps copies of the old files. Removing and renaming move files and record both paths of
 * each move. Commands need an observer, the first one added, and an edit that was carried out ends
 * in Notify.
 */
#include "images/externalimage.h"

#include "applicationsettings/settings.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimageobserver.h"
#include "images/historycommandexternalimage.h"
#include "images/imageadjustments.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/stringutils.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>
#include <QTransform>
#include <QWidget>

#include <new>

namespace Vreo {
namespace Images {

using History::HistoryManager;
using History::HistorySet;
using History::Images::HistoryCommandExternalImage;
namespace FileUtils = Utils::FileUtils;

ExternalImage::ExternalImage(const std::wstring& path, const std::wstring& name, const std::wstring& description,
                             const std::wstring& model)
    : m_name(name), m_description(description), m_path(path), m_model(model)
{
}

ExternalImage::~ExternalImage()
{
    // The image deletes the window given to SetViewerWidgets, so the caller must not delete it as
    // well.
    if (m_viewerWindow != nullptr) {
        m_viewerWindow->hide();
        delete m_viewerWindow;
    }
}

void ExternalImage::AddObserver(ExternalImageObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void ExternalImage::SetViewerWidgets(QWidget* window, QWidget* content)
{
    m_viewerWindow = window;
    m_viewerContent = content;
}

std::wstring ExternalImage::ImageInfoPath(const std::wstring& picturePath)
{
    // The info file follows the picture's name: front.jpg has front.xml, so renaming the picture
    // changes this path too.
    return FileUtils::ChangeFileExtension(picturePath, L".xml");
}

std::wstring ExternalImage::BackupPath(const std::wstring& path, const std::wstring& tag)
{
    const std::wstring folder = FileUtils::AppendPathSeparator(ApplicationSettings::Settings::GetTemporaryFolder());
    QDir().mkpath(QString::fromStdWString(folder));
    const std::wstring stamp = Utils::StringUtils::GetTimestamp();
    const std::wstring name = FileUtils::GetFileName(path);
    std::wstring candidate = folder + stamp + tag + name;
    // If the plain name is taken, 1_, 2_ and so on are put after the stamp until a name is free.
    // The name is not reserved; it stays free until the caller creates the file.
    for (int n = 1; FileUtils::FileExists(candidate); ++n)
        candidate = folder + stamp + std::to_wstring(n) + L"_" + tag + name;
    return candidate;
}

bool ExternalImage::SaveJpeg(const QImage& picture, const std::wstring& path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old picture intact.
    QSaveFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "JPEG");
    // JPEG is lossy even at its highest quality, so each further save may alter pixels slightly.
    writer.setQuality(100);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QImage* ExternalImage::GetImage()
{
    if (m_image)
        return m_image.get();
    m_image.reset(new (std::nothrow) QImage());
    if (!m_image) {
        Log("ExternalImage::GetImage memory error (2)");
        return nullptr;
    }
    QImageReader reader(QString::fromStdWString(m_path));
    // The format is taken from the file's content, so a picture with a misleading extension still
    // loads.
    reader.setDecideFormatFromContent(true);
    if (!reader.read(m_image.get())) {
        // An empty picture must not stay cached, or later calls would return it instead of trying
        // the file again.
        m_image.reset();
        Log("ExternalImage::GetImage load image error");
        return nullptr;
    }
    return m_image.get();
}

QImage* ExternalImage::GetSmallImageVersion()
{
    if (m_smallImage)
        return m_smallImage.get();
    QImage* full = GetImage();
    if (full == nullptr || full->isNull())
        return nullptr;
    const float w = static_cast<float>(full->width());
    const float h = static_cast<float>(full->height());
    // Scales to a height of 150 and keeps the proportions, cutting off fractions: 600 x 400 gives
    // 600 * 0.375 = 225. The null test above keeps the height from being 0 here.
    const int width = static_cast<int>(static_cast<double>(w) * static_cast<double>(150.0f / h));
    m_smallImage.reset(new QImage(full->scaled(width, 150, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return m_smallImage.get();
}

void ExternalImage::Notify()
{
    // Two passes: ComponentsChanged has reached the whole list before the first PicturesChanged.
    for (ExternalImageObserver* observer : m_observers)
        observer->ComponentsChanged();
    for (ExternalImageObserver* observer : m_observers)
        observer->PicturesChanged();
}

// Applies the edit to the cached picture, then overwrites the file. Undo repeats an operation
// instead of restoring a copy, so inverseKind must name the edit that reverses this one. A call
// made during undo or redo needs withUndo false, since the manager rejects new commands then.
template <typename Edit>
void ExternalImage::EditInPlace(bool withUndo, int32_t inverseKind, Edit edit)
{
    QImage* picture = GetImage();
    if (picture == nullptr)
        return;
    edit(*picture);
    // The thumbnail was made from the old pixels; GetSmallImageVersion builds a new one on demand.
    m_smallImage.reset();
    if (!SaveJpeg(*picture, m_path)) {
        Log("ExternalImage: the picture file could not be written");
        // The cached picture is already edited but the file is not. Dropping it makes the next
        // GetImage reload from disk; pointers handed out earlier become invalid.
        m_image.reset();
        return;
    }
    if (withUndo && !m_observers.empty())
        HistoryManager::Instance().AddCommand(
            new HistoryCommandExternalImage(nullptr, inverseKind, m_observers.front(), m_path));
    Notify();
}

void ExternalImage::MirrorHorizontally(bool withUndo)
{
    // A mirror is its own inverse, unlike the turns below, which record the opposite turn.
    EditInPlace(withUndo, 3, [](QImage& p) { p = p.mirrored(true, false); });
}

void ExternalImage::MirrorVertically(bool withUndo)
{
    EditInPlace(withUndo, 2, [](QImage& p) { p = p.mirrored(false, true); });
}

void ExternalImage::RotateLeft(bool withUndo)
{
    // In Qt's coordinates y points down and positive angles turn clockwise, so -90 is a turn to
    // the left.
    EditInPlace(withUndo, 0, [](QImage& p) { p = p.transformed(QTransform().rotate(-90), Qt::SmoothTransformation); });
}

void ExternalImage::RotateRight(bool withUndo)
{
    EditInPlace(withUndo, 1, [](QImage& p) { p = p.transformed(QTransform().rotate(90), Qt::SmoothTransformation); });
}

// The old files are copied into the temporary folder (the ImageInfo file
// stays in place), the new picture replaces the file only when fully
// written; nothing is recorded when it could not be.
template <typename Edit>
void ExternalImage::EditBackedUp(Edit edit)
{
    QImage* picture = GetImage();
    if (picture == nullptr)
        return;
    // The edit works on a separate result, so the cached picture stays as it was if a later step
    // fails. A null result ends the edit before a file is touched.
    QImage result = edit(*picture);
    if (result.isNull())
        return;
    const std::wstring pictureBackup = BackupPath(m_path, L"");
    if (!FileUtils::CopyFile(m_path, pictureBackup)) {
        Log("ExternalImage: the picture file could not be backed up");
        return;
    }
    const std::wstring info = ImageInfoPath(m_path);
    std::wstring infoBackup;
    if (FileUtils::FileExists(info)) {
        infoBackup = BackupPath(info, L"");
        // A failed info copy does not stop the edit; the empty path just keeps the info file out
        // of the undo step.
        if (!FileUtils::CopyFile(info, infoBackup))
            infoBackup.clear();
    }
    if (!SaveJpeg(result, m_path)) {
        Log("ExternalImage: the picture file could not be written");
        FileUtils::DeleteFile(pictureBackup);
        if (!infoBackup.empty())
            FileUtils::DeleteFile(infoBackup);
        return;
    }
    *picture = result;
    m_smallImage.reset();
    if (!m_observers.empty()) {
        // The set owns its commands and also passes itself to them as owner; AddSet then takes
        // over the set.
        auto* set = new HistorySet();
        set->Add(new HistoryCommandExternalImage(set, HistoryCommandExternalImage::kExchange, m_observers.front(),
                                                 pictureBackup, m_path));
        if (!infoBackup.empty())
            set->Add(new HistoryCommandExternalImage(set, HistoryCommandExternalImage::kExchange,
                                                     m_observers.front(), infoBackup, info));
        HistoryManager::Instance().AddSet(set);
    } else {
        // Without an observer no command refers to the backups, so they are removed at once.
        FileUtils::DeleteFile(pictureBackup);
        if (!infoBackup.empty())
            FileUtils::DeleteFile(infoBackup);
    }
    Notify();
}

void ExternalImage::Transform(float angle, bool mirrorHorizontally, bool mirrorVertically)
{
    EditBackedUp([&](const QImage& p) {
        // Mirroring comes before turning, and the order matters. Pixels A B mirrored horizontally
        // are B A, and 90 degrees clockwise puts B on top; turning first would leave A on top.
        QImage mirrored = p.mirrored(mirrorHorizontally, mirrorVertically);
        return mirrored.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
    });
}

void ExternalImage::Adjust(int32_t brightness, int32_t contrast, int32_t gamma)
{
    EditBackedUp([&](const QImage& p) {
        QImage result = p;
        // 0, 100 and 100 are the neutral values, and each stage works on the result of the one
        // before. With all three neutral the file is still rewritten and a step recorded.
        if (brightness != 0)
            result = AdjustBrightness(result, brightness);
        if (contrast != 100)
            result = AdjustContrast(result, contrast);
        if (gamma != 100)
            result = AdjustGamma(result, gamma);
        return result;
    });
}

void ExternalImage::ReplaceImage(const QImage* picture)
{
    if (picture == nullptr)
        return;
    // The old picture is ignored but must still load, because EditBackedUp gives up when GetImage
    // fails.
    EditBackedUp([&](const QImage&) { return *picture; });
}

void ExternalImage::Remove()
{
    const std::wstring info = ImageInfoPath(m_path);
    if (!m_observers.empty()) {
        auto* set = new HistorySet();
        const std::wstring pictureAside = BackupPath(m_path, L"");
        // A command is added only for a file that was really moved. If neither move works, the set
        // stays empty and AddSet deletes it.
        if (FileUtils::RenameFile(m_path, pictureAside))
            set->Add(new HistoryCommandExternalImage(set, HistoryCommandExternalImage::kMoved, m_observers.front(),
                                                     pictureAside, m_path));
        if (FileUtils::FileExists(info)) {
            const std::wstring infoAside = BackupPath(info, L"");
            if (FileUtils::RenameFile(info, infoAside))
                set->Add(new HistoryCommandExternalImage(set, HistoryCommandExternalImage::kMoved,
                                                         m_observers.front(), infoAside, info));
        }
        HistoryManager::Instance().AddSet(set);
    } else {
        FileUtils::DeleteFile(m_path);
        FileUtils::DeleteFile(info);
    }
    Notify();
}

bool ExternalImage::SetNameAndDescription(const std::wstring& name, const std::wstring& description)
{
    if (name == m_name && description == m_description)
        return true;
    const std::wstring folder = FileUtils::AppendPathSeparator(FileUtils::GetDirectory(m_path));
    const std::wstring newFileName = name + L".jpg";
    // Changing only the case, as from Front to front, is no rename: the file keeps its name while
    // m_name changes.
    const bool rename = QString::fromStdWString(newFileName)
                            .compare(QString::fromStdWString(FileUtils::GetFileName(m_path)), Qt::CaseInsensitive) != 0;
    const std::wstring newPath = rename ? folder + newFileName : m_path;
    const bool observed = !m_observers.empty();
    auto set = std::make_unique<HistorySet>();
    if (rename) {
        // Leaves before a member has changed, so on failure the image still describes the old
        // file.
        if (FileUtils::FileExists(newPath) || !FileUtils::RenameFile(m_path, newPath))
            return false;
        if (observed)
            set->Add(new HistoryCommandExternalImage(set.get(), HistoryCommandExternalImage::kRenamed,
                                                     m_observers.front(), newPath, m_path));
    }
    // Taken before m_path changes, as the old info file is found through the old picture path.
    const std::wstring oldInfo = ImageInfoPath(m_path);
    m_name = name;
    m_description = description;
    m_path = newPath;
    if (FileUtils::FileExists(oldInfo)) {
        if (observed) {
            // The old info must be out of the way before WriteImageInfo runs: without a rename
            // both share one path, and the old text would be overwritten.
            const std::wstring aside = BackupPath(oldInfo, L"_p_");
            if (FileUtils::RenameFile(oldInfo, aside))
                set->Add(new HistoryCommandExternalImage(set.get(), HistoryCommandExternalImage::kMoved,
                                                         m_observers.front(), aside, oldInfo));
        } else {
            FileUtils::DeleteFile(oldInfo);
        }
    }
    WriteImageInfo();
    const std::wstring newInfo = ImageInfoPath(m_path);
    // WriteImageInfo reports no failure, so the file's existence decides whether a command is
    // recorded. Nothing lies at the second path yet.
    if (observed && FileUtils::FileExists(newInfo))
        set->Add(new HistoryCommandExternalImage(set.get(), HistoryCommandExternalImage::kCreated,
                                                 m_observers.front(), newInfo, BackupPath(newInfo, L"_c_")));
    // Undo runs newest first: the new info file, then the old one, then the picture's rename.
    HistoryManager::Instance().AddSet(set.release());
    Notify();
    return true;
}

void ExternalImage::WriteImageInfo() const
{
    QDomDocument document(QStringLiteral("ImageInfo"));
    QDomElement root = document.createElement(QStringLiteral("ImageInfo"));
    root.setAttribute(QStringLiteral("Model"), QString::fromStdWString(m_model));
    root.setAttribute(QStringLiteral("Description"), QString::fromStdWString(m_description));
    document.appendChild(root);
    QFile file(QString::fromStdWString(ImageInfoPath(m_path)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    // The codec is set before the first output so that the bytes match the encoding named in the
    // declaration.
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << document.toString(1);
}

bool ExternalImage::SaveToFile(const std::wstring& target) const
{
    // Copies the file on disk, not the cached picture, so nothing is encoded again. Whether the
    // deletion worked is not checked; the result is that of the copy.
    FileUtils::DeleteFile(target);
    return FileUtils::CopyFile(m_path, target);
}

} // namespace Images
} // namespace Vreo
