#include "meshprocessing/importers/importhelpers.h"

#include "geometry/objects/geometryobject.h"
#include "utils/filefailure.h"

#include <QFile>
#include <QOpenGLContext>
#include <QString>

#include <algorithm>

namespace Vreo {
namespace Geometry {
namespace Importers {

bool ReadFileBytes(const std::wstring& fileName, std::string& bytes)
{
    using Utils::FileFailure::Cause;
    QFile file(QString::fromStdWString(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists()) {
            Utils::FileFailure::Note(Cause::NotFound);
        } else if (file.error() == QFileDevice::PermissionsError) {
            Utils::FileFailure::Note(Cause::NoPermission);
        } else {
            Utils::FileFailure::Note(Cause::System, file.errorString());
        }
        return false;
    }
    const qint64 size = file.size();
    if (size < 0) {
        return false;
    }
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(&bytes[static_cast<size_t>(done)], size - done);
        if (got <= 0) {
            return false;
        }
        done += got;
    }
    return true;
}

bool FillObject(GeometryObject& object, const std::vector<MeshVertex>& vertices, const std::vector<MeshFace>& faces,
                const std::vector<MeshTextureCoordinates>& textures)
{
    bool complete = true;
    if (!vertices.empty()) {
        if (object.CreateVertices(static_cast<uint32_t>(vertices.size()))) {
            std::copy(vertices.begin(), vertices.end(), object.vertices.get());
        } else {
            complete = false;
        }
    }
    if (!faces.empty()) {
        if (object.CreateFaces(static_cast<uint32_t>(faces.size()))) {
            std::copy(faces.begin(), faces.end(), object.faces.get());
        } else {
            complete = false;
        }
    }
    if (!textures.empty()) {
        if (object.CreateTextureCooridnates(static_cast<uint32_t>(textures.size()))) {
            std::copy(textures.begin(), textures.end(), object.textureCoordinates.get());
        } else {
            complete = false;
        }
    }
    return complete;
}

std::vector<std::string> Split(const std::string& text, char separator, bool keepEmpty)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        const size_t end = at == std::string::npos ? text.size() : at;
        if (keepEmpty || end > start) {
            parts.emplace_back(text, start, end - start);
        }
        if (at == std::string::npos) {
            break;
        }
        start = at + 1;
    }
    return parts;
}

std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

void LoadTextureIfContext(GeometryObject& object, const std::wstring& path)
{
    if (QOpenGLContext::currentContext() != nullptr) {
        object.LoadTexture(path);
    }
}

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
