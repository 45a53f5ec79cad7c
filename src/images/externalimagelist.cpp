#include "images/externalimagelist.h"

#include "images/externalimage.h"
#include "utils/fileutils.h"

#include <QDomDocument>
#include <QFile>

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
        QFile file(QString::fromStdWString(ExternalImage::ImageInfoPath(path)));
        if (file.open(QIODevice::ReadOnly)) {
            QDomDocument document;
            if (document.setContent(&file)) {
                const QDomElement root = document.documentElement();
                model = root.attribute(QStringLiteral("Model")).toStdWString();
                description = root.attribute(QStringLiteral("Description")).toStdWString();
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
