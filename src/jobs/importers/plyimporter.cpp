/*
 * Reads a PLY file, ASCII or binary in either byte order, into one mesh object. ReadHeader
 * collects the elements and their properties and finds where the body starts. ReadBody first tests
 * whether the announced counts can fit into the remaining bytes, then walks the elements in header
 * order, since the body is read by position alone. Body is the cursor that reads or skips each
 * value. Malformed input is thrown as PlyError and ends in ImportBytes with one log line and an
 * empty list.
 */
#include "jobs/importers/plyimporter.h"

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/importhelpers.h"
#include "utils/fileutils.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Vreo {
namespace Geometry {
namespace Importers {

namespace {

// A type of its own, so that ImportBytes catches malformed input without also catching other
// runtime errors.
struct PlyError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

std::string Lower(std::string text)
{
    for (char& c : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which bytes above 127 can be in a plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::wstring Wide(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdWString();
}

} // namespace

// ---- Property readers ----

int32_t PlyPropertyReader::ParseType(const std::string& name)
{
    // The old and the sized spelling of a type share one constant, so the rest of the reader knows
    // a single set of types. "list" is in the table too, which lets ParseTypes recognise it in the
    // place of a type.
    static const struct
    {
        const char* name;
        int32_t type;
    } kTypes[] = {{"char", kChar},     {"int8", kChar},     {"uchar", kUChar},   {"uint8", kUChar},
                  {"short", kShort},   {"int16", kShort},   {"ushort", kUShort}, {"uint16", kUShort},
                  {"int", kInt},       {"int32", kInt},     {"uint", kUInt},     {"uint32", kUInt},
                  {"float", kFloat},   {"float32", kFloat}, {"double", kDouble}, {"float64", kDouble},
                  {"list", kList}};
    const std::string lower = Lower(name);
    for (const auto& entry : kTypes) {
        if (lower == entry.name) {
            return entry.type;
        }
    }
    throw PlyError("Unknown type: " + name);
}

int PlyPropertyReader::TypeSize(int32_t type)
{
    // Indexed by the type constant, so the order here must follow the constants. Size 0 marks what
    // is not a single value, and Body::Read refuses it.
    static const int kSizes[] = {1, 1, 2, 2, 4, 4, 4, 8, 0, 0};
    return type >= 0 && type <= kNotList ? kSizes[type] : 0;
}

namespace {

// The count and value types of a property line: (type) name, or list (count) (value) name.
void ParseTypes(const std::vector<std::string>& parts, int32_t& countType, int32_t& valueType, std::string& name)
{
    if (parts.size() < 3) {
        throw PlyError("Invalid property description");
    }
    // "property float x" gives kFloat, kNotList and the name "x". "property list uchar int
    // vertex_indices" gives kList here at first; the branch below then sets the count type kUChar,
    // the value type kInt and the name from the fifth part.
    valueType = PlyPropertyReader::ParseType(parts[1]);
    countType = PlyPropertyReader::kNotList;
    name = parts[2];
    if (valueType == PlyPropertyReader::kList) {
        if (parts.size() < 5) {
            throw PlyError("Invalid property description");
        }
        countType = PlyPropertyReader::ParseType(parts[2]);
        valueType = PlyPropertyReader::ParseType(parts[3]);
        name = parts[4];
        // A list of lists is refused, since its entries have no fixed size to read or step over.
        if (countType == PlyPropertyReader::kList || valueType == PlyPropertyReader::kList) {
            throw PlyError("Unsupported type");
        }
    }
}

} // namespace

VertexPropertyReader::VertexPropertyReader(const std::vector<std::string>& parts, int32_t fileFormat)
    : PlyPropertyReader(fileFormat)
{
    std::string name;
    ParseTypes(parts, countType, type, name);
    static const char* kNames[] = {"x", "y", "z", "nx", "ny", "nz", "texture_u", "texture_v"};
    const std::string lower = Lower(name);
    // A list gets no component here even when it is called "x", because ReadBody reads just one
    // value for a coordinate.
    if (countType == kNotList) {
        for (int i = 0; i < 8; ++i) {
            // The position in kNames becomes the component, and ReadBody uses the first three
            // directly as indices into x, y, z. The order of the names therefore matters.
            if (lower == kNames[i]) {
                component = i;
            }
        }
    }
}

FacePropertyReader::FacePropertyReader(const std::vector<std::string>& parts, int32_t fileFormat)
    : PlyPropertyReader(fileFormat)
{
    std::string name;
    ParseTypes(parts, countType, valueType, name);
    component = ParseComponent(name);
}

int32_t FacePropertyReader::ParseComponent(const std::string& name)
{
    const std::string lower = Lower(name);
    if (lower == "vertex_index" || lower == "vertex_indices") {
        return kVertexIndices;
    }
    if (lower == "texcoord") {
        return kTextureCoordinates;
    }
    // An unknown property is kept rather than refused: its types are still needed to step over its
    // values in each row.
    return kUnused;
}

// ---- Importer ----

struct PlyImporter::Element
{
    enum Kind { kOther, kVertex, kFace };
    // Stays kOther for a second "vertex" or "face" element as well, so its rows are stepped over
    // and add nothing to the mesh.
    Kind kind = kOther;
    uint64_t count = 0;
    std::vector<VertexPropertyReader> vertexProperties;
    std::vector<FacePropertyReader> faceProperties;
    // Elements that are passed over keep their types in face readers (component unused).
    std::vector<FacePropertyReader> otherProperties;
};

// Values of the body in the file's form, bounds-checked.
class PlyImporter::Body
{
public:
    // Points into the caller's bytes without copying them, so they must outlive the Body. The
    // position only moves forward.
    Body(const std::string& bytes, size_t start, int32_t fileFormat)
        : m_p(bytes.data() + start), m_end(bytes.data() + bytes.size()), m_format(fileFormat)
    {
    }

    size_t Remaining() const { return static_cast<size_t>(m_end - m_p); }

    // One return type serves every property type, because a double holds each 32-bit integer and
    // each float exactly.
    double Read(int32_t type)
    {
        if (m_format == PlyPropertyReader::kAscii) {
            // NextWord leaves m_p at the end of the word, so the word is the range from first to
            // m_p.
            const char* first = NextWord();
            float value = 0.0f;
            if (type == PlyPropertyReader::kFloat || type == PlyPropertyReader::kDouble) {
                if (!ParseFloat(first, m_p, value)) {
                    throw PlyError("Malformed number \"" + std::string(first, m_p) + "\"");
                }
                return value;
            }
            int64_t integer = 0;
            // The integer reading is tried first because a float would round large indices:
            // 16777217 would become 16777216.
            if (ParseInteger(first, m_p, integer)) {
                return static_cast<double>(integer);
            }
            // Values are read as decimal numbers whatever the declared type.
            if (!ParseFloat(first, m_p, value)) {
                throw PlyError("Malformed number \"" + std::string(first, m_p) + "\"");
            }
            return value;
        }
        const int size = PlyPropertyReader::TypeSize(type);
        if (size == 0) {
            throw PlyError("Unsupported type");
        }
        // Tested before the copy and the move, so the position never passes the end of the bytes.
        if (Remaining() < static_cast<size_t>(size)) {
            throw PlyError("Unexpected end of file");
        }
        // Copied out byte by byte, since a value in the file need not be aligned for its type.
        unsigned char raw[8];
        std::memcpy(raw, m_p, static_cast<size_t>(size));
        m_p += size;
        if (m_format == PlyPropertyReader::kBinaryBigEndian) {
            // From here on raw is in little-endian order, which the copies below take as the
            // machine's own. The big-endian bytes 00 00 01 00 become 00 01 00 00, read as 256.
            std::reverse(raw, raw + size);
        }
        switch (type) {
        case PlyPropertyReader::kChar: return static_cast<int8_t>(raw[0]);
        case PlyPropertyReader::kUChar: return raw[0];
        case PlyPropertyReader::kShort: { int16_t v; std::memcpy(&v, raw, 2); return v; }
        case PlyPropertyReader::kUShort: { uint16_t v; std::memcpy(&v, raw, 2); return v; }
        case PlyPropertyReader::kInt: { int32_t v; std::memcpy(&v, raw, 4); return v; }
        case PlyPropertyReader::kUInt: { uint32_t v; std::memcpy(&v, raw, 4); return v; }
        case PlyPropertyReader::kFloat: { float v; std::memcpy(&v, raw, 4); return v; }
        // Only kDouble is left here, since types of size 0 were refused above.
        default: { double v; std::memcpy(&v, raw, 8); return v; }
        }
    }

    // A list's count: a whole number that is not negative.
    uint64_t ReadCount(int32_t type)
    {
        const double value = Read(type);
        // Written as a negated comparison so that NaN is refused too. A count of a float type
        // passes when it is whole, such as 3.0. The upper limit keeps the products in Skip far
        // below 64 bits.
        if (!(value >= 0.0) || value != std::floor(value) || value > 4294967295.0) {
            throw PlyError("Malformed list count");
        }
        return static_cast<uint64_t>(value);
    }

    void Skip(int32_t countType, int32_t valueType)
    {
        // A plain property counts as a list of one value, so both kinds share the code below.
        uint64_t values = 1;
        if (countType != PlyPropertyReader::kNotList) {
            values = ReadCount(countType);
        }
        if (m_format != PlyPropertyReader::kAscii) {
            const uint64_t bytes = values * static_cast<uint64_t>(PlyPropertyReader::TypeSize(valueType));
            // Compared with what is left before moving, because the count comes from the file and
            // could carry the position past the end.
            if (bytes > Remaining()) {
                throw PlyError("Unexpected end of file");
            }
            m_p += bytes;
            return;
        }
        // The words are stepped over without being parsed. A count that is too large ends with the
        // exception NextWord throws at the end of the file.
        for (uint64_t i = 0; i < values; ++i) {
            NextWord();
        }
    }

private:
    const char* NextWord()
    {
        // Line ends count as blanks like the others, so an ASCII row may be spread over several
        // lines or share one.
        while (m_p < m_end && std::isspace(static_cast<unsigned char>(*m_p))) {
            ++m_p;
        }
        if (m_p == m_end) {
            throw PlyError("Unexpected end of file");
        }
        const char* first = m_p;
        while (m_p < m_end && !std::isspace(static_cast<unsigned char>(*m_p))) {
            ++m_p;
        }
        return first;
    }

    const char* m_p;
    const char* m_end;
    int32_t m_format;
};

PlyImporter::PlyImporter(const std::wstring& name, Utils::Progress* receiver, Geometry* owner,
                         const ImportSettings* options)
    : GeometryObjectImporter(name, receiver, owner, options)
{
}

PlyImporter::~PlyImporter() = default;

std::vector<GeometryObject*> PlyImporter::Import()
{
    std::string bytes;
    if (!ReadFileBytes(fileName, bytes)) {
        // ImportBytes is not reached in this case, so the progress is brought to its end here.
        if (progress != nullptr) {
            progress->Init(0, 1);
            progress->SetValue(1);
        }
        Log("Exception \"%s\" while reading file: %s", "Can't open file", FileNameUtf8().c_str());
        return {};
    }
    return ImportBytes(bytes);
}

std::vector<GeometryObject*> PlyImporter::ImportBytes(const std::string& bytes)
{
    // Owned here until release, so an exception on the way deletes the half-made object.
    std::unique_ptr<GeometryObject> object(NewObject());
    try {
        folder = Utils::FileUtils::GetDirectory(fileName);
        // A file shorter than three bytes compares as unequal and is refused as well. ReadHeader
        // starts at the same place again and passes over this line as an unknown keyword.
        if (bytes.compare(0, 3, "ply") != 0) {
            throw PlyError("Wrong file header");
        }
        size_t bodyStart = 0;
        ReadHeader(bytes, bodyStart, *object);
        ReadBody(bytes, bodyStart, *object);
        // Reached only when the body was read; a refused file gets its single line below instead.
        companions.LogWarnings();
        return {object.release()};
    } catch (const std::bad_alloc&) {
        Log("Exception \"%s\" while reading file: %s", "Out of memory", FileNameUtf8().c_str());
    } catch (const PlyError& error) {
        Log("Exception \"%s\" while reading file: %s", error.what(), FileNameUtf8().c_str());
    }
    if (progress != nullptr) {
        progress->Init(0, 1);
        progress->SetValue(1);
    }
    return {};
}

void PlyImporter::ReadHeader(const std::string& bytes, size_t& bodyStart, GeometryObject& object)
{
    size_t start = 0;
    // The element that the following property lines belong to. It is null until the first
    // "element" line, and properties ahead of that are passed over.
    Element* current = nullptr;
    bool vertexSeen = false;
    bool faceSeen = false;
    while (true) {
        if (start >= bytes.size()) {
            throw PlyError("Header without end_header");
        }
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        start = next;
        // Without this, "end_header" followed by a CR would not be recognised in files with CRLF
        // line ends.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        if (line == "end_header") {
            // The body begins right behind the line feed. In a binary file the very next byte is
            // data, so nothing more may be skipped.
            bodyStart = next;
            break;
        }
        // Empty parts are kept, so even a blank line has a first part to use as the keyword.
        const std::vector<std::string> parts = Split(line, ' ', true);
        const std::string& keyword = parts[0];
        if (keyword == "format") {
            if (parts.size() < 2) {
                throw PlyError("Not enough format tokens");
            }
            if (parts[1] == "ascii") {
                format = PlyPropertyReader::kAscii;
            } else if (parts[1] == "binary_little_endian") {
                format = PlyPropertyReader::kBinaryLittleEndian;
            } else if (parts[1] == "binary_big_endian") {
                format = PlyPropertyReader::kBinaryBigEndian;
            } else {
                throw PlyError("Unknown file format");
            }
        } else if (keyword == "comment") {
            // The texture is named in a comment line, "comment TextureFile" and the name, which
            // ends at the next blank and is looked up in the mesh file's folder.
            if (parts.size() >= 3 && parts[1] == "TextureFile") {
                companions.GiveTexture(object, folder + Wide(parts[2]));
            }
        } else if (keyword == "element") {
            if (parts.size() < 3) {
                throw PlyError("Invalid element description");
            }
            int64_t count = 0;
            // The upper limit lets the count fit the 32-bit vertexCount and faceCount without
            // loss.
            if (!ParseInteger(parts[2], count) || count < 0 || count > 0xFFFFFFFFll) {
                throw PlyError("Invalid element count: " + parts[2]);
            }
            elements.emplace_back();
            current = &elements.back();
            current->count = static_cast<uint64_t>(count);
            if (parts[1] == "vertex" && !vertexSeen) {
                vertexSeen = true;
                current->kind = Element::kVertex;
                vertexCount = static_cast<uint32_t>(count);
            } else if (parts[1] == "face" && !faceSeen) {
                faceSeen = true;
                current->kind = Element::kFace;
                faceCount = static_cast<uint32_t>(count);
            }
        } else if (keyword == "property") {
            if (current == nullptr) {
                continue;
            }
            switch (current->kind) {
            case Element::kVertex:
                current->vertexProperties.emplace_back(parts, format);
                break;
            case Element::kFace:
                current->faceProperties.emplace_back(parts, format);
                break;
            default: {
                FacePropertyReader reader(parts, format);
                // An element that is passed over may have a property called "vertex_indices" too;
                // it must not be taken for a face's.
                reader.component = FacePropertyReader::kUnused;
                current->otherProperties.push_back(reader);
                break;
            }
            }
        }
    }
}

void PlyImporter::ReadBody(const std::string& bytes, size_t bodyStart, GeometryObject& object)
{
    const bool binary = format != PlyPropertyReader::kAscii;
    Body body(bytes, bodyStart, format);
    // Every element must fit in what is left of the file before anything is made:
    // binary rows take at least their fixed bytes, ASCII values at least two characters,
    // and a row without properties still at least one byte (a line end in ASCII).
    uint64_t least = 0;
    for (const Element& element : elements) {
        uint64_t row = 0;
        // For a binary list only the count is certain, as the list may be empty. Three float
        // coordinates need 12 bytes a row, so 1000 vertices need 12000 bytes; in ASCII the same
        // row needs 6 characters.
        auto add = [&](int32_t countType, int32_t valueType) {
            if (!binary) {
                row += 2;
            } else {
                row += static_cast<uint64_t>(PlyPropertyReader::TypeSize(
                    countType == PlyPropertyReader::kNotList ? valueType : countType));
            }
        };
        for (const auto& p : element.vertexProperties) add(p.countType, p.type);
        for (const auto& p : element.faceProperties) add(p.countType, p.valueType);
        for (const auto& p : element.otherProperties) add(p.countType, p.valueType);
        least += std::max<uint64_t>(row, 1) * element.count;
        // The last ASCII value needs no blank after it: "0 0 0" has five characters but counts as
        // six, hence the extra one. Testing after every element stops at the first that cannot
        // fit.
        if (least > body.Remaining() + (binary ? 0 : 1)) {
            throw PlyError("Element counts larger than the file");
        }
    }
    const ImportSettings& options = Settings();
    const bool invert = options.invert != 0;
    // A step is made every 256 rows, but the division is by 255, so the steps never pass the
    // maximum: 65280 faces make 255 steps of 256. The SetValue at the end makes up the rest.
    int maximum = static_cast<int>(faceCount / 255 + vertexCount / 255);
    if (maximum == 0) {
        maximum = 1;
    }
    if (progress != nullptr) {
        progress->Init(0, maximum);
    }
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    std::vector<MeshTextureCoordinates> textures;
    bool textured = false;
    for (const Element& element : elements) {
        if (element.kind == Element::kVertex) {
            // The count comes from the file; the fit test above bounds it by the file's size
            // before memory is taken here.
            vertices.resize(static_cast<size_t>(element.count));
            for (uint64_t j = 0; j < element.count; ++j) {
                // A coordinate that the header does not declare stays 0.
                float xyz[3] = {0.0f, 0.0f, 0.0f};
                for (const VertexPropertyReader& p : element.vertexProperties) {
                    if (p.component >= VertexPropertyReader::kX && p.component <= VertexPropertyReader::kZ) {
                        xyz[p.component] = static_cast<float>(body.Read(p.type));
                    } else {
                        // Normals, texture values and unknown properties are stepped over, which
                        // keeps the next property at its right place.
                        body.Skip(p.countType, p.type);
                    }
                }
                vertices[j].position = options.ToModel(xyz[0], xyz[1], xyz[2]);
                if (progress != nullptr && (j & 255) == 255) {
                    progress->Step();
                }
            }
        } else if (element.kind == Element::kFace) {
            // Room for one triangle a face; with four-cornered faces the list grows further.
            faces.reserve(static_cast<size_t>(element.count));
            for (const FacePropertyReader& p : element.faceProperties) {
                if (p.component == FacePropertyReader::kTextureCoordinates) {
                    // Decided from the header before any row is read, so every triangle gets a
                    // texture record and the two lists stay parallel.
                    textured = true;
                    textures.reserve(static_cast<size_t>(element.count));
                }
            }
            for (uint64_t j = 0; j < element.count; ++j) {
                uint32_t corners[4] = {0, 0, 0, 0};
                uint64_t cornerCount = 0;
                float uv[6] = {0, 0, 0, 0, 0, 0};
                for (const FacePropertyReader& p : element.faceProperties) {
                    if (p.component == FacePropertyReader::kVertexIndices) {
                        if (p.countType == PlyPropertyReader::kNotList) {
                            throw PlyError("Vertex indices of face must be list");
                        }
                        cornerCount = body.ReadCount(p.countType);
                        // This also guards corners, which has just four places.
                        if (cornerCount != 3 && cornerCount != 4) {
                            throw PlyError("Unsupported number of face indexes");
                        }
                        for (uint64_t k = 0; k < cornerCount; ++k) {
                            const double value = body.Read(p.valueType);
                            // Checked against the count from the header, not against vertices
                            // already read, so the face element may stand ahead of the vertex
                            // element. With 8 vertices, 0 to 7 pass; NaN fails the negated
                            // comparison.
                            if (!(value >= 0.0) || value >= static_cast<double>(vertexCount)) {
                                throw PlyError("Face index outside the " + std::to_string(vertexCount) +
                                               " vertices in face " + std::to_string(j));
                            }
                            corners[k] = static_cast<uint32_t>(value);
                        }
                    } else if (p.component == FacePropertyReader::kTextureCoordinates) {
                        if (p.countType == PlyPropertyReader::kNotList) {
                            throw PlyError("Texture coordinates must be list");
                        }
                        // Six values are the u and v of three corners, which is what uv has room
                        // for.
                        if (body.ReadCount(p.countType) != 6) {
                            throw PlyError("Unsupported number of texture coordinates");
                        }
                        for (int k = 0; k < 6; ++k) {
                            uv[k] = static_cast<float>(body.Read(p.valueType));
                        }
                    } else {
                        body.Skip(p.countType, p.valueType);
                    }
                }
                // The count is still 0 when the face element declares no vertex indices at all.
                if (cornerCount == 0) {
                    throw PlyError("Face without vertex indices");
                }
                // Texture pairs of the corners (v turned over); the fourth has none.
                const float pairs[4][2] = {{uv[0], 1.0f - uv[1]}, {uv[2], 1.0f - uv[3]}, {uv[4], 1.0f - uv[5]},
                                           {0.0f, 0.0f}};
                // A four-cornered face is cut along the diagonal from corner 0 to corner 2. Three
                // corners use only the first triangle.
                const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
                for (uint64_t t = 0; t + 2 < cornerCount; ++t) {
                    MeshFace face;
                    MeshTextureCoordinates texture;
                    for (int slot = 0; slot < 3; ++slot) {
                        // Inverting turns (0,1,2) into (2,1,0). Vertex and texture pair are taken
                        // by the same corner number and so stay together.
                        const int corner = triangles[t][invert ? 2 - slot : slot];
                        face.vertices[slot] = corners[corner];
                        texture.uv[2 * slot] = pairs[corner][0];
                        texture.uv[2 * slot + 1] = pairs[corner][1];
                    }
                    faces.push_back(face);
                    if (textured) {
                        textures.push_back(texture);
                    }
                }
                if (progress != nullptr && (j & 255) == 255) {
                    progress->Step();
                }
            }
        } else {
            // These values are not used, but the next element starts where they end, so they have
            // to be stepped over exactly.
            for (uint64_t j = 0; j < element.count; ++j) {
                for (const FacePropertyReader& p : element.otherProperties) {
                    body.Skip(p.countType, p.valueType);
                }
            }
        }
    }
    // A file with vertices alone is refused, not imported as loose points.
    if (faces.empty()) {
        throw PlyError("No faces");
    }
    // Done only once the whole body has been read, so a malformed row never leaves a partly filled
    // mesh. Without texture coordinates the texture list is empty and FillObject makes no texture
    // array.
    FillObject(object, vertices, faces, textures);
    if (progress != nullptr) {
        progress->SetValue(maximum);
    }
}

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
