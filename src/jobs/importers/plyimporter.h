#pragma once

#include "jobs/importers/geometryobjectimporter.h"
#include "jobs/importers/importhelpers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace Importers {

// The base of the property readers of a PLY header line.
class PlyPropertyReader
{
public:
    enum Format : int32_t { kAscii = 0, kBinaryLittleEndian = 1, kBinaryBigEndian = 2 };
    // Type codes: the classic names and their sized forms.
    enum Type : int32_t {
        kChar = 0,   // char, int8
        kUChar = 1,  // uchar, uint8
        kShort = 2,  // short, int16
        kUShort = 3, // ushort, uint16
        kInt = 4,    // int, int32
        kUInt = 5,   // uint, uint32
        kFloat = 6,  // float, float32
        kDouble = 7, // double, float64
        kList = 8,
        kNotList = 9, // the count type of a property that is not a list
    };

    explicit PlyPropertyReader(int32_t fileFormat) : format(fileFormat) {}
    virtual ~PlyPropertyReader() = default;

    // Lower-cased name to code; "Unknown type: " plus the name otherwise.
    static int32_t ParseType(const std::string& name);
    // Bytes of a value of the type (0 for list).
    static int TypeSize(int32_t type);

    int32_t format;
};

// One vertex property: its component (-1 for a property that is passed over)
// and its types.
class VertexPropertyReader : public PlyPropertyReader
{
public:
    enum Component : int32_t { kUnused = -1, kX = 0, kY, kZ, kNX, kNY, kNZ, kTextureU, kTextureV };
    VertexPropertyReader(const std::vector<std::string>& parts, int32_t fileFormat);

    int32_t component = kUnused;
    int32_t type = kFloat;
    int32_t countType = kNotList;
};

// One face property: vertex indices (0), texture coordinates (1) or passed over (-1).
class FacePropertyReader : public PlyPropertyReader
{
public:
    enum Component : int32_t { kUnused = -1, kVertexIndices = 0, kTextureCoordinates = 1 };
    FacePropertyReader(const std::vector<std::string>& parts, int32_t fileFormat);

    static int32_t ParseComponent(const std::string& name);

    int32_t component = kUnused;
    int32_t valueType = kInt;
    int32_t countType = kNotList;
};

// PLY in ASCII or binary of either byte order into one object. Properties
// and elements that are not read (colours, confidence, other elements) are
// passed over by their size; counts are checked against the file size before
// anything is allocated and every face index against the vertex count.
class PlyImporter : public GeometryObjectImporter
{
public:
    PlyImporter(const std::wstring& fileName, Utils::Progress* progress, Geometry* model,
                const ImportSettings* settings);
    ~PlyImporter() override;

    std::vector<GeometryObject*> Import() override;
    // The same on bytes in memory.
    std::vector<GeometryObject*> ImportBytes(const std::string& bytes);

private:
    struct Element;
    class Body;

    void ReadHeader(const std::string& bytes, size_t& bodyStart, GeometryObject& object);
    void ReadBody(const std::string& bytes, size_t bodyStart, GeometryObject& object);

    std::wstring folder;
    // Its warnings are logged once the file is read.
    MeshCompanions companions;
    int32_t format = PlyPropertyReader::kAscii;
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;
    std::vector<Element> elements;
};

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
