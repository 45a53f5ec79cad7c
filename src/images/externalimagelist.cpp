/*
 * Rebuilds a list of picture objects from the files of one or two folders and joins each file with
 * the model name and description from its side file. Load empties the list and runs LoadFolder for
 * each chosen folder, which reads names and side files but no pixels. The list owns its pictures,
 * so Clear deletes them, whether called by Load, by the destructor or from outside.
 */
#include "images/externalimagelist.h"

#include "images/externalimage.h"
#include "utils/companionfile.h"
#include "utils/fileutils.h"
#include "utils/log.h"

#include <QDomDocument>

#include <list>

namespace Vreo {
namespace Images {

namespace FileUtils = Utils::FileUtils;

const wchar_t* const ExternalImageList::kPatterns = L"*.jpg,*.jpeg,*.jpe,*.jfif,*.png,*.bmp,*.tif,*.tiff";

ExternalImageList::ExternalImageList(ExternalImageObserver* owner) : m_owner(owner) {}

ExternalImageList::~ExternalImageList()
{
    Clear();
}

void ExternalImageList::Clear()
{
    for (ExternalImage* picture : images)
        delete picture;
    images.clear();
}

// The second folder comes before the first in the parameters. Both are plain strings, so a swapped
// call compiles and changes which flag applies to which folder.
void ExternalImageList::Load(bool firstFolder, bool secondFolder, const std::wstring& second,
                             const std::wstring& /*modelName*/, const std::wstring& first)
{
    Clear();
    if (firstFolder)
        LoadFolder(first);
    if (secondFolder)
        LoadFolder(second);
}

void ExternalImageList::LoadFolder(const std::wstring& folder)
{
    std::list<std::wstring> names;
    FileUtils::ListFiles(names, folder, kPatterns, true, false);
    const std::wstring folderPath = FileUtils::AppendPathSeparator(folder);
    for (const std::wstring& fileName : names) {
        const std::wstring path = folderPath + fileName;
        std::wstring model;
        std::wstring description;
        const std::wstring infoPath = ExternalImage::ImageInfoPath(path);
        if (FileUtils::FileExists(infoPath)) {
            // The side file holds a model name and a description.
            Utils::CompanionFile info(infoPath, kImageInfoBytes);
            QByteArray bytes;
            QDomDocument document;
            // Having no side file is normal and leaves both texts empty. Content that reads well
            // but does not parse also leaves them empty, and is logged only if Failed reports it.
            if (info.Open() && info.ReadAll(bytes) && document.setContent(bytes)) {
                const QDomElement root = document.documentElement();
                model = root.attribute(QStringLiteral("Model")).toStdWString();
                description = root.attribute(QStringLiteral("Description")).toStdWString();
            } else if (info.Failed()) {
                Log("%s", info.Warning("Can't read picture info file").c_str());
            }
        }
        const std::wstring extension = FileUtils::GetFileExtension(fileName);
        const std::wstring name = fileName.substr(0, fileName.size() - extension.size());
        auto* picture = new ExternalImage(path, name, description, model);
        picture->AddObserver(m_owner);
        images.push_back(picture);
    }
}

} // namespace Images
} // namespace Vreo
