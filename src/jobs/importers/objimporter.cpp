/*
 * Turns OBJ text into mesh objects in one pass over its lines. ImportBytes cuts and cleans each
 * line, and ReadLine picks the handler by its prefix. Vertices and texture points gather for the
 * whole file, while faces gather for the current object until FinishObject copies them into it, at
 * the next "o" line or at the end. vertexBase marks where the current object's vertices begin in
 * the file-wide list. Bad input is thrown as a Refusal, and ImportBytes then deletes the objects
 * made so far. The lists are not reset, so one importer serves one import.
 */
#include "jobs/importers/objimporter.h"

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/importhelpers.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Geometry {
namespace Importers {

namespace {

std::wstring Wide(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdWString();
}

bool StartsWith(const std::string& line, const char* prefix)
{
    // A line shorter than the prefix compares as unequal, so no length test is needed.
    return line.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

ObjImporter::ObjImporter(const std::wstring& name, Utils::Progress* receiver, Geometry* owner,
                         const ImportSettings* options)
    : GeometryObjectImporter(name, receiver, owner, options)
{
}

ObjImporter::~ObjImporter() = default;

std::vector<GeometryObject*> ObjImporter::Import()
{
    std::string bytes;
    if (!ReadFileBytes(fileName, bytes)) {
        Log("Can't open file");
        return {};
    }
    return ImportBytes(bytes);
}

std::vector<GeometryObject*> ObjImporter::ImportBytes(const std::string& bytes)
{
    folder = Utils::FileUtils::GetDirectory(fileName);
    const int total = ClampToInt(bytes.size());
    if (progress != nullptr) {
        progress->Init(0, total);
    }
    try {
        int counter = 0;
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find('\n', start);
            if (end == std::string::npos) {
                end = bytes.size();
            }
            // Counts comments and blank lines too, so a refusal names the line as a text editor
            // numbers it.
            ++lineNumber;
            std::string line = bytes.substr(start, end - start);
            // For a last line without a line feed this is one past the size, which ends the loop;
            // the progress value below is limited for that reason.
            start = end + 1;
            // Tabs separate like blanks.
            std::replace(line.begin(), line.end(), '\t', ' ');
            // Also removes the CR of CRLF files. A keyword with nothing after it loses its blank,
            // so it matches no prefix in ReadLine and is passed over.
            line = Trimmed(line);
            if (StartsWith(line, "#")) {
                continue;
            }
            ReadLine(line);
            if (progress != nullptr && counter == 50) {
                progress->SetValue(ClampToInt(std::min<size_t>(start, bytes.size())));
                counter = 0;
            }
            ++counter;
        }
        // No "o" line follows the last object, so it is closed here.
        FinishObject();
        // Single objects may be without faces; the file is refused only when none has a face.
        bool anyFace = false;
        for (const GeometryObject* object : objects) {
            anyFace = anyFace || object->faceCount > 0;
        }
        if (!anyFace) {
            throw Refusal{"No faces"};
        }
        // A refused file gets its one line only.
        companions.LogWarnings();
    } catch (const Refusal& refusal) {
        Log("ObjImporter: %s at line %d of file %s", refusal.message.c_str(), lineNumber, FileNameUtf8().c_str());
        // Until the swap below, this list is the only owner of the objects.
        DeleteObjects(objects);
    } catch (const std::bad_alloc&) {
        Log("ObjImporter: out of memory at line %d of file %s", lineNumber, FileNameUtf8().c_str());
        DeleteObjects(objects);
    }
    if (progress != nullptr) {
        progress->SetValue(total);
    }
    std::vector<GeometryObject*> result;
    // Hands the objects to the caller and leaves the member empty.
    result.swap(objects);
    return result;
}

void ObjImporter::ReadLine(const std::string& line)
{
    if (StartsWith(line, "mtllib ")) {
        // Takes the rest of the line as one name, so a material file name may contain blanks.
        ReadMaterials(folder + Wide(line.substr(7)));
    } else if (StartsWith(line, "v ")) {
        const std::vector<std::string> parts = Split(line, ' ', false);
        float xyz[3];
        // The first part is the keyword itself, hence four parts for three numbers. Further values
        // on the line are ignored.
        if (parts.size() < 4 || !ParseFloat(parts[1], xyz[0]) || !ParseFloat(parts[2], xyz[1]) ||
            !ParseFloat(parts[3], xyz[2])) {
            throw Refusal{"Malformed vertex"};
        }
        MeshVertex vertex;
        vertex.position = Settings().ToModel(xyz[0], xyz[1], xyz[2]);
        vertices.push_back(vertex);
    } else if (StartsWith(line, "vt ")) {
        const std::vector<std::string> parts = Split(line, ' ', false);
        if (parts.size() >= 3) {
            float u = 0.0f;
            float v = 0.0f;
            if (!ParseFloat(parts[1], u) || !ParseFloat(parts[2], v)) {
                throw Refusal{"Malformed texture point"};
            }
            texturePoints.emplace_back(u, v);
        }
    } else if (StartsWith(line, "f ")) {
        ReadFace(Split(line, ' ', false));
    } else if (StartsWith(line, "o ")) {
        // The order matters: FinishObject works on the last object in the list, so it must run
        // before the new one is added. Vertices read ahead of the first "o" line become an unnamed
        // object here.
        FinishObject();
        objects.push_back(NewObject());
        // The name ends at the next blank: "o left jaw" is named "left".
        const std::vector<std::string> parts = Split(line, ' ', true);
        // The object is not in the model yet: no undo step for its name.
        objects.back()->SetNameNoHistory(Wide(parts.size() > 1 ? parts[1] : std::string()));
    } else if (StartsWith(line, "usemtl ")) {
        UseMaterial(line.substr(7));
    }
}

uint32_t ObjImporter::ResolveIndex(const std::string& text, size_t listSize, const char* what) const
{
    int64_t value = 0;
    if (!ParseInteger(text, value) || value == 0) {
        throw Refusal{std::string("Malformed ") + what + " index \"" + text + "\""};
    }
    // With 8 entries read, "8" and "-1" both give 7 and "-8" gives 0, while "9" and "-9" are
    // refused below. A negative reference counts back from the entries read so far, so its target
    // depends on where the line stands.
    const int64_t index = value > 0 ? value - 1 : static_cast<int64_t>(listSize) + value;
    if (index < 0 || index >= static_cast<int64_t>(listSize)) {
        throw Refusal{std::string(what) + " index " + text + " outside the " + std::to_string(listSize) + " read"};
    }
    return static_cast<uint32_t>(index);
}

void ObjImporter::ReadFace(const std::vector<std::string>& parts)
{
    const size_t corners = parts.size() - 1;
    if (corners < 3) {
        throw Refusal{"Face with fewer than three corners"};
    }
    std::vector<uint32_t> indices(corners);
    std::vector<std::pair<float, float>> pairs(corners, {0.0f, 0.0f});
    bool textured = false;
    for (size_t k = 0; k < corners; ++k) {
        // Empty parts are kept so that each piece holds its place: "3//1" has vertex 3 and an
        // empty texture piece. A third piece is not read.
        const std::vector<std::string> pieces = Split(parts[k + 1], '/', true);
        const uint32_t absolute = ResolveIndex(pieces[0], vertices.size(), "vertex");
        // An object gets only its own stretch of the vertices. With vertexBase 100, reference 101
        // becomes local index 0, while 100 belongs to an earlier object and cannot be expressed.
        if (absolute < vertexBase) {
            throw Refusal{"Vertex index " + pieces[0] + " of an earlier object"};
        }
        indices[k] = absolute - vertexBase;
        if (pieces.size() > 1 && !pieces[1].empty()) {
            const uint32_t t = ResolveIndex(pieces[1], texturePoints.size(), "texture");
            // v is turned over: 0.25 in the file is stored as 0.75.
            pairs[k] = {texturePoints[t].first, 1.0f - texturePoints[t].second};
            textured = true;
        }
    }
    const bool invert = Settings().invert != 0;
    // Fan: (0, k, k + 1); reversed when inverting.
    for (size_t k = 1; k + 1 < corners; ++k) {
        // Five corners give (0,1,2), (0,2,3) and (0,3,4); inverting turns the first into (2,1,0).
        // The texture pair is picked by the same corner, so it stays with its vertex.
        const size_t order[3] = {0, k, k + 1};
        MeshFace face;
        MeshTextureCoordinates texture;
        for (int slot = 0; slot < 3; ++slot) {
            const size_t corner = order[invert ? 2 - slot : slot];
            face.vertices[slot] = indices[corner];
            texture.uv[2 * slot] = pairs[corner].first;
            texture.uv[2 * slot + 1] = pairs[corner].second;
        }
        faces.push_back(face);
        faceTextureCoordinates.push_back(texture);
    }
    // One textured corner is enough for the whole object to get texture records. Untextured
    // corners hold (0,0), which keeps the records parallel to the faces.
    anyTextured = anyTextured || textured;
}

void ObjImporter::FinishObject()
{
    // The vertex list is never cleared, so this holds only while the file has given no vertex at
    // all. An object opened by then is dropped; a material already chosen is kept for the next
    // one.
    if (vertices.empty()) {
        if (!objects.empty()) {
            delete objects.back();
            objects.pop_back();
        }
        faces.clear();
        faceTextureCoordinates.clear();
        anyTextured = false;
        return;
    }
    if (objects.empty()) {
        objects.push_back(NewObject());
    }
    GeometryObject& object = *objects.back();
    const std::vector<MeshVertex> own(vertices.begin() + vertexBase, vertices.end());
    // Face corners are local indices by now and must lie within the copied stretch of vertices.
    for (const MeshFace& face : faces) {
        if (!face.CornersBelow(own.size())) {
            throw Refusal{"Face corner past the object's " + std::to_string(own.size()) + " vertices"};
        }
    }
    // Moved on only after the stretch was copied with the old base; the next object's vertices
    // start here.
    vertexBase = static_cast<uint32_t>(vertices.size());
    if (!currentMaterial.texture.empty()) {
        companions.GiveTexture(object, folder + currentMaterial.texture);
    }
    FillObject(object, own, faces, anyTextured ? faceTextureCoordinates : std::vector<MeshTextureCoordinates>());
    faces.clear();
    faceTextureCoordinates.clear();
    anyTextured = false;
    // Reset so that the next object does not take over this one's texture. Within one object the
    // last known "usemtl" decides.
    currentMaterial = Material();
}

void ObjImporter::UseMaterial(const std::string& name)
{
    Material found;
    if (!FindMaterial(Wide(name), found)) {
        companions.Warn("Material not found in mtl file");
        // An unknown name leaves the material chosen earlier in force.
        return;
    }
    currentMaterial = found;
}

bool ObjImporter::FindMaterial(const std::wstring& name, Material& found) const
{
    const auto known = materialIndex.find(name);
    if (known == materialIndex.end()) {
        return false;
    }
    found = materials[known->second];
    return true;
}

void ObjImporter::ReadMaterials(const std::wstring& path)
{
    // Collected apart first, so a file that breaks off half-way adds no materials.
    std::vector<Material> read;
    const bool whole = companions.ReadMaterialFile(path, [&read](std::string line) {
        std::replace(line.begin(), line.end(), '\t', ' ');
        const std::vector<std::string> parts = Split(Trimmed(line), ' ', false);
        if (parts.size() < 2) {
            return;
        }
        if (parts[0] == "newmtl") {
            read.push_back(Material{Wide(parts[1]), std::wstring()});
        } else if (parts[0] == "map_Kd" && !read.empty()) {
            // Belongs to the latest "newmtl"; a texture line ahead of the first one is ignored.
            read.back().texture = Wide(parts[1]);
        }
    });
    if (!whole) {
        return;
    }
    for (Material& material : read) {
        // Must come before the push: the size is still the new entry's index, and the name has not
        // been moved away yet. emplace keeps an existing entry, so the first material of a name
        // wins, across files too.
        materialIndex.emplace(material.name, materials.size());
        materials.push_back(std::move(material));
    }
}

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
