/*
 * Reads whole files, cuts and trims text, copies finished records into an object, and loads the
 * material and texture files that a mesh file names. MeshCompanions holds the state of one import:
 * which files were seen, how many material bytes and texture pixels are used up, the decoded
 * images and the warnings. Its limits are tested before the costly step, and a file that fails
 * leaves a warning instead of ending the import.
 */
#include "jobs/importers/importhelpers.h"

#include "geometry/objects/geometryobject.h"
#include "utils/companionfile.h"
#include "utils/filefailure.h"
#include "utils/log.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include <algorithm>

namespace Vreo {
namespace Geometry {
namespace Importers {

// Only a failed open notes a cause. When false comes from a later step, bytes may already have its
// full size with just a part of it filled, so the caller must not use it.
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
    // The size comes from the file and can be more than memory allows; the exception becomes a
    // plain false here.
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    qint64 done = 0;
    // One read may give fewer bytes than asked for, so the loop goes on from where it stopped.
    // Zero bytes before the expected size means the file ended early and counts as a failure.
    while (done < size) {
        const qint64 got = file.read(&bytes[static_cast<size_t>(done)], size - done);
        if (got <= 0) {
            return false;
        }
        done += got;
    }
    return true;
}

// Each kind is created and copied on its own, so a failure in one does not keep the others from
// being filled. The create call has to come first, as the copy writes into the array it makes.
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

// With '/', "1//3" gives "1", "", "3" when empty parts are kept and "1", "3" when they are
// dropped. With empty parts kept, even an empty text gives one part, so callers may read the first
// one untested.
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
    // Without this return, substr would throw for a text of blanks only.
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

namespace {

// One key for the names of one file ("a.mtl", "./a.mtl", a link to it).
std::wstring FileKey(const std::wstring& path)
{
    const QString canonical = QFileInfo(QString::fromStdWString(path)).canonicalFilePath();
    // The canonical path is empty for a file that does not exist; the path as given is then the
    // key.
    return canonical.isEmpty() ? path : canonical.toStdWString();
}

} // namespace

bool MeshCompanions::ReadMaterialFile(const std::wstring& path, const std::function<void(const std::string&)>& line)
{
    // The key is entered before the file is opened, so a file that failed is neither tried nor
    // warned about again.
    if (!materialFiles.insert(FileKey(path)).second) {
        return false;
    }
    const int64_t left = kMaterialBytesPerImport - materialBytes;
    // The smaller limit counts: with 3.5 MB already read, the next file may use 0.5 MB, not 1 MB.
    Utils::CompanionFile file(path, std::min(kMaterialFileBytes, left));
    if (file.Open()) {
        std::string text;
        while (file.ReadLine(text, kMaterialLineBytes)) {
            line(text);
        }
    }
    // Bytes of a failed file count too, so many broken files still share one budget.
    materialBytes += file.BytesRead();
    if (file.Failed()) {
        warnings.push_back(file.Warning("Can't open material file"));
        return false;
    }
    return true;
}

void MeshCompanions::GiveTexture(GeometryObject& object, const std::wstring& path)
{
    const std::wstring key = FileKey(path);
    auto known = textures.find(key);
    if (known == textures.end()) {
        // A null image is stored as well, so a broken texture used by many objects is tried once
        // and warned about once.
        known = textures.emplace(key, ReadTexture(path)).first;
    }
    if (!known->second.isNull()) {
        // Uploaded now where an OpenGL context is current (the worker is
        // handed the shared one), else by the first draw.
        object.SetTextureImage(known->second, std::vector<uint8_t>());
    }
}

QImage MeshCompanions::ReadTexture(const std::wstring& path)
{
    Utils::CompanionFile file(path, kTextureFileBytes);
    const char* what = "Can't load texture file";
    if (!file.Open()) {
        warnings.push_back(file.Warning(what));
        return QImage();
    }
    const std::string name = QString::fromStdWString(path).toStdString();
    QImageReader reader(&file.Device());
    // The size is taken without decoding the pixels, so the limits below apply before memory is
    // used for the image.
    const QSize size = reader.size();
    if (!size.isValid()) {
        warnings.push_back(std::string(what) + " " + name + ": not an image of a known format");
        return QImage();
    }
    // Multiplied in 64 bits, as two large sides could overflow an int. 16384 x 4096 is exactly
    // 8192 x 8192 pixels and passes; one more row does not.
    const int64_t pixels = int64_t{size.width()} * size.height();
    if (size.width() > kTextureSide || size.height() > kTextureSide || pixels > kTexturePixels ||
        pixels > kTexturePixelsPerImport - texturePixels) {
        warnings.push_back(std::string(what) + " " + name + ": too big (" + std::to_string(size.width()) + " x " +
                           std::to_string(size.height()) + " pixels)");
        return QImage();
    }
    QImage image;
    if (!reader.read(&image)) {
        warnings.push_back(std::string(what) + " " + name + ": " + reader.errorString().toStdString());
        return QImage();
    }
    // Only decoded images use up the pixel budget of the import.
    texturePixels += pixels;
    image.convertTo(QImage::Format_RGBA8888);
    return image;
}

void MeshCompanions::LogWarnings() const
{
    for (const std::string& warning : warnings) {
        Log("%s", warning.c_str());
    }
}

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
